/*
 * Connects the graph menu actions to a shared graph window or to the geometry window. Nine actions
 * store a kind number in the project data and show the one Form11, created on first use with this
 * window as parent. The geometry action prepares its data from the editor state and shows Form3
 * instead. None of these handlers calls MostrarEstado.
 */
#include <QAction>

#include "commands/ComandosVentana.h"
#include "project/Form1.h"
#include "results/Form11.h"
#include "results/Form3.h"

namespace pendix {

void Form1::ConectarGráficos() {
    // Each action is paired with its handler in a table, so that adding a graph means adding one
    // row here.
    const std::pair<QAction*, void (Form1::*)()> comandos[] = {
        {GráficoEsfuerzoNormalesEfectivos, &Form1::GráficoEsfuerzoNormalesEfectivos_Click},
        {GráficoEsfuerzoNormalesTotales, &Form1::GráficoEsfuerzoNormalesTotales_Click},
        {GráficoEsfuerzoPrincipalMayor, &Form1::GráficoEsfuerzoPrincipalMayor_Click},
        {GráficoEsfuerzoPrincipalMenor, &Form1::GráficoEsfuerzoPrincipalMenor_Click},
        {GráficoEsfuerzosTangencialesMovilizados, &Form1::GráficoEsfuerzosTangencialesMovilizados_Click},
        {GráficoResistenciaAlCorteVsEsfuerzoNormal, &Form1::GráficoResistenciaAlCorteVsEsfuerzoNormal_Click},
        {GráficoEsfuerzosNormalesTotalesEfectivosTangenciales,
         &Form1::GráficoEsfuerzosNormalesTotalesEfectivosTangenciales_Click},
        {GráficoDeEsfuerzosPrincipales, &Form1::GráficoDeEsfuerzosPrincipales_Click},
        {GráficoGeometríaAdaptadaEscalaEsfuerzos, &Form1::GráficoGeometríaAdaptadaEscalaEsfuerzos_Click},
        {GráficoGeometría, &Form1::GráficoGeometría_Click},
    };
    for (const auto& [acción, manejador] : comandos) {
        connect(acción, &QAction::triggered, this, [this, manejador] { (this->*manejador)(); });
        acción->setEnabled(true);
    }
}

// The kind goes through the project data, where the graph window reads it; the window checks
// for a finished calculation itself.
void Form1::MostrarGráfico(Entero tipo) {
    m_.TipoDeGráfico = tipo;
    // Because the window is kept, a later click changes the kind and shows the same window again,
    // not a new one.
    if (form11_ == nullptr) form11_ = new Form11(m_, nullptr, this);
    form11_->Mostrar();
}

// The kinds run from 1 to 9 in menu order; the geometry graph has no kind number and is handled
// separately.
void Form1::GráficoEsfuerzoNormalesEfectivos_Click() { MostrarGráfico(1); }
void Form1::GráficoEsfuerzoNormalesTotales_Click() { MostrarGráfico(2); }
void Form1::GráficoEsfuerzoPrincipalMayor_Click() { MostrarGráfico(3); }
void Form1::GráficoEsfuerzoPrincipalMenor_Click() { MostrarGráfico(4); }
void Form1::GráficoEsfuerzosTangencialesMovilizados_Click() { MostrarGráfico(5); }
void Form1::GráficoResistenciaAlCorteVsEsfuerzoNormal_Click() { MostrarGráfico(6); }
void Form1::GráficoEsfuerzosNormalesTotalesEfectivosTangenciales_Click() { MostrarGráfico(7); }
void Form1::GráficoDeEsfuerzosPrincipales_Click() { MostrarGráfico(8); }
void Form1::GráficoGeometríaAdaptadaEscalaEsfuerzos_Click() { MostrarGráfico(9); }

void Form1::GráficoGeometría_Click() {
    // The geometry is prepared from the editor state f_ before Form3 is created or shown.
    PrepararGráficoGeometría(m_, f_);
    if (form3_ == nullptr) form3_ = new Form3(m_, nullptr, this);
    form3_->Mostrar();
}

}  // namespace pendix
