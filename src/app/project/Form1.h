#pragma once
// The main window: the menus that reach every command, the coordinate editor and the
// project description. Commands run in the core; the window shows what they leave.

#include <QMainWindow>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/InteraccionQt.h"
#include "project/Module1.h"

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace pendix {

class Form11;
class Form12;
class Form14;
class Form10;
class Form15;
class Form19;
class Form2;
class Form3;
class Form6;
class Form7;
class Form8;
class Form5;
struct DiálogosArchivo;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Module1& m, EstadoForm1& f, QWidget* padre = nullptr);

    // Runs at start-up: a new project.
    void Form_Load();
    // Shows the state the core left: caption, description, editor, menu ticks.
    void MostrarEstado();

    // Menu items, named as their handlers; a command whose window is not built is disabled.
    // "&Archivo"
    QAction* ArchivoNuevo = nullptr;
    QAction* MenúArchivoAbrir = nullptr;
    QAction* MenúArchivoGuardar = nullptr;
    QAction* MenúArchivoGuardarComo = nullptr;
    QAction* MenúInformaciónProyecto = nullptr;
    QAction* MenúArchivoConstantes = nullptr;
    QAction* CambioParámetrosResistenciaPresiónPoros = nullptr;
    QAction* PresionesDePorosEquilibrioLímite = nullptr;
    QAction* ProcesoIterativoEnSuelos = nullptr;
    QAction* MétodoBishop = nullptr;
    QAction* MétodoFellenius = nullptr;
    QAction* MétodoJanbu = nullptr;
    QAction* ProcesoIterativoEnRocas = nullptr;
    QAction* MétodoJanbuEnRocas = nullptr;
    QAction* CálculoParámetrosInstantáneos = nullptr;
    QAction* ResultadosCálculoRocas = nullptr;
    QAction* ResultadosCálculoSuelos = nullptr;
    QAction* MenúArchivoImprimir = nullptr;
    QAction* MenúArchivoSalir = nullptr;
    // "&Coordenadas"
    QAction* MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo = nullptr;
    QAction* MenúCoordenadasTalud = nullptr;
    QAction* MenúCoordenadasFalla = nullptr;
    QAction* MénuGeometríaEntrePuntosSuperficieFalla = nullptr;
    QAction* MenúCoordenadasFreático = nullptr;
    QAction* MenúCoordenadasEstratos = nullptr;
    QAction* MenúInsertarEstrato = nullptr;
    QAction* CaracterísticasGeomecánicasSuelos = nullptr;
    QAction* ParámetrosCaracterizaciónRocaSinLaboratorio = nullptr;
    QAction* ParámetrosDeCaracterizaciónRocaConLaboratorio = nullptr;
    QAction* MenúEliminarEstrato = nullptr;
    QAction* MenúEliminarNivelFreático = nullptr;
    // "&Cargas"
    QAction* CargasUniformes = nullptr;
    QAction* CargasPuntuales = nullptr;
    // "&Gráfico"
    QAction* GráficoEsfuerzoNormalesEfectivos = nullptr;
    QAction* GráficoEsfuerzoNormalesTotales = nullptr;
    QAction* GráficoEsfuerzoPrincipalMayor = nullptr;
    QAction* GráficoEsfuerzoPrincipalMenor = nullptr;
    QAction* GráficoEsfuerzosTangencialesMovilizados = nullptr;
    QAction* GráficoResistenciaAlCorteVsEsfuerzoNormal = nullptr;
    QAction* GráficoEsfuerzosNormalesTotalesEfectivosTangenciales = nullptr;
    QAction* GráficoDeEsfuerzosPrincipales = nullptr;
    QAction* GráficoGeometríaAdaptadaEscalaEsfuerzos = nullptr;
    QAction* GráficoGeometría = nullptr;
    // "A&utor"
    QAction* MenúContenido = nullptr;
    QAction* MenúAcercaDe = nullptr;

    // Controls.
    QLabel* EtiquetaProyecto = nullptr;
    QPlainTextEdit* TextoProyecto = nullptr;
    QPushButton* BotónAdvertencia = nullptr;

    // Handlers.
    void MenúInformaciónProyecto_Click();
    void MenúContenido_Click();
    void MenúAcercaDe_Click();
    void BotónAdvertencia_Click();

    // Coordinate editor and strata (Form1Editor.cpp).
    QLabel* EtiquetaCoordenadas = nullptr;
    QTreeWidget* ListaCoordenadas = nullptr;
    QLabel* EtiquetaX = nullptr;
    QLineEdit* TextoX = nullptr;
    QLabel* EtiquetaY = nullptr;
    QLineEdit* TextoY = nullptr;
    QPushButton* BotónAgregar = nullptr;
    QPushButton* BotónBorrar = nullptr;
    QPushButton* BotónModificar = nullptr;
    QLabel* EtiquetaDeEstratos = nullptr;
    QListWidget* ListaEstrato = nullptr;
    void BotónAgregar_Click();
    void BotónBorrar_Click();
    void BotónModificar_Click();
    void ListaCoordenadas_Click();
    void ListaEstrato_Click();
    void MenúCoordenadasTalud_Click();
    void MenúCoordenadasFalla_Click();
    void MenúCoordenadasFreático_Click();
    void MenúCoordenadasEstratos_Click();
    void MenúInsertarEstrato_Click();
    void MenúEliminarEstrato_Click();
    void MenúEliminarNivelFreático_Click();
    void MenúCoordenadasTalud_Estratos_Nivelfreático_DeArchivo_Click();

    // File commands (Form1Archivo.cpp).
    void ArchivoNuevo_Click();
    void MenúArchivoAbrir_Click();
    void MenúArchivoGuardar_Click();
    void MenúArchivoGuardarComo_Click();
    void MenúArchivoSalir_Click();

    // Calculation parameters and input dialogs (Form1Parametros.cpp).
    void MenúArchivoConstantes_Click();
    // The calculation-parameters dialog, shown modally; one instance that keeps its texts.
    std::optional<Module1> EditarParámetrosCálculo(const Module1& datos);

    // Joints of the failure surface and loads (Form1Entradas.cpp).
    void MénuGeometríaEntrePuntosSuperficieFalla_Click();
    void CargasUniformes_Click();
    void CargasPuntuales_Click();
    // Strata characteristics (Form1Estratos.cpp).
    void CaracterísticasGeomecánicasSuelos_Click();
    void ParámetrosCaracterizaciónRocaSinLaboratorio_Click();
    void ParámetrosDeCaracterizaciónRocaConLaboratorio_Click();

    // Calculation commands (Form1Calculo.cpp).

    // Result windows (Form1Resultados.cpp).
    void ResultadosCálculoRocas_Click();
    void ResultadosCálculoSuelos_Click();

    // The printed report (Form1Imprimir.cpp).
    void MenúArchivoImprimir_Click();
    // Graphs (Form1Graficos.cpp): each stress graph command sets TipoDeGráfico and shows Form11.
    void GráficoEsfuerzoNormalesEfectivos_Click();
    void GráficoEsfuerzoNormalesTotales_Click();
    void GráficoEsfuerzoPrincipalMayor_Click();
    void GráficoEsfuerzoPrincipalMenor_Click();
    void GráficoEsfuerzosTangencialesMovilizados_Click();
    void GráficoResistenciaAlCorteVsEsfuerzoNormal_Click();
    void GráficoEsfuerzosNormalesTotalesEfectivosTangenciales_Click();
    void GráficoDeEsfuerzosPrincipales_Click();
    void GráficoGeometríaAdaptadaEscalaEsfuerzos_Click();
    void GráficoGeometría_Click();
    // Per-slice strength and pore pressures, and the instantaneous-parameter command
    // (Form1Instantaneos.cpp).
    void CambioParámetrosResistenciaPresiónPoros_Click();
    void PresionesDePorosEquilibrioLímite_Click();

protected:
    // The close box asks what "&Salir" asks (Form1Archivo.cpp).
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearMenús();
    void CrearControles();
    // Each group of commands connects its own menu items and enables them.
    void ConectarEditor();
    void ConectarArchivo();
    void ConectarParámetros();
    // The calculation items, one per row of the command table, each running its row.
    void CrearMenúCálculo(QMenu* calcular);
    void ConectarResultados();
    void ConectarEntradas();
    void ConectarImprimir();
    void ConectarGráficos();
    void MostrarGráfico(Entero tipo);
    // After a new project or an opened file: the result tables, the graphs and the geometry plot
    // show nothing of the project before.
    void VaciarVentanasDeResultados();
    void ConectarEstratos();
    void ConectarInstantáneos();
    // Shows the editor's working copy, lists and labels.
    void MostrarEditor();
    // Builds the editor's controls into the main window's column.
    void CrearEditor(QWidget* central, QVBoxLayout* columna);
    // Rows of the coordinate list that are selected, numbered from 1.
    std::vector<int> FilasSeleccionadas() const;
    // Selects exactly that row of the coordinate list (from 1) without running its handler.
    void SeleccionarFila(int fila);

    Module1& m_;
    EstadoForm1& f_;
    InteracciónQt ui_;
    Form15* form15_ = nullptr;
    Form2* form2_ = nullptr;
    Form12* form12_ = nullptr;
    Form14* form14_ = nullptr;
    Form3* form3_ = nullptr;
    Form11* form11_ = nullptr;
    Form6* form6_ = nullptr;
    Form7* form7_ = nullptr;
    Form8* form8_ = nullptr;
    Form5* form5_ = nullptr;
    Form10* form10_ = nullptr;
    Form19* form19_ = nullptr;
    bool mostrando_ = false;
    // The open and save dialogs of the file commands (Form1Archivo.cpp).
    DiálogosArchivo DiálogosDeArchivo();
    bool terminando_ = false;
};

}  // namespace pendix
