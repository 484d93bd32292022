#include "project/Numeros.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace pendix;

namespace {

// Every case runs under a comma locale where the machine has one, to prove that the
// locale cannot change how numbers are read and written.
class ConComa : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "es_ES.UTF-8") == nullptr && std::setlocale(LC_ALL, "es_ES.utf8") == nullptr)
            std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    void TearDown() override { std::setlocale(LC_ALL, anterior_.c_str()); }
    std::string anterior_;
};

}  // namespace

TEST_F(ConComa, LaCopiaDeLocalidadEsDeComa) {
    // Documents which locale the cases ran under; the machine set up by ./test has it.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST_F(ConComa, LeerNúmero) {
    struct Caso {
        const char* texto;
        bool válido;
        double valor;
    } casos[] = {
        {"12.5", true, 12.5},   {"  -3 ", true, -3},      {".5", true, 0.5},       {"5.", true, 5},
        {"+7", true, 7},        {"1E-05", true, 1e-5},    {"2.5e3", true, 2500},   {"12,5", false, 0},
        {"", false, 0},         {"   ", false, 0},        {"abc", false, 0},       {"1e", false, 0},
        {"1.2.3", false, 0},    {"-", false, 0},          {".", false, 0},         {"12 5", false, 0},
        {"1e999", false, 0},    {"nan", false, 0},        {"inf", false, 0},       {"0x10", false, 0},
        {"1+001.00", false, 0}, {"31 / 12 / 2015", false, 0},
    };
    for (const Caso& c : casos) {
        auto v = LeerNúmero(c.texto);
        EXPECT_EQ(v.has_value(), c.válido) << "'" << c.texto << "'";
        if (c.válido && v) {
            EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
        }
    }
}

TEST_F(ConComa, Formato) {
    struct Caso {
        double valor;
        const char* máscara;
        const char* texto;
    } casos[] = {
        {0, "#0.00", "0.00"},
        {12.5, "#0.00", "12.50"},
        {-0.004, "#0.00", "0.00"},       // never "-0.00"
        {-0.005, "#0.00", "-0.01"},      // half away from zero
        {0.005, "#0.00", "0.01"},
        {0.125, "#0.00", "0.13"},        // an exact binary tie still goes away from zero
        {2.675, "#0.00", "2.68"},        // as typed, not as its binary neighbour
        {-1.5, "#0.00", "-1.50"},
        {999.999, "#0.00", "1000.00"},
        {1234567.891, "#0.00", "1234567.89"},  // no grouping
        {0.5, "#0.000", "0.500"},
        {3.14159265358979, "#0.0000000", "3.1415927"},
        {1.0 / 3.0, "#0.000000000", "0.333333333"},
        {2.5, "#0", "3"},
        {12.345, "#0.00 ton", "12.35 ton"},
        {-7.1, "#0.00 ton.m", "-7.10 ton.m"},
        {1e-20, "#0.00", "0.00"},
        {0.7, "0.00", "0.70"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Formato(c.valor, c.máscara), c.texto) << c.valor << " " << c.máscara;
}

TEST_F(ConComa, Str) {
    struct Caso {
        double valor;
        const char* texto;
    } casos[] = {
        {1, " 1"},       {2, " 2"},           {12.5, " 12.5"},      {-12.5, "-12.5"},       {0, " 0"},
        {0.5, " .5"},    {-0.5, "-.5"},       {0.0001, " .0001"},   {0.00001, " 1E-05"},    {1.5e-7, " 1.5E-07"},
        {1e15, " 1E+15"}, {123456789012345.0, " 123456789012345"}, {0.1 + 0.2, " .3"}, {100, " 100"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Str(c.valor), c.texto) << c.valor;
    EXPECT_EQ(NúmeroATexto(0.5), ".5");
    EXPECT_EQ(NúmeroATexto(-2), "-2");
}
