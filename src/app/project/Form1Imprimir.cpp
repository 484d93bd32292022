#include <QAction>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "commands/ComandosVentana.h"
#include "project/Form1.h"
#include "results/Informe.h"
#include "results/PintorInforme.h"

namespace pendix {

void Form1::ConectarImprimir() {
    connect(MenúArchivoImprimir, &QAction::triggered, this, [this] { MenúArchivoImprimir_Click(); });
    MenúArchivoImprimir->setEnabled(true);
}

void Form1::MenúArchivoImprimir_Click() {
    // The report shows what the editor shows, and is whole before a printer is chosen: from
    // here on only the printer can fail.
    const Informe informe = PrepararInforme(m_, f_);
    MostrarEstado();

    QPrinter impresora(QPrinter::HighResolution);
    // Without printers the dialog offers only a PDF file: it is named after the project.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        const std::string carpetaPersonal = QFile::encodeName(QDir::homePath()).toStdString();
        impresora.setOutputFileName(QFile::decodeName(NombreArchivoInforme(f_.NombreArchivo, carpetaPersonal).c_str()));
    }
    impresora.setPageOrientation(QPageLayout::Portrait);
    impresora.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);

    QPrintDialog diálogo(&impresora, this);
    if (diálogo.exec() != QDialog::Accepted) return;
    ImprimirInformeEnImpresora(informe, impresora, ui_);
}

}  // namespace pendix
