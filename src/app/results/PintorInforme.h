#pragma once
// Paints a report built by the core on any paged device: a printer, a PDF file.

#include "results/Informe.h"

class QPagedPaintDevice;
class QPrinter;

namespace pendix {

class Interacción;

// How painting on a device ended.
enum class ResultadoImpresión {
    Impreso,
    NoComenzó,     // the device could not be opened (QPainter::begin)
    Interrumpido,  // a new page or the end of the document failed after it was opened
};

// Paints the report that many times one after the other, each copy from its own first page:
// a column is 1/12 inch and a line 1/6 inch from the origin of the paint rectangle; on a
// paint area smaller than 8 × 10.5 inches everything is scaled down by one factor.
ResultadoImpresión PintarInforme(const Informe& informe, QPagedPaintDevice& dispositivo, int copias = 1);

// The print job of "&Imprimir" on the printer chosen in its dialog: the report once when the
// driver makes the copies itself, otherwise once per copy. A failure is reported once, stops
// the job and removes the PDF file it had begun. Returns whether everything was printed.
bool ImprimirInformeEnImpresora(const Informe& informe, QPrinter& impresora, Interacción& ui);

}  // namespace pendix
