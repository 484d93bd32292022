#pragma once
// The user side of the core's questions: message boxes without icon, Spanish buttons and
// the application title when a box has none of its own.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "project/Interaccion.h"

namespace pendix {

class form9;

class InteracciónQt : public Interacción {
public:
    explicit InteracciónQt(QWidget* padre) : padre_(padre) {}

    void Mensaje(const std::string& texto, const std::string& título = "") override;
    bool Pregunta(const std::string& texto, const std::string& título = "") override;
    void MostrarParámetrosDeCálculo() override;
    std::optional<int> MostrarInsertarEstrato(int númeroEstratos) override;
    RespuestaIteración MostrarResultadosIteraciones(const ResumenIteración& r) override;
    std::optional<std::vector<double>> MostrarChequeoEsfuerzos(const ResumenChequeo& r) override;
    RespuestaAlturasEmpuje MostrarAlturasEmpuje(const ResumenAlturasEmpuje& r) override;

    // The window that edits the calculation parameters; the main window supplies it.
    void DefinirVentanaParámetros(std::function<void()> mostrar) { ventanaParámetros_ = std::move(mostrar); }

private:
    QWidget* padre_;
    std::function<void()> ventanaParámetros_;
    QPointer<form9> form9_;  // one progress window, created on first use
};

}  // namespace pendix
