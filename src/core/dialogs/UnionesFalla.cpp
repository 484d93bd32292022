/*
 * Runs the failure-surface joint dialog on a private list of rows, filled from the project on
 * activation and written back only by an accepted OK. The list click remembers a row;
 * Agregar_Click and Modificar_Click both go through Agregar, which checks the typed boxes, places
 * the joint in the chain and returns new rows without touching filas_, so a refusal leaves
 * everything as it was. Anotar keeps últimoPuntoFinal_ equal to the last row's final point after
 * each change, and Cancelar asks only while it is positive. Aceptar checks the whole chain, then
 * replaces the project's joints in one assignment.
 */
#include "dialogs/UnionesFalla.h"
#include "dialogs/ComandosProtegidos.h"

#include <cmath>
#include <utility>

#include "dialogs/EditorLista.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"
#include "project/Texto.h"
#include "slices/Mensajes.h"

namespace pendix {

namespace {

namespace msj = mensajes::diálogos;

// Shows the message and returns nullopt, so each check in Agregar refuses in a single statement.
std::nullopt_t Rechazar(Interacción& ui, const char* mensaje) {
    ui.Mensaje(mensaje);
    return std::nullopt;
}

// 0 when there are no rows, so Cancelar then closes without asking.
Entero FinalDeLaÚltima(const std::vector<UniónFalla>& filas) {
    return filas.empty() ? Entero{0} : static_cast<Entero>(filas.back().final);
}

}  // namespace

void UnionesSuperficieFalla::Form_Activate(const Module1& m) {
    n_ = m.NúmeroPuntosFalla;
    filas_.clear();
    if (m.UnionesDefinidas) {
        filas_ = UnionesDelProyecto(m);
        // Upper-cased so that they compare equal to typed rows, which Agregar also upper-cases.
        for (UniónFalla& u : filas_) u.tipo = Mayúsculas(u.tipo);
    }
    TextoPuntoI.clear();
    TextoPuntoF.clear();
    TextoTipoG.clear();
    // The project's joints were accepted as a chain to point n; OK checks that again.
    últimoPuntoFinal_ = m.UnionesDefinidas ? static_cast<Entero>(n_) : Entero{0};
    filaSeleccionada_ = 0;
    clicEnFila_ = false;
}

std::vector<std::array<std::string, 3>> UnionesSuperficieFalla::Lista() const {
    std::vector<std::array<std::string, 3>> lista;
    for (const UniónFalla& u : filas_) lista.push_back({TextoCompleto(u.inicial), TextoCompleto(u.final), u.tipo});
    return lista;
}

std::string UnionesSuperficieFalla::TextoTotalCoordenadasDeFalla() const { return std::to_string(n_); }

std::vector<std::string> UnionesSuperficieFalla::PtoDeCoordenada() const {
    std::vector<std::string> puntos;
    for (int k = 1; k <= n_; ++k) puntos.push_back(std::to_string(k));
    return puntos;
}

void UnionesSuperficieFalla::GeometríaDeFalla_Click(const std::vector<int>& seleccionadas) {
    const int fila = PrimeraSeleccionada(seleccionadas, static_cast<int>(filas_.size()));
    if (fila == 0) return;
    const UniónFalla& u = filas_[static_cast<std::size_t>(fila - 1)];
    TextoPuntoI = TextoCompleto(u.inicial);
    TextoPuntoF = TextoCompleto(u.final);
    TextoTipoG = u.tipo;
    filaSeleccionada_ = static_cast<Entero>(fila);
    clicEnFila_ = true;
}

std::optional<UnionesSuperficieFalla::Colocada> UnionesSuperficieFalla::Agregar(std::vector<UniónFalla> filas,
                                                                               int filaBorrada, Interacción& ui) const {
    const std::optional<double> leídoI = LeerNúmero(TextoPuntoI);
    if (!leídoI) return Rechazar(ui, msj::PuntoUniónNoNumérico);
    const std::optional<double> leídoF = LeerNúmero(TextoPuntoF);
    if (!leídoF) return Rechazar(ui, msj::PuntoUniónNoNumérico);
    const double pi = *leídoI, pf = *leídoF;
    const std::string tipo = Mayúsculas(TextoTipoG);
    if (tipo != "L" && tipo != "C" && tipo != "P") return Rechazar(ui, msj::TipoUniónInválido);
    // A circular arc only gets this notice; it is still checked and can be accepted.
    if (tipo == "C") ui.Mensaje(msj::CírculosParciales);

    const double n = n_;
    const char* rechazo = nullptr;
    // The first failing check picks the message. With n = 5: (5, 6) exceeds at the start; (2, 4)
    // "L" fails as a straight joint over two steps; (2, 3) "P" fails, since a polynomial needs at
    // least two steps while "L" and "C" need exactly one.
    if (pi >= n) rechazo = msj::PuntoInicialExcede;
    else if (pf > n) rechazo = msj::PuntoFinalExcede;
    else if (pi >= pf) rechazo = msj::PuntoFinalNoMayor;
    else if (pi != std::floor(pi)) rechazo = msj::PuntoInicialNoEntero;
    else if (pf != std::floor(pf)) rechazo = msj::PuntoFinalNoEntero;
    else if (tipo == "P" && pf - pi == 1) rechazo = msj::PolinomioConsecutivos;
    else if (tipo == "C" && pf - pi >= 2) rechazo = msj::CírculoNoConsecutivos;
    else if (tipo == "L" && pf - pi >= 2) rechazo = msj::RectaNoConsecutivos;
    if (rechazo != nullptr) return Rechazar(ui, rechazo);

    // The first row of the chain starts at point 1, also when Modificar replaces it.
    const int R = static_cast<int>(filas.size());
    // Modificar passes the row it took out, so replacing row 1 must also start at point 1 and
    // skips the neighbour checks below.
    const bool primera = filaBorrada == 1;
    if ((R == 0 || primera) && pi != 1) return Rechazar(ui, msj::PrimerPuntoUnión);

    // After the row that ends where this one starts; Modificar keeps the row's place.
    int p = R + 1;
    bool encontrada = false;
    for (int j = 1; j <= R; ++j) {
        if (filas[static_cast<std::size_t>(j - 1)].final == pi) {
            p = j + 1;
            encontrada = true;
            break;
        }
    }
    // Modificar puts the joint back at its old place, whatever row the search found.
    if (filaBorrada > 0) p = filaBorrada;
    if (R >= 1 && !encontrada && !primera) return Rechazar(ui, msj::SinPuntoFinalAnterior);

    filas.insert(filas.begin() + (p - 1), UniónFalla{pi, pf, tipo});
    // Compares the rows at positions R and R + 1 after insertion; for an append, rows [(1,3)] with
    // (3,4) typed give R = 1 and 3 equals 3, so it is accepted.
    if (R >= 1 && !primera && filas[static_cast<std::size_t>(R - 1)].final != filas[static_cast<std::size_t>(R)].inicial)
        return Rechazar(ui, msj::DistintoDelFinalAnterior);
    return Colocada{std::move(filas), p};
}

bool UnionesSuperficieFalla::Agregar_Click(Interacción& ui) {
    std::optional<Colocada> nueva = Agregar(filas_, 0, ui);
    if (!nueva) return false;
    // The remembered row keeps naming the joint that was clicked.
    if (clicEnFila_ && nueva->fila <= filaSeleccionada_) ++filaSeleccionada_;
    filas_ = std::move(nueva->filas);
    Anotar();
    return true;
}

bool UnionesSuperficieFalla::Modificar_Click(Interacción& ui) {
    const int fila = filaSeleccionada_;
    // Needs a list click since the last change; Modificar and Borrar clear it.
    if (!clicEnFila_ || fila < 1 || fila > static_cast<int>(filas_.size())) return false;
    // The row is taken out of a copy, so that a refused joint leaves the rows as they were.
    std::vector<UniónFalla> copia = filas_;
    copia.erase(copia.begin() + (fila - 1));
    std::optional<Colocada> nueva = Agregar(std::move(copia), fila, ui);
    if (!nueva) return false;
    filas_ = std::move(nueva->filas);
    Anotar();
    clicEnFila_ = false;
    return true;
}

void UnionesSuperficieFalla::Borrar_Click(const std::vector<int>& seleccionadas) {
    const int fila = ÚltimaSeleccionada(seleccionadas, static_cast<int>(filas_.size()));
    if (fila == 0) return;
    filas_.erase(filas_.begin() + (fila - 1));
    Anotar();
    clicEnFila_ = false;
}

void UnionesSuperficieFalla::Anotar() { últimoPuntoFinal_ = FinalDeLaÚltima(filas_); }

bool UnionesSuperficieFalla::Aceptar_Click(Module1& m, EstadoDovelas& d, Interacción& ui) {
    const int n = m.NúmeroPuntosFalla;
    if (const std::optional<FalloCadena> fallo = RevisarCadenaUniones(n, filas_)) {
        // No joints or a wrong last point give one message; every other chain failure gives the
        // message built from n.
        if (fallo->tipo == FalloCadena::SinUniones || fallo->tipo == FalloCadena::FinalDistinto)
            ui.Mensaje(msj::CadenaSinPuntoFinal);
        else
            ui.Mensaje(mensajes::dovelas::UnionesSinCadena(n));
        return false;
    }
    // When the rows equal the project's joints, the project stays saved and d is left alone.
    // Otherwise the new joints are built on a copy and moved in, and OlvidarPreparación runs on d
    // only then.
    if (!(m.UnionesDefinidas && UnionesDelProyecto(m) == filas_)) {
        Module1 c = m;
        const int cuántas = static_cast<int>(filas_.size());
        c.PuntoInicialUnión.ReDim(cuántas);
        c.PuntoFinalUnión.ReDim(cuántas);
        c.TipoUnión.ReDim(cuántas);
        for (int k = 1; k <= cuántas; ++k) {
            const UniónFalla& u = filas_[static_cast<std::size_t>(k - 1)];
            c.PuntoInicialUnión(k) = u.inicial;
            c.PuntoFinalUnión(k) = u.final;
            c.TipoUnión(k) = u.tipo;
        }
        c.NúmeroUniones = static_cast<Entero>(cuántas);
        c.UnionesDefinidas = Verdadero;
        c.DatosGuardados = Falso;
        m = std::move(c);
        OlvidarPreparación(d);
    }
    // Rows are dropped after storing; the next Form_Activate reloads them from the project.
    filas_.clear();
    clicEnFila_ = false;
    return true;
}

bool UnionesSuperficieFalla::Cancelar_Click(Interacción& ui) {
    // A yes to the question keeps the dialog open with its rows; otherwise the rows and the end
    // point are discarded.
    if (últimoPuntoFinal_ > 0 && ui.Pregunta(msj::PreguntaArchivarUniones)) return false;
    filas_.clear();
    últimoPuntoFinal_ = 0;
    clicEnFila_ = false;
    return true;
}

}  // namespace pendix
