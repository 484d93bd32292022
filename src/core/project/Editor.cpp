/*
 * Copies one point list at a time between the project data and the editor's working arrays. The
 * slope, failure-surface and water-table lists share one path through ListaDelTipo. A stratum is
 * instead a row of the two-dimensional coordinate arrays that every stratum shares.
 * MostrarCoordenadasEditor fills the working copy and records the kind and stratum it holds, and
 * GuardarCoordenadasEditor writes it back.
 */
#include "project/Editor.h"

#include <algorithm>

namespace pendix {

namespace {

struct Lista {
    Entero* número;
    Arreglo<double>* x;
    Arreglo<double>* y;
};

// Gives null pointers for any kind outside 1 to 3, so both callers check the kind first.
Lista ListaDelTipo(Module1& m, Entero tipo) {
    switch (tipo) {
        case CoordenadasTalud: return {&m.NúmeroPuntosTalud, &m.XTalud, &m.YTalud};
        case CoordenadasFalla: return {&m.NúmeroPuntosFalla, &m.XFalla, &m.YFalla};
        case CoordenadasFreático: return {&m.NúmeroPuntosFreático, &m.XFreático, &m.YFreático};
        default: return {nullptr, nullptr, nullptr};
    }
}

const char* RótuloDelTipo(Entero tipo) {
    switch (tipo) {
        case CoordenadasTalud: return "Coordenadas del talud";
        case CoordenadasFalla: return "Coordenadas de la superficie de falla";
        case CoordenadasFreático: return "Coordenadas del nivel freático";
        default: return "Coordenadas del estrato";
    }
}

}  // namespace

// Element 0 is never read, and starting from 0 keeps the result at 0 when nothing above it is
// positive; an erased array throws from UBound.
Entero MáximoArregloEnteros(const Arreglo<Entero>& arreglo) {
    Entero máximo = 0;
    for (int i = 1; i <= arreglo.UBound(); ++i) máximo = std::max(máximo, arreglo(i));
    return máximo;
}

void GuardarCoordenadasEditor(Module1& m, EstadoForm1& f, Entero tipo, Entero estrato) {
    const Entero n = f.NúmeroPuntosEditor;
    if (tipo >= CoordenadasTalud && tipo <= CoordenadasFreático) {
        Lista l = ListaDelTipo(m, tipo);
        // With no points the arrays keep their old bounds and contents, and only the count set
        // below marks the list as empty.
        if (n > 0) {
            l.x->ReDim(n);
            l.y->ReDim(n);
            for (int i = 1; i <= n; ++i) {
                (*l.x)(i) = f.XEditor(i);
                (*l.y)(i) = f.YEditor(i);
            }
        }
        *l.número = n;
    } else if (tipo == CoordenadasEstrato) {
        if (estrato < 1 || estrato > m.NúmeroEstratos) return;
        m.NúmeroPuntosEstrato(estrato) = n;
        // The maximum is read after this stratum's count is stored, so it covers n and columns 1
        // to n exist. Preserving rows keeps the other strata's points: for counts 5, 8 and 3 the
        // arrays become 0 To NúmeroEstratos by 0 To 8.
        const Entero máximo = MáximoArregloEnteros(m.NúmeroPuntosEstrato);
        if (n > 0) {
            m.XEstrato.ReDimPreserve(m.NúmeroEstratos, máximo);
            m.YEstrato.ReDimPreserve(m.NúmeroEstratos, máximo);
            for (int i = 1; i <= n; ++i) {
                m.XEstrato(estrato, i) = f.XEditor(i);
                m.YEstrato(estrato, i) = f.YEditor(i);
            }
        }
    }
}

void MostrarCoordenadasEditor(const Module1& m, EstadoForm1& f, Entero tipo, Entero estrato) {
    // An out-of-range kind or stratum returns before anything changes, so the editor keeps the
    // list it held.
    if (tipo < CoordenadasTalud || tipo > CoordenadasEstrato) return;
    if (tipo == CoordenadasEstrato && (estrato < 1 || estrato > m.NúmeroEstratos)) return;
    Entero n = 0;
    if (tipo == CoordenadasEstrato) {
        n = m.NúmeroPuntosEstrato(estrato);
        // With no points the working arrays keep their old contents; the count of 0 stored below
        // is what empties the editor.
        if (n > 0) {
            f.XEditor.ReDim(n);
            f.YEditor.ReDim(n);
            for (int i = 1; i <= n; ++i) {
                f.XEditor(i) = m.XEstrato(estrato, i);
                f.YEditor(i) = m.YEstrato(estrato, i);
            }
        }
        f.ListaEstratoVisible = true;
        f.EstratoEnEdición = estrato;
    } else {
        // ListaDelTipo takes a mutable project, but this branch only reads through the pointers it
        // returns.
        Lista l = ListaDelTipo(const_cast<Module1&>(m), tipo);
        n = *l.número;
        if (n > 0) {
            f.XEditor.ReDim(n);
            f.YEditor.ReDim(n);
            for (int i = 1; i <= n; ++i) {
                f.XEditor(i) = (*l.x)(i);
                f.YEditor(i) = (*l.y)(i);
            }
        }
        f.EtiquetaDeEstratos = " ";
        f.ListaEstratoVisible = false;
    }
    f.NúmeroPuntosEditor = n;
    f.EtiquetaCoordenadas = RótuloDelTipo(tipo);
    f.TextoX = " ";
    f.TextoY = " ";
    f.CoordenadasEnEdición = tipo;
}

}  // namespace pendix
