#include "print/Rapportritning.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

TRapport Rapport(const QString& rubrik, const QStringList& rader) {
    TRapport r;
    r.Rapportbuffert.append(TRapportrad{"del1", "del2"});
    for (const QString& rad : rader) r.Rapportbuffert.append(TRapportrad{rad, rubrik});
    r.ForstaRubrik = rubrik;
    r.Cirkelposter.append({rubrik, {20, 30, 50, 0}});
    return r;
}

QString Kor(const QString& program, const QStringList& argument) {
    QProcess p;
    p.start(program, argument);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Bla(QRgb farg) { return qBlue(farg) > 200 && qRed(farg) < 60 && qGreen(farg) < 60; }
bool Mork(QRgb farg) { return qGray(farg) < 100; }

// The bar of 186 % ends at the scale's end, 300 pixels from its start; the
// 100 % mark stands across the band.
TEST(RapportritningTest, StaplarOchStreckDarLayoutenSatteDem) {
    const TRapportlayout l = LayoutaRapport(Rapport("Dag 1", {"!Fett 80.0 g ?186&70@"}), {});
    const double skala = 2;
    const QImage bild = Sidbild(l.Sidor[0], skala);
    EXPECT_EQ(bild.width(), qCeil(Sidbredd * skala));
    const double y = Ovrigmarginal + 71 + 15;
    const auto punkt = [&](double x, double yy) { return bild.pixel(qFloor(x * skala), qFloor(yy * skala)); };
    EXPECT_TRUE(Bla(punkt(Vanstermarginal + 141, y + 8)));
    EXPECT_TRUE(Bla(punkt(Vanstermarginal + 439, y + 8)));
    EXPECT_FALSE(Bla(punkt(Vanstermarginal + 441, y + 8)));
    EXPECT_FALSE(Bla(punkt(Vanstermarginal + 141, y + 2)));
    EXPECT_TRUE(Mork(punkt(Vanstermarginal + 340.7, y + 1)));
    EXPECT_TRUE(Mork(punkt(Vanstermarginal + 340.7, y + 17)));
    EXPECT_FALSE(Mork(punkt(Vanstermarginal + 345, y + 17)));
}

// A PDF keeps the text as text in the embedded fixed-pitch font, each
// section on its own page.
TEST(RapportritningTest, PdfMedTextOchInbaddatTypsnitt) {
    TRapport r = Rapport("Dag 1", {"Energifördelning: Protein  20%", "!Fett 80.0 g ?50&70@"});
    r.Rapportbuffert.append(TRapportrad{"Medelvärde", "Sammanställning"});
    TLayoutval val;
    val.Cirkeldiagram = true;
    val.Rubrik = "Vecka 12";
    QTemporaryDir mapp;
    const QString fil = mapp.filePath("rapport.pdf");
    ASSERT_TRUE(SkrivRapportPdf(LayoutaRapport(r, val), fil));
    // Read back, runs of spaces come out as one.
    const QStringList sidor = Kor("pdftotext", {"-raw", fil, "-"}).split(QChar(12));
    ASSERT_GE(sidor.size(), 2);
    EXPECT_TRUE(sidor[0].contains("Dag 1"));
    EXPECT_TRUE(sidor[0].contains("Vecka 12"));
    EXPECT_TRUE(sidor[0].contains("Energifördelning: Protein 20%"));
    EXPECT_FALSE(sidor[0].contains("del1"));  // row 0 is an empty band
    EXPECT_TRUE(sidor[0].contains("Energifördelning, VERKLIG"));
    EXPECT_TRUE(sidor[0].contains("Prot 20.0 %"));
    EXPECT_TRUE(sidor[0].contains("Fett 80.0 g 50% 70"));
    EXPECT_FALSE(sidor[0].contains("Medelvärde"));
    EXPECT_TRUE(sidor[1].contains("Sammanställning"));
    EXPECT_TRUE(sidor[1].contains("Medelvärde"));
    const QString typsnitt = Kor("pdffonts", {fil});
    EXPECT_TRUE(typsnitt.contains(QRegularExpression("(Courier|LiberationMono) +CID TrueType +Identity-H +yes")))
        << typsnitt.toStdString();
    EXPECT_TRUE(Kor("pdfinfo", {fil}).contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")));
}

// Every slice's mark lies in the pie's box under its title, whichever way
// the slice points (up, down, thin slices side by side); painted alone, as
// the RTF shows a pie, no mark is cut at the picture's edge.
TEST(RapportritningTest, CirkelnsMarkeringarInomRutanUnderTiteln) {
    const QList<QList<double>> fordelningar{
        {50, 25, 25}, {50, 50, 0}, {15, 30, 55}, {20, 33, 45, 2}, {1, 1, 97, 1}, {15, 70, 15}};
    QImage yta(10, 10, QImage::Format_RGB32);
    QPainter malare(&yta);
    for (const QList<double>& f : fordelningar) {
        TCirkeldiagram cirkel{QRectF(52, 300, 293, 171), "Energifördelning, VERKLIG", {}};
        const QStringList namn{"Prot", "Fett", "Kolh", "Alko"};
        double summa = 0;
        for (double v : f) summa += v;
        for (int i = 0; i < f.size(); ++i)
            if (f[i] > 0)
                cirkel.Bitar.append({namn[i], f[i], Energifarg::Protein,
                                     QStringLiteral("%1 %2 %").arg(namn[i]).arg(qRound(100 * f[i] / summa))});
        const TCirkelgeometri g = Cirkelgeometri(cirkel, malare);
        const std::string fall = QString::number(f[0]).toStdString() + "/" + QString::number(f[1]).toStdString();
        EXPECT_TRUE(cirkel.Ruta.contains(g.Titel)) << fall;
        EXPECT_TRUE(cirkel.Ruta.contains(g.Cirkel)) << fall;
        EXPECT_FALSE(g.Cirkel.intersects(g.Titel)) << fall;
        ASSERT_EQ(g.Markeringar.size(), cirkel.Bitar.size()) << fall;
        for (int i = 0; i < g.Markeringar.size(); ++i) {
            const QRectF& ruta = g.Markeringar[i].Ruta;
            EXPECT_TRUE(cirkel.Ruta.contains(ruta)) << fall << " " << i;
            EXPECT_FALSE(ruta.intersects(g.Titel)) << fall << " " << i;
            EXPECT_GT(ruta.width(), 30) << fall;  // measured in the marks' font
            for (int j = 0; j < i; ++j) EXPECT_FALSE(ruta.intersects(g.Markeringar[j].Ruta)) << fall << " " << i;
        }

        // The picture: mark boxes only under the title, nothing at the edges.
        const double skala = 2;
        const QImage bild = QImage::fromData(CirkelPng(cirkel, skala), "PNG");
        ASSERT_FALSE(bild.isNull());
        const int titelslut = qCeil(g.Titel.height() * skala);
        int markering = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                if (p != qRgb(255, 255, 225)) continue;
                ++markering;
                EXPECT_GE(y, titelslut) << fall;
            }
        EXPECT_GT(markering, 0) << fall;
        for (int x = 0; x < bild.width(); ++x) {
            EXPECT_EQ(bild.pixel(x, bild.height() - 1), qRgb(255, 255, 255)) << fall << " x " << x;
            EXPECT_EQ(bild.pixel(x, 0), qRgb(255, 255, 255)) << fall << " x " << x;
        }
    }
}

TEST(RapportritningTest, PdfSomInteKanSkrivasLamnarInget) {
    QTemporaryDir mapp;
    const QString fil = mapp.filePath("saknas/rapport.pdf");
    EXPECT_FALSE(SkrivRapportPdf(LayoutaRapport(Rapport("Dag 1", {"a"}), {}), fil));
    EXPECT_FALSE(QFile::exists(fil));
}

}  // namespace
