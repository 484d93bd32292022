#pragma once
// Results of the last calculation for soil, with the anchor design.

#include "results/VentanaResultados.h"

namespace pendix {

class Form14 : public VentanaResultados {
    Q_OBJECT
public:
    Form14(Module1& m, Interacción* ui = nullptr, QWidget* padre = nullptr)
        : VentanaResultados(m, MaterialResultados::Suelo, ui, padre) {}
};

}  // namespace pendix
