/*
 * Base of the drawing windows: a canvas covering the whole window, Imprimir and Cerrar buttons
 * over it, and a RegresoVentana that redraws when the user returns from another window of the
 * program. Form_Activate asks the subclass's Construir for a scene, applies its title and extras,
 * then gives it to the canvas. Printing renders the window itself, not the scene, onto the page.
 */
#include "results/VentanaDibujo.h"

#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "project/InteraccionQt.h"
#include "results/LienzoEscena.h"
#include "results/RegresoVentana.h"

namespace pendix {

// ui_ binds to *uiPropia_ when no Interacción is given. That works because uiPropia_ is declared,
// and so initialised, before ui_.
VentanaDibujo::VentanaDibujo(Module1& m, Interacción* ui, QWidget* padre, std::string errorImpresión)
    : QWidget(padre, Qt::Window),
      m_(m),
      uiPropia_(ui == nullptr ? std::make_unique<InteracciónQt>(this) : nullptr),
      ui_(ui == nullptr ? *uiPropia_ : *ui),
      errorImpresión_(std::move(errorImpresión)) {
    // The canvas is created before the buttons, so the buttons are stacked above it.
    lienzo_ = new LienzoEscena(this);
    Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BotónCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    connect(Imprimir, &QPushButton::clicked, this, [this] { Imprimir_Click(); });
    connect(BotónCerrar, &QPushButton::clicked, this, [this] { BotónCerrar_Click(); });
    // Parented on the window, it goes with it.
    regreso_ = new RegresoVentana(this, [this] { Form_Activate(); });
}

VentanaDibujo::~VentanaDibujo() = default;

void VentanaDibujo::resizeEvent(QResizeEvent* evento) {
    lienzo_->setGeometry(rect());
    QWidget::resizeEvent(evento);
}

void VentanaDibujo::Mostrar() {
    // Drawn here, not again by the activation that showing brings.
    regreso_->Llenar([this] {
        show();
        raise();
        activateWindow();
        Form_Activate();
    });
}

void VentanaDibujo::Form_Activate() {
    regreso_->Llenar([this] {
        // When Construir gives nothing, the canvas keeps its previous scene and the title stays.
        if (std::optional<Escena> e = Construir()) {
            if (e->títuloVentana) setWindowTitle(QString::fromStdString(*e->títuloVentana));
            MostrarExtras(*e);
            lienzo_->Mostrar(std::move(*e));
        }
    });
}

void VentanaDibujo::BotónCerrar_Click() { hide(); }

void VentanaDibujo::Vaciar() {
    // The virtual close also lets Form11 blank its legend. An empty scene has no frame, so the
    // canvas paints plain white.
    BotónCerrar_Click();
    lienzo_->Mostrar(Escena{});
}

bool VentanaDibujo::ImprimirEn(QPagedPaintDevice& dispositivo) {
    // The buttons are hidden so render leaves them out, and shown again even when begin fails.
    Imprimir->hide();
    BotónCerrar->hide();
    QPainter pintor;
    const bool bien = pintor.begin(&dispositivo);
    if (bien) {
        // The whole window, as large as the page allows, its proportions kept.
        const QRect página = pintor.viewport();
        // A 659×573 window on an 800×1000 viewport gives the factors 1.214 and 1.745. The smaller
        // one, 1.214, fills the page's width.
        const double escala = std::min(double(página.width()) / width(), double(página.height()) / height());
        pintor.scale(escala, escala);
        render(&pintor, QPoint(), QRegion(), QWidget::DrawChildren);
        pintor.end();
    }
    Imprimir->show();
    BotónCerrar->show();
    return bien;
}

void VentanaDibujo::Imprimir_Click() {
    // Marks the window busy, so the print dialog taking focus does not count as leaving it, and
    // returning from it does not redraw.
    regreso_->Atender([this] {
        QPrinter impresora(QPrinter::ScreenResolution);
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // Without printers the dialog offers a PDF file.
            impresora.setOutputFormat(QPrinter::PdfFormat);
            // The proposed PDF is in the home folder, named after the window title.
            impresora.setOutputFileName(QDir::home().filePath(windowTitle() + QStringLiteral(".pdf")));
        }
        QPrintDialog diálogo(&impresora, this);
        if (diálogo.exec() != QDialog::Accepted) return;
        // Fails only when the painter cannot open the device. The message goes through ui_.
        if (!ImprimirEn(impresora)) ui_.Mensaje(errorImpresión_);
    });
}

}  // namespace pendix
