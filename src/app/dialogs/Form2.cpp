/*
 * Collects the calculation parameters and tension-crack coordinates of a slope analysis as text in
 * eighteen line edits, plus a label for the arc's chord. The table enlaces pairs each box with a
 * field of TextosParámetrosCálculo. Textos gathers every box into one struct, and MostrarTextos
 * writes a struct back. Filling and accepting go through ActivarParámetrosCálculo and
 * AceptarParámetrosCálculo, on the Module1 that m_ points to, with that struct carried between
 * them and the widgets. Editar points m_ at a local copy for the length of one modal run, so the
 * caller's data change only through the returned copy.
 */
#include "dialogs/Form2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/BotonAceptar.h"
#include "dialogs/NotasDesplazables.h"

namespace pendix {

namespace {

// Each box and the text it holds in the core.
struct Enlace {
    // Pointer to a QLineEdit* member of Form2, reached through this->*caja, so one table serves
    // every instance.
    QLineEdit* Form2::*caja;
    // Pointer to the std::string field of the text struct that the box at caja fills and is filled
    // from.
    std::string TextosParámetrosCálculo::*texto;
};
// Textos and MostrarTextos both walk this table, so a box listed here is read and shown with no
// other change to them, and a box left out is neither. The chord label has no entry because it is
// a QLabel and is handled by hand.
constexpr Enlace enlaces[] = {
    {&Form2::TextoSueloRoca, &TextosParámetrosCálculo::TextoSueloRoca},
    {&Form2::TextoMétodoDeCálculo, &TextosParámetrosCálculo::TextoMétodoDeCálculo},
    {&Form2::TextoDefiniciónDeParámetrosInstantáneos, &TextosParámetrosCálculo::TextoDefiniciónDeParámetrosInstantáneos},
    {&Form2::TextoMultiplicadorLagrange1, &TextosParámetrosCálculo::TextoMultiplicadorLagrange1},
    {&Form2::TextoMultiplicadorLagrange2, &TextosParámetrosCálculo::TextoMultiplicadorLagrange2},
    {&Form2::TextoFSInicial, &TextosParámetrosCálculo::TextoFSInicial},
    {&Form2::TextoEsfuerzoInicialCresta, &TextosParámetrosCálculo::TextoEsfuerzoInicialCresta},
    {&Form2::TextoRadioCírculoFalla, &TextosParámetrosCálculo::TextoRadioCírculoFalla},
    {&Form2::TextoVaríaElRadio, &TextosParámetrosCálculo::TextoVaríaElRadio},
    {&Form2::TextoCoeficienteSísmicoHorizontal, &TextosParámetrosCálculo::TextoCoeficienteSísmicoHorizontal},
    {&Form2::TextoCoeficienteSísmicoVertical, &TextosParámetrosCálculo::TextoCoeficienteSísmicoVertical},
    {&Form2::TextoNúmeroDovelas, &TextosParámetrosCálculo::TextoNúmeroDovelas},
    {&Form2::TextoAbscisaPrimerPuntoGrieta, &TextosParámetrosCálculo::TextoAbscisaPrimerPuntoGrieta},
    {&Form2::TextoOrdenadaPrimerPuntoGrieta, &TextosParámetrosCálculo::TextoOrdenadaPrimerPuntoGrieta},
    {&Form2::TextoAbscisaSegundoPuntoGrieta, &TextosParámetrosCálculo::TextoAbscisaSegundoPuntoGrieta},
    {&Form2::TextoOrdenadaSegundoPuntoGrieta, &TextosParámetrosCálculo::TextoOrdenadaSegundoPuntoGrieta},
    {&Form2::TextoAbscisaNivelFreáticoGrieta, &TextosParámetrosCálculo::TextoAbscisaNivelFreáticoGrieta},
    {&Form2::TextoOrdenadaNivelFreáticoGrieta, &TextosParámetrosCálculo::TextoOrdenadaNivelFreáticoGrieta},
};

// Builds a plain-text label that wraps only when ajustar is true.
QLabel* Etiqueta(const char* texto, QWidget* padre, bool ajustar = false) {
    auto* e = new QLabel(QString::fromUtf8(texto), padre);
    e->setTextFormat(Qt::PlainText);  // "<1>" and "<S/N>" are text, not markup
    e->setWordWrap(ajustar);
    return e;
}

}  // namespace

// m_ starts at the project data given here. Editar replaces it only for a single showing.
Form2::Form2(Module1& m, Interacción& ui, QWidget* padre) : QDialog(padre), m_(&m), ui_(ui) {
    setWindowTitle(QStringLiteral("Constantes de cálculo y grieta de tracción"));

    // Left: material, method and start values, circle, seismic coefficients, slices.
    auto* izquierda = new QGridLayout;
    int fila = 0;
    // Creates a 110-pixel box and puts its label in column 0 and the box in column 1 of row f of
    // the given grid. It then advances f, so each grid keeps its own row counter (fila,
    // filaGrieta, filaAgua). A null ayuda leaves the box without a tooltip.
    auto caja = [&](QGridLayout* rejilla, int& f, const char* etiqueta, const char* ayuda) {
        auto* t = new QLineEdit(this);
        t->setFixedWidth(110);
        if (ayuda != nullptr) t->setToolTip(QString::fromUtf8(ayuda));
        rejilla->addWidget(Etiqueta(etiqueta, this), f, 0);
        rejilla->addWidget(t, f, 1);
        ++f;
        return t;
    };
    // Adds a text line across both columns of the left grid, taking the next row of fila.
    auto línea = [&](const char* texto) { izquierda->addWidget(Etiqueta(texto, this), fila++, 0, 1, 2); };

    TextoSueloRoca = caja(izquierda, fila, "Estabilidad en Suelos (S)  o Roca (R):", nullptr);
    TextoMétodoDeCálculo = caja(izquierda, fila, "Método de cálculo:  ", nullptr);
    línea("<1> Leshchinsky and Ching-Chuan Huang ");
    línea("<2> Bishop    <3> Fellenius    <4> Janbu");
    TextoDefiniciónDeParámetrosInstantáneos =
        caja(izquierda, fila, " Parámetros instantáneos:  <1>: Puntuales    <2>:Entre puntos   <3>: Gráfica",
             "(1): Los parámetros se calculan en cada punto por el método de BALMER. Este caso es válido "
             "solamente cuando el material es roca y debe aplicarse el método de cálculo 1. (2): Parámetros se "
             "calculan considerando varios puntos. Válido para suelos y Rocas.   (3): Parámetros  dados por "
             "pantalla en la opción del menú Equilibrio Límite 'Cambio de parámetros de resistencia'.");
    TextoMultiplicadorLagrange1 =
        caja(izquierda, fila, "Coeficiente de Lagrange µ1:",
             " El valor puede ser aproximadamente igual a una abscisa que esté entre los ptos de intersección de la "
             "superficie de falla con el talud (puede darle otro valor ).");
    TextoMultiplicadorLagrange2 =
        caja(izquierda, fila, "Coeficente de lagrange µ2:",
             "Este valor puede ser el de una ordenada que debe estar por encima del mayor valor correspondiente a las "
             "ordenadas del  talud (puede darle otro valor).");
    TextoFSInicial = caja(izquierda, fila, "Factor de seguridad inicial FS:", nullptr);
    TextoEsfuerzoInicialCresta =
        caja(izquierda, fila, "Esfuerzo inicial en la cresta del talud  (ton/m2):",
             "Valor que debe estar entre -c/tan(fi) y cero.  Donde: c  y fi: es la cohesión y  fircción del primer "
             "estrato.");
    línea("Para Superficie de falla circular:");
    TextoRadioCírculoFalla =
        caja(izquierda, fila, "Radio del círculo (m):",
             "El valor puede ser cero si tiene superficies de falla diferente a un arco de círculo o está trabajando "
             "con rocas.");
    TextoVaríaElRadio = caja(izquierda, fila, "Varía el radio <S/N>:", nullptr);
    // The chord row is built by hand because its value is a label the user cannot edit; the fila++
    // below moves past it.
    izquierda->addWidget(Etiqueta("Cuerda del arco de círculo (m):", this), fila, 0);
    TextoDeLaCuerda = new QLabel(this);
    TextoDeLaCuerda->setTextFormat(Qt::PlainText);
    izquierda->addWidget(TextoDeLaCuerda, fila++, 1);
    TextoCoeficienteSísmicoHorizontal =
        caja(izquierda, fila, "Coeficiente sísmico horizontal:",
             "De un número razonable de análisis. Su valor es positivo cuando actúa hacia afuera del talud.");
    TextoCoeficienteSísmicoVertical =
        caja(izquierda, fila, "Coeficiente sísmico vertical:",
             "De un número razonable de análisis. Su valor es positivo en la dirección del Peso de la dovela.");
    TextoNúmeroDovelas =
        caja(izquierda, fila, "Número de dovelas en el análisis:", "De un número razonable de análisis.");
    // The empty row after the last one takes the spare height, keeping the boxes packed at the
    // top.
    izquierda->setRowStretch(fila, 1);

    // Right: the crack, the water in it, the note and the legend of the options.
    auto* grieta = new QGroupBox(QStringLiteral("Grieta de tracción:"), this);
    auto* rejillaGrieta = new QGridLayout(grieta);
    int filaGrieta = 0;
    TextoAbscisaPrimerPuntoGrieta = caja(rejillaGrieta, filaGrieta, "Abscisa del primer punto (m):",
                                         "El primer punto de la grieta es el de mayor ordenada.");
    TextoOrdenadaPrimerPuntoGrieta =
        caja(rejillaGrieta, filaGrieta, "Ordenada del primer punto (m):",
             "La ordenada de este punto es mayor con respecto a la ordenada del segundo punto de la grieta.");
    TextoAbscisaSegundoPuntoGrieta = caja(rejillaGrieta, filaGrieta, "Abscisa del segundo punto (m):",
                                          "Este punto está por debajo del  primer punto de la grieta.");
    TextoOrdenadaSegundoPuntoGrieta = caja(rejillaGrieta, filaGrieta, "Ordenada del segundo punto (m):",
                                           "Esta ordenada es menor que la del primer punto de la grieta.");

    auto* agua = new QGroupBox(QStringLiteral("Coordenadas del nivel freático en la grieta "), this);
    auto* rejillaAgua = new QGridLayout(agua);
    int filaAgua = 0;
    TextoAbscisaNivelFreáticoGrieta = caja(rejillaAgua, filaAgua, "Abscisa del N.F en la grieta  (m):", nullptr);
    TextoOrdenadaNivelFreáticoGrieta =
        caja(rejillaAgua, filaAgua, "Ordenada del N.F en la grieta (m):",
             "La ordenada del agua dentro de la grieta  debe estar en las dos ordenadas  que definen la latura de la "
             "grieta.");

    // The notes are long: they must not squeeze the crack's boxes.
    auto* textoNotas = new QWidget;
    auto* notas = new QVBoxLayout(textoNotas);
    notas->setContentsMargins(0, 0, 0, 0);
    notas->addWidget(Etiqueta("Nota:", textoNotas));
    notas->addWidget(
        Etiqueta("Solamente si la SPF es un arco de círculo, ud puede indicar que le varie el radio.", textoNotas, true));
    notas->addWidget(Etiqueta("Parámetros instantáneos:", textoNotas));
    notas->addWidget(Etiqueta("(1): Los parámetros se calculan en cada punto por el método de BALMER. Este caso es "
                                "válido solamente cuando el material es roca y debe aplicarse sí el método de "
                                "cálculo  es 1.",
                                textoNotas, true));
    notas->addWidget(Etiqueta(" (2): Los parámetros instantáneos se calculan considerando varios puntos (esfuerzos "
                                "en centro de dovelas). Válido para suelos y Rocas. Puede usar el método de cálculo "
                                "2  si el material es suelo solamente.  Los métodos de cálculo 1 y 4  los puede "
                                "usarlos para suelos y rocas. ",
                                textoNotas, true));
    notas->addWidget(Etiqueta("(3): Los parámetros instantáneos los da el usuario  por pantalla (en la opción Cambio "
                                "de parámetros de resistencia). Esta pantalla la mostrará el programa "
                                "automaticamente o el usuario previamente la puede activar en el menú Equilibrio "
                                "Límite. Aquí  puede  usar el método de cálculo 1 o 2 o 4. Para el cálculo del Factor "
                                "de seguridad Ordene la opción 'Suelos Rocas Parámetros Instantáneos.",
                                textoNotas, true));
    notas->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(grieta);
    derecha->addWidget(agua);
    // Stretch 1 gives the scrollable notes all spare height in the right column, leaving the two
    // crack groups at their natural size.
    derecha->addWidget(NotasDesplazables(textoNotas, this), 1);

    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Cancelar = new QPushButton(QStringLiteral("Salir"), this);
    AceptarConIntro(*this, *Aceptar);
    connect(Aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);

    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 1);
    columnas->addSpacing(16);
    auto* contenedorDerecha = new QWidget(this);
    contenedorDerecha->setLayout(derecha);
    // The right column is fixed at 430 pixels, while the left grid, added with stretch 1, takes
    // any extra width.
    contenedorDerecha->setFixedWidth(430);
    columnas->addWidget(contenedorDerecha);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(columnas);
    todo->addLayout(botones);
    resize(sizeHint().width(), 640);  // the notes whole on a 768-pixel screen
}

// With the dialog built on the project's data, Editar(d) fills and edits a copy of d. m_ is put
// back before returning, so a Form_Activate or Aceptar_Click made outside Editar acts on the
// project data again.
std::optional<Module1> Form2::Editar(const Module1& datos) {
    Module1 copia = datos;
    Module1* propios = m_;
    // During exec the boxes are filled from, and accepted into, copia rather than the data given
    // to the constructor.
    m_ = &copia;
    Form_Activate();
    exec();
    m_ = propios;
    // The result is Accepted only when Aceptar_Click called accept(). Salir, Escape and the close
    // box all yield nothing.
    if (result() != QDialog::Accepted) return std::nullopt;
    return copia;
}

void Form2::Form_Activate() {
    TextosParámetrosCálculo t = Textos();
    // The boxes' present texts go to the core together with the data, and whatever the struct
    // holds afterwards replaces them, the chord included.
    ActivarParámetrosCálculo(*m_, t, ui_);
    MostrarTextos(t);
}

void Form2::Aceptar_Click() {
    TextosParámetrosCálculo t = Textos();
    const bool aceptado = AceptarParámetrosCálculo(*m_, t, ui_);
    // The chord label takes whatever the core left in t, whether or not it accepted.
    TextoDeLaCuerda->setText(QString::fromStdString(t.TextoDeLaCuerda));
    // When the core refuses, the dialog stays open with the boxes as typed.
    if (aceptado) accept();
}

// This is plain QDialog::reject, since Form2 does not override it, so Salir closes without asking
// the core.
void Form2::Cancelar_Click() { reject(); }

TextosParámetrosCálculo Form2::Textos() const {
    TextosParámetrosCálculo t;
    // For each entry, the box reached through e.caja gives its text to the field reached through
    // e.texto.
    for (const Enlace& e : enlaces) t.*e.texto = (this->*e.caja)->text().toStdString();
    // The chord travels with the other texts, so the core receives it too.
    t.TextoDeLaCuerda = TextoDeLaCuerda->text().toStdString();
    return t;
}

void Form2::MostrarTextos(const TextosParámetrosCálculo& t) {
    // Same table, opposite direction: each field's text is written into its box.
    for (const Enlace& e : enlaces) (this->*e.caja)->setText(QString::fromStdString(t.*e.texto));
    TextoDeLaCuerda->setText(QString::fromStdString(t.TextoDeLaCuerda));
}

}  // namespace pendix
