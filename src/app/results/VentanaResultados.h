#pragma once
// The twin result windows: the per-slice table of the last calculation, the final values,
// the stress sums and the anchor design. Modeless; refilled from the project data each
// time the user comes back to them from another window of the program.

#include <QWidget>
#include <memory>

#include "project/Interaccion.h"
#include "project/Module1.h"
// moc cannot read accented enumerators; it needs nothing from this header.
#ifndef Q_MOC_RUN
#include "results/Resultados.h"
#endif

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace pendix {

class RegresoVentana;

class VentanaResultados : public QWidget {
    Q_OBJECT
public:
    // Without an Interacción of its own the window shows its message boxes over itself.
    VentanaResultados(Module1& m, MaterialResultados material, Interacción* ui, QWidget* padre);
    ~VentanaResultados() override;

    // The main window's command: shows the window, brings it to the front and fills it.
    void Mostrar();

    void Form_Activate();
    void BotónAceptar_Click();
    void BotónCancelar_Click();
    // Closes the window as its Salir does and empties it: the window shows nothing of a project
    // that is no longer the open one, and keeps nothing of it for an anchor design.
    void Vaciar();

    QGroupBox* Marco = nullptr;
    QTableView* ResultadosDelCálculo = nullptr;
    QLineEdit* TextoPrimerMultiplicador = nullptr;
    QLineEdit* TextoSegundoMultiplicador = nullptr;
    QLineEdit* TextoFactorDeSeguridad = nullptr;
    QLineEdit* TextoSumaEsfuerzosNormalesTotales = nullptr;
    QLineEdit* TextoSumaEsfuerzosNormalesEfectivos = nullptr;
    QLineEdit* TextoSumaEsfuerzosTangenciales = nullptr;
    QLineEdit* TextoSumaEsfuerzosPrincipalesMayores = nullptr;  // rock window only
    QLineEdit* TextoSumaEsfuerzosPrincipalesMenores = nullptr;  // rock window only
    QLineEdit* TextoFactorSeguridadConAnclaje = nullptr;
    QLineEdit* TextoInclinaciónAnclajes = nullptr;
    QLineEdit* TextoDiámetroAnclajes = nullptr;
    QLineEdit* TextoEsfuerzoRoturaAnclaje = nullptr;
    QLineEdit* TextoNúmeroGuayasObarras = nullptr;
    QLineEdit* TextoSeparaciónAnclajesActivos = nullptr;
    QLineEdit* TextoSeparaciónAnclajesPasivos = nullptr;
    QPushButton* BotónAceptar = nullptr;
    QPushButton* BotónCancelar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CrearControles();
    void CrearTabla(bool roca);
    QGroupBox* CrearConvergencia();
    QGroupBox* CrearSumas(bool roca);
    QGroupBox* CrearAnclajes(bool roca);
    void MostrarContenido(const ContenidoResultados& c);
    void Llenar();

    Module1& m_;
    const MaterialResultados material_;
    std::unique_ptr<Interacción> uiPropia_;
    Interacción& ui_;
    QStandardItemModel* modelo_ = nullptr;
    ValoresVentanaResultados valores_;
    RegresoVentana* regreso_ = nullptr;
};

}  // namespace pendix
