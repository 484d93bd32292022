#include "dialogs/UnionesFalla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "commands/ComandosVentana.h"
#include "commands/Editor.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// The dialog's texts, as the user reads them.
const std::string NoEsNúmero =
    "Debe introducir un número <1,2,3,4,..,n> sabiendo que la mayor abscisa de la primera coordenada de la superficie "
    "de falla es el pto No <1> y la menor abscisa de la superficie de falla, corresponde al pto <n>.";
const std::string TipoMalo =
    "Para el tipo de superficie de falla entre puntos: Debe introducir  una 'L' para segmentos rectos entre dos "
    "puntos consecutivos, una 'C' para arcos de círculos entre dos puntos consecutivos y una 'P' para definir un "
    "polinomio entre más de dos puntos";
const std::string Círculos =
    "Si selecciona círculos como superficies parciales de falla, es recomendable que los mismos estén entre los dos "
    "primeros puntos de la S.F o entre los dos últimos ptos de la S.F y seguidos o antecedidos por segmentos rectos, "
    "dependiendo de la posición";
const std::string InicialExcede =
    "El valor del punto inicial tiene que ser menor que la cantidad de coordenadas de la superficie de falla";
const std::string FinalExcede =
    "El valor del punto final tiene que ser como máximo igual a la cantidad de coordenadas de la superficie de falla";
const std::string FinalNoMayor = "El valor del punto final, no puede ser menor o igual que el pto inicial";
const std::string InicialNoEntero = "El número del punto inicial debe ser entero";
const std::string FinalNoEntero = "El número del punto final debe ser entero";
const std::string PolinomioCorto = "No puede seleccionar un polinomio entre dos puntos consecutivos";
const std::string CírculoLargo = "Debe seleccionar un círculo entre dos puntos consecutivos.";
const std::string RectaLarga = "Debe seleccionar un segmento recto entre dos puntos consecutivos.";
const std::string PrimerPunto = "el valor inicial del primer punto tiene que ser igual a <1>";
const std::string SinCoincidencia = "El punto inicial no tiene coincidencia con ningún punto final anterior";
const std::string Diferente = "El punto inicial actual no puede ser diferente del punto final anterior";
const std::string SinPuntoN =
    "El punto final debe ser igual a la cantidad de coordenadas de la superficie de falla y además Ud. debe de "
    "agregar primero todos los puntos y luego si <Aceptar> sus definiciones";
const std::string SinCadena5 =
    "Las uniones de la superficie de falla no forman una cadena del punto 1 al punto 5: cada unión debe empezar "
    "donde termina la anterior.";
const std::string PreguntaSalir = "No desea archivar los puntos de unión de la superficie de falla?";

using Filas = std::vector<UniónFalla>;
using Lista = std::vector<std::array<std::string, 3>>;

// A failure surface of n points from x = 10·n down to 10; its joints, when given, count as
// defined. The project is saved and its slices were prepared, so that any write shows.
Module1 Proyecto(int n, const std::vector<prueba::Unión>& uniones = {}) {
    Module1 m;
    prueba::Puntos p;
    for (int k = n; k >= 1; --k) p.push_back({10.0 * k, static_cast<double>(k)});
    prueba::SecciónDePrueba s(m);
    s.Falla(p);
    if (!uniones.empty()) s.Uniones(uniones);
    m.DatosGuardados = Verdadero;
    return m;
}

EstadoDovelas Preparadas() {
    EstadoDovelas d;
    d.InterseccionesCalculadas = d.AbscisasCambioEstratoOrdenadas = d.DovelasGeneradas = Verdadero;
    d.CotasTerrenoFreáticoCalculadas = d.PropiedadesBaseAsignadas = d.PresionesPorosEstimadas = Verdadero;
    return d;
}

// Whether Salir would ask before closing, which it does while the list ends at a point: asked
// on a copy, so that the dialog stays as it is.
bool SalirPregunta(UnionesSuperficieFalla u) {
    bool preguntó = false;
    prueba::InteracciónFija ui;
    ui.responder = [&](const std::string& texto, const std::string&) {
        preguntó = texto == PreguntaSalir;
        return false;
    };
    u.Cancelar_Click(ui);
    return preguntó;
}

void Teclear(UnionesSuperficieFalla& u, const char* pi, const char* pf, const char* tipo) {
    u.TextoPuntoI = pi;
    u.TextoPuntoF = pf;
    u.TextoTipoG = tipo;
}

struct CasoAgregar {
    const char* nombre;
    std::vector<prueba::Unión> filas;  // the rows shown before the click
    const char *pi, *pf, *tipo;
    std::vector<std::string> mensajes;
};

class AgregarRechazado : public ::testing::TestWithParam<CasoAgregar> {};

}  // namespace

// n = 5. Every refusal shows its one message (after the circle's information for a "C")
// and leaves the rows, the last final point and the boxes as they were.
TEST_P(AgregarRechazado, MuestraSuMensajeYNoCambiaNada) {
    const CasoAgregar& c = GetParam();
    const Module1 m = Proyecto(5, c.filas);
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    const Lista antes = u.Lista();
    const bool pregunta = SalirPregunta(u);
    Teclear(u, c.pi, c.pf, c.tipo);
    InteracciónGuionada ui;
    for (const std::string& t : c.mensajes) ui.EsperarMensaje(t);
    EXPECT_FALSE(u.Agregar_Click(ui));
    EXPECT_EQ(u.Lista(), antes);
    EXPECT_EQ(SalirPregunta(u), pregunta);
    EXPECT_EQ(u.TextoPuntoI, c.pi);
    EXPECT_EQ(u.TextoTipoG, c.tipo);
}

const std::vector<prueba::Unión> DosFilas{{1, 2, "L"}, {2, 3, "L"}};

INSTANTIATE_TEST_SUITE_P(
    Uniones, AgregarRechazado,
    ::testing::Values(CasoAgregar{"InicialNoNumerico", {}, "uno", "2", "L", {NoEsNúmero}},
                      CasoAgregar{"InicialConComa", {}, "1,0", "2", "L", {NoEsNúmero}},
                      CasoAgregar{"FinalVacio", {}, "1", "", "L", {NoEsNúmero}},
                      CasoAgregar{"TipoDesconocido", {}, "1", "2", "X", {TipoMalo}},
                      CasoAgregar{"TipoVacio", {}, "1", "2", "", {TipoMalo}},
                      CasoAgregar{"InicialIgualAN", {}, "5", "6", "L", {InicialExcede}},
                      CasoAgregar{"FinalMayorQueN", {}, "1", "6", "P", {FinalExcede}},
                      CasoAgregar{"FinalMenorQueInicial", {}, "3", "2", "L", {FinalNoMayor}},
                      CasoAgregar{"FinalIgualAInicial", {}, "2", "2", "L", {FinalNoMayor}},
                      CasoAgregar{"InicialNoEntero", {}, "2.5", "3", "L", {InicialNoEntero}},
                      CasoAgregar{"FinalNoEntero", {}, "1", "2.3", "L", {FinalNoEntero}},
                      CasoAgregar{"PolinomioEntreConsecutivos", {}, "1", "2", "P", {PolinomioCorto}},
                      CasoAgregar{"CirculoSobreDosTramos", {}, "1", "3", "c", {Círculos, CírculoLargo}},
                      CasoAgregar{"RectaSobreDosTramos", {}, "1", "3", "L", {RectaLarga}},
                      // The circle's information comes before the range checks.
                      CasoAgregar{"CirculoFueraDeRango", {}, "5", "6", "C", {Círculos, InicialExcede}},
                      CasoAgregar{"PrimeraNoEnUno", {}, "2", "3", "L", {PrimerPunto}},
                      CasoAgregar{"SinFinalAnterior", DosFilas, "4", "5", "L", {SinCoincidencia}},
                      // Placed after row 1, it would leave row 2 (ending at 4) before (2, 3).
                      CasoAgregar{"RompeElOrden", DosFilas, "2", "4", "P", {Diferente}}),
    [](const ::testing::TestParamInfo<CasoAgregar>& i) { return std::string(i.param.nombre); });

TEST(Uniones, AgregarAceptaMinúsculasYColocaTrasLaFilaQueTerminaEnSuInicio) {
    Module1 m = Proyecto(5);
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    EXPECT_EQ(u.TextoTotalCoordenadasDeFalla(), "5");
    EXPECT_EQ(u.PtoDeCoordenada(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(SalirPregunta(u));
    InteracciónGuionada ui;
    Teclear(u, "1", "2", "l");
    EXPECT_TRUE(u.Agregar_Click(ui));
    Teclear(u, " 2 ", "3.0", "c");
    ui.EsperarMensaje(Círculos);
    EXPECT_TRUE(u.Agregar_Click(ui));
    Teclear(u, "3", "5", "p");
    EXPECT_TRUE(u.Agregar_Click(ui));
    EXPECT_EQ(u.Lista(), (Lista{{"1", "2", "L"}, {"2", "3", "C"}, {"3", "5", "P"}}));
    EXPECT_TRUE(SalirPregunta(u));
    EXPECT_EQ(u.TextoPuntoI, "3");  // the boxes keep what was typed
}

TEST(Uniones, ClicBorrarYModificar) {
    Module1 m = Proyecto(5, {{1, 2, "L"}, {2, 3, "L"}, {3, 5, "P"}});
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    EXPECT_TRUE(SalirPregunta(u));
    InteracciónGuionada ui;

    // Without a click, and after a click on no row, Modificar does nothing.
    Teclear(u, "9", "9", "9");
    u.GeometríaDeFalla_Click({});
    u.GeometríaDeFalla_Click({7});
    EXPECT_FALSE(u.ClicEnFila());
    EXPECT_FALSE(u.Modificar_Click(ui));
    EXPECT_EQ(u.TextoPuntoI, "9");

    // The first selected row goes into the boxes.
    u.GeometríaDeFalla_Click({3, 2});
    EXPECT_EQ(u.TextoPuntoI, "2");
    EXPECT_EQ(u.TextoPuntoF, "3");
    EXPECT_EQ(u.TextoTipoG, "L");
    EXPECT_EQ(u.FilaSeleccionada(), 2);

    // A refused Modificar keeps the row, and the row stays remembered for another try.
    u.TextoPuntoF = "4";
    ui.EsperarMensaje(RectaLarga);
    EXPECT_FALSE(u.Modificar_Click(ui));
    EXPECT_EQ(u.Lista(), (Lista{{"1", "2", "L"}, {"2", "3", "L"}, {"3", "5", "P"}}));
    EXPECT_TRUE(u.ClicEnFila());
    // A joint that would break the chain at its end is refused the same way.
    Teclear(u, "2", "4", "P");
    ui.EsperarMensaje(Diferente);
    EXPECT_FALSE(u.Modificar_Click(ui));
    EXPECT_EQ(u.Lista().size(), 3u);
    // Accepted: the new joint takes the row's place.
    Teclear(u, "2", "3", "C");
    ui.EsperarMensaje(Círculos);
    EXPECT_TRUE(u.Modificar_Click(ui));
    EXPECT_EQ(u.Lista(), (Lista{{"1", "2", "L"}, {"2", "3", "C"}, {"3", "5", "P"}}));
    EXPECT_FALSE(u.ClicEnFila());
    EXPECT_FALSE(u.Modificar_Click(ui));

    // Row 1 may only start at point 1, also when Modificar replaces it; then it stays first
    // without the chain checks, and the next Agregar places its row by the search again.
    u.GeometríaDeFalla_Click({1});
    Teclear(u, "2", "3", "L");
    ui.EsperarMensaje(PrimerPunto);
    EXPECT_FALSE(u.Modificar_Click(ui));
    Teclear(u, "1", "3", "P");
    EXPECT_TRUE(u.Modificar_Click(ui));
    EXPECT_EQ(u.Lista(), (Lista{{"1", "3", "P"}, {"2", "3", "C"}, {"3", "5", "P"}}));

    // Borrar removes the last selected row and follows the list's last final point.
    u.Borrar_Click({});
    EXPECT_EQ(u.Lista().size(), 3u);
    u.Borrar_Click({1, 3});
    EXPECT_EQ(u.Lista(), (Lista{{"1", "3", "P"}, {"2", "3", "C"}}));
    EXPECT_TRUE(SalirPregunta(u));
    u.Borrar_Click({1});
    u.Borrar_Click({1});
    EXPECT_TRUE(u.Lista().empty());
    EXPECT_FALSE(SalirPregunta(u));
}

TEST(Uniones, AceptarGuardaLaCadenaYSoloSiCambió) {
    Module1 m = Proyecto(5);
    EstadoDovelas d = Preparadas();
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    InteracciónGuionada ui;
    Teclear(u, "1", "2", "L");
    ASSERT_TRUE(u.Agregar_Click(ui));
    Teclear(u, "2", "5", "P");
    ASSERT_TRUE(u.Agregar_Click(ui));
    const Module1 antes = m;

    // Nothing reaches the project before OK.
    EXPECT_TRUE(m == antes);
    EXPECT_TRUE(u.Aceptar_Click(m, d, ui));
    EXPECT_EQ(m.NúmeroUniones, 2);
    EXPECT_EQ(UnionesDelProyecto(m), (Filas{{1, 2, "L"}, {2, 5, "P"}}));
    EXPECT_EQ(m.UnionesDefinidas, Verdadero);
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(d, EstadoDovelas{});  // the slices are prepared again
    EXPECT_TRUE(u.Lista().empty());

    // Reopened and accepted without edits: nothing changes.
    m.DatosGuardados = Verdadero;
    d = Preparadas();
    const Module1 guardado = m;
    u.Form_Activate(m);
    EXPECT_EQ(u.Lista().size(), 2u);
    EXPECT_TRUE(u.Aceptar_Click(m, d, ui));
    EXPECT_TRUE(m == guardado);
    EXPECT_EQ(d, Preparadas());

    // After deleting the last row the chain ends at 2: refused.
    u.Form_Activate(m);
    u.Borrar_Click({2});
    EXPECT_EQ(u.Lista(), (Lista{{"1", "2", "L"}}));
    EXPECT_TRUE(SalirPregunta(u));
    ui.EsperarMensaje(SinPuntoN);
    EXPECT_FALSE(u.Aceptar_Click(m, d, ui));
    EXPECT_TRUE(m == guardado);
}

namespace {

struct CasoCadena {
    const char* nombre;
    std::vector<prueba::Unión> uniones;
    std::string mensaje;
};

class CadenaRota : public ::testing::TestWithParam<CasoCadena> {};

}  // namespace

// Rows that Agregar alone would not let through (they come from a project file, an earlier
// version of the rows, or points added to the surface afterwards): OK checks the whole chain
// and stores nothing.
TEST_P(CadenaRota, AceptarLaRechazaSinGuardar) {
    const CasoCadena& c = GetParam();
    Module1 m = Proyecto(5, c.uniones);
    if (c.uniones.empty()) m.UnionesDefinidas = Falso;
    EstadoDovelas d = Preparadas();
    const Module1 antes = m;
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    InteracciónGuionada ui;
    ui.EsperarMensaje(c.mensaje);
    EXPECT_FALSE(u.Aceptar_Click(m, d, ui));
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(d, Preparadas());
    EXPECT_EQ(u.Lista().size(), c.uniones.size());  // the dialog stays open with its rows
}

INSTANTIATE_TEST_SUITE_P(
    Uniones, CadenaRota,
    ::testing::Values(CasoCadena{"SinFilas", {}, SinPuntoN},
                      // Points 4 and 5 were added to a surface whose joints ended at 3.
                      CasoCadena{"TerminaAntesDeN", {{1, 2, "L"}, {2, 3, "L"}}, SinPuntoN},
                      CasoCadena{"FilaRepetida", {{1, 2, "L"}, {2, 3, "L"}, {2, 3, "L"}, {3, 5, "P"}}, SinCadena5},
                      CasoCadena{"DuplicadaAlPrincipio", {{2, 3, "L"}, {2, 3, "L"}, {3, 5, "P"}}, SinCadena5},
                      CasoCadena{"SaltaUnPunto", {{1, 2, "L"}, {3, 5, "P"}}, SinCadena5},
                      CasoCadena{"DesdeMenosCinco", {{-5, 2, "P"}, {2, 5, "P"}}, SinCadena5},
                      CasoCadena{"PasaDeN", {{1, 2, "L"}, {2, 6, "P"}}, SinCadena5},
                      CasoCadena{"TipoInvalido", {{1, 2, "Q"}, {2, 5, "P"}}, SinCadena5},
                      CasoCadena{"RectaLarga", {{1, 3, "L"}, {3, 5, "P"}}, SinCadena5},
                      CasoCadena{"PolinomioCorto", {{1, 2, "P"}, {2, 5, "P"}}, SinCadena5}),
    [](const ::testing::TestParamInfo<CasoCadena>& i) { return std::string(i.param.nombre); });

TEST(Uniones, SalirPreguntaMientrasLaListaTerminaEnUnPunto) {
    Module1 m = Proyecto(5, {{1, 2, "L"}, {2, 5, "P"}});
    const Module1 antes = m;
    UnionesSuperficieFalla u;
    InteracciónGuionada ui;

    // Asked even without changes; Yes keeps the dialog open with its rows.
    u.Form_Activate(m);
    ui.EsperarPregunta(PreguntaSalir, true);
    EXPECT_FALSE(u.Cancelar_Click(ui));
    EXPECT_EQ(u.Lista().size(), 2u);
    // No closes and discards the rows, also after deletions.
    u.Borrar_Click({2});
    ui.EsperarPregunta(PreguntaSalir, false);
    EXPECT_TRUE(u.Cancelar_Click(ui));
    EXPECT_TRUE(u.Lista().empty());
    EXPECT_TRUE(m == antes);

    // With every row deleted it closes without asking.
    u.Form_Activate(m);
    u.Borrar_Click({2});
    u.Borrar_Click({1});
    EXPECT_TRUE(u.Cancelar_Click(ui));
    EXPECT_TRUE(m == antes);
    EXPECT_EQ(ui.Registro().size(), 2u);  // the two questions above
}

TEST(Uniones, ElMenúGuardaElEditorYPideLosPuntosDeFalla) {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    ui.EsperarMensaje("Debe introducir coordenadas de la superficie de falla", "Coordenadas superficie de falla");
    EXPECT_FALSE(PuedeMostrarUniones(m, f, ui));

    // Three failure points typed in the editor and not yet committed.
    CambiarCoordenadas(m, f, CoordenadasFalla);
    for (auto [x, y] : {std::pair{"30", "10"}, {"20", "5"}, {"10", "0"}}) {
        f.TextoX = x;
        f.TextoY = y;
        ASSERT_TRUE(AgregarPunto(m, f, ui));
    }
    EXPECT_EQ(m.NúmeroPuntosFalla, 0);
    EXPECT_TRUE(PuedeMostrarUniones(m, f, ui));
    EXPECT_EQ(m.NúmeroPuntosFalla, 3);
    UnionesSuperficieFalla u;
    u.Form_Activate(m);
    EXPECT_EQ(u.TextoTotalCoordenadasDeFalla(), "3");
}
