/*
 * Turns a double into its shortest round-trip text, and readies a strata dialog's copy by shifting
 * the properties once for a pending inserted stratum.
 */
#include "dialogs/ListasEstratos.h"

#include <charconv>

#include "project/Estratos.h"

namespace pendix {

std::string TextoExacto(double valor) {
    char texto[64];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, r.ptr);
}

int PrepararFilasEstratos(Module1& copia, std::initializer_list<Arreglo<double>*> propios, Arreglo<Entero>* tipo) {
    const int n = copia.NúmeroEstratos;
    for (Arreglo<double>* a : propios) a->ReDimPreserve(n);
    if (tipo != nullptr) tipo->ReDimPreserve(n);
    if (!InserciónPendiente(copia)) return 0;
    // The inserted stratum is one past the stored position: position 2 gives stratum 3. Outside
    // 1..n nothing moves and the pending flags stay set.
    const Entero insertado = static_cast<Entero>(copia.PosiciónInsertarEstrato + 1);
    if (insertado < 1 || insertado > n) return 0;
    DesplazarPropiedadesEstratos(copia, insertado);
    // Cleared so that the shift happens only once per insertion.
    copia.DesplazarEstratoInsertado = Falso;
    copia.EstratoInsertado = Falso;
    return insertado;
}

}  // namespace pendix
