#include "matvarda/Rapportkommando.h"

#include "files/Sparadberakning.h"
#include "platform/SkriptadeDialoger.h"
#include "platform/Tabell.h"
#include "platform/Textfil.h"
#include "stod/Arbetsmapp.h"
#include "stod/Fixtur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

using namespace matvarda;
using namespace matvarda::test;

namespace {

QString Pdftext(const QString& fil) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fil, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A text report as grep and an editor read it: UTF-8.
std::optional<QStringList> Utf8rader(const QString& fil) {
    const auto innehall = LasFil(fil);
    if (!innehall) return std::nullopt;
    return DelaRader(QString::fromUtf8(*innehall));
}

// The test working folder with calculations saved in it by the program's
// own save: milk for breakfast on day 1, cheese for lunch on day 2.
class RapportkommandoTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto t = std::make_unique<TTillstand>();
        Lagg(*t, 0, 0, "4001", 200, 200, "glas");
        Lagg(*t, 1, 1, "4002", 30, 10, "skiva");
        t->Behov.Normtext = "Testnorm";
        t->Behov.Dagsbehov[0] = 1000;
        SkriptadeDialoger dialoger;
        ASSERT_TRUE(SkrivBerakning(*t, dialoger, mapp.Fil("vecka.dbok"), "2024-03-18"));
        ASSERT_TRUE(SkrivBerakning(*t, dialoger, mapp.Fil("annan.dbok"), "2024-03-18"));
    }

    static void Lagg(TTillstand& t, int dag, int maltid, const QString& kod, float gram, float portion,
                     const QString& enhet) {
        TMaltidsrad& rad = t.Dagbok.Berakning[dag][maltid][1];
        rad.Kod = kod;
        rad.Gram = gram;
        rad.Portion = portion;
        rad.Enhet = enhet;
    }

    int Kor(const QString& argument, int arbetare = 0, const TRapportskrivare& skriv = SkrivRapportfil) {
        ut.clear();
        fel.clear();
        QTextStream utstrom(&ut);
        QTextStream felstrom(&fel);
        return KorRapport(argument.split(' ', Qt::SkipEmptyParts), mappar, utstrom, felstrom, arbetare, skriv);
    }

    // Six calculations k0 to k5, each with milk in a meal of its own.
    QStringList SexBerakningar() {
        auto t = std::make_unique<TTillstand>();
        t->Behov.Normtext = "Testnorm";
        t->Behov.Dagsbehov[0] = 1000;
        SkriptadeDialoger dialoger;
        QStringList berakningar;
        for (int i = 0; i < 6; ++i) {
            Lagg(*t, i % 7, i % 4, "4001", 100 + 50 * i, 200, "glas");
            const QString fil = mapp.Fil(QStringLiteral("k%1.dbok").arg(i));
            EXPECT_TRUE(SkrivBerakning(*t, dialoger, fil, "2024-03-18"));
            berakningar << fil;
        }
        return berakningar;
    }

    TProvmapp mapp;
    QTemporaryDir hem;
    // Started in the test folder, which has its own food table; the
    // program's working folder is then not touched.
    TRapportmappar mappar{mapp.Sokvag(), hem.filePath("Matvarda"), hem.filePath("leverans")};
    QString ut;
    QString fel;
};

TEST_F(RapportkommandoTest, EnBerakningTillTextfil) {
    const QString vecka = mapp.Fil("vecka.dbok");
    const QString txt = mapp.Fil("vecka.txt");
    ASSERT_EQ(Kor(vecka + " -o " + txt), 0) << fel.toStdString();
    EXPECT_EQ(ut, vecka + " -> " + txt + "\n");
    EXPECT_EQ(fel, "");
    const auto rader = Utf8rader(txt);
    ASSERT_TRUE(rader.has_value());
    EXPECT_EQ(rader->mid(0, 5), QStringList({"Dag 1 Frukost  ",
                                             QString("Livsmedel").leftJustified(50) + " EnergiProtein   FettKolhydrater",
                                             "", QString("Mjölk").leftJustified(50) + "    500    6.8    3.0    0.0",
                                             QString("1.00 glas = 200 gram").leftJustified(50)}));
    // 500 kJ of a quarter of 1000 kJ, past the scale's end, and of the
    // day; the percent and the recommendation under the scale line's columns.
    EXPECT_TRUE(rader->contains(QString("Energi 500 kJ ").leftJustified(70) + QString("-> 200%").leftJustified(19) + "250"));
    EXPECT_TRUE(rader->contains(QString("Energi 500 kJ ").leftJustified(70) + QString("   50%").leftJustified(19) + "1000"));
    EXPECT_TRUE(rader->contains("Testnorm    Frukost  "));
    EXPECT_EQ(rader->count(QString(QChar(12))), 4);  // five sections
    const qsizetype sammanstallning = rader->indexOf("Sammanställning");
    ASSERT_GT(sammanstallning, 0);
    EXPECT_EQ(rader->at(sammanstallning - 1), QString(QChar(12)));
    EXPECT_TRUE(rader->last().startsWith("Energifördelning: Protein "));
    // LF line ends, so that `grep 'llning$'` finds the line.
    EXPECT_TRUE(LasFil(txt)->contains("\nSammanst\xC3\xA4llning\n"));
    EXPECT_FALSE(LasFil(txt)->contains('\r'));
}

// Tables of an older release than the delivered one are used as they are,
// said once on standard error, and every report names the release its values
// come from.
TEST_F(RapportkommandoTest, AldreUtgavaAnvandsSomDenArOchSags) {
    const auto utgava = [](const QString& mapp, const QString& kod, const QString& datum) {
        Tabell fodtab100(mapp, "fodtab100");
        fodtab100.Oppna();
        ASSERT_TRUE(fodtab100.HittaNyckel(kod));
        fodtab100.Redigera();
        fodtab100.SattFalt("Res1", "4001");
        fodtab100.SattFalt("Datum", datum);
        fodtab100.Posta();
    };
    utgava(mapp.Sokvag(), "4001", "2022-05-24");
    QDir().mkpath(mappar.Leveransmapp);
    SkapaLivsmedelstabell(mappar.Leveransmapp, "fodtab100", {{"4001", "Mjölk", "Mejeri", "Mjölk", "glas", 200, "12"}});
    utgava(mappar.Leveransmapp, "4001", "2025-10-29");
    const QByteArray fore = LasFil(mapp.Fil("fodtab100.db")).value();

    const QString txt = mapp.Fil("vecka.txt");
    ASSERT_EQ(Kor(mapp.Fil("vecka.dbok") + " " + mapp.Fil("annan.dbok") + " -o " + mapp.Fil("ut")), 0);
    EXPECT_EQ(fel.count("version 2022-05-24; programmet levererar version 2025-10-29"), 1) << fel.toStdString();
    EXPECT_EQ(LasFil(mapp.Fil("fodtab100.db")), fore);
    ASSERT_EQ(Kor(mapp.Fil("vecka.dbok") + " -o " + txt), 0);
    const auto rader = Utf8rader(txt);
    ASSERT_TRUE(rader.has_value());
    EXPECT_EQ(rader->value(1), "Näringsvärden: Livsmedelsverkets livsmedelsdatabas version 2022-05-24");
    EXPECT_TRUE(Pdftext(mapp.Fil("ut/vecka.pdf")).contains("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"));
}

// A calculation that cannot be read is named; the others are still written.
TEST_F(RapportkommandoTest, FleraTillMappMedEnSomSaknas) {
    const QString utmapp = mapp.Fil("rapporter");
    const QString saknas = mapp.Fil("saknas.dbok");
    EXPECT_EQ(Kor(mapp.Fil("vecka.dbok") + " " + saknas + " " + mapp.Fil("annan.dbok") + " -o " + utmapp), 1);
    EXPECT_EQ(fel, "Kan ej läsa beräkningen " + saknas + ".\n");
    EXPECT_EQ(ut.count(" -> "), 2);
    const QString pdf = utmapp + "/vecka.pdf";
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_TRUE(QFile::exists(utmapp + "/annan.pdf"));
    const QString text = Pdftext(pdf);
    EXPECT_TRUE(text.contains("Dag 1 Frukost"));
    EXPECT_TRUE(text.contains("Mjölk"));
    EXPECT_TRUE(text.contains("Energifördelning, VERKLIG"));

    ASSERT_EQ(Kor("--utan-cirklar --rubrik Vecka " + mapp.Fil("vecka.dbok") + " -o " + pdf), 0);
    const QString utan = Pdftext(pdf);
    EXPECT_FALSE(utan.contains("Energifördelning, VERKLIG"));
    EXPECT_TRUE(utan.contains("Vecka"));
}

TEST_F(RapportkommandoTest, ValenGerRapportensOmfattning) {
    const QString txt = mapp.Fil("lunch.txt");
    ASSERT_EQ(Kor("--omfattning maltid --dag 2 --maltid lunch --detalj 1 --utan-staplar " + mapp.Fil("vecka.dbok") +
                  " -o " + txt),
              0);
    const auto rader = Utf8rader(txt);
    ASSERT_TRUE(rader.has_value());
    EXPECT_EQ(rader->first(), "Dag 2 Lunch    ");
    EXPECT_EQ(rader->at(1), "Livsmedel                                          Antal  Sort     Gram");
    EXPECT_EQ(rader->at(3), QString("Ost").leftJustified(50) + " 3.00  skiva        30");
    EXPECT_FALSE(rader->contains(QString(QChar(12))));
    EXPECT_FALSE(rader->contains(QString(
        "                                50%           100%          150%       %av rek.     Rek.")));
}

TEST_F(RapportkommandoTest, FelIArgumentOchArbetsmappGerStatus2) {
    EXPECT_EQ(Kor("--dag 9 v.dbok -o ut.pdf"), 2);
    EXPECT_EQ(fel, "Ogiltigt värde för --dag: 9\nSe matvarda rapport --help.\n");
    EXPECT_EQ(Kor(mapp.Fil("vecka.dbok") + " -o " + mapp.Fil("vecka.doc")), 2);
    EXPECT_EQ(fel, "Okänd filtyp för " + mapp.Fil("vecka.doc") + ": ange .pdf, .rtf, .xlsx, .html eller .txt.\n");
    EXPECT_FALSE(QFile::exists(mapp.Fil("vecka.doc")));
    EXPECT_EQ(Kor("--help"), 0);
    EXPECT_TRUE(ut.startsWith("Användning: matvarda rapport"));

    ASSERT_TRUE(QFile::remove(mapp.Fil("nvnamn.txt")));
    EXPECT_EQ(Kor(mapp.Fil("vecka.dbok") + " -o " + mapp.Fil("vecka.pdf")), 2);
    EXPECT_TRUE(fel.contains("nvnamn.txt")) << fel.toStdString();
    EXPECT_FALSE(QFile::exists(mapp.Fil("vecka.pdf")));
}

// Started in a folder without a food table, the report reads the program's
// working folder, filled from the delivered files as at the program's start;
// one that cannot be made ends the command.
TEST_F(RapportkommandoTest, UtanEgenTabellAnvandsArbetsmappen) {
    QTemporaryDir start;
    const TProvmapp leverans;
    const QString vecka = mapp.Fil("vecka.dbok");
    const QString txt = start.filePath("vecka.txt");
    mappar = {start.path(), hem.filePath("Matvarda"), leverans.Sokvag()};
    ASSERT_EQ(Kor(vecka + " -o " + txt), 0) << fel.toStdString();
    EXPECT_TRUE(QFile::exists(hem.filePath("Matvarda/fodtab100.db")));
    EXPECT_TRUE(QFile::exists(hem.filePath("Matvarda/nvnamn.txt")));
    const auto rader = Utf8rader(txt);
    ASSERT_TRUE(rader.has_value());
    EXPECT_TRUE(rader->contains(QString("Mjölk").leftJustified(50) + "    500    6.8    3.0    0.0"));
    EXPECT_FALSE(QFile::exists(start.filePath("fodtab100.db")));

    ASSERT_TRUE(SkrivFil(hem.filePath("fil"), "x"));
    mappar.Arbetsmapp = hem.filePath("fil/Matvarda");
    EXPECT_EQ(Kor(vecka + " -o " + txt), 2);
    EXPECT_EQ(fel, "Kan ej skapa arbetsmappen " + QDir::toNativeSeparators(mappar.Arbetsmapp) + ".\n");
}

}  // namespace

// Each type by its extension, and by --typ into a folder.
TEST_F(RapportkommandoTest, VarjeFiltypSkrivs) {
    const QList<std::pair<QString, QByteArray>> typer{
        {"pdf", "%PDF"}, {"rtf", "{\\rtf1"}, {"xlsx", "PK"}, {"html", "<!DOCTYPE html>"}, {"txt", "Dag 1"}};
    for (const auto& [andelse, borjan] : typer) {
        const QString fil = mapp.Fil("vecka." + andelse);
        ASSERT_EQ(Kor("--rubrik Vecka " + mapp.Fil("vecka.dbok") + " -o " + fil), 0) << fel.toStdString();
        const auto innehall = LasFil(fil);
        ASSERT_TRUE(innehall.has_value()) << andelse.toStdString();
        EXPECT_TRUE(innehall->startsWith(borjan)) << andelse.toStdString();
        EXPECT_FALSE(QDir(mapp.Sokvag()).entryList({"vecka." + andelse + ".*"}, QDir::Files | QDir::Hidden).size())
            << "en tillfällig fil blev kvar";
    }
    ASSERT_EQ(Kor("--typ xlsx " + mapp.Fil("vecka.dbok") + " " + mapp.Fil("annan.dbok") + " -o " + mapp.Fil("ut")), 0);
    EXPECT_TRUE(QFile::exists(mapp.Fil("ut/vecka.xlsx")));
    EXPECT_TRUE(QFile::exists(mapp.Fil("ut/annan.xlsx")));
}

// The PDF as written, its creation time left out.
QByteArray UtanSkapelsetid(QByteArray pdf) {
    const qsizetype borjan = pdf.indexOf("/CreationDate (");
    if (borjan < 0) return pdf;
    return pdf.remove(borjan, pdf.indexOf(')', borjan) + 1 - borjan);
}

// Six calculations on five workers give the files one worker writes, and
// the lines and messages in the order of the calculations, also for one that
// cannot be read among them.
TEST_F(RapportkommandoTest, FleraArbetareSkriverSammaFilerIOrdning) {
    QStringList berakningar = SexBerakningar();
    berakningar.insert(3, mapp.Fil("saknas.dbok"));
    for (const QString typ : {"pdf", "txt"}) {
        const QString argument = "--typ " + typ + " " + berakningar.join(' ') + " -o ";
        ASSERT_EQ(Kor(argument + mapp.Fil("en"), 1), 1);
        const QString enUt = ut;
        const QString enFel = fel;
        ASSERT_EQ(Kor(argument + mapp.Fil("fem"), 5), 1);
        EXPECT_EQ(fel, "Kan ej läsa beräkningen " + mapp.Fil("saknas.dbok") + ".\n");
        EXPECT_EQ(fel, enFel);
        QString vantat;
        for (const QString& berakning : berakningar)
            if (!berakning.endsWith("saknas.dbok"))
                vantat += berakning + " -> " + mapp.Fil("fem/" + QFileInfo(berakning).completeBaseName() + "." + typ) + "\n";
        EXPECT_EQ(ut, vantat);
        EXPECT_EQ(QString(ut).replace(mapp.Fil("fem/"), mapp.Fil("en/")), enUt);
        for (int i = 0; i < 6; ++i) {
            const QString namn = QStringLiteral("/k%1.").arg(i) + typ;
            const auto en = LasFil(mapp.Fil("en") + namn);
            const auto fem = LasFil(mapp.Fil("fem") + namn);
            ASSERT_TRUE(en && fem) << namn.toStdString();
            EXPECT_EQ(UtanSkapelsetid(*fem), UtanSkapelsetid(*en)) << namn.toStdString();
        }
    }
}

// Whatever a worker's report throws, not only the program's own error, is
// said for that calculation; the others are still written, in order.
TEST_F(RapportkommandoTest, UndantagIEnArbetareGallerBaraDessBerakning) {
    struct TFall {
        QString Berakning;
        std::function<void()> Kasta;
        QString Orsak;
    };
    const QList<TFall> fall{{"k1", [] { throw std::runtime_error("disken svarar inte"); }, "disken svarar inte"},
                            {"k2", [] { throw std::bad_alloc(); }, "minnet räckte inte."},
                            {"k4", [] { throw 7; }, "okänt fel."}};
    const auto skriv = [&fall](Rapportfiltyp typ, const TRapport& rapport, const TLayoutval& val, const QString& fil) {
        for (const TFall& f : fall)
            if (QFileInfo(fil).completeBaseName() == f.Berakning) f.Kasta();
        return SkrivRapportfil(typ, rapport, val, fil);
    };
    const QStringList berakningar = SexBerakningar();
    const QString utmapp = mapp.Fil("ut");
    ASSERT_EQ(Kor("--typ txt " + berakningar.join(' ') + " -o " + utmapp, 3, skriv), 1);
    QString vantatFel;
    for (const TFall& f : fall)
        vantatFel += "Kan ej skapa rapporten för " + mapp.Fil(f.Berakning + ".dbok") + ": " + f.Orsak + "\n";
    EXPECT_EQ(fel, vantatFel);
    QString vantat;
    for (const QString k : {"k0", "k3", "k5"}) vantat += mapp.Fil(k + ".dbok") + " -> " + utmapp + "/" + k + ".txt\n";
    EXPECT_EQ(ut, vantat);
    EXPECT_EQ(QDir(utmapp).entryList(QDir::Files), QStringList({"k0.txt", "k3.txt", "k5.txt"}));
}
