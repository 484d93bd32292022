/*
 * Edits the project's information in five text boxes. Mostrar loads them from the core with
 * MostrarInformaciónProyecto and shows the dialog modally. Aceptar hands all five back to
 * AceptarInformaciónProyecto and closes the dialog only when that accepts them. The order of the
 * boxes matches the order of TextosInformaciónProyecto in both directions.
 */
#include "project/Form15.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "project/InformacionProyecto.h"

namespace pendix {

Form15::Form15(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), m_(m), ui_(ui) {
    setWindowTitle(QStringLiteral("Información Importante"));
    auto* marco = new QGroupBox(this);
    auto* formulario = new QFormLayout(marco);
    // Each call adds one labelled row below the last. The calls below therefore fix both the order
    // on screen and the positions that Form_Activate and Aceptar_Click rely on.
    auto caja = [&](const char* etiqueta) {
        auto* t = new QLineEdit(marco);
        t->setMinimumWidth(320);  // a company's or an engineer's full name
        formulario->addRow(QString::fromUtf8(etiqueta), t);
        return t;
    };
    TextoProgresivaInicial = caja("Progresiva inicial:");
    TextoProgresivaFinal = caja("Progresiva  final:");
    TextoFechaProyecto = caja("Fecha del proyecto:");
    TextoIngResponsable = caja("Ing. Responsable:");
    TextoEmpresa = caja("Empresa:");

    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    AceptarConIntro(*this, *aceptar);
    connect(aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { Cancelar_Click(); });

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(marco);
    columna->addWidget(botones);
}

void Form15::Mostrar() {
    // Loading before exec means each opening shows the core's values and drops anything typed and
    // cancelled the time before.
    Form_Activate();
    exec();
}

void Form15::Form_Activate() {
    TextosInformaciónProyecto t = MostrarInformaciónProyecto(m_);
    QLineEdit* cajas[] = {TextoProgresivaInicial, TextoProgresivaFinal, TextoFechaProyecto, TextoIngResponsable,
                          TextoEmpresa};
    for (std::size_t i = 0; i < t.size(); ++i) cajas[i]->setText(QString::fromStdString(t[i]));
}

void Form15::Aceptar_Click() {
    TextosInformaciónProyecto t = {
        TextoProgresivaInicial->text().toStdString(), TextoProgresivaFinal->text().toStdString(),
        TextoFechaProyecto->text().toStdString(),     TextoIngResponsable->text().toStdString(),
        TextoEmpresa->text().toStdString(),
    };
    // On refusal the dialog stays open with what was typed; any message goes through ui_.
    if (AceptarInformaciónProyecto(m_, t, ui_)) accept();
}

// Cancelling leaves m_ untouched.
void Form15::Cancelar_Click() { reject(); }

}  // namespace pendix
