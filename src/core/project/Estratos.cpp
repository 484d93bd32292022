/*
 * Keeps every per-stratum row of the project data in step when a stratum is inserted or deleted.
 * PonerFila and QuitarFila move rows of the property arrays, with a two-dimensional overload that
 * keeps every column. Point counts and coordinates are moved separately. While an insertion is
 * pending the property rows lag the strata, so deletion maps the stratum to its row first.
 */
#include "project/Estratos.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "project/Mensajes.h"
#include "project/Numeros.h"

namespace pendix {

Entero MáximoArregloEnteros(const Arreglo<Entero>& arreglo) {
    Entero máximo = 0;
    for (int i = 1; i <= arreglo.UBound(); ++i) máximo = std::max(máximo, arreglo(i));
    return máximo;
}

std::string TextoEstrato(Entero estrato) { return Str(estrato); }

// Gives n+1 items: for 3 strata, before the first, between 1 and 2, between 2 and 3, and after the
// last. For 0 strata it gives only the first and the last.
std::vector<std::string> ElementosListaEntre(Entero númeroEstratos) {
    namespace msj = mensajes::proyecto;
    std::vector<std::string> elementos{msj::AntesDelPrimerEstrato};
    for (int i = 1; i <= númeroEstratos - 1; ++i) elementos.push_back(msj::EntreEstratos(Str(i), Str(i + 1)));
    elementos.push_back(msj::DespuésDelÚltimoEstrato);
    return elementos;
}

bool InserciónPendiente(const Module1& m) {
    return m.DesplazarEstratoInsertado != Falso && m.CaracterísticasEstratosDadas != Falso &&
           m.NúmeroEstratosCaracterizados >= 1 && m.NúmeroEstratosCaracterizados < m.NúmeroEstratos;
}

namespace {

template <class T>
void PonerFila(Arreglo<T>& a, int k, int n) {
    if (!a.Dimensionado()) return;
    a.ReDimPreserve(n);
    // Runs from the top down so each row is read before it is overwritten. For k 2 and n 4, a(4)
    // takes a(3), a(3) takes a(2), and row 2 is then cleared.
    for (int i = n; i >= k + 1; --i) a(i) = a(i - 1);
    if (k >= 1 && k <= n) a(k) = T{};
}

void PonerFila(Arreglo2<double>& a, int k, int n) {
    if (!a.Dimensionado()) return;
    const int columnas = a.UBound(2);
    a.ReDimPreserve(n, columnas);
    for (int i = n; i >= k + 1; --i)
        for (int j = 0; j <= columnas; ++j) a(i, j) = a(i - 1, j);
    if (k >= 1 && k <= n)
        for (int j = 0; j <= columnas; ++j) a(k, j) = 0;
}

}  // namespace

void DesplazarPropiedadesEstratos(Module1& m, Entero k) {
    const int n = m.NúmeroEstratos;
    for (Arreglo<double>* a :
         {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.ParámetroPresiónIntersticial,
          &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción, &m.Parámetro_m_intacto, &m.Parámetro_GSI,
          &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple})
        PonerFila(*a, k, n);
    PonerFila(m.TipoEstrato, k, n);
    PonerFila(m.NúmeroEnsayosEstrato, k, n);
    PonerFila(m.Sigma1Laboratorio, k, n);
    PonerFila(m.Sigma3Laboratorio, k, n);
}

void DesplazarEstratosArriba(Module1& m, Entero k) {
    // Copies from the top down, and only points 1 to each source's count, without resizing, so the
    // coordinate arrays must already have NúmeroEstratos rows. Row k keeps its old contents, which
    // now also sit at k+1.
    for (int i = m.NúmeroEstratos; i >= k + 1; --i) {
        m.NúmeroPuntosEstrato(i) = m.NúmeroPuntosEstrato(i - 1);
        for (int j = 1; j <= m.NúmeroPuntosEstrato(i); ++j) {
            m.XEstrato(i, j) = m.XEstrato(i - 1, j);
            m.YEstrato(i, j) = m.YEstrato(i - 1, j);
        }
    }
}

namespace {

// Removes row r of a per-stratum array, moving the following rows down, and leaves it with the
// bounds 0 To nuevoLímite. An erased array stays erased.
template <class T>
void QuitarFila(Arreglo<T>& a, int r, int nuevoLímite) {
    if (!a.Dimensionado()) return;
    const int límite = a.UBound();
    // Moving rows down leaves the last row duplicated. Shrinking by one drops that copy, so a
    // final bound that grows past it gets default rows rather than the stale copy. A row r outside
    // the bounds moves nothing, and only the final resize applies.
    for (int i = r + 1; i <= límite; ++i) a(i - 1) = a(i);
    if (r >= 1 && r <= límite) a.ReDimPreserve(límite - 1);
    a.ReDimPreserve(std::max(nuevoLímite, 0));
}

void QuitarFila(Arreglo2<double>& a, int r, int nuevoLímite) {
    if (!a.Dimensionado()) return;
    const int límite = a.UBound(1);
    const int columnas = a.UBound(2);
    for (int i = r + 1; i <= límite; ++i)
        for (int j = 0; j <= columnas; ++j) a(i - 1, j) = a(i, j);
    if (r >= 1 && r <= límite) a.ReDimPreserve(límite - 1, columnas);
    a.ReDimPreserve(std::max(nuevoLímite, 0), columnas);
}

}  // namespace

void EliminarDatosEstrato(Module1& m, Entero k) {
    const int n = m.NúmeroEstratos;
    if (k < 1 || k > n) return;

    // Geometry: stratum k's row goes, the following ones move down.
    for (int i = k + 1; i <= n; ++i) {
        // The arrays are not resized: row n keeps its old points, and the caller then lowers the
        // count of strata.
        m.NúmeroPuntosEstrato(i - 1) = m.NúmeroPuntosEstrato(i);
        for (int j = 1; j <= m.NúmeroPuntosEstrato(i); ++j) {
            m.XEstrato(i - 1, j) = m.XEstrato(i, j);
            m.YEstrato(i - 1, j) = m.YEstrato(i, j);
        }
    }

    // Properties and laboratory pairs: find the row that belongs to stratum k.
    const bool insertadoPendiente = InserciónPendiente(m);
    // Position p puts the inserted stratum after stratum p. With p 2, stratum 3 has no row, strata
    // 1 and 2 are at rows 1 and 2, and stratum 4 is at row 3.
    const int insertado = m.PosiciónInsertarEstrato + 1;
    int fila = k;
    if (insertadoPendiente) {
        if (k == insertado) {
            // The inserted stratum has no row yet: deleting it withdraws the insertion.
            m.DesplazarEstratoInsertado = Falso;
            m.EstratoInsertado = Falso;
            fila = 0;
        } else if (k < insertado) {
            // Once the geometry has moved down, the inserted stratum is one number lower.
            m.PosiciónInsertarEstrato -= 1;
        } else {
            fila = k - 1;
        }
    }
    const int nuevoLímite = n - 1;
    // Withdrawing an insertion removes no property row and leaves the characterized count
    // unchanged.
    if (fila == 0) return;
    for (Arreglo<double>* a :
         {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.ParámetroPresiónIntersticial,
          &m.CoeficienteConsolidaciónVertical, &m.TiempoDeConstrucción, &m.Parámetro_m_intacto, &m.Parámetro_GSI,
          &m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple})
        QuitarFila(*a, fila, nuevoLímite);
    QuitarFila(m.TipoEstrato, fila, nuevoLímite);
    QuitarFila(m.NúmeroEnsayosEstrato, fila, nuevoLímite);
    QuitarFila(m.Sigma1Laboratorio, fila, nuevoLímite);
    QuitarFila(m.Sigma3Laboratorio, fila, nuevoLímite);
    if (fila <= m.NúmeroEstratosCaracterizados) m.NúmeroEstratosCaracterizados -= 1;
}

}  // namespace pendix
