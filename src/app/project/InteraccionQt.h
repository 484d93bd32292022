#pragma once
// The user side of the core's questions: message boxes without icon, Spanish buttons and
// the application title when a box has none of its own.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "project/Interaccion.h"

namespace pendix {

class Form16;
class form9;
class Form18;
class Form13;
class Form4;

class InteracciónQt : public Interacción {
public:
    explicit InteracciónQt(QWidget* padre) : padre_(padre) {}

    void Mensaje(const std::string& texto, const std::string& título = "") override;
    bool Pregunta(const std::string& texto, const std::string& título = "",
                  BotónPredeterminado predeterminado = BotónPredeterminado::Sí) override;
    std::optional<Module1> MostrarParámetrosDeCálculo(const Module1& candidato) override;
    std::optional<int> MostrarInsertarEstrato(int númeroEstratos) override;
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override;
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override;
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override;
    std::optional<Module1> MostrarAjusteLaboratorio(const Module1& candidato) override;
    std::optional<std::vector<ParámetrosDovela>> MostrarCambioParámetros(const ResumenParámetrosDovelas& r) override;
    std::optional<bool> PreguntaCancelable(const std::string& texto, const std::string& título = "") override;

    // The window that edits the calculation parameters; the main window supplies it.
    using VentanaParámetros = std::function<std::optional<Module1>(const Module1&)>;
    void DefinirVentanaParámetros(VentanaParámetros mostrar) { ventanaParámetros_ = std::move(mostrar); }

private:
    QWidget* padre_;
    VentanaParámetros ventanaParámetros_;
    QPointer<form9> form9_;  // one progress window, created on first use
    QPointer<Form16> form16_;  // one laboratory-fit window, created on first use
    QPointer<Form18> form18_;  // one per-slice strength dialog, for the menu and the calculation
    // Every other window shown in the middle of work is one instance too, hidden between showings.
    QPointer<Form4> form4_;
    QPointer<Form13> form13_;
};

}  // namespace pendix
