#include "commands/Comandos.h"

#include <array>

#include "commands/ComandosCalculo.h"
#include "methods/MarcoCalculo.h"

namespace pendix {

namespace {

Desenlace Bishop(Module1& m, EstadoForm1& f, Interacción& ui) { return MétodoBishop(m, f, ui); }

const std::array<ComandoCálculo, 7> comandos{{
    {"variacional", MétodoVariacional, "&Dov Leshchinsky and Ching-Chuan Huang ", &ProcesoIterativoEnSuelos},
    {"bishop", MétodoDeBishop, "&Bishop A. W.", &Bishop},
    {"fellenius", MétodoDeFellenius, "&Fellenius W.", &MétodoFellenius},
    {"janbu", MétodoDeJanbu, "&Janbu", &MétodoJanbu},
    {"janbu-roca", MétodoDeJanbu, "&Método de Janbu aplicado a rocas", &MétodoJanbuEnRocas},
    {"variacional-roca", MétodoVariacional, "&Dov Leshchinsky - Ching and Hoek - Brow (m,s)", &ProcesoIterativoEnRocas},
    // Recalculates by the project's own method with instantaneous c, φ; Bishop is the method
    // a project given to it without one (a benchmark's) is calculated with.
    {"instantaneos", MétodoDeBishop, "&Suelos o Rocas  (parámetros instantáneos c,fi)", &CálculoParámetrosInstantáneos},
}};

}  // namespace

std::span<const ComandoCálculo> ComandosDeCálculo() { return comandos; }

const ComandoCálculo* BuscarComando(std::string_view nombre) {
    for (const ComandoCálculo& c : comandos)
        if (nombre == c.nombre) return &c;
    return nullptr;
}

}  // namespace pendix
