/*
 * Tests for the coordinate editor commands, which edit a working copy of one list (slope, failure
 * surface, water table or a stratum) in the form state and copy it into the project only when the
 * user switches lists or strata. The fixture starts each test from a new project and types into
 * the X and Y text boxes the way the user would. Adding and modifying parse those boxes, keep the
 * list in descending abscissa order and mark the project unsaved. Selecting a row fills the boxes
 * back, and deleting removes the selected rows. The last test checks that a command failing
 * half-way leaves the project and the editor as they were.
 */
#include "commands/Editor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "InteraccionGuionada.h"
#include "project/Estratos.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"
#include "project/Numeros.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

using Puntos = std::vector<std::pair<double, double>>;

// Every test starts from NuevoProyecto. The scripted interaction fails on any message it was not
// told to expect, so tests that expect a refusal call EsperarMensaje before the command.
struct Editor : ::testing::Test {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    void SetUp() override { NuevoProyecto(m, f); }

    // The ASSERT only leaves this helper, not the test, and it reports the typed pair when
    // AgregarPunto refuses it.
    void Agregar(const char* x, const char* y) {
        f.TextoX = x;
        f.TextoY = y;
        ASSERT_TRUE(AgregarPunto(m, f, ui).has_value()) << x << ", " << y;
    }
    // The editor arrays are 1-based and only the first NúmeroPuntosEditor entries count, so slots
    // left over after a deletion are never read.
    Puntos Copia() const {
        Puntos p;
        for (int i = 1; i <= f.NúmeroPuntosEditor; ++i) p.emplace_back(f.XEditor(i), f.YEditor(i));
        return p;
    }
};

// Does the same as Copia for the project's own arrays, so committed lists can be compared with the
// Puntos of a case.
Puntos Lista(Entero n, const Arreglo<double>& x, const Arreglo<double>& y) {
    Puntos p;
    for (int i = 1; i <= n; ++i) p.emplace_back(x(i), y(i));
    return p;
}

}  // namespace

TEST_F(Editor, AgregarMantieneElOrdenDescendenteYUnEmpateVaDelante) {
    // The ordinate tells equal abscissas apart: the later 7 (y = 4) goes before the first (y = 2).
    Agregar("5", "1");
    Agregar("10", "3");
    Agregar(" 7 ", "2");
    // Typed as 5, 10, 7, the points come out as 10, 7, 5; the spaces around " 7 " are accepted.
    EXPECT_EQ(Copia(), (Puntos{{10, 3}, {7, 2}, {5, 1}}));
    Agregar("7", "4");
    Agregar("-2.5", "0");
    Agregar("10", "9");
    // "1E1" reads as 10 and, entered last, stands before both earlier 10s, whatever its ordinate.
    Agregar("1E1", "8");
    EXPECT_EQ(Copia(), (Puntos{{10, 8}, {10, 9}, {10, 3}, {7, 4}, {7, 2}, {5, 1}, {-2.5, 0}}));
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(f.EditorSinCambios, Falso);
}

TEST_F(Editor, UnaCajaQueNoEsNúmeroSeRechazaSinTocarLaLista) {
    struct Caso {
        const char* x;
        const char* y;
        const char* mensaje;
    } casos[] = {
        {"abc", "1", mensajes::comandos::MensajeNúmeroEnX},
        {"12,5", "1", mensajes::comandos::MensajeNúmeroEnX},  // the point is the decimal separator
        {" ", "abc", mensajes::comandos::MensajeNúmeroEnX},   // x is checked first
        {"3", "", mensajes::comandos::MensajeNúmeroEnY},
        {"3", "1e", mensajes::comandos::MensajeNúmeroEnY},
    };
    // One good point and a saved project, so each refusal below can be seen to leave both the list
    // and the saved flag alone.
    Agregar("4", "4");
    m.DatosGuardados = Verdadero;
    for (const Caso& c : casos) {
        // A fresh script for each case, so every case expects exactly its own message.
        InteracciónGuionada guion;
        guion.EsperarMensaje(c.mensaje);
        f.TextoX = c.x;
        f.TextoY = c.y;
        EXPECT_FALSE(AgregarPunto(m, f, guion).has_value()) << c.x << ", " << c.y;
        EXPECT_EQ(Copia(), (Puntos{{4, 4}}));
        EXPECT_EQ(m.DatosGuardados, Verdadero);
    }
}

TEST_F(Editor, ClicEnUnaFilaLlenaLasCajasYModificarLlevaElPuntoASuLugar) {
    for (const char* x : {"10", "8", "6", "4"}) Agregar(x, "1");
    SeleccionarFilaCoordenadas(f, {4, 3});  // the first selected row counts
    EXPECT_EQ(f.FilaSeleccionada, 3);
    // The boxes are filled with a leading space for a non-negative number (" 6"), while "-3" gets
    // none.
    EXPECT_EQ(f.TextoX, " 6");
    EXPECT_EQ(f.TextoY, " 1");
    f.TextoX = "12.5";
    f.TextoY = "-3";
    // The result is the row the point now occupies: 12.5 is the largest abscissa, so it moves from
    // row 3 to row 1, and the selection follows it.
    std::optional<int> fila = ModificarPunto(m, f, ui);
    ASSERT_EQ(fila, 1);
    EXPECT_EQ(f.FilaSeleccionada, 1);
    EXPECT_EQ(Copia(), (Puntos{{12.5, -3}, {10, 1}, {8, 1}, {4, 1}}));
    SeleccionarFilaCoordenadas(f, {1});
    EXPECT_EQ(f.TextoX, " 12.5");
    EXPECT_EQ(f.TextoY, "-3");
}

TEST_F(Editor, ModificarRechazadoConservaElPuntoYSinFilaVálidaNoHaceNada) {
    for (const char* x : {"10", "8", "6"}) Agregar(x, "1");
    const Puntos antes = Copia();
    m.DatosGuardados = Verdadero;

    SeleccionarFilaCoordenadas(f, {2});
    f.TextoX = "9";  // x is good, y is not: nothing may be removed
    f.TextoY = "uno";
    ui.EsperarMensaje(mensajes::comandos::MensajeNúmeroEnY);
    // Modifying checks both boxes before it removes the old point, so a bad Y leaves the list and
    // the saved flag untouched.
    EXPECT_FALSE(ModificarPunto(m, f, ui).has_value());
    EXPECT_EQ(Copia(), antes);
    EXPECT_EQ(m.DatosGuardados, Verdadero);

    // No row clicked, a row that no longer exists, a selection cleared: no message, no change.
    f.TextoY = "2";
    // Row 0, row 4 of a three-point list and -1 are all treated as having no row.
    for (Entero fila : {Entero{0}, Entero{4}, Entero{-1}}) {
        f.FilaSeleccionada = fila;
        EXPECT_FALSE(ModificarPunto(m, f, ui).has_value());
    }
    SeleccionarFilaCoordenadas(f, {2});
    SeleccionarFilaCoordenadas(f, {});
    EXPECT_EQ(f.FilaSeleccionada, 0);
    EXPECT_FALSE(ModificarPunto(m, f, ui).has_value());
    // Loading a list forgets the row clicked in the one shown before.
    SeleccionarFilaCoordenadas(f, {2});
    // Switching away and back reloads the list and resets FilaSeleccionada to 0.
    CambiarCoordenadas(m, f, CoordenadasFalla);
    CambiarCoordenadas(m, f, CoordenadasTalud);
    EXPECT_EQ(f.FilaSeleccionada, 0);
    EXPECT_FALSE(ModificarPunto(m, f, ui).has_value());
    EXPECT_EQ(Copia(), antes);
    EXPECT_EQ(m.DatosGuardados, Verdadero);
}

TEST_F(Editor, BorrarQuitaExactamenteLasFilasSeleccionadas) {
    struct Caso {
        std::vector<int> filas;
        Puntos quedan;
    } casos[] = {
        {{2, 4}, {{5, 0}, {3, 0}, {1, 0}}},
        {{4}, {{5, 0}, {4, 0}, {3, 0}, {1, 0}}},
        {{1, 2, 3, 4, 5}, {}},
        {{0, 6}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},  // rows that do not exist
        {{}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},
    };
    for (const Caso& c : casos) {
        Module1 m2;
        EstadoForm1 f2;
        NuevoProyecto(m2, f2);
        // Typed in ascending order, the points are stored as 5, 4, 3, 2, 1; rows 2 and 4 of the
        // first case are therefore x = 4 and x = 2.
        for (const char* x : {"1", "2", "3", "4", "5"}) {
            f2.TextoX = x;
            f2.TextoY = "0";
            AgregarPunto(m2, f2, ui);
        }
        m2.DatosGuardados = Verdadero;
        // BorrarPuntos reports whether it removed anything, and only then does the project become
        // unsaved.
        const bool borra = BorrarPuntos(m2, f2, c.filas);
        Puntos p;
        for (int i = 1; i <= f2.NúmeroPuntosEditor; ++i) p.emplace_back(f2.XEditor(i), f2.YEditor(i));
        EXPECT_EQ(p, c.quedan);
        EXPECT_EQ(m2.DatosGuardados, borra ? Falso : Verdadero);
    }
}

TEST_F(Editor, CadaListaSeGuardaAlCambiarYVuelveIgual) {
    struct Caso {
        Entero tipo;
        Puntos puntos;
    } casos[] = {
        {CoordenadasTalud, {{30, 10}, {20, 10}, {10, 0}}},
        {CoordenadasFalla, {{28, 10}, {15, -2.25}}},
        {CoordenadasFreático, {{30, 6}, {20, 5.5}, {12.75, 0}, {0, 0}}},
    };
    for (const Caso& c : casos) {
        CambiarCoordenadas(m, f, c.tipo);
        EXPECT_EQ(f.CoordenadasEnEdición, c.tipo);
        // Switching to the next case's list commits the points typed here.
        for (auto [x, y] : c.puntos) {
            f.TextoX = Str(x);
            f.TextoY = Str(y);
            AgregarPunto(m, f, ui);
        }
    }
    CambiarCoordenadas(m, f, CoordenadasTalud);  // commits the water table
    EXPECT_EQ(Lista(m.NúmeroPuntosTalud, m.XTalud, m.YTalud), casos[0].puntos);
    EXPECT_EQ(Lista(m.NúmeroPuntosFalla, m.XFalla, m.YFalla), casos[1].puntos);
    EXPECT_EQ(Lista(m.NúmeroPuntosFreático, m.XFreático, m.YFreático), casos[2].puntos);
    for (const Caso& c : casos) {
        CambiarCoordenadas(m, f, c.tipo);
        EXPECT_EQ(Copia(), c.puntos);
    }
    // The label belongs to the list shown last, the water table.
    EXPECT_EQ(f.EtiquetaCoordenadas, "Coordenadas del nivel freático");

    // A list emptied by Borrar and committed leaves the count at 0.
    BorrarPuntos(m, f, {1, 2, 3, 4});
    CambiarCoordenadas(m, f, CoordenadasFalla);
    EXPECT_EQ(m.NúmeroPuntosFreático, 0);
    EXPECT_EQ(f.EtiquetaCoordenadas, "Coordenadas de la superficie de falla");
}

TEST_F(Editor, LosEstratosSeGuardanAlCambiarDeEstratoYDeLista) {
    // Two strata with their count array sized, so the strata view has something to show. The test
    // at the end covers the case with none.
    m.NúmeroEstratos = 2;
    m.NúmeroPuntosEstrato.ReDim(2);
    f.TextoX = "3";
    f.TextoY = "1";
    AgregarPunto(m, f, ui);  // a slope point, still in the editor
    // Showing the strata commits the typed slope point first, then opens stratum 1.
    MostrarCoordenadasEstratos(m, f, ui);
    EXPECT_EQ(m.NúmeroPuntosTalud, 1);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasEstrato);
    EXPECT_EQ(f.EstratoEnEdición, 1);
    EXPECT_EQ(f.EtiquetaDeEstratos, "Seleccione el estrato");
    EXPECT_EQ(f.EtiquetaCoordenadas, "Coordenadas del estrato");
    EXPECT_TRUE(f.ListaEstratoVisible);
    for (const char* x : {"1", "9", "4"}) {
        f.TextoX = x;
        f.TextoY = "-1";
        AgregarPunto(m, f, ui);
    }
    // The argument is a 0-based list index. Stratum 1 is committed in descending order, 9, 4, 1,
    // with its points along the second dimension, and the editor is emptied for stratum 2.
    SeleccionarEstrato(m, f, 1);  // the list's second item
    EXPECT_EQ(f.EstratoEnEdición, 2);
    EXPECT_EQ(m.NúmeroPuntosEstrato(1), 3);
    EXPECT_EQ(m.XEstrato.UBound(2), 3);
    EXPECT_EQ(m.XEstrato(1, 1), 9);
    EXPECT_EQ(m.XEstrato(1, 3), 1);
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
    // The editor's own selection of the item is not a click.
    f.IgnorarClicEstrato = Verdadero;
    SeleccionarEstrato(m, f, 0);
    EXPECT_EQ(f.EstratoEnEdición, 2);
    f.IgnorarClicEstrato = Falso;

    f.TextoX = "2";
    f.TextoY = "2";
    AgregarPunto(m, f, ui);
    // Leaving the strata commits stratum 2 and hides the strata list.
    CambiarCoordenadas(m, f, CoordenadasTalud);
    EXPECT_EQ(m.NúmeroPuntosEstrato(2), 1);
    EXPECT_EQ(m.YEstrato(2, 1), 2);
    EXPECT_FALSE(f.ListaEstratoVisible);
    EXPECT_EQ(f.EtiquetaDeEstratos, " ");
    // Back to the strata: the stratum last edited.
    MostrarCoordenadasEstratos(m, f, ui);
    // The view returns to the stratum edited last, not to stratum 1.
    EXPECT_EQ(f.EstratoEnEdición, 2);
    EXPECT_EQ(Copia(), (Puntos{{2, 2}}));
}

// With no strata, the command only shows its message, and the water table stays in the editor.
TEST_F(Editor, EstratosSinEstratosLoDiceYNoCambiaDeLista) {
    CambiarCoordenadas(m, f, CoordenadasFreático);
    ui.EsperarMensaje("Actualmente no hay estratos. Seleccione primero una de las opciones: \rInsertar estrato");
    MostrarCoordenadasEstratos(m, f, ui);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasFreático);
}

TEST(MáximoArregloEnteros, NuncaMenorQueCero) {
    Arreglo<Entero> a;
    a.ReDim(0);
    // An array dimensioned to 0 has no entries to read, and the result is 0.
    EXPECT_EQ(MáximoArregloEnteros(a), 0);
    a.ReDim(3);
    a(0) = 99;  // index 0 carries nothing
    a(1) = -4;
    a(2) = 7;
    a(3) = 5;
    EXPECT_EQ(MáximoArregloEnteros(a), 7);
}

// A fault half-way through a command (a water-table count its arrays do not hold, which only
// a bug could leave) after the slope was committed and the working copy re-dimensioned: the
// project data, the slice state and the working copy stay as they were before the command.
TEST_F(Editor, UnFalloAMitadDeUnComandoDejaProyectoYEditorComoEstaban) {
    // Two slope points sit in the editor, uncommitted, and the water table claims three points
    // while its arrays are erased.
    Agregar("10", "5");
    Agregar("0", "0");
    m.NúmeroPuntosFreático = 3;
    m.XFreático.Borrar();
    m.YFreático.Borrar();
    const Module1 antes = m;
    const Puntos copia = Copia();
    const EstadoForm1 estadoAntes = f;

    // The throw comes from reading the water table after the slope was committed. Every check
    // below compares against the state captured before the command.
    EXPECT_THROW(CambiarCoordenadas(m, f, CoordenadasFreático), ErrorDeArreglo);
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(Copia(), copia);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(f.EtiquetaCoordenadas, estadoAntes.EtiquetaCoordenadas);
    // The editor arrays keep their bound too, so the re-dimensioning done before the fault is
    // undone.
    EXPECT_EQ(f.XEditor.UBound(), estadoAntes.XEditor.UBound());
}
