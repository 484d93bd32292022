#pragma once
// The geometry plot: the cross-section with its failure surface, strata and water table.

#include "results/VentanaDibujo.h"

namespace pendix {

class Form3 : public VentanaDibujo {
public:
    Form3(Module1& m, Interacción* ui = nullptr, QWidget* padre = nullptr);

protected:
    std::optional<Escena> Construir() override;
};

}  // namespace pendix
