#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "commands/ComandosArchivo.h"
#include "project/Form1.h"
#include "results/Form11.h"
#include "results/Form12.h"
#include "results/Form14.h"
#include "results/Form3.h"

namespace pendix {

namespace {

// Both dialogs open on the project files, in the folder of the open project (the user's home
// for a new one); the save dialog proposes the current name. Cancelling ends the command
// without a message.
std::optional<std::string> ElegirArchivo(QWidget* padre, bool abrir, const std::string& actual) {
    const QFileInfo archivo(QFile::decodeName(QByteArray::fromStdString(actual)));
    const QString carpeta = actual.empty() ? QDir::homePath() : archivo.absolutePath();
    QFileDialog diálogo(padre, abrir ? QStringLiteral("Abrir") : QStringLiteral("Guardar como"), carpeta);
    diálogo.setOption(QFileDialog::DontUseNativeDialog);
    diálogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    diálogo.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The overwrite question is the command's own.
    diálogo.setOption(QFileDialog::DontConfirmOverwrite);
    const QString cod = QStringLiteral("Archivos de coordenadas (*.cod)");
    diálogo.setNameFilters({QStringLiteral("Todos los archivos (*.*)"), cod});
    diálogo.selectNameFilter(cod);
    if (!abrir && !actual.empty()) diálogo.selectFile(archivo.fileName());
    if (diálogo.exec() != QDialog::Accepted || diálogo.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(diálogo.selectedFiles().constFirst()).toStdString();
}

}  // namespace

void Form1::ConectarArchivo() {
    const std::pair<QAction*, void (Form1::*)()> elementos[] = {
        {ArchivoNuevo, &Form1::ArchivoNuevo_Click},
        {MenúArchivoAbrir, &Form1::MenúArchivoAbrir_Click},
        {MenúArchivoGuardar, &Form1::MenúArchivoGuardar_Click},
        {MenúArchivoGuardarComo, &Form1::MenúArchivoGuardarComo_Click},
        {MenúArchivoSalir, &Form1::MenúArchivoSalir_Click},
    };
    for (auto [acción, manejador] : elementos) {
        connect(acción, &QAction::triggered, this, [this, manejador = manejador] { (this->*manejador)(); });
        acción->setEnabled(true);
    }
}

DiálogosArchivo Form1::DiálogosDeArchivo() {
    return {[this] { return ElegirArchivo(this, true, f_.NombreArchivo); },
            [this] { return ElegirArchivo(this, false, f_.NombreArchivo); }};
}

// Only once the project really changed: a Nuevo or Abrir that did not happen leaves the open
// project's windows as they were. A window whose activation is refused keeps what it shows, so
// a table or drawing left from the project before would pass for the open one's.
void Form1::VaciarVentanasDeResultados() {
    if (form3_ != nullptr) form3_->Vaciar();
    if (form11_ != nullptr) form11_->Vaciar();
    if (form12_ != nullptr) form12_->Vaciar();
    if (form14_ != nullptr) form14_->Vaciar();
}

void Form1::ArchivoNuevo_Click() {
    // The core command, not the menu item.
    if (pendix::ArchivoNuevo(m_, f_, ui_, DiálogosDeArchivo())) VaciarVentanasDeResultados();
    MostrarEstado();
}

void Form1::MenúArchivoAbrir_Click() {
    if (ArchivoAbrir(m_, f_, ui_, DiálogosDeArchivo())) VaciarVentanasDeResultados();
    MostrarEstado();
}

void Form1::MenúArchivoGuardar_Click() {
    ArchivoGuardar(m_, f_, ui_, DiálogosDeArchivo());
    MostrarEstado();
}

void Form1::MenúArchivoGuardarComo_Click() {
    ArchivoGuardarComo(m_, f_, ui_, DiálogosDeArchivo());
    MostrarEstado();
}

void Form1::MenúArchivoSalir_Click() {
    if (!ArchivoSalir(m_, f_, ui_, DiálogosDeArchivo())) {
        MostrarEstado();
        return;
    }
    // Already asked: the close box must not ask again.
    terminando_ = true;
    close();
    terminando_ = false;
}

void Form1::closeEvent(QCloseEvent* evento) {
    if (!terminando_ && !ArchivoSalir(m_, f_, ui_, DiálogosDeArchivo())) {
        MostrarEstado();
        evento->ignore();
        return;
    }
    evento->accept();
    // Ending the program closes every other window with it.
    QCoreApplication::quit();
}

}  // namespace pendix
