#include "matvarda/FormProgram.h"
#include "admin/FormTab.h"
#include "platform/QtTillganglighet.h"
#include "platform/Tabell.h"
#include "stod/Annanprocess.h"
#include "stod/Fonstertest.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormProgramTest : public TFonstertest {};

// Screen readers and automated use find every control of every window by name.
TEST_F(FormProgramTest, VarjeKontrollIVarjeFonsterHarEttNamn) {
    Starta();
    EXPECT_EQ(KontrollerUtanNamn(form), QStringList());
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
        if (atgard->text() == QStringLiteral("Livsmedelstabell")) atgard->trigger();
    ASSERT_TRUE(program.FormTab->isVisible());
    program.FormTab->SpeedButton2->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.FormTab->SpeedButton2->isChecked());
    EXPECT_GT(program.FormTab->DBISAMTableLivs->rowCount(), 2000);
    EXPECT_EQ(KorIAnnanProcess(Skrivarvariabel, mapp.Sokvag()), "");
}
#endif

}  // namespace
