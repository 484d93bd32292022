#pragma once
// Results of the last calculation for rock, with the anchor design.

#include "results/VentanaResultados.h"

namespace pendix {

class Form12 : public VentanaResultados {
    Q_OBJECT
public:
    Form12(Module1& m, Interacción* ui = nullptr, QWidget* padre = nullptr)
        : VentanaResultados(m, MaterialResultados::Roca, ui, padre) {}
};

}  // namespace pendix
