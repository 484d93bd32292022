#include "commands/AbrirGuardar.h"

#include <gtest/gtest.h>

#include <string>

#include "ProyectosDePrueba.h"
#include "commands/Editor.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

struct Dorado {
    const char* archivo;
    void (*construir)(Module1&, EstadoForm1&);
    const char* descripción;  // as the file carries it: one line, the double quote as a single one
};

const Dorado Dorados[] = {
    {"suelo_sin_calcular.cod", SueloSinCalcular, "Terraplén de acceso 'norte' sección 3, km 12"},
    {"bishop_circulo.cod", BishopCírculo, "Talud homogéneo, círculo único"},
    {"roca_variacional_laboratorio.cod", RocaVariacionalLaboratorio, "Corte en roca caliza"},
    {"roca_instantaneos.cod", RocaInstantáneos, "Corte en roca con parámetros instantáneos"},
    {"janbu_empujes.cod", JanbuEmpujes, "Talud de corte con nivel freático"},
};

struct Leído {
    Module1 m;
    EstadoForm1 f;
};

Leído Leer(std::string_view bytes) {
    Leído r;
    NuevoProyecto(r.m, r.f);
    EXPECT_TRUE(LeerProyectoDeTexto(bytes, r.m, r.f));
    return r;
}

}  // namespace

TEST(ArchivoProyecto, ElEscritorProduceCadaArchivoEscritoAMano) {
    for (const Dorado& d : Dorados) {
        SCOPED_TRACE(d.archivo);
        Module1 m;
        EstadoForm1 f;
        d.construir(m, f);
        ConfirmarCopiaDeTrabajo(m, f);  // as the save command does
        EXPECT_EQ(ContenidoArchivoProyecto(m, f), LeerDatos(d.archivo));
    }
}

TEST(ArchivoProyecto, ElLectorRestituyeCadaValorDeCadaArchivoEscritoAMano) {
    for (const Dorado& d : Dorados) {
        SCOPED_TRACE(d.archivo);
        Module1 m;
        EstadoForm1 f;
        d.construir(m, f);
        ConfirmarCopiaDeTrabajo(m, f);  // what the file holds
        // A surface of straight joints is written without the circle it may have had.
        if (m.NúmeroUniones > 1 && m.TipoUnión(1) != "C") m.RadioCírculoFalla = 0;
        const std::string bytes = LeerDatos(d.archivo);
        Leído l = Leer(bytes);
        ExpectMismosDatosDelArchivo(m, l.m);
        EXPECT_EQ(l.f.TextoProyecto, d.descripción);
        // What every read project has.
        EXPECT_EQ(l.m.InformaciónProyectoDada, Verdadero);
        EXPECT_EQ(l.m.ParámetrosInicialesDados, Verdadero);
        EXPECT_EQ(l.m.UnionesDefinidas, Verdadero);
        EXPECT_EQ(l.m.CaracterísticasEstratosDadas, Verdadero);
        EXPECT_EQ(l.f.OrdenadaPrimerPuntoFalla, m.YFalla(1));
        EXPECT_EQ(l.f.OrdenadaÚltimoPuntoFalla, m.YFalla(m.NúmeroPuntosFalla));
        // The editor shows the slope.
        EXPECT_EQ(l.f.CoordenadasEnEdición, CoordenadasTalud);
        EXPECT_EQ(l.f.NúmeroPuntosEditor, m.NúmeroPuntosTalud);
        EXPECT_EQ(l.f.XEditor(1), m.XTalud(1));
        // Reader and writer are mirrors: the data read write the same file again. The reader
        // keeps no reference centre for a surface that is not a single circle: its preparation
        // places one.
        if (!(m.NúmeroUniones == 1 && m.TipoUnión(1) == "C")) {
            l.m.AbscisaCentroReferencia = m.AbscisaCentroReferencia;
            l.m.OrdenadaCentroReferencia = m.OrdenadaCentroReferencia;
        }
        EXPECT_EQ(ContenidoArchivoProyecto(l.m, l.f), bytes);
    }
}

namespace {

// The file of an uncalculated soil project with a crack at x = 20 from y1 down to y2, its water
// level yw and the thrust the file stores.
std::string ArchivoConGrieta(double y1, double y2, double yw, double empujeGuardado = 0) {
    Module1 m;
    EstadoForm1 f;
    SueloSinCalcular(m, f);
    ConfirmarCopiaDeTrabajo(m, f);
    m.AbscisaPrimerPuntoGrieta = m.AbscisaSegundoPuntoGrieta = m.AbscisaNivelFreáticoGrieta = 20;
    m.OrdenadaPrimerPuntoGrieta = y1;
    m.OrdenadaSegundoPuntoGrieta = y2;
    m.OrdenadaNivelFreáticoGrieta = yw;
    m.EmpujeAguaGrieta = empujeGuardado;
    return ContenidoArchivoProyecto(m, f);
}

}  // namespace

TEST(ArchivoProyecto, ElEmpujeDelAguaEnLaGrietaEsElDeSuNivel) {
    // A crack 3 m deep at x = 20 with the water level and the thrust a file stores: the project
    // read holds the water the level stands for, 0.5·(yw − y2)² above the crack's foot y2 and
    // none at it or below, whatever thrust was stored.
    struct Caso {
        const char* nombre;
        double y2, yw, guardado, empuje;
    } casos[] = {
        {"sin nivel (0) y un empuje guardado", 6, 0, 10, 0},
        {"nivel sobre 0 pero bajo el pie", 6, 3, 4.5, 0},
        {"nivel en el pie", 6, 6, 10, 0},
        {"empuje que no es el de su nivel", 6, 8, 10, 2},    // 0.5·2² = 2
        {"empuje que es el de su nivel", 6, 8.5, 3.125, 3.125},  // 0.5·2.5²
        {"grieta bajo la cota 0", -26, -24, 0, 2},
        {"sin nivel (0) sobre una grieta bajo la cota 0", -26, 0, 338, 0},
        {"sin nivel (0) en una grieta que cruza la cota 0", -2, 0, 2, 0},
        {"nivel en el tope de una grieta bajo la cota 0", -26, -23, 4.5, 4.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Leído l = Leer(ArchivoConGrieta(c.y2 + 3, c.y2, c.yw, c.guardado));
        EXPECT_EQ(l.m.EmpujeAguaGrieta, c.empuje);
        EXPECT_EQ(l.m.OrdenadaNivelFreáticoGrieta, c.yw);
        EXPECT_EQ(l.m.OrdenadaSegundoPuntoGrieta, c.y2);
    }
}

TEST(ArchivoProyecto, UnNivelSobreLaGrietaNoSeAbre) {
    // A crack 3 m deep at x = 20 and a water level above its top, which no crack can hold: the
    // file is refused with the reason the dialog gives, whatever the elevation, and the project
    // open before stays. A crack of no height (y1 = y2) holds no level above it either.
    struct Caso {
        const char* nombre;
        double y1, y2, yw;
    } casos[] = {
        {"sobre la cota 0", 9, 6, 9.5},
        {"bajo la cota 0", -23, -26, -20},
        {"bajo la cota 0, nivel en la cota 0 más un milímetro", -23, -26, 0.001},
        {"sin grieta", 0, 0, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string archivo = ArchivoConGrieta(c.y1, c.y2, c.yw);
        Module1 abierto;
        EstadoForm1 fAbierto;
        BishopCírculo(abierto, fAbierto);
        const Module1 antes = abierto;
        const LecturaProyecto l = LeerProyectoDeTexto(archivo, abierto, fAbierto);
        EXPECT_EQ(l.rechazo, "La ordenada del nivel freático en la grieta debe ser menor o igual que la ordenada "
                             "del primer punto de la grieta");
        EXPECT_TRUE(abierto == antes);
    }
}

TEST(ArchivoProyecto, UnaSuperficieDeTramosSeEscribeSinCírculo) {
    Module1 m;
    EstadoForm1 f;
    SueloSinCalcular(m, f);
    ConfirmarCopiaDeTrabajo(m, f);
    ASSERT_NE(m.RadioCírculoFalla, 0);
    Leído l = Leer(ContenidoArchivoProyecto(m, f));
    EXPECT_EQ(l.m.RadioCírculoFalla, 0);
    EXPECT_EQ(m.NúmeroPuntosFreático, 3);  // the commit, not the writer, took the editor's points

    l = Leer(LeerDatos("suelo_sin_calcular.cod"));
    EXPECT_EQ(l.m.CargasUniformesDadas, Verdadero);
    EXPECT_EQ(l.m.CargasPuntualesDadas, Verdadero);
    EXPECT_EQ(l.m.CálculoRealizado, Falso);
    // Not a single circle: the reference centre is cleared, and the circle centre is the middle
    // of the slope from (40, 20) to (0, 10), where a preparation puts it.
    EXPECT_EQ(l.m.AbscisaCentroReferencia, 0);
    EXPECT_EQ(l.m.OrdenadaCentroReferencia, 0);
    EXPECT_EQ(l.m.AbscisaCentroCírculo, 20);
    EXPECT_EQ(l.m.OrdenadaCentroCírculo, 15);
}

TEST(ArchivoProyecto, BishopConUnCírculoLlevaVaríaElRadioYOtroMétodoNo) {
    Leído l = Leer(LeerDatos("bishop_circulo.cod"));
    EXPECT_EQ(l.m.VaríaElRadioSN, "S");
    EXPECT_EQ(l.m.VaríaElRadio, Verdadero);
    EXPECT_EQ(l.m.CálculoRealizado, Verdadero);
    EXPECT_EQ(l.m.FactorDeSeguridad(5), 1.4873);

    // The same circle calculated by Fellenius: the vary-radius answer has no record, and goes
    // after the records, which Bishop reads with the method code 0 and the calculation
    // parameters show.
    Module1 m;
    EstadoForm1 f;
    BishopCírculo(m, f);
    m.MétodoDeCálculo = 3;
    std::string esperado = LeerDatos("bishop_circulo.cod");
    esperado.replace(esperado.find("\"N\"\r\n2\r\n"), 8, "\"N\"\r\n3\r\n");
    esperado.erase(esperado.find("1,2,\"C\"\r\n\"S\"\r\n") + 9, 5);
    esperado += "\"Pendix\"\r\n\"VariaElRadio\",\"S\"\r\n";
    const std::string escrito = ContenidoArchivoProyecto(m, f);
    EXPECT_EQ(escrito, esperado);
    Leído fellenius = Leer(escrito);
    EXPECT_EQ(fellenius.m.VaríaElRadioSN, "S");
    EXPECT_EQ(fellenius.m.VaríaElRadio, Verdadero);
    EXPECT_EQ(fellenius.m.NúmeroEstratos, 1);
    // A second joint: not a circle any more, nothing about the radius either.
    BishopCírculo(m, f);
    m.NúmeroUniones = 2;
    Llenar<std::string>(m.TipoUnión, {"C", "L"});
    Llenar(m.PuntoInicialUnión, {1.0, 1.0});
    Llenar(m.PuntoFinalUnión, {2.0, 2.0});
    EXPECT_NE(ContenidoArchivoProyecto(m, f).find("2\r\n1,2,\"C\"\r\n1,2,\"L\"\r\n0\r\n1,2,1\r\n"), std::string::npos);
}

// Writing leaves the project as it was, the data of the other material and method the file
// does not hold included; reading the file back leaves those out.
TEST(ArchivoProyecto, EscribirNoCambiaElProyecto) {
    Module1 m;
    EstadoForm1 f;
    RocaVariacionalLaboratorio(m, f);
    Llenar(m.Cohesión, {1.0});
    Llenar(m.CohesiónDovela, {1.0, 2.0, 3.0});
    Llenar(m.AlturaAplicaciónEmpuje, {1.0, 2.0, 3.0});
    const Module1 antes = m;
    const EstadoForm1 estadoAntes = f;
    const std::string escrito = ContenidoArchivoProyecto(m, f);
    EXPECT_TRUE(m == antes);
    EXPECT_TRUE(f == estadoAntes);
    Leído l = Leer(escrito);
    EXPECT_FALSE(l.m.CohesiónDovela.Dimensionado());
    EXPECT_FALSE(l.m.AlturaAplicaciónEmpuje.Dimensionado());
    EXPECT_TRUE(l.m.PrimerMultiplicador.Dimensionado());  // the variational method keeps them

    BishopCírculo(m, f);
    Llenar(m.Parámetro_m, {1.0});
    Llenar(m.EsfuerzoPrincipalMayor, {1.0, 2.0, 3.0});
    Llenar(m.PrimerMultiplicador, {1.0});
    const Module1 bishop = m;
    l = Leer(ContenidoArchivoProyecto(m, f));
    EXPECT_TRUE(m == bishop);
    EXPECT_FALSE(l.m.EsfuerzoPrincipalMayor.Dimensionado());
    EXPECT_FALSE(l.m.PrimerMultiplicador.Dimensionado());
}

TEST(ArchivoProyecto, LosIndicadoresQueSóloDaElArchivo) {
    Leído roca = Leer(LeerDatos("roca_variacional_laboratorio.cod"));
    EXPECT_EQ(roca.m.DatosLaboratorioDados, Verdadero);
    EXPECT_EQ(roca.m.ParámetrosInstantáneos, Falso);
    EXPECT_FALSE(roca.m.CohesiónDovela.Dimensionado());

    Leído inst = Leer(LeerDatos("roca_instantaneos.cod"));
    EXPECT_EQ(inst.m.ParámetrosInstantáneos, Verdadero);
    EXPECT_EQ(inst.m.ParámetrosInstantáneosDisponibles, Verdadero);
    EXPECT_EQ(inst.m.DefiniciónDeParámetrosInstantáneos, 2);
    EXPECT_EQ(inst.m.DatosLaboratorioDados, Falso);

    Leído janbu = Leer(LeerDatos("janbu_empujes.cod"));
    EXPECT_EQ(janbu.m.AlturasEmpujeDadas, Verdadero);
    EXPECT_EQ(janbu.m.AlturaAplicaciónEmpuje(3), 1.125);
    EXPECT_EQ(janbu.m.FactorDeSeguridad(9), 1.362);
}

TEST(ArchivoProyecto, JanbuSinCalcularNoLlevaAlturasDeEmpuje) {
    Module1 m;
    EstadoForm1 f;
    JanbuEmpujes(m, f);
    m.CálculoRealizado = Falso;
    const std::string escrito = ContenidoArchivoProyecto(m, f);
    // After "not calculated": the crack, no laboratory data, then the sums and anchors.
    const std::string cola =
        "\"N\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\"N\"\r\n0\r\n"
        "26.5\r\n26.5\r\n0\r\n21.75\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    ASSERT_GE(escrito.size(), cola.size());
    EXPECT_EQ(escrito.substr(escrito.size() - cola.size()), cola);
    EXPECT_EQ(escrito.find("1.25"), std::string::npos);
    Leído l = Leer(escrito);
    EXPECT_EQ(l.m.AlturasEmpujeDadas, Falso);
    EXPECT_EQ(l.m.CálculoRealizado, Falso);
}

TEST(ArchivoProyecto, ElEscritorNoLeeArreglosBorradosYEscribeCeroEnSuLugar) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    m.SueloRoca = "R";
    m.MétodoDeCálculo = 1;
    m.NúmeroUniones = 1;  // no joint arrays
    m.NúmeroEstratos = 2;
    Llenar(m.NúmeroPuntosEstrato, {Entero{2}});  // short: stratum 2 has no count
    m.CálculoRealizado = Verdadero;
    m.NúmeroLíneasDovelas = 3;
    m.NúmeroDeIteración = 4;
    m.DatosLaboratorioDados = Verdadero;
    std::string escrito;
    ASSERT_NO_THROW(escrito = ContenidoArchivoProyecto(m, f));
    Leído l = Leer(escrito);
    EXPECT_EQ(l.m.TipoUnión(1), "");
    EXPECT_EQ(l.m.PuntoFinalUnión(1), 0);
    EXPECT_EQ(l.m.NúmeroPuntosEstrato(1), 2);
    EXPECT_EQ(l.m.NúmeroPuntosEstrato(2), 0);
    EXPECT_EQ(l.m.XEstrato(1, 2), 0);
    EXPECT_EQ(l.m.CompresiónSimple(2), 0);
    // Zeros in the principal-stress columns with sums of zero: results without principal
    // stresses of their own, as the project written held none.
    EXPECT_FALSE(l.m.EsfuerzoPrincipalMayor.Dimensionado());
    EXPECT_EQ(l.m.FactorDeSeguridad(4), 0);
    EXPECT_EQ(l.m.NúmeroEnsayosEstrato(2), 0);
}

TEST(ArchivoProyecto, LaDescripciónQuedaEnUnaLínea) {
    EXPECT_EQ(DescripciónEnUnaLínea("a\r\nb\nc\rd"), "a  b c d");
    EXPECT_EQ(DescripciónEnUnaLínea("sin saltos"), "sin saltos");
    // A description typed on several lines comes back on one.
    Module1 m;
    EstadoForm1 f;
    BishopCírculo(m, f);
    f.TextoProyecto = "Primera línea\r\nsegunda\nfin";
    Leído l = Leer(ContenidoArchivoProyecto(m, f));
    EXPECT_EQ(l.f.TextoProyecto, "Primera línea  segunda fin");
}

// What the records cannot hold goes after the last of them, behind the tag "Pendix", only when
// there is something to say; a file without it reads as before, and so does one with anything
// else after its records, as files written elsewhere may have. After the tag, only what the
// program writes there is read: anything else is a malformed file.
TEST(ArchivoProyecto, LoQueLosRegistrosNoLlevanVaDetrás) {
    Module1 m;
    EstadoForm1 f;
    JanbuEmpujes(m, f);  // soil, calculated, three slices, method 4, option 0
    ASSERT_EQ(ContenidoArchivoProyecto(m, f).find("Pendix"), std::string::npos);

    // The instantaneous option outside that mode, and the stresses a stress check handed back.
    m.DefiniciónDeParámetrosInstantáneos = 2;
    f.EsfuerzosUsuario = EsfuerzosDelUsuario{"S", 4, {1.5, -2.25, 3}};
    const std::string escrito = ContenidoArchivoProyecto(m, f);
    EXPECT_EQ(escrito.substr(escrito.find("\"Pendix\"")),
              "\"Pendix\"\r\n\"OpcionInstantaneos\",2\r\n\"EsfuerzosUsuario\",\"S\",4,3\r\n1.5\r\n-2.25\r\n3\r\n");
    Leído l = Leer(escrito);
    EXPECT_EQ(l.m.DefiniciónDeParámetrosInstantáneos, 2);
    ASSERT_TRUE(l.f.EsfuerzosUsuario.has_value());
    EXPECT_EQ(*l.f.EsfuerzosUsuario, *f.EsfuerzosUsuario);

    const std::string registros = escrito.substr(0, escrito.find("\"Pendix\""));
    for (const char* resto : {"", "\r\n\r\n", "\"Otro programa\"\r\nlo que sea\r\n"}) {
        SCOPED_TRACE(resto);
        Leído r = Leer(registros + resto);
        EXPECT_EQ(r.m.DefiniciónDeParámetrosInstantáneos, 0);
        EXPECT_FALSE(r.f.EsfuerzosUsuario.has_value());
    }
    for (const char* resto : {"\"Pendix\"\r\n\"Otra cosa\",1\r\n", "\"Pendix\"\r\n\"EsfuerzosUsuario\",\"S\",4,3\r\n1.5\r\n"}) {
        SCOPED_TRACE(resto);
        Module1 a;
        EstadoForm1 b;
        EXPECT_EQ(LeerProyectoDeTexto(registros + resto, a, b).rechazo, "Error leyendo archivo");
    }
}
