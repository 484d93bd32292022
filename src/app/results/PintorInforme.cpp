#include "results/PintorInforme.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "project/Interaccion.h"
#include "results/Mensajes.h"

namespace pendix {

namespace {

// The grid is the one of a Letter page with 0.25 inch margins.
constexpr double AnchoCuadrícula = 8.0;   // inches
constexpr double AltoCuadrícula = 10.5;   // inches
// Room left between a narrowed text and the next one on its line.
constexpr double Holgura = 1.0 / 48.0;    // inches

// A proportional face with the metrics of Helvetica, whichever of them the machine has.
QFont Fuente(const CeldaInforme& c, double escala) {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                        QStringLiteral("Arial")});
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setHintingPreference(QFont::PreferNoHinting);
    fuente.setPointSizeF(c.puntos * escala);
    fuente.setBold(c.negrita);
    fuente.setUnderline(c.subrayado);
    return fuente;
}

void PintarPágina(QPainter& pintor, QPagedPaintDevice& dispositivo, const PáginaInforme& página) {
    const double ppx = dispositivo.logicalDpiX();
    const double ppy = dispositivo.logicalDpiY();
    const double ancho = dispositivo.width() / ppx;
    const double alto = dispositivo.height() / ppy;
    const double escala = std::min({1.0, ancho / AnchoCuadrícula, alto / AltoCuadrícula});
    const double anchoPágina = dispositivo.width();

    for (const CeldaInforme& c : página.celdas) {
        const double x = c.columna / 12.0 * escala * ppx;
        const double y = c.línea / 6.0 * escala * ppy;
        // A text is never moved or clipped: it is narrowed to end before the next text on its
        // line, or before the edge of the page.
        double límite = anchoPágina;
        for (const CeldaInforme& otra : página.celdas)
            if (otra.línea == c.línea && otra.columna > c.columna)
                límite = std::min(límite, otra.columna / 12.0 * escala * ppx - Holgura * escala * ppx);
        const double disponible = límite - x;

        QFont fuente = Fuente(c, escala);
        const QString texto = QString::fromStdString(c.texto);
        double anchoTexto = QFontMetricsF(fuente, &dispositivo).horizontalAdvance(texto);
        if (anchoTexto > disponible && anchoTexto > 0) {
            int estiramiento = std::clamp(static_cast<int>(std::floor(100.0 * disponible / anchoTexto)), 1, 100);
            for (;;) {
                fuente.setStretch(estiramiento);
                anchoTexto = QFontMetricsF(fuente, &dispositivo).horizontalAdvance(texto);
                if (anchoTexto <= disponible || estiramiento <= 1) break;
                --estiramiento;
            }
        }
        pintor.setFont(fuente);
        const QFontMetricsF métricas(fuente, &dispositivo);
        pintor.drawText(QPointF(x, y + métricas.ascent()), texto);
    }
}

}  // namespace

ResultadoImpresión PintarInforme(const Informe& informe, QPagedPaintDevice& dispositivo, int copias) {
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return ResultadoImpresión::NoComenzó;
    bool primera = true;
    for (int copia = 0; copia < copias; ++copia) {
        for (const PáginaInforme& página : informe.páginas) {
            if (!primera && !dispositivo.newPage()) {
                pintor.end();
                return ResultadoImpresión::Interrumpido;
            }
            primera = false;
            PintarPágina(pintor, dispositivo, página);
        }
    }
    return pintor.end() ? ResultadoImpresión::Impreso : ResultadoImpresión::Interrumpido;
}

bool ImprimirInformeEnImpresora(const Informe& informe, QPrinter& impresora, Interacción& ui) {
    const QString pdf = impresora.outputFormat() == QPrinter::PdfFormat ? impresora.outputFileName() : QString();
    const bool existía = !pdf.isEmpty() && QFile::exists(pdf);
    const int copias = impresora.supportsMultipleCopies() ? 1 : std::max(1, impresora.copyCount());
    const ResultadoImpresión resultado = PintarInforme(informe, impresora, copias);
    if (resultado == ResultadoImpresión::Impreso) return true;
    // A file this job created or began to overwrite is incomplete; one it never opened is not
    // touched.
    if (!pdf.isEmpty() && (resultado == ResultadoImpresión::Interrumpido || !existía)) QFile::remove(pdf);
    ui.Mensaje(mensajes::resultados::informe::ErrorDeImpresión);
    return false;
}

}  // namespace pendix
