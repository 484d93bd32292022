#pragma once
// The stress graphs: one of nine graphs of the last calculation along the failure surface,
// the kind chosen by the main window's command in TipoDeGráfico.

#include "results/VentanaDibujo.h"

class QLabel;

namespace pendix {

class Form11 : public VentanaDibujo {
public:
    Form11(Module1& m, Interacción* ui = nullptr, QWidget* padre = nullptr);

    // Also blanks the legend.
    void BotónCerrar_Click() override;

    QLabel* EsfuerzosNormalesTotales = nullptr;
    QLabel* EsfuerzosNormalesEfectivos = nullptr;
    QLabel* EsfuerzosTangenciales = nullptr;

protected:
    std::optional<Escena> Construir() override;
    void MostrarExtras(const Escena& e) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // The buttons and the legend at the window's right edge, wherever it is.
    void ColocarColumna();
};

}  // namespace pendix
