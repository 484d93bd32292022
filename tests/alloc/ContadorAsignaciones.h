#pragma once
// The allocation tests' executable replaces the global allocation functions with ones that
// count every call, so a test can see what a piece of work allocates.

namespace pendix::prueba {

long AsignacionesHechas();

}  // namespace pendix::prueba
