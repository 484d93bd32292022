#pragma once
// Long notes beside a dialog's boxes scroll, on a short screen, rather than squeeze the boxes
// or each other.

class QWidget;

namespace pendix {

// A frameless area that scrolls `notas` up and down, as wide as the area.
QWidget* NotasDesplazables(QWidget* notas, QWidget* padre);

}  // namespace pendix
