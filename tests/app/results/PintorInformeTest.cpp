// The report on paper and in PDF: painted through QPdfWriter and QPrinter, read back with
// poppler's pdfinfo and pdftotext.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "commands/AbrirGuardar.h"
#include "commands/ComandosVentana.h"
#include "project/Form1.h"
#include "commands/NuevoProyecto.h"
#include "results/Informe.h"
#include "results/PintorInforme.h"
#include "results/Mensajes.h"

using namespace pendix;

namespace {

QString Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(30000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

int Páginas(const QString& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Ejecutar("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct Palabra {
    int página;
    double x0, y0, x1, y1;
    QString texto;
};

std::vector<Palabra> Palabras(const QString& pdf) {
    const QString html = Ejecutar("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Palabra> palabras;
    int página = 0;
    const QRegularExpression elemento(QStringLiteral(
        R"re(<page [^>]*>|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = elemento.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++página;
            continue;
        }
        palabras.push_back({página, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                            m.captured(4).toDouble(), m.captured(5)});
    }
    return palabras;
}

// Every word inside the page, and every text clear of the next one on its line: a gap between
// two words narrower than the narrowest blank the report prints (2.2 points, at 8 points) means
// that two columns ran into each other, or that one was squeezed to end just before the next.
void ComprobarColumnasSeparadas(const std::vector<Palabra>& palabras) {
    ASSERT_FALSE(palabras.empty());
    std::map<std::pair<int, int>, std::vector<Palabra>> líneas;
    for (const Palabra& p : palabras) {
        EXPECT_GE(p.x0, 0);
        EXPECT_LE(p.x1, 612) << p.texto.toStdString();
        EXPECT_GE(p.y0, 0);
        EXPECT_LE(p.y1, 792) << p.texto.toStdString();
        líneas[{p.página, static_cast<int>(std::lround((p.y0 - 18) / 12))}].push_back(p);
    }
    for (auto& [lugar, enLínea] : líneas) {
        std::sort(enLínea.begin(), enLínea.end(), [](const Palabra& a, const Palabra& b) { return a.x0 < b.x0; });
        for (std::size_t i = 0; i + 1 < enLínea.size(); ++i)
            EXPECT_GE(enLínea[i + 1].x0 - enLínea[i].x1, 2.0)
                << "página " << lugar.first << " línea " << lugar.second << ": " << enLínea[i].texto.toStdString()
                << " / " << enLínea[i + 1].texto.toStdString();
    }
}

QString PdfDeEjemplo(const QTemporaryDir& carpeta, const char* archivo, const Informe& informe, int ppp = 0) {
    const QString pdf = carpeta.filePath(QString::fromUtf8(archivo) + QStringLiteral(".pdf"));
    QPdfWriter escritor(pdf);
    if (ppp > 0) escritor.setResolution(ppp);
    escritor.setPageSize(QPageSize(QPageSize::Letter));
    escritor.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    EXPECT_EQ(PintarInforme(informe, escritor), ResultadoImpresión::Impreso);
    return pdf;
}

Informe InformeDeEjemplo(const char* archivo) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    prueba::InteracciónGuionada ui;
    EXPECT_TRUE(LeerArchivoProyecto(m, f, std::string(PENDIX_EXAMPLES) + "/" + archivo, ui));
    return PrepararInforme(m, f);
}

TEST(PintorInforme, PdfCartaConMárgenesDeUnCuartoDePulgada) {
    const Informe informe = InformeDeEjemplo("talud_homogeneo_circulo.cod");
    QTemporaryDir carpeta;
    const QString pdf = PdfDeEjemplo(carpeta, "talud_homogeneo_circulo", informe);
    EXPECT_EQ(Páginas(pdf), static_cast<int>(informe.páginas.size()));
    EXPECT_TRUE(Ejecutar("pdfinfo", {pdf}).contains(QStringLiteral("612 x 792 pts")));

    const auto palabras = Palabras(pdf);
    ASSERT_FALSE(palabras.empty());
    // Column 15, line 4: 18 + 6·15 points from the left, 18 + 12·4 from the top.
    const auto descripción = std::find_if(palabras.begin(), palabras.end(),
                                          [](const Palabra& p) { return p.texto == QStringLiteral("Descripción"); });
    ASSERT_NE(descripción, palabras.end());
    EXPECT_EQ(descripción->página, 1);
    EXPECT_NEAR(descripción->x0, 18 + 6 * 15, 0.5);
    EXPECT_NEAR(descripción->y0, 18 + 12 * 4, 1.5);

    ComprobarColumnasSeparadas(palabras);

    const QString texto = Ejecutar("pdftotext", {pdf, "-"});
    for (const char* símbolo : {"Ø", "γh", "σ", "µ", "º", "°"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(símbolo))) << símbolo;
}

// A rock project has the widest headings (the strata table's unit weights and strength) and
// the principal stresses: γ and σ print as themselves, never as the Latin-1 letters that once
// stood for them.
TEST(PintorInforme, PdfDeRocaConSímbolosGriegosYColumnasSeparadas) {
    const Informe informe = InformeDeEjemplo("talud_roca.cod");
    QTemporaryDir carpeta;
    const QString pdf = PdfDeEjemplo(carpeta, "talud_roca", informe);
    ComprobarColumnasSeparadas(Palabras(pdf));
    const QString texto = Ejecutar("pdftotext", {pdf, "-"});
    for (const char* símbolo : {"γh", "γs", "σ3", "σ1", "σo"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(símbolo))) << símbolo;
    for (const char* extraño : {"Þ", "£", "þ"}) EXPECT_FALSE(texto.contains(QString::fromUtf8(extraño))) << extraño;
}

// A rock slice table as Janbu for rock leaves it, m and s at their masks beside the unit weight
// ("1.6770", "0.00387", "2.50"), printed at 200 dpi: each column stands clear of the next.
TEST(PintorInforme, TablaDeDovelasDeRocaConColumnasSeparadas) {
    Module1 m = prueba::TaludPlanoRoca();
    prueba::Llenar(m.Parámetro_mDovela, {1.677, 1.677, 1.677, 1.677});
    prueba::Llenar(m.Parámetro_sDovela, {0.00387, 0.00387, 0.00387, 0.00387});
    prueba::Llenar(m.PesoUnitarioDovela, {2.5, 2.5, 2.5, 2.5});
    QTemporaryDir carpeta;
    const QString pdf = PdfDeEjemplo(carpeta, "roca_janbu", ConstruirInforme(m, ""), 200);
    const auto palabras = Palabras(pdf);
    for (const char* valor : {"1.6770", "0.00387", "2.50"})
        EXPECT_TRUE(std::any_of(palabras.begin(), palabras.end(),
                                [valor](const Palabra& p) { return p.texto == QString::fromUtf8(valor); }))
            << valor;
    ComprobarColumnasSeparadas(palabras);
}

// A smaller paint area scales the whole grid down by one factor: A5 is 5.83 in wide, so the
// grid of 8 in shrinks to (5.83 - 0.5) / 8 of its size.
TEST(PintorInforme, PáginaPequeñaSeEscala) {
    const Informe informe = InformeDeEjemplo("talud_roca.cod");
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("a5.pdf"));
    {
        QPdfWriter escritor(pdf);
        escritor.setPageSize(QPageSize(QPageSize::A5));
        escritor.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        ASSERT_EQ(PintarInforme(informe, escritor), ResultadoImpresión::Impreso);
    }
    const double ancho = QPageSize(QPageSize::A5).size(QPageSize::Inch).width();
    const double escala = (ancho - 0.5) / 8.0;
    const auto palabras = Palabras(pdf);
    const auto descripción = std::find_if(palabras.begin(), palabras.end(),
                                          [](const Palabra& p) { return p.texto == QStringLiteral("Descripción"); });
    ASSERT_NE(descripción, palabras.end());
    EXPECT_NEAR(descripción->x0, 18 + 6 * 15 * escala, 0.5);
    EXPECT_NEAR(descripción->y0, 18 + 12 * 4 * escala, 1.5);
    for (const Palabra& p : palabras) EXPECT_LE(p.x1, ancho * 72) << p.texto.toStdString();
}

// Copies into one PDF: one after the other, each numbered from its own page 1.
TEST(PintorInforme, CopiasEnUnPdf) {
    const Informe informe = InformeDeEjemplo("talud_estratificado_freatico.cod");
    QTemporaryDir carpeta;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(carpeta.filePath(QStringLiteral("copias.pdf")));
    impresora.setCopyCount(2);
    prueba::InteracciónGuionada ui;
    ASSERT_TRUE(ImprimirInformeEnImpresora(informe, impresora, ui));
    const int n = static_cast<int>(informe.páginas.size());
    ASSERT_EQ(Páginas(impresora.outputFileName()), 2 * n);
    std::vector<int> conDescripción;
    for (const Palabra& p : Palabras(impresora.outputFileName()))
        if (p.texto == QStringLiteral("Descripción")) conDescripción.push_back(p.página);
    EXPECT_EQ(conDescripción, (std::vector<int>{1, n + 1}));
}

// A folder that cannot be written: the message once, and no file left behind.
TEST(PintorInforme, CarpetaSinPermisoDeEscritura) {
    const Informe informe = InformeDeEjemplo("talud_roca.cod");
    QTemporaryDir carpeta;
    QFile archivo(carpeta.filePath(QStringLiteral("no_es_carpeta")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    for (const QString& destino : {carpeta.filePath(QStringLiteral("no_es_carpeta/informe.pdf")),
                                   carpeta.filePath(QStringLiteral("no/existe/informe.pdf"))}) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(destino);
        impresora.setCopyCount(3);
        prueba::InteracciónGuionada ui;
        ui.EsperarMensaje(mensajes::resultados::informe::ErrorDeImpresión);
        EXPECT_FALSE(ImprimirInformeEnImpresora(informe, impresora, ui));
        EXPECT_FALSE(QFile::exists(destino));
    }
}

// "&Imprimir" on a machine without printers: the dialog offers the PDF named after the
// project, beside it; accepting it writes that file.
TEST(PintorInforme, ImprimirDesdeElMenúEscribeElPdfDelProyecto) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "hay impresoras: no se imprime en papel";
    QTemporaryDir carpeta;
    const QString cod = carpeta.filePath(QStringLiteral("presa sur.cod"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PENDIX_EXAMPLES "/talud_roca.cod"), cod));
    Module1 m;
    EstadoForm1 f;
    Form1 ventana(m, f);
    prueba::InteracciónGuionada ui;
    ASSERT_TRUE(LeerArchivoProyecto(m, f, QFile::encodeName(cod).toStdString(), ui));
    f.NombreArchivo = QFile::encodeName(cod).toStdString();
    ventana.MostrarEstado();

    QString ofrecido;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (auto* diálogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ofrecido = diálogo->printer()->outputFileName();
            diálogo->accept();
        }
    });
    reloj.start();
    ASSERT_TRUE(ventana.MenúArchivoImprimir->isEnabled());
    ventana.MenúArchivoImprimir->trigger();
    reloj.stop();
    const QString pdf = carpeta.filePath(QStringLiteral("presa sur.pdf"));
    EXPECT_EQ(ofrecido, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GE(Páginas(pdf), 1);
}

}  // namespace
