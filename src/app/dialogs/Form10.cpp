#include "dialogs/Form10.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "project/Numeros.h"

namespace pendix {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Etiqueta(const char* texto, QWidget* padre) {
    auto* e = new QLabel(QString::fromUtf8(texto), padre);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    return e;
}

}  // namespace

Form10::Form10(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), m_(m), ui_(ui) {
    setWindowTitle(QStringLiteral("Características de los estratos en macizos rocosos"));

    CaracterísticasEstratosEnRoca = new QTreeWidget(this);
    CaracterísticasEstratosEnRoca->setRootIsDecorated(false);
    CaracterísticasEstratosEnRoca->setColumnCount(8);
    CaracterísticasEstratosEnRoca->setHeaderLabels(
        {"Estrato", "m_intacta", "GSI", "m_macizo", "s_macizo", "Pesohúmedo", "Pesosaturado", "C_Simple"});
    CaracterísticasEstratosEnRoca->setSelectionMode(QAbstractItemView::SingleSelection);
    CaracterísticasEstratosEnRoca->setMinimumHeight(150);

    struct Campo {
        QLineEdit* Form10::*caja;
        const char* etiqueta;
        const char* ayuda;
    };
    const Campo campos[] = {
        {&Form10::TextoParámetro_m_intacto, "Parámetro\nroca intacta\n\"m\"",
         "Constante que depende de las propiedades de la roca  intacta."},
        {&Form10::TextoParámetro_GSI, "Indice de\ncalidad del\n rocozo\nGSI",
         "Constante que depende de las propiedades de la roca y controla la localización de la curva entre los "
         "esfuerzos principales"},
        {&Form10::TextoParámetro_m, "Parámetros del macizo\nmacizo\nrocoso\n\"m\"",
         "Constante que depende de las propiedades del macizo rocoso."},
        {&Form10::TextoParámetro_s, "\"s\"", "Constante que depende del macizo rocoso."},
        {&Form10::TextoPesoUnitarioHúmedo, "γh (ton/m3)", "Peso unitario húmedo del material (ton/m3)"},
        {&Form10::TextoPesoUnitarioSaturado, "γsat (ton/m3)", "Peso unitario saturado (ton/m3)"},
        {&Form10::TextoCompresiónSimple, "σc\nton/m2", "Resistencia a la compresión simple en roca intacta (ton/m2)"},
    };
    auto* rejilla = new QGridLayout;
    int columna = 0;
    for (const Campo& c : campos) {
        auto* caja = new QLineEdit(this);
        caja->setToolTip(QString::fromUtf8(c.ayuda));
        this->*c.caja = caja;
        rejilla->addWidget(Etiqueta(c.etiqueta, this), 0, columna);
        rejilla->addWidget(caja, 1, columna);
        ++columna;
    }

    Modificar = new QPushButton(QStringLiteral("Modificar  Agregar"), this);
    BotónAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotónCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Modificar);
    botones->addStretch(1);
    botones->addWidget(BotónAceptar);
    botones->addWidget(BotónCancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Etiqueta("Caracteríticas de los estratos", this));
    todo->addWidget(CaracterísticasEstratosEnRoca, 1);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    resize(860, 420);

    connect(CaracterísticasEstratosEnRoca, &QTreeWidget::itemClicked, this,
            [this] { CaracterísticasEstratosEnRoca_ItemClick(); });
    connect(Modificar, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });
}

std::array<QLineEdit*, EstratosRoca::Columnas> Form10::Cajas() const {
    return {TextoParámetro_m_intacto, TextoParámetro_GSI,        TextoParámetro_m,     TextoParámetro_s,
            TextoPesoUnitarioHúmedo,  TextoPesoUnitarioSaturado, TextoCompresiónSimple};
}

void Form10::Mostrar() {
    Form_Activate();
    exec();
}

void Form10::Form_Activate() {
    núcleo_.Activar(m_, ui_);
    MostrarFilas();
    MostrarCajas();
}

void Form10::MostrarFilas() {
    CaracterísticasEstratosEnRoca->clear();
    for (int i = 1; i <= núcleo_.NúmeroFilas(); ++i) {
        auto* fila = new QTreeWidgetItem(CaracterísticasEstratosEnRoca);
        fila->setText(0, Q(Str(i)));
        for (int c = 1; c <= EstratosRoca::Columnas; ++c) fila->setText(c, Q(núcleo_.Celda(i, c)));
        if (i == núcleo_.Seleccionada()) CaracterísticasEstratosEnRoca->setCurrentItem(fila);
    }
}

void Form10::LeerCajas() {
    const auto cajas = Cajas();
    for (std::size_t c = 0; c < cajas.size(); ++c) núcleo_.cajas[c] = cajas[c]->text().toStdString();
}

void Form10::MostrarCajas() {
    const auto cajas = Cajas();
    for (std::size_t c = 0; c < cajas.size(); ++c) cajas[c]->setText(Q(núcleo_.cajas[c]));
}

void Form10::CaracterísticasEstratosEnRoca_ItemClick() {
    const int i =
        CaracterísticasEstratosEnRoca->indexOfTopLevelItem(CaracterísticasEstratosEnRoca->currentItem()) + 1;
    if (i < 1) return;
    LeerCajas();
    núcleo_.Seleccionar(i);
    MostrarCajas();
}

void Form10::Modificar_Click() {
    LeerCajas();
    núcleo_.Modificar(ui_);
    MostrarFilas();
    MostrarCajas();
}

void Form10::BotónAceptar_Click() {
    if (núcleo_.Aceptar(m_, ui_)) QDialog::accept();
}

void Form10::BotónCancelar_Click() {
    if (núcleo_.Cancelar(m_, ui_)) QDialog::reject();
}

void Form10::reject() { BotónCancelar_Click(); }

}  // namespace pendix
