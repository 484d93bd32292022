#pragma once
// The water standing in the tension crack: one rule for the dialog that stores its thrust, the
// reader of a project, the checks of a calculation and every method. The crack holds water
// when the level yw is above its lower point y2, wherever the section is drawn: no level means
// no water, never water up to the elevation 0.

namespace pendix {

inline bool HayAguaEnGrieta(double ordenadaAgua, double ordenadaSegundoPunto) {
    return ordenadaAgua > ordenadaSegundoPunto;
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
