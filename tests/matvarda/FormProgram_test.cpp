#include "admin/FormTab.h"
#include "analysis/FormGramTotal.h"
#include "analysis/FormLivsmedelsgrupper.h"
#include "calc/FormSalt.h"
#include "calc/Formsiffror.h"
#include "files/Sparadberakning.h"
#include "matvarda/FormHandbok.h"
#include "matvarda/FormProgram.h"
#include "matvarda/Version.h"
#include "platform/QtTillganglighet.h"
#include "platform/Tabell.h"
#include "platform/Textfil.h"
#include "stod/Annanprocess.h"
#include "stod/Fonstertest.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormProgramTest : public TFonstertest {
protected:
    QStringList Poster(QWidget* meny) {
        QStringList poster;
        for (QAction* atgard : meny->actions()) poster << QString(atgard->text()).remove('&');
        return poster;
    }
    QAction* Atgard(QMenu* meny, const QString& text) {
        for (QAction* atgard : meny->actions())
            if (QString(atgard->text()).remove('&') == text) return atgard;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
};

// Screen readers and automated use find every control of every window by name.
TEST_F(FormProgramTest, VarjeKontrollIVarjeFonsterHarEttNamn) {
    Starta();
    EXPECT_EQ(KontrollerUtanNamn(form), QStringList());
}

// "Hjälp" is last, after the unchanged "Copyright"; the guide has its
// sections listed, and "Om Matvarda" names the version, the source of the
// food data and the licence.
TEST_F(FormProgramTest, HjalpmenynSistMedHandbokOchOm) {
    // The release is the tables' own, not kalla.txt's.
    ASSERT_TRUE(SkrivTextrader(mapp.Fil("kalla.txt"),
                               {"Matvarda", "Källa: Livsmedelsverkets livsmedelsdatabas version 2022-05-24 (CC BY 4.0)"}));
    {
        Tabell fodtab100(mapp.Sokvag(), "fodtab100");
        fodtab100.Oppna();
        ASSERT_TRUE(fodtab100.HittaNyckel(QString("1001")));
        fodtab100.Redigera();
        fodtab100.SattFalt("Res1", "1001");
        fodtab100.SattFalt("Datum", "2025-10-29");
        fodtab100.Posta();
    }
    Starta();
    const QStringList rad = Poster(form->menuBar());
    ASSERT_GE(rad.size(), 2);
    EXPECT_EQ(rad.mid(rad.size() - 2), QStringList({"Copyright", "Hjälp"}));
    QMenu* hjalp = Meny("Hjälp");
    ASSERT_TRUE(hjalp);
    EXPECT_EQ(Poster(hjalp), QStringList({"Handbok", "Om Matvarda"}));

    Atgard(hjalp, "Handbok")->trigger();
    TFormHandbok* handbok = program.FormHandbok;
    EXPECT_TRUE(handbok->isVisible());
    QStringList avsnitt;
    for (int i = 0; i < handbok->ListBoxAvsnitt->count(); ++i) avsnitt << handbok->ListBoxAvsnitt->item(i)->text();
    EXPECT_EQ(avsnitt, QStringList({"Handbok för Matvarda", "Kom igång", "Hitta livsmedel", "Veckan och dess måltider", "Behovet",
                                    "Spara och recept", "Ångra och återställning", "Analyser", "Rapporter", "Livsmedelstabellen och priserna",
                                    "Var filerna finns", "Tangentbordet"}));
    // The last section scrolls the text away from its top, the title back.
    handbok->resize(600, 300);
    handbok->ListBoxAvsnitt->setCurrentRow(avsnitt.size() - 1);
    EXPECT_GT(handbok->TextHandbok->verticalScrollBar()->value(), 0);
    handbok->ListBoxAvsnitt->setCurrentRow(0);
    EXPECT_EQ(handbok->TextHandbok->verticalScrollBar()->value(), 0);

    Atgard(hjalp, "Om Matvarda")->trigger();
    ASSERT_EQ(dialoger.Meddelanden.size(), 1);
    const QString om = dialoger.Meddelanden.first();
    EXPECT_TRUE(om.startsWith(QStringLiteral("Matvarda ") + QLatin1String(Version) + "\n")) << om.toStdString();
    EXPECT_TRUE(om.contains("Näringsvärden: Livsmedelsverkets livsmedelsdatabas version 2025-10-29 (CC BY 4.0)"))
        << om.toStdString();
    EXPECT_FALSE(om.contains("2022-05-24"));
    EXPECT_TRUE(om.contains("GPL-3.0-or-later"));
}

// The main window opens at the size it was closed at, from the working
// folder's own settings; a new folder gets the start size.
TEST_F(FormProgramTest, HuvudfonstretMinnsSinStorlek) {
    Starta();
    EXPECT_EQ(form->size(), QSize(837, 600));
    form->show();
    form->resize(1001, 655);
    ASSERT_EQ(form->size(), QSize(1001, 655));
    ASSERT_TRUE(form->close());
    SkriptadeDialoger andra;
    TProgram nasta(mapp.Sokvag(), andra);
    SkapaFonstren(nasta);
    EXPECT_EQ(nasta.Form1->size(), QSize(1001, 655));
}

// A calculation named on the command line is opened once every window
// exists: its saved need stays, not the need set during the start.
TEST_F(FormProgramTest, BerakningenPaKommandoradenOppnasMedSinNorm) {
    {
        auto sparad = std::make_unique<TTillstand>();
        TMaltidsrad& rad = sparad->Dagbok.Berakning[1][1][1];
        rad.Kod = "4002";
        rad.Gram = 30;
        rad.Portion = 10;
        rad.Enhet = "skiva";
        sparad->Behov.Normtext = "Sparad norm";
        sparad->Behov.Dagsbehov[0] = 1234;
        ASSERT_TRUE(SkrivBerakning(*sparad, dialoger, mapp.Fil("vecka.dbok"), "2024-03-18"));
    }
    Starta();
    VisaProgrammet(program, mapp.Fil("vecka.dbok"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(t.Dagbok.Berakning[1][1][1].Livsmedel, "Ost");
    EXPECT_EQ(t.Behov.Normtext, "Sparad norm");
    EXPECT_EQ(t.Behov.Dagsbehov[0], 1234);
    EXPECT_EQ(form->windowTitle(), mapp.Fil("vecka.dbok") + "   Sparad norm  /2024-03-18");
    EXPECT_FALSE(t.Dagbok.Andrad);
    EXPECT_EQ(dialoger.Meddelanden, QStringList());
}

TEST_F(FormProgramTest, EnBerakningSomInteKanLasasGerEnTomBerakning) {
    Starta();
    const QString rubrik = form->windowTitle();
    const QString norm = t.Behov.Normtext;
    VisaProgrammet(program, mapp.Fil("saknas.dbok"));
    EXPECT_EQ(dialoger.Meddelanden, QStringList({"Kan ej öppna beräkningen"}));
    EXPECT_EQ(t.Dagbok.Berakning[0][0][1].Kod, "0");
    EXPECT_EQ(t.Behov.Normtext, norm);
    EXPECT_EQ(form->windowTitle(), rubrik);
}

#ifdef MATVARDA_LEVERERAD_DATA
// Started again with this variable naming a working folder, the test binary
// changes one row of each table there and ends, as a user's SQLite tool does
// beside the running program.
constexpr char Skrivarvariabel[] = "MATVARDA_TEST_SKRIV_TABELLERNA";
[[maybe_unused]] const bool Skrivare = UtforJobbetIBarnprocessen(Skrivarvariabel, [](const QString& mapp) {
    const std::pair<const char*, const char*> tabeller[]{{"fodtab100", "Kod"}, {"fodtab2005", "Kod"}, {"normer", "Nr"}};
    QStringList fel;
    for (const auto& [tabell, nyckel] : tabeller) {
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = %2 WHERE rowid = (SELECT min(rowid) FROM %1)").arg(tabell, nyckel);
        if (const QString f = SkrivUtifran(QDir(mapp).filePath(tabell + QStringLiteral(".db")), sql); !f.isEmpty())
            fel << tabell + QStringLiteral(": ") + f;
    }
    return fel.join('\n');
});

// A fresh build's fodtab2005 is empty; one food there gives the other
// process a row to change.
void LaggEttLivsmedelIFodtab2005(const QString& mapp) {
    Tabell fodtab100(mapp, QStringLiteral("fodtab100"));
    fodtab100.Oppna();
    fodtab100.Forsta();
    QVariantList rad;
    for (int i = 0; i < fodtab100.AntalFalt(); ++i) rad << fodtab100.Varde(i);
    Tabell fodtab2005(mapp, QStringLiteral("fodtab2005"));
    fodtab2005.Oppna();
    fodtab2005.LaggTillRad(rad);
}

// The running program holds no lock on its tables: on the delivered
// working folder, whose food table has far more rows than a grid's model
// reads at a time, another process can write each table after the start,
// and again once the food table window has shown the table in name order.
TEST(FormProgramTabeller, AnnanProcessKanSkrivaTabellernaMedanProgrammetKor) {
    const TProvmapp mapp(QStringLiteral(MATVARDA_LEVERERAD_DATA));
    LaggEttLivsmedelIFodtab2005(mapp.Sokvag());
    SkriptadeDialoger dialoger;
    TProgram program(mapp.Sokvag(), dialoger);
    SkapaFonstren(program);
    program.Form1->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('\n').toStdString();
    EXPECT_EQ(KorIAnnanProcess(Skrivarvariabel, mapp.Sokvag()), "");

    for (QAction* atgard : program.Form1->menuBar()->actions())
        if (QString(atgard->text()).remove('&') == QStringLiteral("Livsmedelstabell")) atgard->trigger();
    ASSERT_TRUE(program.FormTab->isVisible());
    program.FormTab->SpeedButton2->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.FormTab->SpeedButton2->isChecked());
    EXPECT_GT(program.FormTab->DBISAMTableLivs->rowCount(), 2000);
    EXPECT_EQ(KorIAnnanProcess(Skrivarvariabel, mapp.Sokvag()), "");
}
#endif

// Nutrient sources, food-group grams, salt and numbers are tool windows of
// the main window: window managers keep them above it, also after a click
// in the meal grid, where the numbers window sends the user.
TEST_F(FormProgramTest, HjalpfonstrenLiggerOverHuvudfonstret) {
    Starta();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const std::pair<const char*, QWidget*> fonstren[] = {{"Varifrån kommer näringen", program.FormGramTotal},
                                                         {"Livsmedelsgrupper", program.FormLivsmedelsgrupper},
                                                         {"Salt", program.FormSalt},
                                                         {"Siffror", program.Formsiffror}};
    for (const auto& [namn, fonster] : fonstren) {
        fonster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fonster)) << namn;
        QTableWidget& grid = *form->StringGridMaltid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
        EXPECT_TRUE(fonster->isVisible()) << namn;
        EXPECT_EQ(fonster->windowType(), Qt::Tool) << namn;
        EXPECT_EQ(fonster->windowHandle()->transientParent(), form->windowHandle()) << namn;
    }
}

}  // namespace
