#include "files/Sparadberakning.h"
#include "matvarda/FormHandbok.h"
#include "matvarda/FormProgram.h"
#include "matvarda/Version.h"
#include "platform/QtTillganglighet.h"
#include "platform/Textfil.h"
#include "stod/Fonstertest.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormProgramTest : public TFonstertest {
protected:
    QStringList Poster(QWidget* meny) {
        QStringList poster;
        for (QAction* atgard : meny->actions()) poster << atgard->text();
        return poster;
    }
    QAction* Atgard(QMenu* meny, const QString& text) {
        for (QAction* atgard : meny->actions())
            if (atgard->text() == text) return atgard;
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
    ASSERT_TRUE(SkrivTextrader(mapp.Fil("kalla.txt"),
                               {"Matvarda", "Källa: Livsmedelsverkets livsmedelsdatabas version 2022-05-24 (CC BY 4.0)"}));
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
                                    "Spara och recept", "Analyser", "Rapporter", "Livsmedelstabellen och priserna",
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
    EXPECT_TRUE(om.contains("Källa: Livsmedelsverkets livsmedelsdatabas version 2022-05-24 (CC BY 4.0)"));
    EXPECT_TRUE(om.contains("GPL-3.0-or-later"));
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

}  // namespace
