#pragma once
// The button row of the dialogs that edit a list row by row: "Modificar  Agregar" on the
// left, "Aceptar" and the leaving button ("Cancelar" or "Salir") on the right. Enter presses
// "Aceptar" each time the dialog opens.

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace pendix {

QHBoxLayout* BotonesEdición(QDialog* padre, QPushButton*& modificar, QPushButton*& aceptar, QPushButton*& salida,
                            const char* textoSalida = "Cancelar");

}  // namespace pendix
