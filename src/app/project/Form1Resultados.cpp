/*
 * Connects the rock and soil results actions to two results windows. Each is shown only after
 * PuedeMostrarResultados allows it for its material, and is created once and then reused; neither
 * path calls MostrarEstado.
 */
#include <QAction>

#include "commands/ComandosVentana.h"
#include "project/Form1.h"
#include "results/Form12.h"
#include "results/Form14.h"
#include "results/Resultados.h"

namespace pendix {

void Form1::ConectarResultados() {
    connect(ResultadosCálculoRocas, &QAction::triggered, this, [this] { ResultadosCálculoRocas_Click(); });
    connect(ResultadosCálculoSuelos, &QAction::triggered, this, [this] { ResultadosCálculoSuelos_Click(); });
    ResultadosCálculoRocas->setEnabled(true);
    ResultadosCálculoSuelos->setEnabled(true);
}

void Form1::ResultadosCálculoRocas_Click() {
    // The material tells the core which calculation must exist; a refusal returns before any
    // window is made.
    if (!PuedeMostrarResultados(m_, f_, MaterialResultados::Roca, ui_)) return;
    if (form12_ == nullptr) form12_ = new Form12(m_, nullptr, this);
    form12_->Mostrar();
}

void Form1::ResultadosCálculoSuelos_Click() {
    if (!PuedeMostrarResultados(m_, f_, MaterialResultados::Suelo, ui_)) return;
    if (form14_ == nullptr) form14_ = new Form14(m_, nullptr, this);
    form14_->Mostrar();
}

}  // namespace pendix
