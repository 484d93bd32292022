/*
 * Builds the about box: a bold title twice the default point size, a version line, a wrapped
 * description of the program and an Aceptar button that accepts the dialog. The constructor
 * creates the widgets, stacks them in one column and only then calls Form_Load, which needs
 * lblVersion to exist already.
 */
#include "project/frmAbout.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "project/Mensajes.h"

namespace pendix {

frmAbout::frmAbout(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Acerca de Pendix"));
    lblTitle = new QLabel(QString::fromUtf8(mensajes::proyecto::TítuloAplicación), this);
    QFont grande = lblTitle->font();
    // A 9-point default becomes 18 points.
    grande.setPointSize(grande.pointSize() * 2);
    grande.setBold(true);
    lblTitle->setFont(grande);
    lblVersion = new QLabel(this);
    lblDescription = new QLabel(
        QStringLiteral("El programa    permite hacer el análisis de estabilidad bidimensional de taludes de  "
                       "estructuras de tierra (PRESAS), de laderas naturales y  cortes, en suelo y roca .  Todo su "
                       "desarrollo está hecho  a través de  los métodos de equilibrio límites (MEL)."),
        this);
    lblDescription->setWordWrap(true);
    // With word wrap on, the minimum width keeps the description from folding into a tall, narrow
    // column.
    lblDescription->setMinimumWidth(380);
    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    // As the default button, Enter presses it.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTitle);
    columna->addWidget(lblVersion);
    columna->addWidget(lblDescription);
    columna->addWidget(cmdOK, 0, Qt::AlignRight);
    Form_Load();
}

void frmAbout::Form_Load() {
    // The three build macros fill the placeholders in order, so 2, 1 and 0 give "Versión 2.1.0".
    lblVersion->setText(QStringLiteral("Versión %1.%2.%3")
                            .arg(PENDIX_VERSION_MAJOR)
                            .arg(PENDIX_VERSION_MINOR)
                            .arg(PENDIX_VERSION_PATCH));
}

void frmAbout::cmdOK_Click() { accept(); }

}  // namespace pendix
