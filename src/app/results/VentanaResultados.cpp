/*
 * Builds one result window for a soil or a rock project and keeps it filled from the project data.
 * The constructor creates the widgets once, according to the fixed material: the per-slice table
 * with its legend, the final convergence values, the stress sums and the anchor-design boxes.
 * Filling always goes through ActivarResultados inside regreso_->Llenar, and it either shows the
 * returned content or hides the window. The Aceptar button hands the five anchor texts to
 * DiseñarAnclajes inside regreso_->Atender. ActivarResultados, DiseñarAnclajes and
 * VaciarResultados all receive the same valores_ member, which the window keeps between calls.
 */
#include "results/VentanaResultados.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "project/InteraccionQt.h"
#include "results/Anclajes.h"
#include "results/Mensajes.h"
#include "results/RegresoVentana.h"

namespace pendix {

namespace {

// Literals are read as UTF-8 so that accented text such as "Cohesión" shows correctly; the
// std::string overload serves the texts that come from the results code.
QString T(const char* texto) { return QString::fromUtf8(texto); }
QString T(const std::string& texto) { return QString::fromStdString(texto); }

// Used as the tooltip of the rock table's frame and of both spacing boxes.
constexpr const char* AyudaSeparación =
    "Si el talud está conformado por varias caras,  la separación se estimó tomando una inclinación ponderada en "
    "funciíon de las alturas de las distintas caras que definen  el talud. Por tanto las separaciones están "
    "estimadas para la colocación de los anclajes en las caras más inclinadas.";

// A right-aligned box 110 pixels wide, owned by padre. The result boxes are read-only; the anchor
// inputs pass false so the user can type in them.
QLineEdit* Caja(QWidget* padre, bool soloLectura) {
    auto* c = new QLineEdit(padre);
    c->setReadOnly(soloLectura);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(110);
    return c;
}

// The legend under the per-slice table, three labels to a row.
QGridLayout* LeyendaDeLaTabla(QGroupBox* marco, bool roca) {
    // An empty símbolo means texto already carries the symbol, so the cell gets a single label.
    struct Leyenda {
        const char* símbolo;  // "" when the label holds symbol and text together
        const char* texto;
    };
    // Grid position follows the index, so the order of the entries is the order on screen.
    std::vector<Leyenda> leyenda = {
        {"", "No : Número de dovelas"},
        {"", "dx : Ancho de dovela"},
        {"", "xo : Abscisa del centro de cada dovela "},
        {"", "yt : Ordenada del talud"},
        {"", "yo : Ordenada del centro de cada dovela"},
        {"", "u : Presión de poros"},
    };
    // Rock swaps c and fi for m, s. Soil ends with 6 + 2 + 4 = 12 entries, which is four full
    // rows. Rock ends with 6 + 1 + 4 + 2 = 13 entries, so sig1 sits alone at row 4, column 0.
    if (roca) leyenda.push_back({"", "m, s : Parámetros de clasificación de la roca"});
    else leyenda.insert(leyenda.end(), {{"c", ": Cohesión del suelo"}, {"fi", ": Angulo de fricción"}});
    leyenda.insert(leyenda.end(), {{"pu", ": Peso unitario promedio de cada dovela"},
                                   {"sig", ": Esfuerzos normales totales en cada dovela"},
                                   {"sige", ": Esfuerzos normales efectivos"},
                                   {"tau", ": Esfuerzos tangenciales movilizados"}});
    if (roca) leyenda.insert(leyenda.end(), {{"sig3", ": Esfuerzo principal menor"}, {"sig1", ": Esfuerzo principal mayor"}});
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(16);
    const int porFila = 3;
    for (std::size_t k = 0; k < leyenda.size(); ++k) {
        // For example, k = 7 gives row 7 / 3 = 2 and column 7 % 3 = 1.
        int fila = static_cast<int>(k) / porFila, columna = static_cast<int>(k) % porFila;
        auto* celda = new QHBoxLayout;
        celda->setSpacing(3);
        // Only the first character is tested, which is enough to tell an empty symbol from a real
        // one.
        if (*leyenda[k].símbolo != '\0') celda->addWidget(new QLabel(T(leyenda[k].símbolo), marco));
        celda->addWidget(new QLabel(T(leyenda[k].texto), marco));
        celda->addStretch(1);
        rejilla->addLayout(celda, fila, columna);
    }
    return rejilla;
}

}  // namespace

// When ui is null the window owns an InteracciónQt parented on itself. ui_ binds to it, which
// works because uiPropia_ is declared before ui_ and so is already built at that point.
VentanaResultados::VentanaResultados(Module1& m, MaterialResultados material, Interacción* ui, QWidget* padre)
    : QWidget(padre, Qt::Window),
      m_(m),
      material_(material),
      uiPropia_(ui == nullptr ? std::make_unique<InteracciónQt>(this) : nullptr),
      ui_(ui == nullptr ? *uiPropia_ : *ui) {
    CrearControles();
    // RegresoVentana is given Form_Activate as its callback, so its refills take the same path as
    // Mostrar. It is created after the widgets it will fill.
    regreso_ = new RegresoVentana(this, [this] { Form_Activate(); });
}

VentanaResultados::~VentanaResultados() = default;

void VentanaResultados::CrearControles() {
    // The material is const, so the set of widgets chosen here never changes for this window.
    const bool roca = material_ == MaterialResultados::Roca;
    setWindowTitle(T(roca ? mensajes::resultados::TítuloResultadosRoca : mensajes::resultados::TítuloResultadosSuelo));
    CrearTabla(roca);
    QGroupBox* convergencia = CrearConvergencia();
    QGroupBox* sumas = CrearSumas(roca);
    QGroupBox* anclajes = CrearAnclajes(roca);
    BotónCancelar = new QPushButton(T("Salir"), this);
    // BotónAceptar is created in CrearAnclajes, so this connect must come after that call, or it
    // would connect a null pointer.
    connect(BotónAceptar, &QPushButton::clicked, this, [this] { BotónAceptar_Click(); });
    connect(BotónCancelar, &QPushButton::clicked, this, [this] { BotónCancelar_Click(); });

    // The table across the top; final values and sums beside the anchor design below it.
    auto* resultados = new QVBoxLayout;
    resultados->addWidget(convergencia);
    resultados->addWidget(sumas);
    resultados->addStretch(1);
    auto* abajo = new QHBoxLayout;
    abajo->addLayout(resultados, 1);
    abajo->addWidget(anclajes, 1);
    auto* todo = new QVBoxLayout(this);
    // Stretch 1 gives the table all the spare height; the lower row keeps its natural size.
    todo->addWidget(Marco, 1);
    todo->addLayout(abajo);
    todo->addWidget(BotónCancelar, 0, Qt::AlignRight);
    // The rock window starts wider, at 1220 by 780 pixels against 1100 by 780 for soil.
    resize(roca ? 1220 : 1100, 780);
}

// The per-slice table and its legend.
void VentanaResultados::CrearTabla(bool roca) {
    Marco = new QGroupBox(roca ? T("Resultados del cálculo para rocas") : T("Resultados del cálculo para suelos"), this);
    if (roca) Marco->setToolTip(T(AyudaSeparación));
    ResultadosDelCálculo = new QTableView(Marco);
    // The model belongs to the window, and MostrarContenido refills it in place; it is never
    // replaced.
    modelo_ = new QStandardItemModel(this);
    QStringList encabezados;
    // The column headings come from EncabezadosResultados for this material. Each filled row is
    // expected to follow the same column order.
    for (const std::string& e : EncabezadosResultados(material_)) encabezados << T(e);
    modelo_->setHorizontalHeaderLabels(encabezados);
    ResultadosDelCálculo->setModel(modelo_);
    ResultadosDelCálculo->verticalHeader()->hide();
    // Rows as high as their text, so that the table shows as many slices as it can.
    ResultadosDelCálculo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 6 pixels; for a 14-pixel font that is 20.
    ResultadosDelCálculo->verticalHeader()->setDefaultSectionSize(ResultadosDelCálculo->fontMetrics().height() + 6);
    // The table is read-only, and a click selects the whole slice row.
    ResultadosDelCálculo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultadosDelCálculo->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultadosDelCálculo->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    QGridLayout* rejilla = LeyendaDeLaTabla(Marco, roca);
    auto* columnaMarco = new QVBoxLayout(Marco);
    columnaMarco->addWidget(ResultadosDelCálculo, 1);
    columnaMarco->addLayout(rejilla);
    // Only the rock window explains that m and s can stand for cohesion and friction.
    if (roca) {
        auto* nota = new QHBoxLayout;
        nota->addWidget(new QLabel(T("Nota:"), Marco));
        nota->addWidget(new QLabel(
            T("Si ud. está calculando con parámetros instantáneos \"m\" representa la cohesión y \"s\" la fricción."),
            Marco));
        nota->addStretch(1);
        columnaMarco->addLayout(nota);
    }
}

// Final values of the calculation.
QGroupBox* VentanaResultados::CrearConvergencia() {
    // Three read-only boxes, which MostrarContenido fills from the first and second multipliers
    // and the safety factor.
    auto* convergencia = new QGroupBox(T("PARAMETROS FINALES DE CONVERGENCIA"), this);
    auto* formConvergencia = new QFormLayout(convergencia);
    TextoPrimerMultiplicador = Caja(convergencia, true);
    TextoSegundoMultiplicador = Caja(convergencia, true);
    TextoFactorDeSeguridad = Caja(convergencia, true);
    formConvergencia->addRow(T("Primer multiplicador de Lagrange:"), TextoPrimerMultiplicador);
    formConvergencia->addRow(T("Segundo multiplicador de Lagrange:"), TextoSegundoMultiplicador);
    formConvergencia->addRow(T("Factor de seguridad final:"), TextoFactorDeSeguridad);
    return convergencia;
}

// Stress sums along the failure surface.
QGroupBox* VentanaResultados::CrearSumas(bool roca) {
    // Soil leaves the two principal-stress boxes null, and MostrarContenido checks for that before
    // writing to them.
    auto* sumas = new QGroupBox(roca ? T("SUMA DE ESFUERZOS  EN LA SUPERFICIE DE FALLA")
                                     : T("SUMA DE ESFUERZOS QUE ACTUAN EN LA SUPERFICIE DE FALLA"),
                                this);
    auto* formSumas = new QFormLayout(sumas);
    TextoSumaEsfuerzosNormalesTotales = Caja(sumas, true);
    TextoSumaEsfuerzosNormalesEfectivos = Caja(sumas, true);
    TextoSumaEsfuerzosTangenciales = Caja(sumas, true);
    formSumas->addRow(T("Suma de esfuerzos normales totales:"), TextoSumaEsfuerzosNormalesTotales);
    formSumas->addRow(roca ? T("Suma de esfuerzos normales  efectivos:") : T("Suma de esfuerzos  normales efectivos:"),
                      TextoSumaEsfuerzosNormalesEfectivos);
    formSumas->addRow(T("Suma de esfuerzos tangenciales movilizados:"), TextoSumaEsfuerzosTangenciales);
    if (roca) {
        TextoSumaEsfuerzosPrincipalesMayores = Caja(sumas, true);
        TextoSumaEsfuerzosPrincipalesMenores = Caja(sumas, true);
        formSumas->addRow(T("Suma de los esfuerzos principales mayores:"), TextoSumaEsfuerzosPrincipalesMayores);
        formSumas->addRow(T("Suma de los esfuerzos principales menores:"), TextoSumaEsfuerzosPrincipalesMenores);
    }
    return sumas;
}

// Anchor design: its data, the button that works the spacing out and the spacings.
QGroupBox* VentanaResultados::CrearAnclajes(bool roca) {
    // The group mixes editable inputs with read-only outputs: only the spacing boxes are filled by
    // the Aceptar button.
    auto* anclajes = new QGroupBox(this);
    auto* columnaAnclajes = new QVBoxLayout(anclajes);
    auto* encabezado = new QLabel(T("INTRODUZCA LOS SIGUIENTES DATOS  PARA ESTIMAR LA SEPARACIÓN ENTRE ANCLAJES"), anclajes);
    encabezado->setWordWrap(true);
    columnaAnclajes->addWidget(encabezado);
    auto* formAnclajes = new QFormLayout;
    TextoFactorSeguridadConAnclaje = Caja(anclajes, false);
    TextoInclinaciónAnclajes = Caja(anclajes, false);
    TextoDiámetroAnclajes = Caja(anclajes, false);
    TextoEsfuerzoRoturaAnclaje = Caja(anclajes, false);
    TextoNúmeroGuayasObarras = Caja(anclajes, false);
    // The hints on decimal points and on typical rupture stresses are given only in the soil
    // window.
    if (!roca)
        TextoFactorSeguridadConAnclaje->setToolTip(
            T("Asigne el valor separando los decimales a través de un punto  y no de una coma"));
    TextoInclinaciónAnclajes->setToolTip(T(" La inclinación del anclaje debe darsele un valor positivo  si i éste "
                                           "estará orientado por debajo de la horizontal"));
    if (!roca)
        TextoEsfuerzoRoturaAnclaje->setToolTip(
            T(" Para las guayas puede tomar 18000 kg/cm2 y para barras de acero 4200 kg/cm2"));
    TextoNúmeroGuayasObarras->setToolTip(T("Si trabaja con barras  por lo general para anclaje se usa es una sola "
                                           "barra. Si trabaja con guayas por anclaje se pueden usar 2 ó 3 guayas"));
    formAnclajes->addRow(T("Factor de seguridad que desea incrementar con anclajes:"), TextoFactorSeguridadConAnclaje);
    formAnclajes->addRow(T("Inclinación de los anclajes en grados:"), TextoInclinaciónAnclajes);
    formAnclajes->addRow(T("Diámetro de las barras o guayas para los anclajes (pulgadas):"), TextoDiámetroAnclajes);
    formAnclajes->addRow(T("Esfuerzo de rotura de las barras o guayas (kg/cm2):"), TextoEsfuerzoRoturaAnclaje);
    formAnclajes->addRow(T("Número de barras o guayas en un anclaje:"), TextoNúmeroGuayasObarras);
    columnaAnclajes->addLayout(formAnclajes);
    // Its click is connected in CrearControles, once this method has returned.
    BotónAceptar = new QPushButton(T("Aceptar"), anclajes);
    columnaAnclajes->addWidget(BotónAceptar, 0, Qt::AlignLeft);
    auto* formSeparaciones = new QFormLayout;
    TextoSeparaciónAnclajesActivos = Caja(anclajes, true);
    TextoSeparaciónAnclajesPasivos = Caja(anclajes, true);
    TextoSeparaciónAnclajesActivos->setToolTip(T(AyudaSeparación));
    TextoSeparaciónAnclajesPasivos->setToolTip(T(AyudaSeparación));
    // The same heading label is placed once above each of the two cases.
    formSeparaciones->addRow(new QLabel(T("La separación de los anclajes en la cara del talud (m):"), anclajes));
    formSeparaciones->addRow(T("Caso Activo:"), TextoSeparaciónAnclajesActivos);
    formSeparaciones->addRow(new QLabel(T("La separación de los anclajes en la cara del talud (m):"), anclajes));
    formSeparaciones->addRow(T("Caso pasivo:"), TextoSeparaciónAnclajesPasivos);
    columnaAnclajes->addLayout(formSeparaciones);
    columnaAnclajes->addStretch(1);
    return anclajes;
}

// The window is shown, raised and activated before Form_Activate runs, so any message that
// ActivarResultados shows has the window already on screen. Form_Activate's own regreso_->Llenar
// call then runs nested inside this one.
void VentanaResultados::Mostrar() {
    // Filled here, not again by the activation that showing brings.
    regreso_->Llenar([this] {
        show();
        raise();
        activateWindow();
        Form_Activate();
    });
}

// This is also the callback handed to RegresoVentana, so every refill reaches Llenar through
// regreso_->Llenar.
void VentanaResultados::Form_Activate() { regreso_->Llenar([this] { Llenar(); }); }

// A nullopt from ActivarResultados means the results were refused; valores_ is passed in so that
// the later calls see what this fill leaves in it.
void VentanaResultados::Llenar() {
    std::optional<ContenidoResultados> c = ActivarResultados(m_, material_, valores_, ui_);
    if (c) MostrarContenido(*c);
    else hide();  // a refused window does not stay open, empty, behind its message
}

// The title from the content replaces the one set in CrearControles.
void VentanaResultados::MostrarContenido(const ContenidoResultados& c) {
    setWindowTitle(T(c.Título));
    // Old rows are cleared before appending; on an empty model this does nothing.
    modelo_->removeRows(0, modelo_->rowCount());
    for (const std::vector<std::string>& fila : c.Filas) {
        QList<QStandardItem*> celdas;
        // Each row makes as many cells as its data holds. The first cell, the slice number, is
        // aligned left and the values are aligned right.
        for (std::size_t k = 0; k < fila.size(); ++k) {
            auto* celda = new QStandardItem(T(fila[k]));
            celda->setTextAlignment(k == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            celdas << celda;
        }
        modelo_->appendRow(celdas);
    }
    // The header sizes its columns only once by itself: a later filling with wider values (m
    // and s at six decimals after cohesion and friction) would show them cut.
    ResultadosDelCálculo->resizeColumnsToContents();
    TextoPrimerMultiplicador->setText(T(c.PrimerMultiplicador));
    TextoSegundoMultiplicador->setText(T(c.SegundoMultiplicador));
    TextoFactorDeSeguridad->setText(T(c.FactorDeSeguridad));
    TextoSumaEsfuerzosNormalesTotales->setText(T(c.SumaEsfuerzosNormalesTotales));
    TextoSumaEsfuerzosNormalesEfectivos->setText(T(c.SumaEsfuerzosNormalesEfectivos));
    TextoSumaEsfuerzosTangenciales->setText(T(c.SumaEsfuerzosTangenciales));
    // These boxes are null in the soil window.
    if (TextoSumaEsfuerzosPrincipalesMayores) TextoSumaEsfuerzosPrincipalesMayores->setText(T(c.SumaEsfuerzosPrincipalesMayores));
    if (TextoSumaEsfuerzosPrincipalesMenores) TextoSumaEsfuerzosPrincipalesMenores->setText(T(c.SumaEsfuerzosPrincipalesMenores));
    // The anchor inputs are overwritten on every fill, so any text the user typed and did not
    // apply is replaced.
    TextoFactorSeguridadConAnclaje->setText(T(c.Anclaje.FactorSeguridadConAnclaje));
    TextoInclinaciónAnclajes->setText(T(c.Anclaje.InclinaciónAnclajes));
    TextoDiámetroAnclajes->setText(T(c.Anclaje.DiámetroAnclajes));
    TextoEsfuerzoRoturaAnclaje->setText(T(c.Anclaje.EsfuerzoRoturaAnclaje));
    TextoNúmeroGuayasObarras->setText(T(c.Anclaje.NúmeroGuayasObarras));
    TextoSeparaciónAnclajesActivos->setText(T(c.SeparaciónAnclajesActivos));
    TextoSeparaciónAnclajesPasivos->setText(T(c.SeparaciónAnclajesPasivos));
}

// The five texts are read in the order of TextosAnclaje's fields. When DiseñarAnclajes returns
// nullopt, the spacing boxes keep their previous values.
void VentanaResultados::BotónAceptar_Click() {
    regreso_->Atender([this] {
        TextosAnclaje textos{
            TextoFactorSeguridadConAnclaje->text().toStdString(), TextoInclinaciónAnclajes->text().toStdString(),
            TextoDiámetroAnclajes->text().toStdString(),          TextoEsfuerzoRoturaAnclaje->text().toStdString(),
            TextoNúmeroGuayasObarras->text().toStdString(),
        };
        if (std::optional<TextosSeparación> s = DiseñarAnclajes(m_, textos, valores_, ui_)) {
            TextoSeparaciónAnclajesActivos->setText(T(s->Activos));
            TextoSeparaciónAnclajesPasivos->setText(T(s->Pasivos));
        }
    });
}

// Hides rather than closes: the widgets and valores_ stay alive for the next Mostrar.
void VentanaResultados::BotónCancelar_Click() { hide(); }

// Escape closes the window as Salir does, from whichever of its boxes has the keyboard.
void VentanaResultados::keyPressEvent(QKeyEvent* evento) {
    // Only a bare Escape closes the window; Shift+Escape and other keys go on to QWidget.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        BotónCancelar_Click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// The window is hidden first, then given the content from VaciarResultados directly, without going
// through regreso_ or ActivarResultados.
void VentanaResultados::Vaciar() {
    BotónCancelar_Click();
    MostrarContenido(VaciarResultados(material_, valores_));
}

}  // namespace pendix
