#pragma once
// Paints a scene of the core in its rectangle: white, the scene's frame stretched over the
// whole rectangle, then its lines, marks and texts.

#include <QWidget>

#include "results/Escena.h"

class QPainter;

namespace pendix {

class LienzoEscena : public QWidget {
public:
    explicit LienzoEscena(QWidget* padre = nullptr);

    void Mostrar(Escena escena);

    // Where a point of the scene falls in a rectangle of that size (pixels, y downwards).
    static QPointF Pixel(const MarcoEscena& marco, QSizeF tamaño, PuntoEscena p);
    static void Pintar(QPainter& pintor, const Escena& escena, QSizeF tamaño);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Escena escena_;
};

}  // namespace pendix
