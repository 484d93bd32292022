#include "project/Form1.h"

namespace pendix {

void Form1::ConectarEditor() {}

void Form1::MostrarEditor() {}

}  // namespace pendix
