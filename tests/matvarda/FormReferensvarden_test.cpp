// The current reference values on the running program and the delivered
// tables, as a dietitian meets them: with "NNR 2023 Kvinnor 25-50 år", a day
// of 50 g liver pâté in each of three meals (about 4,700 µg retinol) is
// above retinol's upper level in the numbers window, the day's bar chart,
// the PDF report and the advice; a day of fruit is below protein's range
// and below calcium's and iodine's average requirement.

#include "analysis/FormTips.h"
#include "calc/Diagram.h"
#include "calc/FormSalt.h"
#include "calc/Formsiffror.h"
#include "files/Berakningsfil.h"
#include "matvarda/Form1.h"
#include "matvarda/FormDiagram.h"
#include "matvarda/FormProgram.h"
#include "need/FormNorm.h"
#include "platform/Kolumnurval.h"
#include "platform/QtDiagram.h"
#include "platform/SkriptadeDialoger.h"
#include "platform/Textfil.h"
#include "print/Rapport.h"
#include "print/Rapportfil.h"
#include "print/Rapportlayout.h"
#include "stod/Arbetsmapp.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;

namespace {

constexpr int Retinol = 22;  // the nutrient numbers of the selection
constexpr int Proteinnummer = 19;
constexpr int Kalcium = 34;
constexpr int Jod = 66;

class ReferensvardenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkapaFonstren(*program);
        form = program->Form1.get();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        ValjNorm(QStringLiteral("NNR 2023 Kvinnor 25-50 år"));
        for (const int n : {Retinol, Proteinnummer, Kalcium, Jod}) t().Urval.Valda[n] = true;
    }
    void TearDown() override { t().Dagbok.Andrad = false; }

    TTillstand& t() { return *program->Tillstand; }

    // A click on the norm's row in the norm window.
    void ValjNorm(const QString& namn) {
        TFormNorm& norm = *program->FormNorm;
        norm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&norm));
        int rad = 0;
        while (rad < norm.DBISAMTableNorm->rowCount() &&
               norm.DBISAMTableNorm->index(rad, 1).data().toString() != namn)
            ++rad;
        ASSERT_LT(rad, norm.DBISAMTableNorm->rowCount()) << namn.toStdString();
        const QModelIndex cell = norm.Normkolumner->index(rad, norm.Normkolumner->Kolumn(0));
        norm.DBISAMDBGridNorm->scrollTo(cell);
        QTest::mouseClick(norm.DBISAMDBGridNorm->viewport(), Qt::LeftButton, {},
                          norm.DBISAMDBGridNorm->visualRect(cell).center());
        norm.hide();
        ASSERT_EQ(t().Behov.Normtext.section(QStringLiteral("  "), 0, 0), QStringLiteral("Norm: ") + namn);
    }

    // Found by the name search, added to the meal and its grams typed.
    void Ata(int maltid, const QString& namn, const QString& gram) {
        form->ValjMaltid(maltid);
        dialoger.SvaraText(namn);
        form->SokPaNamn();
        const auto traffar = form->ListBoxLivs->findItems(namn, Qt::MatchExactly);
        ASSERT_EQ(traffar.size(), 1) << namn.toStdString();
        form->ListBoxLivs->setCurrentItem(traffar.first());
        ASSERT_TRUE(form->LaggTillLivsmedel(0, false));
        QTableWidget& grid = *form->StringGridMaltid;
        int slot = 0;
        while (slot + 1 < grid.rowCount() && !grid.item(slot + 1, KolumnLivsmedel)->text().isEmpty()) ++slot;
        grid.setCurrentCell(slot, KolumnGram);
        grid.item(slot, KolumnGram)->setText(gram);
        QTest::keyClick(&grid, Qt::Key_Return);
    }

    // The numbers window's row of the nutrient: its cells left to right.
    QStringList Siffror(int nummer) {
        TFormsiffror& siffror = *program->Formsiffror;
        siffror.FyllSiffror();
        const QTableWidget& grid = *siffror.StringGridSiffror;
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (grid.item(r, 0)->text() != t().Katalog.NamnEnhet[nummer]) continue;
            QStringList celler;
            for (int k = 0; k < grid.columnCount(); ++k) celler << grid.item(r, k)->text();
            return celler;
        }
        ADD_FAILURE() << nummer;
        return {};
    }

    QString Pdftext() {
        const TRapport rapport = KomponeraRapport(t(), TUtskriftsval{.Omfattning = 1}, 0, 0);
        const QString fil = mapp.Fil(QStringLiteral("dag.pdf"));
        EXPECT_TRUE(SkrivRapportfil(Rapportfiltyp::Pdf, rapport, TLayoutval{}, fil));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString Tips() {
        program->FormTips->MatTips1Click();
        return program->FormTips->MemoKommentar->toPlainText();
    }

    const test::TProvmapp mapp{QStringLiteral(MATVARDA_LEVERERAD_DATA)};
    SkriptadeDialoger dialoger;
    std::unique_ptr<TProgram> program = std::make_unique<TProgram>(mapp.Sokvag(), dialoger);
    TForm1* form = nullptr;
};

TEST_F(ReferensvardenTest, LeverpastejDagenArOverRetinolensOvreGrans) {
    for (const int maltid : {0, 1, 2}) Ata(maltid, QStringLiteral("Leverpastej bredbar fett ca 24%"), "50");
    ASSERT_EQ(t().Behov.NormNr, 14);
    EXPECT_EQ(t().Resultat.Dagssumma[0][Retinol - ForstaNaringsnummer], 4725);
    EXPECT_FALSE(form->EditPris->text().contains("Ovanligt"));  // a normal amount of each

    // The numbers window: retinol has no need, so no percent, and is judged.
    const QStringList retinol = Siffror(Retinol);
    ASSERT_EQ(retinol.size(), 7);
    EXPECT_EQ(retinol[3].trimmed(), "4725");
    EXPECT_EQ(retinol[6], "över övre gränsen");

    // The day's bar chart: retinol's bar is in percent of its upper level,
    // labelled so, and drawn by its judgement.
    form->ValjVisning(1);
    const QStringList staplar = form->Diagram->ChartStapel->VisadeKategorier();
    EXPECT_TRUE(staplar.contains("Retin. ug   4725 (% av gränsen)")) << staplar.join('|').toStdString();
    std::vector<TStapelgranser> granser = Stapelgranser(t());
    int plats = 0;
    for (int n = ForstaNaringsnummer; n < Retinol; ++n) plats += t().Urval.Valda[n] ? 1 : 0;
    ASSERT_GT(granser.size(), std::size_t(plats));
    EXPECT_EQ(granser[plats].Bedomning.Slag, Bedomningsslag::OverUl);
    EXPECT_NEAR(granser[plats].Langd, 157.5, 0.01);  // 4725 of 3000
    EXPECT_FLOAT_EQ(granser[plats].Ul, 100);

    const QString pdf = Pdftext();
    EXPECT_TRUE(pdf.contains("Bedömning")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QRegularExpression("Retin\\.\\s+4725 ug\\s+övre gräns 3000 ug \\(NNR\\)\\s+över övre gränsen")))
        << pdf.toStdString();

    EXPECT_TRUE(Tips().contains("Jämfört med referensvärdena (periodens medelvärde per dag, 1 dag med mat)\n"
                                "Retinol: 4725 ug om dagen, över den övre gränsen 3000 ug."))
        << Tips().toStdString();
}

TEST_F(ReferensvardenTest, FruktdagenArUnderProteinintervalletOchKalciumOchJodUnderGenomsnittsbehovet) {
    Ata(0, QStringLiteral("Apelsin"), "300");
    Ata(1, QStringLiteral("Banan"), "400");
    EXPECT_EQ(Siffror(Proteinnummer)[6], "under intervallet");
    EXPECT_EQ(Siffror(Kalcium)[6], "under genomsnittsbehovet");
    EXPECT_EQ(Siffror(Jod)[6], "under det preliminära genomsnittsbehovet");  // NNR's AR of iodine is provisional
    const QString pdf = Pdftext();
    EXPECT_TRUE(pdf.contains(QRegularExpression("Prot\\.\\s+6\\.8 g\\s+10-20 E% \\(nu 5\\.\\d E%\\)\\s+under intervallet")))
        << pdf.toStdString();
    const QString tips = Tips();
    EXPECT_TRUE(tips.contains("Kalcium, Ca: 96 mg om dagen, under genomsnittsbehovet 750 mg.")) << tips.toStdString();
    EXPECT_TRUE(tips.contains("Jod, I: 15 ug om dagen, under det preliminära genomsnittsbehovet 120 ug."))
        << tips.toStdString();
}

// A child of 4-6 years who eats 40 g of liver pâté: its 1260 µg of retinol
// are over EFSA's upper level for the age, 1100 µg, in the numbers window
// and the PDF report, where the limit is shown as a limit.
TEST_F(ReferensvardenTest, BarnetsLeverpastejArOverEfsasOvreGrans) {
    ValjNorm(QStringLiteral("NNR 2023 Barn 4-6 år"));
    Ata(0, QStringLiteral("Leverpastej bredbar fett ca 24%"), "40");
    const QStringList retinol = Siffror(Retinol);
    ASSERT_EQ(retinol.size(), 7);
    EXPECT_EQ(retinol[3].trimmed(), "1260");
    EXPECT_EQ(retinol[4], "högst 1100");
    EXPECT_EQ(retinol[5], "115 % av gränsen");
    EXPECT_EQ(retinol[6], "över övre gränsen");
    const QString pdf = Pdftext();
    EXPECT_TRUE(pdf.contains(QRegularExpression("Retin\\.\\s+1260 ug\\s+övre gräns 1100 ug \\(EFSA\\)\\s+över övre gränsen")))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QRegularExpression("115% av gränsen\\s+högst 1100\\s+över UL"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("Rek. 0"));
}

// A 5-year-old's day whose fat is within its range and whose sodium is over
// the child's goal: the advice says nothing of too much fat, gives the salt
// advice and the children's texts; the salt window's green band ends at the
// goal; a day without food gets no advice.
TEST_F(ReferensvardenTest, FemaringensDagRadOchSaltfonster) {
    ValjNorm(QStringLiteral("NNR 2023 Barn 4-6 år"));
    Ata(0, QStringLiteral("Mjölk fett 3% berikad"), "400");
    Ata(0, QStringLiteral("Ost hårdost fett 28%"), "30");
    Ata(1, QStringLiteral("Köttbullar blandfärs stekta hemlagade"), "100");
    Ata(1, QStringLiteral("Pasta kokt m. salt"), "200");
    Ata(2, QStringLiteral("Potatis kokt stekt m. salt"), "200");
    Ata(3, QStringLiteral("Banan"), "240");
    EXPECT_EQ(t().Resultat.Dagsbedomning[0][Fett].Slag, Bedomningsslag::InomIntervall);
    EXPECT_EQ(t().Resultat.Dagsbedomning[0][Natrium].Slag, Bedomningsslag::OverIntervall);
    const QString tips = Tips();
    EXPECT_FALSE(tips.contains("för mycket fett")) << tips.toStdString();
    EXPECT_TRUE(tips.contains("Bra! Mängden fett stämmer med rekommendationen."));
    EXPECT_TRUE(tips.contains("Salt (4,9 g salt, över ditt mål högst 3,5 g salt per dag)\nDu får i dig mer salt än ditt mål"))
        << tips.toStdString();
    EXPECT_TRUE(tips.contains("Bra! Energin i maten stämmer med behovet.\nFortsätt att äta regelbundet"));
    EXPECT_FALSE(tips.contains("håller du vikten"));
    EXPECT_FALSE(tips.contains("500 gram"));

    const TFormSalt& salt = *program->FormSalt;
    EXPECT_TRUE(salt.MemoSalt->toPlainText().startsWith("Ditt mål: högst 3,5 g salt per dag\n")) << salt.MemoSalt->toPlainText().toStdString();
    const QLineEdit* gron = nullptr;
    for (const QLineEdit* ruta : salt.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(ruta->text().contains("För lite"));  // a child has no lower band
        if (ruta->text() == " högst 3,5 g") gron = ruta;
    }
    ASSERT_TRUE(gron);
    EXPECT_EQ(gron->geometry().left(), 61);
    EXPECT_EQ(gron->geometry().right() + 1, 61 + 88);  // 3.5 g at 25 pixels a gram

    form->ValjDag(1);
    EXPECT_TRUE(Tips().startsWith("Ingen mat registrerad för dag 2.\n")) << Tips().toStdString();
}

// A day whose saturated fat is 9.99 % of the energy, 10.0 as shown, is over
// "under 10 E%" on the screen and in the report; the fat slice of the pie
// shows the share the judgement states.
TEST_F(ReferensvardenTest, MattatFettTioProcentArOverGransen) {
    constexpr int Mattat = 41;  // the nutrient number of "Mättade fettsyror _g_"
    t().Urval.Valda[Mattat] = true;
    Ata(0, QStringLiteral("Smör fett 80%"), "4");
    Ata(1, QStringLiteral("Pasta kokt m. salt"), "320");
    Ata(1, QStringLiteral("Köttbullar blandfärs stekta hemlagade"), "150");
    const TEnergifordelning& e = t().Resultat.DagsEnergi[0];
    const int i = Mattat - ForstaNaringsnummer;
    EXPECT_NEAR(Energiandel(i, t().Resultat.Dagssumma[0][i], e), 9.99, 0.005);
    const QStringList mattat = Siffror(Mattat);
    ASSERT_EQ(mattat.size(), 7);
    EXPECT_EQ(mattat[4], "under 10 E%");
    EXPECT_EQ(mattat[5], "10.0 E%");
    EXPECT_EQ(mattat[6], "över intervallet");
    const QString pdf = Pdftext();
    EXPECT_TRUE(pdf.contains(QRegularExpression("under 10 E% \\(nu 10\\.0 E%\\)\\s+över intervallet"))) << pdf.toStdString();
    form->ValjVisning(1);
    const TSerie cirkel = VerkligCirkel(t());
    ASSERT_GE(cirkel.size(), 3);
    EXPECT_EQ(cirkel[1].Etikett, "Fett (25-40) " + QString::number(double(VisadAndel(e.Fett)), 'f', 1) + " %");
}

// A week saved by the previous version with an NNR 2012 norm: its .norm has
// no row number and names the row as it was then. It opens with the need it
// was saved with, and is judged by that row, now "NNR 2012 ...", whose
// limits are the energy shares alone.
TEST_F(ReferensvardenTest, VeckaSparadMedNnr2012NormBehallerBehovetOchBedomsMotSinRad) {
    Ata(0, QStringLiteral("Apelsin"), "300");
    TBehov sparat;
    sparat.Normtext = QStringLiteral("Norm: Kvinnor 31-60 år  9277 kJ/dag (2217 kcal/dag)");
    for (int i = 0; i < AntalNaringsamnen; ++i) sparat.Dagsbehov[i] = 10.0f + i;
    sparat.Dagsbehov[EnergiKj] = 9277;
    QStringList norm = Normrader(sparat);
    ASSERT_EQ(norm.value(0), "reserv");  // as the previous version wrote it
    ASSERT_TRUE(SkrivTextrader(mapp.Fil("gammal.norm"), norm));
    ASSERT_TRUE(SkrivTextrader(mapp.Fil("gammal.dbok"), Berakningsrader(t().Dagbok.Berakning, "2026-11-30")));
    t().Dagbok.Andrad = false;

    form->OppnaBerakning(mapp.Fil("gammal.dbok"));
    EXPECT_EQ(t().Behov.Dagsbehov, sparat.Dagsbehov);
    EXPECT_EQ(t().Behov.NormNr, 114);
    EXPECT_EQ(Siffror(Proteinnummer)[6], "under intervallet");
    EXPECT_EQ(Siffror(Kalcium)[6], "");  // NNR 2012's rows carry no average requirement here
}

}  // namespace
