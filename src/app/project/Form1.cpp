/*
 * Builds the main window in a fixed order. CrearMenús creates the menu items, and CrearControles
 * builds the description box and the coordinate editor. Each Conectar group then wires and enables
 * its own items. Form_Load runs last: it starts a new project in the core, and MostrarEstado reads
 * the items and boxes built before it. Every command works on m_ and f_ in the core, then
 * MostrarEstado copies back what the core left. While that copy runs, mostrando_ stays set so the
 * description box does not send the copied text back as an edit.
 */
#include "project/Form1.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/ComandosArchivo.h"
#include "commands/Mensajes.h"
#include "project/Form15.h"
#include "commands/NuevoProyecto.h"
#include "project/frmAbout.h"
#include "results/Mensajes.h"

namespace pendix {

namespace {

// A menu item; without a handler it stays visible but disabled, never a silent no-op.
template <class Ventana>
QAction* Elemento(QMenu* menú, const char* texto, Ventana* ventana, void (Ventana::*manejador)() = nullptr) {
    // Each item is added at the end of `menú`, so the order of the calls is the order on screen.
    // Connecting with `ventana` as context ties the connection to that window's life.
    QAction* a = menú->addAction(QString::fromUtf8(texto));
    if (manejador != nullptr)
        QObject::connect(a, &QAction::triggered, ventana, [ventana, manejador] { (ventana->*manejador)(); });
    else
        a->setEnabled(false);
    return a;
}

}  // namespace

Form1::Form1(Module1& m, EstadoForm1& f, QWidget* padre) : QMainWindow(padre), m_(m), f_(f), ui_(this) {
    CrearMenús();
    CrearControles();
    ConectarEditor();
    ConectarArchivo();
    ConectarParámetros();
    ConectarResultados();
    ConectarEntradas();
    ConectarImprimir();
    ConectarGráficos();
    ConectarEstratos();
    ConectarInstantáneos();
    // This is only the starting request: the screen guard fits every top-level window into the
    // available area when it is shown.
    resize(900, 620);
    Form_Load();
}

void Form1::CrearMenús() {
    QMenuBar* barra = menuBar();

    QMenu* archivo = barra->addMenu(QStringLiteral("&Archivo"));
    // Items made without a handler start disabled. ConectarArchivo and the other groups connect
    // and enable them later, so an item that no group takes stays greyed.
    ArchivoNuevo = Elemento<Form1>(archivo, "&Nuevo", this);
    MenúArchivoAbrir = Elemento<Form1>(archivo, "&Abrir", this);
    MenúArchivoGuardar = Elemento<Form1>(archivo, "&Guardar", this);
    MenúArchivoGuardarComo = Elemento<Form1>(archivo, "G&uardar como...", this);
    archivo->addSeparator();
    MenúInformaciónProyecto = Elemento(archivo, "&Información del proyecto", this, &Form1::MenúInformaciónProyecto_Click);
    MenúArchivoConstantes = Elemento<Form1>(archivo, "Pará&metros de cálculo iniciales...", this);
    CambioParámetrosResistenciaPresiónPoros = Elemento<Form1>(archivo, "Cambio de parámetros de &Resistencia.... ", this);
    PresionesDePorosEquilibrioLímite = Elemento<Form1>(archivo, "&Presiones de poros controladas por el usuario", this);
    // CrearMenúCálculo fills this submenu from the command table and sets the calculation QAction
    // pointers, which are null until it runs.
    CrearMenúCálculo(archivo->addMenu(QStringLiteral("&Calcular factor de seguridad")));
    archivo->addSeparator();
    QMenu* presentación = archivo->addMenu(QStringLiteral("&Presentación del cálculo de esfuerzos"));
    ResultadosCálculoRocas = Elemento<Form1>(presentación, "&Resultados cálculo  para rocas", this);
    ResultadosCálculoSuelos = Elemento<Form1>(presentación, "&Resultados cálculo para suelos", this);
    MenúArchivoImprimir = Elemento<Form1>(archivo, "&Imprimir", this);
    archivo->addSeparator();
    MenúArchivoSalir = Elemento<Form1>(archivo, "&Salir", this);

    QMenu* coordenadas = barra->addMenu(QStringLiteral("&Coordenadas"));
    MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo = Elemento<Form1>(
        coordenadas, "&Entre aquí  si existe coordenadas de talud, de estratos y nivel freático.", this);
    MenúCoordenadasTalud = Elemento<Form1>(coordenadas, "&Talud", this);
    MenúCoordenadasFalla = Elemento<Form1>(coordenadas, "&Superficie potencial de falla", this);
    MénuGeometríaEntrePuntosSuperficieFalla =
        Elemento<Form1>(coordenadas, "&Geometría entre puntos de la superficie de falla", this);
    MenúCoordenadasFreático = Elemento<Form1>(coordenadas, "&Nivel freático", this);
    MenúCoordenadasEstratos = Elemento<Form1>(coordenadas, "&Estratos", this);
    // Only these four are checkable. After each command, MostrarEstado ticks the one equal to
    // f_.CoordenadasEnEdición, and none when that holds another kind.
    for (QAction* a : {MenúCoordenadasTalud, MenúCoordenadasFalla, MenúCoordenadasFreático, MenúCoordenadasEstratos})
        a->setCheckable(true);
    coordenadas->addSeparator();
    MenúInsertarEstrato = Elemento<Form1>(coordenadas, "Inser&tar estrato...", this);
    QMenu* características = coordenadas->addMenu(QStringLiteral("&Características de los estratos..."));
    CaracterísticasGeomecánicasSuelos = Elemento<Form1>(características, "&Suelos", this);
    QMenu* rocasEstratos = características->addMenu(QStringLiteral("&Rocas"));
    ParámetrosCaracterizaciónRocaSinLaboratorio = Elemento<Form1>(rocasEstratos, "&Sin datos de pruebas de laboratorio", this);
    ParámetrosDeCaracterizaciónRocaConLaboratorio =
        Elemento<Form1>(rocasEstratos, "&Con datos de pruebas de laboratorio", this);
    coordenadas->addSeparator();
    MenúEliminarEstrato = Elemento<Form1>(coordenadas, "Elimina&r estrato", this);
    MenúEliminarNivelFreático = Elemento<Form1>(coordenadas, "Eliminar &Nivel freático", this);

    QMenu* cargas = barra->addMenu(QStringLiteral("&Cargas"));
    CargasUniformes = Elemento<Form1>(cargas, "&Uniformemente distribuidas", this);
    CargasPuntuales = Elemento<Form1>(cargas, "&Puntuales", this);

    // The nine graph kinds, in the menu order 4, 3, 2, 1, 5, 6, 7, 8, 9.
    QMenu* gráfico = barra->addMenu(QStringLiteral("&Gráfico"));
    GráficoEsfuerzoPrincipalMenor = Elemento<Form1>(gráfico, "EsfuerzoPrincipal&Menor", this);
    GráficoEsfuerzoPrincipalMayor = Elemento<Form1>(gráfico, "EsfuerzoPrincipal&Mayor ", this);
    GráficoEsfuerzoNormalesTotales = Elemento<Form1>(gráfico, "EsfuerzoNormales&Totales", this);
    GráficoEsfuerzoNormalesEfectivos = Elemento<Form1>(gráfico, "EsfuerzoNormales&Efectivos", this);
    GráficoEsfuerzosTangencialesMovilizados = Elemento<Form1>(gráfico, "EsfuerzosTangenciales&Movilizados", this);
    GráficoResistenciaAlCorteVsEsfuerzoNormal =
        Elemento<Form1>(gráfico, "ResistenciaAlCorte&VsEsfuerzosNormalesEfectivos", this);
    GráficoEsfuerzosNormalesTotalesEfectivosTangenciales =
        Elemento<Form1>(gráfico, "&EsfuerzosNormalesTotalesEfectivosTangenciales", this);
    GráficoDeEsfuerzosPrincipales = Elemento<Form1>(gráfico, "&EsfuerzosPrincipalesVsAbscisas", this);
    GráficoGeometríaAdaptadaEscalaEsfuerzos = Elemento<Form1>(gráfico, "GeometríaDel&TaludAdaptadaEsfuerzos", this);
    GráficoGeometría = Elemento<Form1>(gráfico, "GeometríaDel&Talud", this);

    QMenu* autor = barra->addMenu(QStringLiteral("A&utor"));
    MenúContenido = Elemento(autor, "&Contenido", this, &Form1::MenúContenido_Click);
    MenúAcercaDe = Elemento(autor, "&Acerca de...", this, &Form1::MenúAcercaDe_Click);
}

void Form1::CrearControles() {
    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    EtiquetaProyecto = new QLabel(QString::fromUtf8(mensajes::resultados::informe::DescripciónDelProyecto), central);
    TextoProyecto = new QPlainTextEdit(central);
    TextoProyecto->setToolTip(QStringLiteral("Describa su proyecto. Para pasar a otra linea presione Ctrl + Enter"));
    TextoProyecto->setMaximumHeight(90);
    BotónAdvertencia = new QPushButton(QStringLiteral("Leer Leer "), central);
    columna->addWidget(EtiquetaProyecto);
    columna->addWidget(TextoProyecto);
    CrearEditor(central, columna);
    columna->addWidget(BotónAdvertencia, 0, Qt::AlignLeft);
    setCentralWidget(central);

    // Every change of the text goes straight to the core through CambiarDescripción. While
    // MostrarEstado writes the core's text in, mostrando_ is set and the change is not sent back.
    connect(TextoProyecto, &QPlainTextEdit::textChanged, this, [this] {
        if (!mostrando_) CambiarDescripción(m_, f_, TextoProyecto->toPlainText().toStdString());
    });
    connect(BotónAdvertencia, &QPushButton::clicked, this, [this] { BotónAdvertencia_Click(); });
}

void Form1::Form_Load() {
    // NuevoProyecto is given no ui_, unlike the Nuevo menu command, which goes through
    // ArchivoNuevo with its dialogs.
    NuevoProyecto(m_, f_);
    MostrarEstado();
}

void Form1::MostrarEstado() {
    // It stays set for the whole copy, including MostrarEditor, so the textChanged handler ignores
    // the text written below.
    mostrando_ = true;
    setWindowTitle(QString::fromStdString(TítuloVentanaPrincipal(f_)));
    // The box is replaced only when it differs from the core. This leaves the cursor where the
    // user left it after a command that kept the description unchanged.
    if (TextoProyecto->toPlainText().toStdString() != f_.TextoProyecto)
        TextoProyecto->setPlainText(QString::fromStdString(f_.TextoProyecto));
    MenúCoordenadasTalud->setChecked(f_.CoordenadasEnEdición == CoordenadasTalud);
    MenúCoordenadasFalla->setChecked(f_.CoordenadasEnEdición == CoordenadasFalla);
    MenúCoordenadasFreático->setChecked(f_.CoordenadasEnEdición == CoordenadasFreático);
    MenúCoordenadasEstratos->setChecked(f_.CoordenadasEnEdición == CoordenadasEstrato);
    MostrarEditor();
    mostrando_ = false;
}

void Form1::MenúInformaciónProyecto_Click() {
    // The dialog is built on first use and parented to this window. Later openings reuse it, and
    // Mostrar reloads its boxes from m_ each time.
    if (form15_ == nullptr) form15_ = new Form15(m_, ui_, this);
    form15_->Mostrar();
}

// No help window opens: the core's F1ParaAyuda message is shown through ui_.
void Form1::MenúContenido_Click() { ui_.Mensaje(mensajes::comandos::F1ParaAyuda); }

void Form1::MenúAcercaDe_Click() {
    // Built afresh every time: the about box is unloaded when it closes.
    frmAbout acerca(this);
    // exec blocks until the box closes, and the box is destroyed when this method returns.
    acerca.exec();
}

// The button under the editor opens the same about box as the menu item.
void Form1::BotónAdvertencia_Click() { MenúAcercaDe_Click(); }

}  // namespace pendix
