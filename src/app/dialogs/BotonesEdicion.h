#pragma once
// The button row of the windows that edit a list row by row: "Modificar  Agregar" on the
// left, "Aceptar" and the leaving button ("Cancelar" or "Salir") on the right.

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace pendix {

QHBoxLayout* BotonesEdición(QWidget* padre, QPushButton*& modificar, QPushButton*& aceptar, QPushButton*& salida,
                            const char* textoSalida = "Cancelar");

}  // namespace pendix
