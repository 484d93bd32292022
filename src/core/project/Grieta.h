#pragma once
// The water standing in the tension crack: one rule for the dialog that stores its thrust, the
// reader of a project, the checks of a calculation and every method. Water stands in the crack
// between its lower point y2 and its upper point y1, up to its level yw, wherever the section
// is drawn.

namespace pendix {

// The level the dialog asks for where the crack holds no water, and a new project holds, is the
// ordinate 0; its abscissa then says nothing. It is no level wherever the crack lies, so that a
// crack drawn below the datum, or across it, does not fill up to the datum; a level at the
// elevation 0 itself cannot be told from it, as it never could in a project file.
inline bool NivelDadoEnGrieta(double ordenadaAgua) { return ordenadaAgua != 0; }

inline bool HayAguaEnGrieta(double ordenadaAgua, double ordenadaSegundoPunto) {
    return NivelDadoEnGrieta(ordenadaAgua) && ordenadaAgua > ordenadaSegundoPunto;
}

// A level above the crack's upper point: more water than the crack holds. The dialog, the
// reader and the crack checks of a calculation refuse it.
inline bool NivelSobreLaGrieta(double ordenadaAgua, double ordenadaPrimerPunto) {
    return NivelDadoEnGrieta(ordenadaAgua) && ordenadaAgua > ordenadaPrimerPunto;
}

// The horizontal thrust of that water, 0.5·(yw − y2)² ton per metre run (the unit weight of
// water is 1 ton/m3), 0 without water.
inline double EmpujeAguaEnGrieta(double ordenadaAgua, double ordenadaSegundoPunto) {
    if (!HayAguaEnGrieta(ordenadaAgua, ordenadaSegundoPunto)) return 0;
    const double altura = ordenadaAgua - ordenadaSegundoPunto;
    return 0.5 * altura * altura;
}

// Where the thrust acts: the resultant of the triangular pressure, one third of the water
// height above y2; y2 itself without water, where the thrust is 0.
inline double OrdenadaEmpujeGrieta(double ordenadaAgua, double ordenadaSegundoPunto) {
    if (!HayAguaEnGrieta(ordenadaAgua, ordenadaSegundoPunto)) return ordenadaSegundoPunto;
    return ordenadaSegundoPunto + (ordenadaAgua - ordenadaSegundoPunto) / 3;
}

}  // namespace pendix
