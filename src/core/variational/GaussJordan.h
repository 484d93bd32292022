#pragma once
// How a solve of a variational system ended. The banded eliminations stop where a Gauss-Jordan
// elimination without row exchange would: at a product of the pivots that is exactly zero, or at
// a value that is not finite.

namespace pendix {

enum class GaussJordan {
    Resuelto,
    DeterminanteNulo,  // the product of the pivots became exactly 0
    NoFinito,          // a pivot, the product of the pivots or the solution is not finite
};

}  // namespace pendix
