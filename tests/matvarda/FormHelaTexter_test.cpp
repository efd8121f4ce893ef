// Every text shown whole at the windows' start sizes, on the delivered
// tables: the meal grid's titles, amounts and units, the unit list, the
// numbers window's names, the nutrient sources' bar labels and the food
// table's titles, groups and units.

#include "admin/FormTab.h"
#include "analysis/FormGramTotal.h"
#include "calc/Formsiffror.h"
#include "matvarda/Form1.h"
#include "matvarda/FormProgram.h"
#include "platform/QtDiagram.h"
#include "platform/SkriptadeDialoger.h"

#include <QAbstractAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;

namespace {

// The room the style leaves a cell's text, on either side.
int Textmarginal(const QWidget& kontroll) {
    return kontroll.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &kontroll) + 1;
}

// The titles and cell texts of the columns that do not fit their columns:
// a title in bold, as a highlighted title is drawn, inside the header's
// margins; a text inside the cell's margins.
QStringList Klippta(const QTableView& vy, const QList<int>& kolumner) {
    QStringList klippta;
    const QHeaderView& rubriker = *vy.horizontalHeader();
    QFont fet = rubriker.font();
    fet.setBold(true);
    const int rubrikmarginal = 2 * vy.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &rubriker);
    const int cellmarginal = 2 * Textmarginal(vy);
    for (const int k : kolumner) {
        const QString rubrik = vy.model()->headerData(k, Qt::Horizontal).toString();
        if (!rubriker.isHidden() && QFontMetrics(fet).horizontalAdvance(rubrik) + rubrikmarginal > vy.columnWidth(k))
            klippta << "rubrik " + rubrik;
        for (int r = 0; r < vy.model()->rowCount(); ++r) {
            const QString text = vy.model()->index(r, k).data().toString();
            if (vy.fontMetrics().horizontalAdvance(text) + cellmarginal > vy.visualRect(vy.model()->index(r, k)).width())
                klippta << text;
        }
    }
    klippta.removeDuplicates();
    return klippta;
}

class HelaTexterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir leverans(QStringLiteral(MATVARDA_LEVERERAD_DATA));
        for (const QString& fil : leverans.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(leverans.filePath(fil), QDir(mapp.path()).filePath(fil)));
        program = std::make_unique<TProgram>(mapp.path(), dialoger);
        SkapaFonstren(*program);
        form = program->Form1.get();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    void TearDown() override { program->Tillstand->Dagbok.Andrad = false; }

    void LaggTill(const QString& namn) {
        const auto traffar = form->ListBoxLivs->findItems(namn, Qt::MatchExactly);
        if (traffar.isEmpty()) {
            dialoger.SvaraText(namn);
            form->SokPaNamn();
        }
        const auto funna = form->ListBoxLivs->findItems(namn, Qt::MatchExactly);
        ASSERT_EQ(funna.size(), 1) << namn.toStdString();
        form->ListBoxLivs->setCurrentItem(funna.first());
        form->LaggTillLivsmedel(0, false);
    }

    // The potato in "liten st", picked from the unit list of grid row 0,
    // and the porridge in "portion".
    void Frukost() {
        LaggTill(QStringLiteral("Potatis höst kokt m. salt"));
        LaggTill(QStringLiteral("Havregrynsgröt fullkorn"));
        LaggTill(QStringLiteral("Hamburgare blandfärs stekt"));
        QTableWidget& grid = *form->StringGridMaltid;
        form->StringGridMaltidHogerklick(grid.visualItemRect(grid.item(0, 0)).center());
        ASSERT_TRUE(form->ListBoxVikter->isVisible());
    }

    QTemporaryDir mapp;
    SkriptadeDialoger dialoger;
    std::unique_ptr<TProgram> program;
    TForm1* form = nullptr;
};

TEST_F(HelaTexterTest, MaltidensKolumnerOchEnhetslistan) {
    Frukost();
    const QListWidget& enheter = *form->ListBoxVikter;
    EXPECT_FALSE(enheter.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(enheter.verticalScrollBar()->isVisible());
    for (int r = 0; r < enheter.count(); ++r)
        EXPECT_LE(enheter.fontMetrics().horizontalAdvance(enheter.item(r)->text()) + 2 * Textmarginal(enheter),
                  enheter.viewport()->width())
            << enheter.item(r)->text().toStdString();
    const auto liten = enheter.findItems(QStringLiteral("liten st"), Qt::MatchEndsWith);
    ASSERT_EQ(liten.size(), 1);
    form->ListBoxViktenClick(enheter.row(liten.first()));
    const QTableWidget& grid = *form->StringGridMaltid;
    EXPECT_EQ(grid.item(0, KolumnEnhet)->text(), "liten st");
    EXPECT_EQ(grid.item(1, KolumnEnhet)->text(), "portion");
    EXPECT_EQ(Klippta(grid, {KolumnAntal, KolumnEnhet, KolumnGram, KolumnPris}), QStringList());
    EXPECT_EQ(Klippta(grid, {KolumnLivsmedel}), QStringList());
}

TEST_F(HelaTexterTest, SiffrornasNamnOchSummor) {
    Frukost();
    program->Tillstand->Urval.Valda.fill(true);
    form->ButtonSiffror->click();
    const QTableWidget& grid = *program->Formsiffror->StringGridSiffror;
    ASSERT_GT(grid.item(51, 0)->text().size(), 0);
    EXPECT_EQ(Klippta(grid, {0, 2, 3}), QStringList());
    EXPECT_LE(grid.horizontalHeader()->length(), grid.viewport()->width());
}

TEST_F(HelaTexterTest, NaringskallornasEtiketter) {
    Frukost();
    TFormGramTotal& kallor = *program->FormGramTotal;
    kallor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kallor));
    kallor.ListBoxNv->setCurrentRow(1);
    QCoreApplication::processEvents();
    QtDiagram& diagram = *kallor.ChartKallor;
    const QStringList etiketter = diagram.VisadeKategorier();
    ASSERT_EQ(etiketter.size(), 3);
    const QFontMetrics matt(diagram.chart()->axes(Qt::Vertical).first()->labelsFont());
    const qreal etikettyta = diagram.chart()->plotArea().left() - diagram.chart()->margins().left();
    for (const QString& etikett : etiketter) EXPECT_LE(matt.horizontalAdvance(etikett), etikettyta) << etikett.toStdString();
}

TEST_F(HelaTexterTest, LivsmedelstabellensRubrikerGrupperOchEnheter) {
    TFormTab& tabell = *program->FormTab;
    tabell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabell));
    const QTableView& grid = *tabell.DBISAMDBGrid1;
    QList<int> kolumner;
    for (int k = 0; k < grid.model()->columnCount(); ++k)
        if (!grid.isColumnHidden(k) && grid.model()->headerData(k, Qt::Horizontal).toString() != "Livsmedel") kolumner << k;
    EXPECT_EQ(Klippta(grid, kolumner), QStringList());
}

}  // namespace
