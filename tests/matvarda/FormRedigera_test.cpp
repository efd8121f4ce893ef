// "Redigera" and "Senaste beräkningar" in the running program: the menu
// entries, their keys, and what they do to the week and the windows.

#include "matvarda/Form1.h"
#include "need/FormAktiv.h"
#include "stod/Fonstertest.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormRedigeraTest : public TSvensktFonstertest {
protected:
    void SetUp() override {
        TSvensktFonstertest::SetUp();
        t.Start.Berakningsmapp = mapp.Sokvag();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    QString Text(QAction* atgard) { return QString(atgard->text()).remove('&'); }
    void Tangent(QWidget* w, Qt::Key tangent, Qt::KeyboardModifiers med = Qt::ControlModifier) {
        QTest::keyClick(w, tangent, med);
    }
    QMenu* Senaste() {
        QMenu* arkiv = Meny("Arkiv");
        emit arkiv->aboutToShow();
        for (QAction* a : arkiv->actions())
            if (Text(a) == "Senaste beräkningar") return a->menu();
        return nullptr;
    }
};

TEST_F(FormRedigeraTest, RedigeraStarEfterArkivOchNamngerSteget) {
    QStringList titlar;
    for (QAction* a : form->menuBar()->actions()) titlar << Text(a);
    ASSERT_GE(titlar.size(), 2);
    EXPECT_EQ(titlar.mid(0, 2), (QStringList{"Arkiv", "Redigera"}));
    QMenu* redigera = Meny("Redigera");
    ASSERT_EQ(redigera->actions().size(), 2);
    QAction* angra = redigera->actions()[0];
    QAction* gorOm = redigera->actions()[1];
    EXPECT_EQ(Text(angra), "Ångra");
    EXPECT_FALSE(angra->isEnabled());
    EXPECT_EQ(angra->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(gorOm->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_TRUE(angra->toolTip().contains("pris"));

    LaggTill("Gurka");
    LaggTill("Tomat");
    form->StringGridMaltid->setCurrentCell(0, 0);
    form->ButtonTaBortClick();
    EXPECT_EQ(Text(angra), "Ångra: Ta bort rad");
    EXPECT_EQ(Cell(1, 0), "Tomat");

    Tangent(form->StringGridMaltid, Qt::Key_Z);
    EXPECT_EQ(Cell(1, 0), "Gurka");
    EXPECT_EQ(Cell(2, 0), "Tomat");
    EXPECT_EQ(Text(angra), "Ångra: Lägg till livsmedel");
    EXPECT_EQ(Text(gorOm), "Gör om: Ta bort rad");
    EXPECT_EQ(form->StringGridMaltid->currentRow(), 0);

    Tangent(form->StringGridMaltid, Qt::Key_Y);
    EXPECT_EQ(Cell(1, 0), "Tomat");
    Tangent(form->StringGridMaltid, Qt::Key_Z);
    Tangent(form->StringGridMaltid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cell(1, 0), "Tomat");
    EXPECT_FALSE(gorOm->isEnabled());
    EXPECT_EQ(Text(gorOm), "Gör om");
}

// The undo goes back to the meal and day it was made in, and the charts and
// totals follow.
TEST_F(FormRedigeraTest, AngraVisarMaltidenDarStegetGjordes) {
    form->ValjDag(3);
    form->ValjMaltid(2);
    LaggTill("Ost");
    const float energi = t.Resultat.Dagssumma[3][EnergiKj];
    EXPECT_GT(energi, 0);
    form->ValjDag(0);
    form->ValjMaltid(0);
    form->Angra1Click();
    EXPECT_EQ(t.Dagbok.AktuellDag, 3);
    EXPECT_EQ(form->ComboBoxDag->currentIndex(), 3);
    EXPECT_TRUE(form->Maltidsknappar->button(2)->isChecked());
    EXPECT_FLOAT_EQ(t.Resultat.Dagssumma[3][EnergiKj], 0);
    form->GorOm1Click();
    EXPECT_FLOAT_EQ(t.Resultat.Dagssumma[3][EnergiKj], energi);
}

// In an open cell editor the keys undo its text, as in any text field.
TEST_F(FormRedigeraTest, CellensEditorAngrarSinEgenText) {
    LaggTill("Gurka");
    QTableWidget* grid = form->StringGridMaltid;
    grid->setFocus();
    grid->setCurrentCell(0, KolumnGram);
    grid->editItem(grid->item(0, KolumnGram));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "55");
    const QString skrivet = editor->text();
    Tangent(editor, Qt::Key_Z);
    EXPECT_NE(editor->text(), skrivet);
    EXPECT_EQ(Cell(1, 0), "Gurka");
    EXPECT_EQ(program.Historik.AttAngra(), Steg::LaggTillLivsmedel);
    EXPECT_FALSE(program.Historik.AttGoraOm());
}

// The keystrokes in the age field are one step; the keys undo it from the
// activity window too, once the field is left.
TEST_F(FormRedigeraTest, AlderSomSkrivsArEttSteg) {
    TFormAktiv* aktiv = program.FormAktiv;
    aktiv->show();
    aktiv->EditAge->setFocus();
    aktiv->EditAge->selectAll();
    QTest::keyClicks(aktiv->EditAge, "42");
    emit aktiv->EditAge->editingFinished();
    EXPECT_EQ(t.Aktiviteter.Alder, "42");
    EXPECT_EQ(program.Historik.Antal(), 1);
    EXPECT_EQ(Text(Meny("Redigera")->actions()[0]), "Ångra: Ändra ålder");
    EXPECT_TRUE(t.Dagbok.Andrad);
    aktiv->ButtonOK->setFocus();
    Tangent(aktiv->ButtonOK, Qt::Key_Z);
    EXPECT_EQ(t.Aktiviteter.Alder, "15");
    EXPECT_EQ(aktiv->EditAge->text(), "15");
    EXPECT_FALSE(t.Dagbok.Andrad);
}

// Choosing kJ computes the need again, which replaces a standard norm: one
// step that undo takes back with the norm, its caption and the unit. Once
// the need is the activities', the unit alone is no step and no change.
TEST_F(FormRedigeraTest, EnergienhetSomErsatterNormenArEttSteg) {
    TFormAktiv* aktiv = program.FormAktiv;
    aktiv->show();
    const QString norm = t.Behov.Normtext;
    ASSERT_EQ(t.Behov.Normtyp, "standardnorm");
    aktiv->RadioKj->click();
    EXPECT_EQ(t.Behov.Normtyp, "aktivnorm");
    EXPECT_EQ(program.Historik.Antal(), 1);
    EXPECT_EQ(Text(Meny("Redigera")->actions()[0]), "Ångra: Energienhet");
    EXPECT_TRUE(t.Dagbok.Andrad);

    aktiv->ButtonOK->setFocus();
    Tangent(aktiv->ButtonOK, Qt::Key_Z);
    EXPECT_EQ(t.Behov.Normtext, norm);
    EXPECT_EQ(t.Behov.Normtyp, "standardnorm");
    EXPECT_EQ(form->windowTitle(), norm);
    EXPECT_TRUE(aktiv->RadioKcal->isChecked());
    EXPECT_FALSE(t.Dagbok.Andrad);

    aktiv->RadioKj->click();
    const auto steg = program.Historik.Antal();
    t.Dagbok.Andrad = false;
    aktiv->RadioKcal->click();
    EXPECT_EQ(program.Historik.Antal(), steg);
    EXPECT_FALSE(t.Dagbok.Andrad);
    EXPECT_EQ(t.Aktiviteter.Energienhet, EnhetKcal);
}

// Saving marks the saved week; opening and "Ny beräkning" start a history
// of their own.
TEST_F(FormRedigeraTest, SparaOppnaOchNyBerakning) {
    LaggTill("Gurka");
    dialoger.SvaraText(mapp.Fil("a.dbok"));
    form->SparaBerkning1Click();
    LaggTill("Tomat");
    form->Angra1Click();
    EXPECT_FALSE(t.Dagbok.Andrad);
    form->Angra1Click();
    EXPECT_TRUE(t.Dagbok.Andrad);
    form->GorOm1Click();
    EXPECT_FALSE(t.Dagbok.Andrad);

    form->GorOm1Click();
    dialoger.SvaraText(mapp.Fil("a.dbok"));
    dialoger.Svara(Svar::Nej);
    form->Hmtaberkning1Click();
    EXPECT_FALSE(program.Historik.AttAngra());
    EXPECT_EQ(Cell(1, 0), "Gurka");

    LaggTill("Ost");
    dialoger.Svara(Svar::Nej);
    form->NyBerakning1Click();
    EXPECT_FALSE(program.Historik.AttAngra());
    EXPECT_FALSE(Meny("Redigera")->actions()[0]->isEnabled());
}

TEST_F(FormRedigeraTest, SenasteBerakningarNyastForstOchBorttagenFil) {
    QMenu* senaste = Senaste();
    ASSERT_TRUE(senaste);
    EXPECT_FALSE(senaste->menuAction()->isEnabled());
    for (const char* namn : {"a.dbok", "b&c.dbok"}) {
        LaggTill("Gurka");
        dialoger.SvaraText(mapp.Fil(namn));
        form->SparaBerkning1Click();
    }
    senaste = Senaste();
    ASSERT_EQ(senaste->actions().size(), 2);
    EXPECT_EQ(senaste->actions()[0]->text(), "&1 b&&c.dbok");
    EXPECT_EQ(senaste->actions()[1]->text(), "&2 a.dbok");
    EXPECT_EQ(senaste->actions()[1]->toolTip(), mapp.Fil("a.dbok"));

    // Opened after the save question, as "Hämta beräkning" opens.
    LaggTill("Ost");
    dialoger.Svara(Svar::Nej);
    senaste->actions()[1]->trigger();
    EXPECT_TRUE(form->windowTitle().startsWith(mapp.Fil("a.dbok")));
    EXPECT_EQ(Text(Senaste()->actions()[0]), "1 a.dbok");

    QFile::remove(mapp.Fil("b&c.dbok"));
    Senaste()->actions()[1]->trigger();
    EXPECT_EQ(dialoger.Meddelanden.last(), "Beräkningen finns inte längre: " + mapp.Fil("b&c.dbok"));
    EXPECT_EQ(Senaste()->actions().size(), 1);
    EXPECT_TRUE(form->windowTitle().startsWith(mapp.Fil("a.dbok")));
}

}  // namespace
