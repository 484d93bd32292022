#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

#include "project/Form1.h"

using namespace pendix;

namespace {

// Plays the user's part in the modal windows the window opens, one step per window, in
// order: a message box answered by the button with the given text, or the file dialog given
// a file name.
class Usuario {
public:
    Usuario& Caja(QString texto, QString botón) {
        pasos_.push_back({std::move(texto), std::move(botón), {}});
        return *this;
    }
    Usuario& Archivo(QString nombre) {
        pasos_.push_back({{}, {}, std::move(nombre)});
        return *this;
    }
    Usuario() {
        reloj_.setInterval(5);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Atender(); });
        reloj_.start();
    }
    ~Usuario() {
        EXPECT_TRUE(pasos_.empty()) << "quedaron " << pasos_.size() << " ventanas sin aparecer";
    }

private:
    struct Paso {
        QString texto, botón, archivo;
    };
    void Atender() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == último_ || pasos_.empty()) return;
        último_ = w;
        Paso p = pasos_.front();
        pasos_.pop_front();
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            EXPECT_EQ(caja->text(), p.texto);
            for (QAbstractButton* b : caja->buttons())
                if (b->text() == p.botón) return b->click();
            ADD_FAILURE() << "sin botón " << p.botón.toStdString();
            caja->reject();
        } else if (auto* diálogo = qobject_cast<QFileDialog*>(w)) {
            EXPECT_FALSE(p.archivo.isEmpty()) << "diálogo de archivo inesperado";
            EXPECT_EQ(diálogo->selectedNameFilter(), QStringLiteral("Archivos de coordenadas (*.cod)"));
            diálogo->selectFile(p.archivo);
            static_cast<QDialog*>(diálogo)->accept();  // what the Open button does
        }
    }
    std::deque<Paso> pasos_;
    QTimer reloj_;
    QWidget* último_ = nullptr;
};

}  // namespace

TEST(Form1Archivo, LosCincoComandosDeArchivoEstánHabilitados) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    for (QAction* a : {ventana.ArchivoNuevo, ventana.MenúArchivoAbrir, ventana.MenúArchivoGuardar,
                       ventana.MenúArchivoGuardarComo, ventana.MenúArchivoSalir})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST(Form1Archivo, AbrirMuestraElArchivoEnElTítuloYLaDescripción) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    {
        Usuario u;
        u.Archivo(QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"));
        ventana.MenúArchivoAbrir->trigger();
    }
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("bishop_circulo.cod - Pendix"));
    EXPECT_EQ(ventana.TextoProyecto->toPlainText(), QStringLiteral("Talud homogéneo, círculo único"));
    EXPECT_EQ(m.DatosGuardados, Falso);
    {
        Usuario u;
        u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), QStringLiteral("No"));
        ventana.ArchivoNuevo->trigger();
    }
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("[Nuevo proyecto] - Pendix"));
    EXPECT_EQ(ventana.TextoProyecto->toPlainText(), QString());
}

TEST(Form1Archivo, LaCajaDeCierreHaceLasPreguntasDeSalir) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    EXPECT_TRUE(ventana.close());  // a new project closes without a question

    ventana.show();
    m.DatosGuardados = Falso;
    {
        // Wants to save, but the project information is missing: nothing is lost, the window stays.
        Usuario u;
        u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), QStringLiteral("Sí"))
            .Caja(QStringLiteral("Ud. no ha dado la información adicional del proyecto "), QStringLiteral("Aceptar"));
        EXPECT_FALSE(ventana.close());
    }
    EXPECT_TRUE(ventana.isVisible());
    {
        Usuario u;
        u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), QStringLiteral("No"));
        EXPECT_TRUE(ventana.close());
    }
}
