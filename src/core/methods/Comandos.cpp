/*
 * Holds the fixed table of five calculation commands, each with a name, a method, a label and the
 * function that runs it, and looks a command up by its name.
 */
#include "methods/Comandos.h"

#include <array>

#include "methods/Bishop.h"
#include "methods/Fellenius.h"
#include "methods/Janbu.h"
#include "methods/MarcoCalculo.h"
#include "variational/ProcesoIterativoEnSuelos.h"

namespace pendix {

namespace {

Desenlace Bishop(Module1& m, EstadoForm1& f, Interacción& ui) { return MétodoBishop(m, f, ui); }

// The names are distinct, though both Janbu entries share one method value.
const std::array<ComandoCálculo, 5> comandos{{
    {"variacional", MétodoVariacional, "&Dov Leshchinsky and Ching-Chuan Huang ", &ProcesoIterativoEnSuelos},
    {"bishop", MétodoDeBishop, "&Bishop A. W.", &Bishop},
    {"fellenius", MétodoDeFellenius, "&Fellenius W.", &MétodoFellenius},
    {"janbu", MétodoDeJanbu, "&Janbu", &MétodoJanbu},
    {"janbu-roca", MétodoDeJanbu, "&Método de Janbu aplicado a rocas", &MétodoJanbuEnRocas},
}};

}  // namespace

std::span<const ComandoCálculo> ComandosDeCálculo() { return comandos; }

// Linear search with an exact, case-sensitive match; returns nullptr when no name matches.
const ComandoCálculo* BuscarComando(std::string_view nombre) {
    for (const ComandoCálculo& c : comandos)
        if (nombre == c.nombre) return &c;
    return nullptr;
}

}  // namespace pendix
