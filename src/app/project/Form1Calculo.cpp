#include "project/Form1.h"

namespace pendix {

void Form1::ConectarCálculo() {}

}  // namespace pendix
