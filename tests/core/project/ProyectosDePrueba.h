#pragma once
// The projects of the hand-written files in tests/data, built value by value, and the checks
// that compare what a file carries.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "slices/GeometriaFalla.h"
#include "commands/Editor.h"
#include "commands/EstadoForm1.h"
#include "project/Module1.h"
#include "commands/NuevoProyecto.h"
#include "SeccionDePrueba.h"

namespace pendix::prueba {

inline std::string LeerDatos(const std::string& nombre) {
    std::ifstream archivo(std::string(PENDIX_TEST_DATA) + "/" + nombre, std::ios::binary);
    std::ostringstream s;
    s << archivo.rdbuf();
    return s.str();
}

// Strata boundaries, every stratum characterised.
inline void PonerEstratos(Module1& m, const std::vector<Puntos>& estratos) {
    SecciónDePrueba(m).Estratos(estratos);
    m.NúmeroEstratosCaracterizados = m.NúmeroEstratos;
    m.CaracterísticasEstratosDadas = Verdadero;
}

// Flags every project that can be saved has, and the circle's centre as the file and the
// preparation's rules place it (the centre of a project opened from its file, or prepared).
inline void Completo(Module1& m, EstadoForm1& f) {
    m.InformaciónProyectoDada = Verdadero;
    m.UnionesDefinidas = Verdadero;
    m.ParámetrosInicialesDados = Verdadero;
    const PuntoPlano centro = CentroLeído(m, {m.AbscisaCentroReferencia, m.OrdenadaCentroReferencia});
    m.AbscisaCentroCírculo = centro.x;
    m.OrdenadaCentroCírculo = centro.y;
    MostrarCoordenadasEditor(m, f, CoordenadasTalud, 1);
}

// An uncalculated soil project: two strata, a water table, two joints of straight segments,
// loads, a description on two lines with accents and a double quote. The editor shows the
// water table with a point typed but not committed yet.
void SueloSinCalcular(Module1& m, EstadoForm1& f);
// A single circle with Bishop that varies the radius, calculated (three slices).
void BishopCírculo(Module1& m, EstadoForm1& f);
// Rock, variational method, laboratory pairs, calculated (two slices).
void RocaVariacionalLaboratorio(Module1& m, EstadoForm1& f);
// Rock with instantaneous parameters (option 2), calculated (two slices).
void RocaInstantáneos(Module1& m, EstadoForm1& f);
// Soil with Janbu, calculated, with the thrust heights (three slices).
void JanbuEmpujes(Module1& m, EstadoForm1& f);

// Every value the file carries for this project is the same in both.
void ExpectMismosDatosDelArchivo(const Module1& esperado, const Module1& leído);

}  // namespace pendix::prueba
