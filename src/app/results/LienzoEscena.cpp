/*
 * Paints a core scene on a widget. Mostrar stores the scene and asks for a repaint, and paintEvent
 * hands it to Pintar. Pintar takes any painter and size. It fills white, stops there when the
 * scene has no frame, then draws lines, filled marks and texts, each layer over the previous.
 */
#include "results/LienzoEscena.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace pendix {

namespace {
QColor Q(Color c) { return QColor(c.r, c.g, c.b); }
}  // namespace

LienzoEscena::LienzoEscena(QWidget* padre) : QWidget(padre) {
    // Pintar covers the whole rectangle with white each time, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LienzoEscena::Mostrar(Escena escena) {
    escena_ = std::move(escena);
    update();
}

QPointF LienzoEscena::Pixel(const MarcoEscena& marco, QSizeF tamaño, PuntoEscena p) {
    // The scene's y grows upwards and the pixel's downwards. With left 0, right 100, top 50,
    // bottom 0 and a 200×100 rectangle, the point (25, 10) maps to x = 25/100·200 = 50 and y =
    // (50−10)/50·100 = 80.
    return QPointF((p.x - marco.izquierda) / (marco.derecha - marco.izquierda) * tamaño.width(),
                   (marco.arriba - p.y) / (marco.arriba - marco.abajo) * tamaño.height());
}

void LienzoEscena::Pintar(QPainter& pintor, const Escena& escena, QSizeF tamaño) {
    pintor.fillRect(QRectF(QPointF(0, 0), tamaño), Qt::white);
    if (!escena.marco) return;
    const MarcoEscena& marco = *escena.marco;
    auto pixel = [&](PuntoEscena p) { return Pixel(marco, tamaño, p); };

    pintor.setRenderHint(QPainter::Antialiasing, false);
    for (const Trazo& t : escena.trazos) {
        QPen lápiz(Q(t.color));
        lápiz.setWidthF(t.ancho);
        // Flat caps end each line exactly at its end points instead of half its width beyond them.
        lápiz.setCapStyle(Qt::FlatCap);
        pintor.setPen(lápiz);
        QPolygonF puntos;
        for (PuntoEscena p : t.puntos) puntos << pixel(p);
        pintor.drawPolyline(puntos);
    }
    pintor.setPen(Qt::NoPen);
    const double pixelesPorUnidad = tamaño.width() / (marco.derecha - marco.izquierda);
    for (const Marca& m : escena.marcas) {
        pintor.setBrush(Q(m.color));
        // A mark's radius is in scene units, converted with the horizontal scale only. At 2 pixels
        // per unit, radius 0.1 gives 0.2, raised to 1 so the mark still shows.
        const double r = std::max(1.0, m.radio * pixelesPorUnidad);
        pintor.drawEllipse(pixel(m.centro), r, r);
    }
    pintor.setBrush(Qt::NoBrush);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TextoEscena& t : escena.textos) {
        QFont letra = pintor.font();
        letra.setPointSize(t.tamaño);
        pintor.setFont(letra);
        pintor.setPen(Q(t.color));
        const QFontMetricsF métrica(letra, pintor.device());
        const QString texto = QString::fromStdString(t.texto);
        QPointF p = pixel(t.punto);
        // A top-centre anchor puts the point at the middle of the text's top, so the text starts
        // half its width to the left. Other texts start at the point.
        if (t.anclaje == Anclaje::SuperiorCentro) p.rx() -= métrica.horizontalAdvance(texto) / 2;
        // drawText takes the baseline, so adding the ascent puts the text's top at the point.
        pintor.drawText(QPointF(p.x(), p.y() + métrica.ascent()), texto);
    }
}

void LienzoEscena::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Pintar(pintor, escena_, size());
}

}  // namespace pendix
