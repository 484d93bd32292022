#pragma once
// The allocation tests' executable replaces the global allocation functions with ones that
// count every call, so a test can see what a piece of work allocates, and can make one of them
// fail.

namespace pendix::prueba {

long AsignacionesHechas();

// The n-th allocation from now (n ≥ 1) fails once with std::bad_alloc, as when memory runs out;
// 0 withdraws a failure not yet reached.
void FallarEnLaAsignación(long n);

}  // namespace pendix::prueba
