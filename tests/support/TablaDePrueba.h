#pragma once
// The slice table as a value, for the tests that read one: the program builds it in place
// (ReconstruirTablaDovelas), and this gives that table or the message that refuses the slices.

#include <string>
#include <variant>

#include "project/Module1.h"
#include "slices/EstadoDovelas.h"
#include "slices/TablaDovelas.h"

namespace pendix::prueba {

inline std::variant<TablaDovelas, std::string> ConstruirTablaDovelas(const Module1& m, const EstadoDovelas& d,
                                                                     LecturaDovelas lectura) {
    TablaDovelas t;
    std::string rechazo;
    if (!ReconstruirTablaDovelas(t, m, d, lectura, rechazo)) return rechazo;
    return t;
}

}  // namespace pendix::prueba
