#include "project/Form1.h"

namespace pendix {

void Form1::ConectarArchivo() {}

}  // namespace pendix
