/*
 * Tests the commands that insert and delete strata and the water table, using a Module1 project,
 * the main-window state EstadoForm1 and a scripted InteracciónGuionada. Before each command call,
 * a test queues on the scripted interaction the questions, messages and dialog answers that call
 * is expected to raise. Estratos fills the coordinate tables so that each row encodes its stratum,
 * and Propiedades does the same for every per-stratum property array. Origen and OrigenPropiedades
 * read these tables back, so a test can compare row order before and after a command.
 */
#include "project/Estratos.h"

#include <gtest/gtest.h>

#include <vector>

#include "InteraccionGuionada.h"
#include "commands/ComandosEstratos.h"
#include "commands/Editor.h"
#include "commands/Mensajes.h"
#include "commands/NuevoProyecto.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {

// Stratum k (1..n) has k + 1 points with x = 100 k + j and y = -k, so that every row of the
// coordinate tables says which stratum it came from.
void Estratos(Module1& m, int n) {
    // Arrays are indexed from 1, as every loop here shows, and ReDim sizes them for n strata.
    m.NúmeroEstratos = static_cast<Entero>(n);
    m.NúmeroPuntosEstrato.ReDim(n);
    // There are n + 1 columns because the largest stratum, k = n, has n + 1 points: for n = 3 the
    // tables are 3 by 4 and stratum 1 uses only 2 columns.
    m.XEstrato.ReDim(n, n + 1);
    m.YEstrato.ReDim(n, n + 1);
    for (int k = 1; k <= n; ++k) {
        m.NúmeroPuntosEstrato(k) = static_cast<Entero>(k + 1);
        for (int j = 1; j <= k + 1; ++j) {
            // Stratum 2 gets x = 201, 202, 203 and y = -2: the hundreds give the stratum and the
            // units give the point index.
            m.XEstrato(k, j) = 100.0 * k + j;
            m.YEstrato(k, j) = -k;
        }
    }
}

// The stratum whose points sit in row k: the hundreds of its first abscissa, 0 when empty.
std::vector<int> Origen(const Module1& m) {
    std::vector<int> r;
    // There is one entry for each stratum counted in NúmeroEstratos.
    for (int k = 1; k <= m.NúmeroEstratos; ++k) {
        const int n = m.NúmeroPuntosEstrato(k);
        bool íntegro = true;
        // A row is intact only if its abscissas rise by 1 from the first, as Estratos wrote them;
        // points mixed from two rows, or shifted within a row, fail this check.
        for (int j = 1; j <= n; ++j) íntegro = íntegro && m.XEstrato(k, j) == m.XEstrato(k, 1) + j - 1;
        // An empty row gives 0, which is the new stratum in the expected tables. An intact row
        // gives its first abscissa over 100 in integer division (201 / 100 = 2). Anything else
        // gives -1.
        r.push_back(n == 0 ? 0 : íntegro ? static_cast<int>(m.XEstrato(k, 1)) / 100 : -1);
    }
    return r;
}

// Every per-stratum property and laboratory value of stratum k carries k (soil, rock and pairs).
void Propiedades(Module1& m, int n) {
    // Ranging over pointers lets one loop size and fill the twelve soil and rock arrays alike; row
    // k of each array holds k.
    for (Arreglo<double>* a :
         {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.ParámetroPresiónIntersticial,
          &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción, &m.Parámetro_m_intacto, &m.Parámetro_GSI,
          &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple}) {
        a->ReDim(n);
        for (int k = 1; k <= n; ++k) (*a)(k) = k;
    }
    m.TipoEstrato.ReDim(n);
    m.NúmeroEnsayosEstrato.ReDim(n);
    // There are three columns of laboratory pairs and stratum k fills its first k, so stratum 2
    // holds sigma1 21, 22 and sigma3 -21, -22.
    m.Sigma1Laboratorio.ReDim(n, 3);
    m.Sigma3Laboratorio.ReDim(n, 3);
    for (int k = 1; k <= n; ++k) {
        m.TipoEstrato(k) = static_cast<Entero>(k);
        m.NúmeroEnsayosEstrato(k) = static_cast<Entero>(k);
        for (int j = 1; j <= k; ++j) {
            m.Sigma1Laboratorio(k, j) = 10.0 * k + j;
            m.Sigma3Laboratorio(k, j) = -(10.0 * k + j);
        }
    }
    // Marking the characteristics as given means a later insertion leaves the property rows to be
    // shifted, and the pending-insertion tests depend on this.
    m.NúmeroEstratosCaracterizados = static_cast<Entero>(n);
    m.CaracterísticasEstratosDadas = Verdadero;
}

// The stratum each property row belongs to, taken from every array in turn; -1 when the
// arrays disagree with one another.
std::vector<int> OrigenPropiedades(const Module1& m) {
    std::vector<int> r;
    // Rows are counted from the bound of Cohesión, not from NúmeroEstratos, so during a pending
    // insertion this reports the property rows as they are.
    const int n = m.Cohesión.UBound();
    for (int k = 1; k <= n; ++k) {
        // Cohesión supplies the expected stratum c; every other array must have the same bound and
        // hold c at row k.
        const int c = static_cast<int>(m.Cohesión(k));
        bool igual = true;
        for (const Arreglo<double>* a :
             {&m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.ParámetroPresiónIntersticial,
              &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción, &m.Parámetro_m_intacto, &m.Parámetro_GSI,
              &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple})
            igual = igual && a->UBound() == n && (*a)(k) == c;
        // A shifted-in zero row passes with c = 0: its type is 0, it has no tests, and the pair
        // loop below runs zero times, so it reports 0.
        igual = igual && m.TipoEstrato(k) == c && m.NúmeroEnsayosEstrato(k) == c;
        // Only the first c pair columns are checked, which are the ones Propiedades filled.
        for (int j = 1; j <= c; ++j)
            igual = igual && m.Sigma1Laboratorio(k, j) == 10.0 * c + j && m.Sigma3Laboratorio(k, j) == -(10.0 * c + j);
        r.push_back(igual ? c : -1);
    }
    return r;
}

// Each test starts from a project reset by NuevoProyecto, with no strata and the editor on the
// slope.
struct EstratosF : ::testing::Test {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    void SetUp() override { NuevoProyecto(m, f); }
    // Puts stratum k in the editor; EliminarEstrato deletes only the stratum that is on screen.
    void Mostrar(Entero k) { MostrarCoordenadasEditor(m, f, CoordenadasEstrato, k); }
};

}  // namespace

TEST(ElementosListaEntre, AntesEntreCadaParYDespués) {
    // n strata give n + 1 positions: before the first, between each neighbouring pair, and after
    // the last. The texts are compared exactly, spacing included.
    EXPECT_EQ(ElementosListaEntre(1), (std::vector<std::string>{"antes del primero", "después del último"}));
    EXPECT_EQ(ElementosListaEntre(3), (std::vector<std::string>{"antes del primero", "entre 1 y  2", "entre 2 y  3",
                                                                "después del último"}));
}

TEST_F(EstratosF, EnUnProyectoVacíoElPrimerEstratoSeAgregaSinPreguntar) {
    // No dialog is queued, so with no strata yet the command must add without asking for a
    // position.
    EXPECT_TRUE(InsertarEstrato(m, f, ui));
    EXPECT_EQ(m.NúmeroEstratos, 1);
    EXPECT_EQ(m.NúmeroPuntosEstrato.UBound(), 1);
    EXPECT_EQ(m.NúmeroPuntosEstrato(1), 0);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasEstrato);
    EXPECT_EQ(f.EstratoEnEdición, 1);
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
    EXPECT_TRUE(f.ListaEstratoVisible);
    EXPECT_EQ(f.EtiquetaDeEstratos, "Seleccione el estrato");
    // The shift flag is raised even for the first stratum, and the saved flag drops.
    EXPECT_EQ(m.DesplazarEstratoInsertado, Verdadero);
    EXPECT_EQ(m.DatosGuardados, Falso);
}

TEST_F(EstratosF, InsertarEnCadaPosiciónDesplazaLosSiguientes) {
    struct Caso {
        // This is the answer the position dialog returns: 0 places the new stratum before the
        // first, 3 after the last, and it lands in row posición + 1.
        int posición;
        std::vector<int> origen;  // the stratum each row held before; 0 = the new one
    } casos[] = {
        {0, {0, 1, 2, 3}},
        {1, {1, 0, 2, 3}},
        {2, {1, 2, 0, 3}},
        {3, {1, 2, 3, 0}},
    };
    for (const Caso& c : casos) {
        Module1 m2;
        EstadoForm1 f2;
        NuevoProyecto(m2, f2);
        // Three strata of 2, 3 and 4 points, so after the insertion the column bound must stay 4.
        Estratos(m2, 3);
        // A failure point is typed but left in the editor; the insertion must commit it before
        // switching the editor to the new stratum.
        CambiarCoordenadas(m2, f2, CoordenadasFalla);
        f2.TextoX = "5";
        f2.TextoY = "1";
        AgregarPunto(m2, f2, ui);  // typed, not yet committed
        // Setting this means the drop to Falso below shows that the insertion marked the project
        // unsaved.
        m2.DatosGuardados = Verdadero;
        // The dialog is told that 3 strata exist and answers with this case's position.
        ui.EsperarInsertarEstrato(3, c.posición);
        EXPECT_TRUE(InsertarEstrato(m2, f2, ui));
        EXPECT_EQ(m2.NúmeroEstratos, 4);
        EXPECT_EQ(Origen(m2), c.origen) << "posición " << c.posición;
        // The row bound grows to 4, while the column bound stays at 4, the point count of old
        // stratum 3, because the new row is empty.
        EXPECT_EQ(m2.XEstrato.UBound(1), 4);
        EXPECT_EQ(m2.XEstrato.UBound(2), 4);
        EXPECT_EQ(m2.NúmeroPuntosFalla, 1);  // the editor was committed first
        EXPECT_EQ(f2.CoordenadasEnEdición, CoordenadasEstrato);
        EXPECT_EQ(f2.EstratoEnEdición, c.posición + 1);
        EXPECT_EQ(f2.NúmeroPuntosEditor, 0);
        EXPECT_EQ(m2.EstratoInsertado, Verdadero);
        EXPECT_EQ(m2.DesplazarEstratoInsertado, Verdadero);
        // The stored position is the dialog's answer, one less than the row that was opened.
        EXPECT_EQ(m2.PosiciónInsertarEstrato, c.posición);
        EXPECT_EQ(m2.DatosGuardados, Falso);
    }
}

TEST_F(EstratosF, CancelarOCerrarElDiálogoNoInsertaNada) {
    // Cancelar and the close box both come back without a position.
    Estratos(m, 2);
    // The editor is on stratum 2, which must still be shown after the cancel.
    Mostrar(2);
    m.EstratoInsertado = Verdadero;  // left over from an earlier insertion
    // std::nullopt stands for both Cancelar and closing the window.
    ui.EsperarInsertarEstrato(2, std::nullopt);
    EXPECT_FALSE(InsertarEstrato(m, f, ui));
    EXPECT_EQ(m.NúmeroEstratos, 2);
    EXPECT_EQ(Origen(m), (std::vector<int>{1, 2}));
    // A cancelled insertion clears both insertion flags, including one left over from before.
    EXPECT_EQ(m.EstratoInsertado, Falso);
    EXPECT_EQ(m.DesplazarEstratoInsertado, Falso);
    EXPECT_EQ(f.EstratoEnEdición, 2);
    EXPECT_EQ(m.DatosGuardados, Verdadero);
}

TEST_F(EstratosF, EliminarUnEstratoMueveTodosLosArreglosDeCadaEstrato) {
    struct Caso {
        // Either S or R, the value read from SueloRoca; the deletion moves the soil and rock
        // arrays alike.
        const char* material;
        Entero eliminado;
        std::vector<int> origen;
        Entero mostrado;
    } casos[] = {
        {"S", 2, {1, 3}, 2},
        {"R", 1, {2, 3}, 1},
        {"S", 3, {1, 2}, 2},  // the last one: the editor shows the new last
    };
    for (const Caso& c : casos) {
        Module1 m2;
        EstadoForm1 f2;
        NuevoProyecto(m2, f2);
        Estratos(m2, 3);
        // Properties are filled too, so OrigenPropiedades can check that each property row moved
        // with its stratum's coordinates.
        Propiedades(m2, 3);
        m2.SueloRoca = c.material;
        MostrarCoordenadasEditor(m2, f2, CoordenadasEstrato, c.eliminado);
        ui.EsperarPregunta(mensajes::comandos::PreguntaEliminarEstrato, true);
        EXPECT_TRUE(EliminarEstrato(m2, f2, ui));
        EXPECT_EQ(m2.NúmeroEstratos, 2);
        EXPECT_EQ(Origen(m2), c.origen);
        EXPECT_EQ(OrigenPropiedades(m2), c.origen) << c.material << " " << c.eliminado;
        EXPECT_EQ(m2.NúmeroPuntosEstrato.UBound(), 2);
        EXPECT_EQ(m2.XEstrato.UBound(1), 2);
        // The column bound shrinks to the largest remaining stratum. Removing stratum 3 (4 points)
        // leaves 2 and 3 points, so the bound is 3, which equals origen.back() + 1 because the
        // last stratum remaining is also the largest.
        EXPECT_EQ(m2.XEstrato.UBound(2), c.origen.back() + 1);
        EXPECT_EQ(m2.Sigma1Laboratorio.UBound(1), 2);
        EXPECT_EQ(m2.NúmeroEstratosCaracterizados, 2);
        EXPECT_EQ(f2.CoordenadasEnEdición, CoordenadasEstrato);
        // Deleting stratum 1 or 2 leaves the editor on the same number, which now shows the
        // following stratum; deleting the last shows the new last.
        EXPECT_EQ(f2.EstratoEnEdición, c.mostrado);
        EXPECT_EQ(f2.NúmeroPuntosEditor, m2.NúmeroPuntosEstrato(c.mostrado));
        EXPECT_EQ(m2.DatosGuardados, Falso);
    }
}

TEST_F(EstratosF, EliminarElÚnicoEstratoVuelveAlTalud) {
    Estratos(m, 1);
    Propiedades(m, 1);
    m.SueloRoca = "S";
    Mostrar(1);
    ui.EsperarPregunta(mensajes::comandos::PreguntaEliminarEstrato, true);
    // Deleting the only stratum erases the coordinate arrays instead of leaving them dimensioned
    // and empty.
    EXPECT_TRUE(EliminarEstrato(m, f, ui));
    EXPECT_EQ(m.NúmeroEstratos, 0);
    EXPECT_FALSE(m.NúmeroPuntosEstrato.Dimensionado());
    EXPECT_FALSE(m.XEstrato.Dimensionado());
    EXPECT_FALSE(m.YEstrato.Dimensionado());
    // A Cohesión bound of 0 shows that the property rows went too.
    EXPECT_EQ(m.Cohesión.UBound(), 0);
    // With no stratum left, the editor falls back to the slope and hides the stratum list.
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_FALSE(f.ListaEstratoVisible);
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
}

TEST_F(EstratosF, EliminarEstratoSeNiegaSinEstratoEnPantallaNiMaterial) {
    // Nothing to delete: no message at all.
    EXPECT_FALSE(EliminarEstrato(m, f, ui));
    Estratos(m, 2);
    // Strata exist but the editor shows the slope, so the user is told to pick stratum
    // coordinates.
    ui.EsperarMensaje("Seleccione la opción coordenadas estrato");
    EXPECT_FALSE(EliminarEstrato(m, f, ui));
    Mostrar(1);
    // Declining the question returns false with nothing said.
    ui.EsperarPregunta("Desea eleminar el estrato que se muestra en pantalla?", false);
    EXPECT_FALSE(EliminarEstrato(m, f, ui));
    // Confirming still fails while SueloRoca is unset after NuevoProyecto, and the user is sent to
    // choose soil or rock.
    ui.EsperarPregunta("Desea eleminar el estrato que se muestra en pantalla?", true)
        .EsperarMensaje("Por favor vaya a la opción PARAMETROS INICIALES DE CALCULO e indique si está trabajando "
                        "en SUELO o ROCA");
    EXPECT_FALSE(EliminarEstrato(m, f, ui));
    // None of the four refusals touched the rows or the saved flag.
    EXPECT_EQ(Origen(m), (std::vector<int>{1, 2}));
    EXPECT_EQ(m.DatosGuardados, Verdadero);
}

TEST_F(EstratosF, EliminarConUnaInserciónPendienteNoDesalineaLasPropiedades) {
    // Three characterised strata; a fourth inserted between 1 and 2 has no property row yet
    // until the strata dialog moves the rows.
    struct Caso {
        // The row on screen to delete, among the four strata.
        Entero eliminado;
        std::vector<int> propiedades;
        // Whether an insertion is still pending afterwards; this also sets the expected
        // characterised count, 2 or 3.
        Bandera pendiente;
        // The expected dialog position after the deletion.
        Entero posición;
    } casos[] = {
        {2, {1, 2, 3}, Falso, 1},  // the inserted one: the insertion is withdrawn
        {1, {2, 3}, Verdadero, 0},
        {3, {1, 3}, Verdadero, 1},
    };
    for (const Caso& c : casos) {
        Module1 m2;
        EstadoForm1 f2;
        NuevoProyecto(m2, f2);
        Estratos(m2, 3);
        Propiedades(m2, 3);
        m2.SueloRoca = "S";
        // Position 1 puts the new stratum in row 2, so the rows hold old 1, new, old 2, old 3,
        // while the properties still have three rows.
        ui.EsperarInsertarEstrato(3, 1);
        InsertarEstrato(m2, f2, ui);
        // Case 2 deletes the inserted stratum. Case 1 deletes old stratum 1, which is ahead of it,
        // moving the position from 1 to 0. Case 3 deletes old stratum 2, which is behind it,
        // leaving the position at 1 and the properties at 1, 3.
        MostrarCoordenadasEditor(m2, f2, CoordenadasEstrato, c.eliminado);
        ui.EsperarPregunta(mensajes::comandos::PreguntaEliminarEstrato, true);
        EXPECT_TRUE(EliminarEstrato(m2, f2, ui));
        EXPECT_EQ(m2.NúmeroEstratos, 3);
        std::vector<int> filas = OrigenPropiedades(m2);
        // Trims or pads the result to the expected length, so only the rows the case lists are
        // compared.
        filas.resize(c.propiedades.size());
        EXPECT_EQ(filas, c.propiedades) << "eliminado " << c.eliminado;
        EXPECT_EQ(m2.DesplazarEstratoInsertado, c.pendiente);
        EXPECT_EQ(m2.EstratoInsertado, c.pendiente);
        EXPECT_EQ(m2.PosiciónInsertarEstrato, c.posición);
        // A withdrawn insertion keeps all three property rows; otherwise one row was deleted,
        // leaving 2.
        EXPECT_EQ(m2.NúmeroEstratosCaracterizados, c.pendiente ? 2 : 3);
    }
}

TEST_F(EstratosF, EliminarNivelFreático) {
    // Stored water table while the slope is shown: only the message.
    m.NúmeroPuntosFreático = 2;
    m.XFreático.ReDim(2);
    m.YFreático.ReDim(2);
    ui.EsperarMensaje("Seleccione la opción coordenadas nivel freático");
    EXPECT_FALSE(EliminarNivelFreático(m, f, ui));

    // The water table is now shown in the editor, but answering No leaves it and the saved flag as
    // they were.
    CambiarCoordenadas(m, f, CoordenadasFreático);
    ui.EsperarPregunta("Desea eleminar las coordenadas del nivel freático?", false);
    EXPECT_FALSE(EliminarNivelFreático(m, f, ui));
    EXPECT_EQ(m.NúmeroPuntosFreático, 2);
    EXPECT_EQ(m.DatosGuardados, Verdadero);

    ui.EsperarPregunta("Desea eleminar las coordenadas del nivel freático?", true);
    // Answering Yes removes the points, erases the arrays and returns the editor to the slope.
    EXPECT_TRUE(EliminarNivelFreático(m, f, ui));
    EXPECT_EQ(m.NúmeroPuntosFreático, 0);
    EXPECT_FALSE(m.XFreático.Dimensionado());
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(m.DatosGuardados, Falso);

    // Points typed for a water table never committed: they are discarded after asking.
    CambiarCoordenadas(m, f, CoordenadasFreático);
    f.TextoX = "1";
    f.TextoY = "1";
    // These points exist in the editor only, with NúmeroPuntosFreático still 0, so a different
    // question asks whether to discard them.
    AgregarPunto(m, f, ui);
    ui.EsperarPregunta("Desea eliminar todas las coordenadas y que serán las correspondientes al nivel freático?",
                       true);
    EXPECT_TRUE(EliminarNivelFreático(m, f, ui));
    EXPECT_EQ(f.NúmeroPuntosEditor, 0);
    EXPECT_EQ(f.CoordenadasEnEdición, CoordenadasTalud);
    EXPECT_EQ(m.NúmeroPuntosFreático, 0);
}

TEST_F(EstratosF, DesplazarPropiedadesHaceSitioEnCadaArregloUnaVez) {
    // The mirror of the deletion: the soil and rock sets, the type, the pair counts and the pair
    // tables all move, and the new row is zero.
    struct Caso {
        Entero k;
        std::vector<int> origen;
    } casos[] = {
        {1, {0, 1, 2, 3}},
        {2, {1, 0, 2, 3}},
        {4, {1, 2, 3, 0}},
    };
    for (const Caso& c : casos) {
        Module1 m2;
        // Three property rows against a count of 4 strata, which is the state an insertion leaves.
        Propiedades(m2, 3);
        m2.NúmeroEstratos = 4;
        // Opens a zero row at k and moves rows k onwards down by one; k = 4 appends after the last
        // row.
        DesplazarPropiedadesEstratos(m2, c.k);
        EXPECT_EQ(OrigenPropiedades(m2), c.origen) << "k " << c.k;
        EXPECT_EQ(m2.Sigma1Laboratorio.UBound(1), 4);
        EXPECT_EQ(m2.Sigma1Laboratorio.UBound(2), 3);  // the pair dimension is kept
    }
    // Erased arrays (the other material's) stay erased.
    Module1 m3;
    Propiedades(m3, 2);
    m3.Parámetro_GSI.Borrar();
    m3.NúmeroEstratos = 3;
    DesplazarPropiedadesEstratos(m3, 1);
    EXPECT_FALSE(m3.Parámetro_GSI.Dimensionado());
}

TEST_F(EstratosF, UnaSegundaInserciónPendienteSeRechaza) {
    Estratos(m, 3);
    Propiedades(m, 3);
    Mostrar(1);
    ui.EsperarInsertarEstrato(3, 1);
    // Inserting before stratum 2 with the characteristics given leaves the property shift pending.
    ASSERT_TRUE(InsertarEstrato(m, f, ui));
    EXPECT_TRUE(InserciónPendiente(m));
    // Copies the whole project, so equality afterwards shows that the refusal changed nothing.
    const Module1 antes = m;
    ui.EsperarMensaje(mensajes::comandos::MensajeInserciónPendiente);
    // The second insertion shows only the pending message and returns false.
    EXPECT_FALSE(InsertarEstrato(m, f, ui));
    EXPECT_EQ(m, antes);

    // Without characteristics given there is nothing to make room for: insert at will.
    Module1 m2;
    EstadoForm1 f2;
    NuevoProyecto(m2, f2);
    Estratos(m2, 2);
    MostrarCoordenadasEditor(m2, f2, CoordenadasEstrato, 1);
    // Two dialogs are queued: the first sees 2 strata and the second sees 3, and both answer
    // "before the first".
    ui.EsperarInsertarEstrato(2, 0).EsperarInsertarEstrato(3, 0);
    EXPECT_TRUE(InsertarEstrato(m2, f2, ui));
    // With no characteristics given, nothing is left pending and a second insertion is accepted.
    EXPECT_FALSE(InserciónPendiente(m2));
    EXPECT_TRUE(InsertarEstrato(m2, f2, ui));
}
