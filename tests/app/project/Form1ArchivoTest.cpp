#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "InteraccionGuionada.h"
#include "UsuarioEnVentanas.h"
#include "commands/AbrirGuardar.h"
#include "dialogs/Form2.h"
#include "project/Form1.h"
#include "project/Traducciones.h"
#include "results/Form11.h"
#include "results/Form12.h"
#include "results/Form14.h"
#include "results/Form3.h"
#include "results/Mensajes.h"

using namespace pendix;

namespace {

// Plays the user's part in the modal windows the window opens, one step per window, in
// order: a message box answered by the button with the given text (Escape and Cierre stand
// for the Escape key and the box's close button), or the file dialog given a file name.
class Usuario {
public:
    static inline const QString Escape = QStringLiteral("<Escape>");
    static inline const QString Cierre = QStringLiteral("<Cierre>");
    // As the name of a file: the file dialog cancelled.
    static inline const QString Cancelado = QStringLiteral("<Cancelado>");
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
    // The frame of each window, in order, as it stood when the user answered it.
    const std::vector<QRect>& Marcos() const { return marcos_; }

private:
    struct Paso {
        QString texto, botón, archivo;
    };
    void Atender() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == último_ || pasos_.empty()) return;
        último_ = w;
        marcos_.push_back(w->frameGeometry());
        Paso p = pasos_.front();
        pasos_.pop_front();
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            EXPECT_EQ(caja->text(), p.texto);
            if (p.botón == Escape) {
                QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(caja, &tecla);
                return;
            }
            if (p.botón == Cierre) {
                caja->close();
                return;
            }
            for (QAbstractButton* b : caja->buttons())
                if (QString(b->text()).remove(QLatin1Char('&')) == p.botón) return b->click();
            ADD_FAILURE() << "sin botón " << p.botón.toStdString();
            caja->reject();
        } else if (auto* diálogo = qobject_cast<QFileDialog*>(w)) {
            EXPECT_FALSE(p.archivo.isEmpty()) << "diálogo de archivo inesperado";
            EXPECT_EQ(diálogo->selectedNameFilter(), QStringLiteral("Archivos de coordenadas (*.cod)"));
            if (p.archivo == Cancelado) return diálogo->reject();
            diálogo->selectFile(p.archivo);
            static_cast<QDialog*>(diálogo)->accept();  // what the Open button does
        }
    }
    std::deque<Paso> pasos_;
    std::vector<QRect> marcos_;
    QTimer reloj_;
    QWidget* último_ = nullptr;
};

// Opens the homogeneous single-circle test project through Archivo > Abrir.
void AbrirCírculoDeBishop(Form1& ventana) {
    Usuario u;
    u.Archivo(QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"));
    ventana.MenúArchivoAbrir->trigger();
}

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
    AbrirCírculoDeBishop(ventana);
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

// Text typed into the description of a saved project is not lost without a question.
TEST(Form1Archivo, UnaDescripciónEditadaHacePreguntarASalir) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    ventana.TextoProyecto->insertPlainText(QStringLiteral("Presa sur"));
    {
        Usuario u;
        u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), Usuario::Cierre);
        ventana.MenúArchivoSalir->trigger();
    }
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ventana.TextoProyecto->toPlainText(), QStringLiteral("Presa sur"));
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

// Closing the question whether to save, by Escape or by its close button, is no answer: Nuevo
// and the close box keep the window and the project as they were.
TEST(Form1Archivo, CerrarLaPreguntaDeGuardarNoPierdeElTrabajo) {
    for (const QString& cerrar : {Usuario::Escape, Usuario::Cierre}) {
        SCOPED_TRACE(cerrar.toStdString());
        Module1 m;
        EstadoForm1 f;
        Form1 ventana(m, f);
        ventana.show();
        AbrirCírculoDeBishop(ventana);
        const Module1 antes = m;
        const QString título = ventana.windowTitle();
        {
            Usuario u;
            u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), cerrar);
            ventana.ArchivoNuevo->trigger();
        }
        EXPECT_TRUE(m == antes);
        EXPECT_EQ(ventana.windowTitle(), título);
        {
            Usuario u;
            u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), cerrar);
            EXPECT_FALSE(ventana.close());
        }
        EXPECT_TRUE(ventana.isVisible());
        EXPECT_TRUE(m == antes);
        m.DatosGuardados = Verdadero;  // lets the window go without a question
    }
}

TEST(Form1Archivo, GuardarComoConUnNombreSinExtensiónEscribeCod) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    AbrirCírculoDeBishop(ventana);
    {
        Usuario u;
        u.Archivo(carpeta.filePath(QStringLiteral("obra")));
        ventana.MenúArchivoGuardarComo->trigger();
    }
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(QStringLiteral("obra.cod"))));
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath(QStringLiteral("obra"))));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("obra.cod - Pendix"));
}

// The file dialogs and the messages of the file commands open over the middle of the main
// window, wherever the user moved it: not over the screen's middle, nor in a corner.
TEST(Form1Archivo, LosDiálogosYMensajesDeArchivoSeAbrenSobreLaVentana) {
    QTemporaryDir carpeta;
    const QString vacío = carpeta.filePath(QStringLiteral("vacio.cod"));
    ASSERT_TRUE(QFile(vacío).open(QIODevice::WriteOnly));
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    ventana.move(40, 30);
    QApplication::processEvents();
    const QPoint centro = ventana.frameGeometry().center();
    ASSERT_GT((centro - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 100);
    std::vector<QRect> marcos;
    const auto anotar = [&marcos](const Usuario& u) { marcos.insert(marcos.end(), u.Marcos().begin(), u.Marcos().end()); };
    {
        Usuario u;
        u.Archivo(vacío).Caja(QStringLiteral("Error leyendo archivo"), QStringLiteral("Aceptar"));
        ventana.MenúArchivoAbrir->trigger();
        anotar(u);
    }
    AbrirCírculoDeBishop(ventana);
    {
        Usuario u;
        u.Archivo(carpeta.filePath(QStringLiteral("copia.cod")));
        ventana.MenúArchivoGuardarComo->trigger();
        anotar(u);
    }
    ASSERT_EQ(marcos.size(), 3u);
    for (const QRect& marco : marcos)
        EXPECT_LE((marco.center() - centro).manhattanLength(), 2)
            << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
}

TEST(Form1Archivo, LosDiálogosDeQtHablanEspañol) {
    ASSERT_TRUE(CargarTraduccionesQt(*QCoreApplication::instance()));
    QFileDialog diálogo(nullptr, QStringLiteral("Abrir"), QDir::homePath());
    diálogo.setOption(QFileDialog::DontUseNativeDialog);
    diálogo.setAcceptMode(QFileDialog::AcceptOpen);
    auto* botones = diálogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(botones, nullptr);
    QStringList textos;
    for (QAbstractButton* b : botones->buttons()) textos << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(textos.contains(QStringLiteral("Abrir"))) << textos.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar"))) << textos.join(QLatin1Char(',')).toStdString();

    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Pendix"), QStringLiteral("texto"),
                     QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(caja.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
}

// Every text Qt's own dialogs ask to translate reads in Spanish: the print dialog (its page
// ranges and two-sided printing included) and its properties, the file dialog and the standard
// buttons of a message box.
TEST(Form1Archivo, CadaTextoDeLosDiálogosDeQtEstáEnEspañol) {
    // The program's translations go in first, whether an earlier test loaded them or not, so
    // that the recorder, installed after them, is asked before them and sees every text.
    ASSERT_TRUE(CargarTraduccionesQt(*QCoreApplication::instance()));
    struct Registro : QTranslator {
        mutable std::set<std::tuple<QByteArray, QByteArray, QByteArray>> vistos;
        QString translate(const char* contexto, const char* texto, const char* desambiguación, int) const override {
            if (texto != nullptr && *texto != '\0') vistos.insert({contexto, texto, desambiguación});
            return {};
        }
        bool isEmpty() const override { return false; }
    } registro;
    QCoreApplication::installTranslator(&registro);
    {
        QTemporaryDir carpeta;
        QPrinter impresora;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(carpeta.filePath(QStringLiteral("prueba.pdf")));
        QPrintDialog diálogo(&impresora);
        diálogo.show();
        QApplication::processEvents();
        auto* propiedades = diálogo.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(propiedades, nullptr);
        // Bound to the print dialog: were the properties not to open, the shot dies with this
        // test instead of closing a window of the next one.
        QTimer::singleShot(100, &diálogo, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        propiedades->click();
        QFileDialog archivos(nullptr, QStringLiteral("Abrir"), QDir::homePath());
        archivos.setOption(QFileDialog::DontUseNativeDialog);
        archivos.show();
        QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Pendix"), QStringLiteral("texto"),
                         QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        caja.show();
        QApplication::processEvents();
    }
    QCoreApplication::removeTranslator(&registro);
    ASSERT_FALSE(registro.vistos.empty());
    // Qt's Spanish catalogue read apart: a text it gives as itself ("A0", "mm", "Color") is
    // Spanish already.
    QTranslator catálogo;
    ASSERT_TRUE(catálogo.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    for (const auto& [contexto, texto, desambiguación] : registro.vistos) {
        if (texto == "QT_LAYOUT_DIRECTION") continue;  // not a text: the direction of writing
        const char* d = desambiguación.isNull() ? nullptr : desambiguación.constData();
        // What Qt's windows get: the catalogue's text, or another than the English one where the
        // catalogue has none.
        const QString obtenido = QCoreApplication::translate(contexto.constData(), texto.constData(), d);
        const QString delCatálogo = catálogo.translate(contexto.constData(), texto.constData(), d);
        if (!delCatálogo.isNull())
            EXPECT_EQ(obtenido, delCatálogo) << contexto.toStdString() << ": " << texto.toStdString();
        else
            EXPECT_NE(obtenido, QString::fromUtf8(texto)) << contexto.toStdString() << ": " << texto.toStdString();
    }
}

namespace {

// The texts of the calculation-parameters dialog for the project open in the window.
std::vector<std::pair<const char*, QString>> TextosParámetros(Module1& m) {
    prueba::InteracciónGuionada ui;
    Form2 d(m, ui);
    d.Form_Activate();
    const std::pair<const char*, QLineEdit* Form2::*> campos[] = {
        {"SueloRoca", &Form2::TextoSueloRoca},
        {"MétodoDeCálculo", &Form2::TextoMétodoDeCálculo},
        {"DefiniciónDeParámetrosInstantáneos", &Form2::TextoDefiniciónDeParámetrosInstantáneos},
        {"MultiplicadorLagrange1", &Form2::TextoMultiplicadorLagrange1},
        {"MultiplicadorLagrange2", &Form2::TextoMultiplicadorLagrange2},
        {"FSInicial", &Form2::TextoFSInicial},
        {"EsfuerzoInicialCresta", &Form2::TextoEsfuerzoInicialCresta},
        {"RadioCírculoFalla", &Form2::TextoRadioCírculoFalla},
        {"VaríaElRadio", &Form2::TextoVaríaElRadio},
        {"CoeficienteSísmicoHorizontal", &Form2::TextoCoeficienteSísmicoHorizontal},
        {"CoeficienteSísmicoVertical", &Form2::TextoCoeficienteSísmicoVertical},
        {"NúmeroDovelas", &Form2::TextoNúmeroDovelas},
        {"AbscisaPrimerPuntoGrieta", &Form2::TextoAbscisaPrimerPuntoGrieta},
        {"OrdenadaPrimerPuntoGrieta", &Form2::TextoOrdenadaPrimerPuntoGrieta},
        {"AbscisaSegundoPuntoGrieta", &Form2::TextoAbscisaSegundoPuntoGrieta},
        {"OrdenadaSegundoPuntoGrieta", &Form2::TextoOrdenadaSegundoPuntoGrieta},
        {"AbscisaNivelFreáticoGrieta", &Form2::TextoAbscisaNivelFreáticoGrieta},
        {"OrdenadaNivelFreáticoGrieta", &Form2::TextoOrdenadaNivelFreáticoGrieta},
    };
    std::vector<std::pair<const char*, QString>> textos;
    for (const auto& [nombre, caja] : campos) textos.emplace_back(nombre, (d.*caja)->text());
    return textos;
}

void Abrir(Form1& ventana, const QString& archivo, bool preguntaGuardar) {
    Usuario u;
    if (preguntaGuardar)
        u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea continuar y abrir otro archivo?"),
               QStringLiteral("Sí"));
    u.Archivo(archivo);
    ventana.MenúArchivoAbrir->trigger();
}

}  // namespace

// A project opened after another shows in the parameters dialog what it shows when opened
// first: nothing of the rock project calculated with instantaneous option 1, its method or
// its other settings, stays for the soil project saved without instantaneous parameters.
TEST(Form1Archivo, AbrirUnProyectoTrasOtroNoDejaNadaDelPrimero) {
    QTemporaryDir carpeta;
    const QString roca = carpeta.filePath(QStringLiteral("roca_instantaneos.cod"));
    {
        Module1 m;
        EstadoForm1 f;
        prueba::InteracciónGuionada ui;
        ASSERT_TRUE(LeerArchivoProyecto(m, f, PENDIX_EXAMPLES "/talud_roca.cod", ui));
        m.ParámetrosInstantáneos = Verdadero;
        m.ParámetrosInstantáneosSN = "S";
        m.DefiniciónDeParámetrosInstantáneos = 1;
        m.MétodoDeCálculo = 4;
        m.MultiplicadorLagrange1 = 7;
        m.MultiplicadorLagrange2 = 9;
        m.FSInicial = 2.5;
        m.EsfuerzoInicialCresta = -0.5;
        m.CoeficienteSísmicoHorizontal = 0.15;
        m.CoeficienteSísmicoVertical = 0.05;
        m.NúmeroDovelas = 33;
        ASSERT_TRUE(GuardarArchivoProyecto(m, f, QFile::encodeName(roca).toStdString()).correcto);
    }
    const QString suelo = QStringLiteral(PENDIX_EXAMPLES "/talud_homogeneo_circulo.cod");

    Module1 m1;
    EstadoForm1 f1;
    Form1 primero(m1, f1);
    primero.show();
    Abrir(primero, suelo, false);
    const auto esperados = TextosParámetros(m1);

    Module1 m2;
    EstadoForm1 f2;
    Form1 segundo(m2, f2);
    segundo.show();
    Abrir(segundo, roca, false);
    ASSERT_EQ(TextosParámetros(m2)[2].second, QStringLiteral(" 1"));
    Abrir(segundo, suelo, true);
    const auto obtenidos = TextosParámetros(m2);
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(obtenidos[i].second.toStdString(), esperados[i].second.toStdString()) << esperados[i].first;
    m1.DatosGuardados = m2.DatosGuardados = Verdadero;  // the windows close without a question
}

// A graph or the geometry plot never shows a project that is no longer open: Abrir and Nuevo
// close both windows and clear their drawings, so that the graph asked for again on a project
// not calculated shows its message over an empty window, not the curve of the one before.
TEST(Form1Archivo, AbrirYNuevoVacíanLosGráficosDelProyectoAnterior) {
    const QString pregunta = QString::fromUtf8(mensajes::resultados::PreguntaSuperficieModificada);
    for (const bool nuevo : {false, true}) {
        SCOPED_TRACE(nuevo ? "Nuevo" : "Abrir");
        Module1 m;
        EstadoForm1 f;
        Form1 ventana(m, f);
        ventana.show();
        Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"), false);
        ASSERT_EQ(m.CálculoRealizado, Verdadero);
        ventana.GráficoEsfuerzoNormalesTotales->trigger();
        {
            Usuario u;
            u.Caja(pregunta, QStringLiteral("No"));
            ventana.GráficoGeometría->trigger();
        }
        Form11* gráfico = prueba::Hallar<Form11>(ventana);
        VentanaDibujo* dibujos[] = {gráfico, prueba::Hallar<Form3>(ventana)};
        for (VentanaDibujo* d : dibujos) {
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->isVisible());
            ASSERT_TRUE(prueba::MuestraUnDibujo(*d));
        }

        if (nuevo) {
            Usuario u;
            u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), QStringLiteral("No"));
            ventana.ArchivoNuevo->trigger();
        } else {
            Abrir(ventana, QStringLiteral(PENDIX_EXAMPLES "/talud_roca.cod"), true);
        }
        for (VentanaDibujo* d : dibujos) {
            EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
            EXPECT_FALSE(prueba::MuestraUnDibujo(*d)) << d->windowTitle().toStdString();
        }
        EXPECT_EQ(gráfico->EsfuerzosNormalesTotales->text(), QString());

        ASSERT_EQ(m.CálculoRealizado, Falso);
        {
            Usuario u;
            u.Caja(QString::fromUtf8(mensajes::resultados::OrdeneElCálculo), QStringLiteral("Aceptar"));
            ventana.GráficoEsfuerzoNormalesTotales->trigger();
        }
        EXPECT_FALSE(prueba::MuestraUnDibujo(*gráfico));
        m.DatosGuardados = Verdadero;  // the window closes without a question
    }
}

namespace {

// The texts a result window shows: its caption, its rows and every box.
struct VistaResultados {
    QString título;
    int filas = 0;
    QStringList cajas;  // in the order the window holds them, empty ones included
};

VistaResultados Vista(const VentanaResultados& v) {
    VistaResultados r{v.windowTitle(), v.ResultadosDelCálculo->model()->rowCount(), {}};
    for (const QLineEdit* caja : v.findChildren<QLineEdit*>()) r.cajas << caja->text();
    return r;
}

bool TodasVacías(const QStringList& cajas) {
    return std::all_of(cajas.begin(), cajas.end(), [](const QString& c) { return c.isEmpty(); });
}

}  // namespace

// A result table never shows a project that is no longer open: Abrir and Nuevo hide both and
// empty them, caption, rows, final values, sums and anchor boxes, so that the table asked for
// again on a project not calculated shows its message and nothing of the one before.
TEST(Form1Archivo, AbrirYNuevoVacíanLasTablasDeResultadosDelProyectoAnterior) {
    const QString sinCálculo = QString::fromUtf8(mensajes::resultados::RealiceElCálculo);
    for (const bool nuevo : {false, true}) {
        SCOPED_TRACE(nuevo ? "Nuevo" : "Abrir");
        Module1 m;
        EstadoForm1 f;
        Form1 ventana(m, f);
        ventana.show();

        // Rock, calculated with instantaneous parameters between points: the caption says so.
        Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/roca_instantaneos.cod"), false);
        ventana.ResultadosCálculoRocas->trigger();
        Form12* roca = prueba::Hallar<Form12>(ventana);
        ASSERT_NE(roca, nullptr);
        ASSERT_TRUE(roca->isVisible());
        ASSERT_EQ(Vista(*roca).título.toStdString(), "Cálculo con parámetros instantáneos");
        ASSERT_EQ(Vista(*roca).filas, 2);
        roca->TextoDiámetroAnclajes->setText(QStringLiteral("3"));  // typed, not accepted

        Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"), true);
        EXPECT_FALSE(roca->isVisible());
        VistaResultados vista = Vista(*roca);
        EXPECT_EQ(vista.título.toStdString(), "Resultados obtenidos del cálculo para rocas");
        EXPECT_EQ(vista.filas, 0);
        EXPECT_TRUE(TodasVacías(vista.cajas)) << vista.cajas.join(QLatin1Char('|')).toStdString();

        ventana.ResultadosCálculoSuelos->trigger();
        Form14* suelo = prueba::Hallar<Form14>(ventana);
        ASSERT_NE(suelo, nullptr);
        ASSERT_TRUE(suelo->isVisible());
        ASSERT_EQ(Vista(*suelo).filas, 3);
        ASSERT_EQ(suelo->TextoFactorDeSeguridad->text().toStdString(), "1.487");

        if (nuevo) {
            Usuario u;
            u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), QStringLiteral("No"));
            ventana.ArchivoNuevo->trigger();
        } else {
            Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/suelo_sin_calcular.cod"), true);
        }
        EXPECT_FALSE(suelo->isVisible());
        vista = Vista(*suelo);
        EXPECT_EQ(vista.título.toStdString(), "Resultados del suelo");
        EXPECT_EQ(vista.filas, 0);
        EXPECT_TRUE(TodasVacías(vista.cajas)) << vista.cajas.join(QLatin1Char('|')).toStdString();

        ASSERT_EQ(m.CálculoRealizado, Falso);
        {
            Usuario u;
            u.Caja(sinCálculo, QStringLiteral("Aceptar"));
            ventana.ResultadosCálculoSuelos->trigger();
        }
        EXPECT_FALSE(suelo->isVisible());
        EXPECT_EQ(Vista(*suelo).filas, 0);
        m.DatosGuardados = Verdadero;  // the window closes without a question
    }
}

// Abrir or Nuevo that does not happen (the file dialog cancelled, a file that cannot be read,
// the question whether to save closed) leaves the windows of the project still open as they
// were: its result table and its graph stay on screen, filled.
TEST(Form1Archivo, UnAbrirONuevoQueNoSeHaceDejaLasVentanasComoEstaban) {
    QTemporaryDir carpeta;
    const QString dañado = carpeta.filePath(QStringLiteral("dañado.cod"));
    {
        QFile archivo(dañado);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write("\"Proyecto a medias\"\r\n\"0 + 000.000\"\r\n");
    }
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"), false);
    ventana.ResultadosCálculoSuelos->trigger();
    ventana.GráficoEsfuerzoNormalesTotales->trigger();
    Form14* suelo = prueba::Hallar<Form14>(ventana);
    Form11* gráfico = prueba::Hallar<Form11>(ventana);
    ASSERT_NE(suelo, nullptr);
    ASSERT_NE(gráfico, nullptr);
    const VistaResultados antes = Vista(*suelo);
    ASSERT_EQ(antes.filas, 3);

    const QString preguntaAbrir = QStringLiteral("No ha guardado los datos actuales, ¿desea continuar y abrir otro archivo?");
    const std::function<void()> intentos[] = {
        [&] {
            Usuario u;
            u.Caja(preguntaAbrir, QStringLiteral("Sí")).Archivo(Usuario::Cancelado);
            ventana.MenúArchivoAbrir->trigger();
        },
        [&] {
            Usuario u;
            u.Caja(preguntaAbrir, QStringLiteral("Sí")).Archivo(dañado);
            u.Caja(QStringLiteral("Error leyendo archivo"), QStringLiteral("Aceptar"));
            ventana.MenúArchivoAbrir->trigger();
        },
        [&] {
            Usuario u;
            u.Caja(QStringLiteral("No ha guardado los datos actuales, ¿desea guardarlos?"), Usuario::Cierre);
            ventana.ArchivoNuevo->trigger();
        },
    };
    for (const auto& intento : intentos) {
        intento();
        EXPECT_EQ(ventana.windowTitle().toStdString(), "bishop_circulo.cod - Pendix");
        EXPECT_TRUE(suelo->isVisible());
        const VistaResultados después = Vista(*suelo);
        EXPECT_EQ(después.título.toStdString(), antes.título.toStdString());
        EXPECT_EQ(después.filas, antes.filas);
        EXPECT_EQ(suelo->TextoFactorDeSeguridad->text().toStdString(), "1.487");
        EXPECT_TRUE(gráfico->isVisible());
        EXPECT_TRUE(prueba::MuestraUnDibujo(*gráfico));
    }
    m.DatosGuardados = Verdadero;  // the window closes without a question
}

// The label beside the circle's chord comes from the project open at each opening of the
// parameters dialog: the chord of bishop_circulo.cod, which a too short radius shows there, is
// not left for the project opened next, nor for the same project opened again.
TEST(Form1Archivo, LaCuerdaDeOtroProyectoNoQuedaEnLosParámetros) {
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    ventana.show();
    Abrir(ventana, QStringLiteral(PENDIX_TEST_DATA "/bishop_circulo.cod"), false);

    // The user's part, each message box answered by its first button: either a radius of 10,
    // refused since half the chord is 12.08, and then Salir; or only a look at the label.
    enum class Paso { TeclearRadio, EsperarMensaje, Mirar, Hecho };
    Paso paso = Paso::TeclearRadio;
    QStringList mensajes;
    QString cuerda;
    QTimer usuario;
    usuario.setInterval(5);
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            mensajes << caja->text();
            caja->buttons().constFirst()->click();
            return;
        }
        auto* d = qobject_cast<Form2*>(w);
        if (d == nullptr) return;
        if (paso == Paso::TeclearRadio) {
            paso = Paso::EsperarMensaje;
            d->TextoRadioCírculoFalla->setText(QStringLiteral("10"));
            // Clicked from the event loop, so that this timer answers the message it brings.
            QTimer::singleShot(0, d->Aceptar, &QPushButton::click);
        } else if ((paso == Paso::EsperarMensaje && !mensajes.isEmpty()) || paso == Paso::Mirar) {
            paso = Paso::Hecho;
            cuerda = d->TextoDeLaCuerda->text();
            d->Cancelar->click();
        }
    });
    usuario.start();
    ventana.MenúArchivoConstantes->trigger();
    ASSERT_EQ(paso, Paso::Hecho);
    ASSERT_EQ(mensajes.join(QLatin1Char('|')).toStdString(),
              "Debe cumplirse que el radio sea mayor que la Mitad de la cuerda del arco de círculo");
    ASSERT_EQ(cuerda.toStdString(), "24.17");

    for (const char* archivo : {PENDIX_TEST_DATA "/bishop_circulo.cod", PENDIX_TEST_DATA "/terraplen_arcillas.cod"}) {
        SCOPED_TRACE(archivo);
        usuario.stop();
        Abrir(ventana, QString::fromUtf8(archivo), true);
        paso = Paso::Mirar;
        mensajes.clear();
        usuario.start();
        ventana.MenúArchivoConstantes->trigger();
        EXPECT_EQ(paso, Paso::Hecho);
        EXPECT_EQ(cuerda.toStdString(), "");
        EXPECT_EQ(mensajes.join(QLatin1Char('|')).toStdString(), "");  // nor any warning about the radius
    }
    usuario.stop();
    m.DatosGuardados = Verdadero;  // the window closes without a question
}
