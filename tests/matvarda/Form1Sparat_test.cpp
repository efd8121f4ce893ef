#include "matvarda/Form1.h"
#include "need/FormAktiv.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Fonstertest.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class Form1SparatTest : public TFonstertest {
protected:
    void SetUp() override {
        Starta();
        t.Start.Berakningsmapp = mapp.Sokvag();
    }
    QAction* Atgard(const QString& text) {
        for (QAction* atgard : Meny("Arkiv")->actions())
            if (QString(atgard->text()).remove('&') == text) return atgard;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    QString Cell(int slot) { return form->StringGridMaltid->item(slot - 1, 0)->text(); }
};

TEST_F(Form1SparatTest, MenynsPosterSpararOchHamtarMedRubrik) {
    QStringList poster;
    for (QAction* atgard : Meny("Arkiv")->actions())
        if (!atgard->isSeparator()) poster << QString(atgard->text()).remove('&');
    EXPECT_EQ(poster, QStringList({"Ny beräkning", "Hämta beräkning", "Spara Beräkning", "Senaste beräkningar", "Utskrift", "Kopiera denna måltid",
                                   "Klistra in måltid", "Hämta ett recept", "Spara denna måltid som recept",
                                   "Inställningar", "Radera beräkningar", "Tipstexter"}));
    EXPECT_TRUE(Atgard("Spara Beräkning")->shortcut().isEmpty());

    form->ValjMaltid(2);
    LaggTill("Gurka");
    LaggTill("Ost");
    dialoger.SvaraText(mapp.Fil("vecka"));
    Atgard("Spara Beräkning")->trigger();
    const QString normtext = t.Behov.Normtext;
    EXPECT_EQ(form->windowTitle(), mapp.Fil("vecka.dbok") + "   " + normtext);
    EXPECT_FALSE(t.Dagbok.Andrad);

    LaggTill("Tomat");
    dialoger.SvaraText(mapp.Fil("vecka.dbok"));
    dialoger.Svara(Svar::Nej);
    Atgard("Hämta beräkning")->trigger();
    EXPECT_TRUE(form->windowTitle().startsWith(mapp.Fil("vecka.dbok") + "   " + normtext + "  /"));
    EXPECT_TRUE(form->Maltidsknappar->button(0)->isChecked());
    EXPECT_EQ(Cell(1), "");
    form->ValjMaltid(2);
    EXPECT_EQ(Cell(1), "Gurka");
    EXPECT_EQ(Cell(2), "Ost");
    EXPECT_EQ(Cell(3), "");
    EXPECT_FALSE(t.Dagbok.Andrad);
}

TEST_F(Form1SparatTest, JaMedAvbrutenSparningHallerFonstretOppet) {
    form->show();
    LaggTill("Gurka");
    dialoger.Svara(Svar::Ja);
    dialoger.SvaraText(std::nullopt);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Cell(1), "Gurka");
    EXPECT_TRUE(t.Dagbok.Andrad);

    dialoger.Svara(Svar::Ja);
    dialoger.SvaraText(mapp.Fil("sist"));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(mapp.Fil("sist.dbok")));
}

// An opened calculation with an activity-based need brings its person and
// list into "Dina aktiviteter", so the next step changes the row shown.
TEST_F(Form1SparatTest, AktivitetsfonstretVisarDenOppnadeBerakningensLista) {
    TFormAktiv& aktiv = *program.FormAktiv;
    aktiv.show();
    const auto rad1 = [&] {
        QStringList celler;
        for (int k = 0; k < 4; ++k) celler << aktiv.StringGridAktiv->item(0, k)->text();
        return celler;
    };
    aktiv.RadioMan->click();
    aktiv.EditAge->selectAll();
    QTest::keyClicks(aktiv.EditAge, "40");
    aktiv.ListBoxAktiv->setCurrentItem(aktiv.ListBoxAktiv->findItems("Promenad", Qt::MatchExactly).value(0));
    aktiv.ButtonOK->click();
    LaggTill("Gurka");
    dialoger.SvaraText(mapp.Fil("aktiv"));
    Atgard("Spara Beräkning")->trigger();
    const QStringList promenad = rad1();
    ASSERT_EQ(promenad[0], "Promenad");

    aktiv.ButtonTaBort->click();
    aktiv.RadioKvinna->click();
    aktiv.EditAge->selectAll();
    QTest::keyClicks(aktiv.EditAge, "20");
    dialoger.SvaraText(mapp.Fil("utan"));
    Atgard("Spara Beräkning")->trigger();
    dialoger.SvaraText(mapp.Fil("aktiv.dbok"));
    Atgard("Hämta beräkning")->trigger();
    ASSERT_EQ(t.Behov.Normtyp, "aktivnorm");
    EXPECT_EQ(aktiv.EditAge->text(), "40");
    EXPECT_TRUE(aktiv.RadioMan->isChecked());
    EXPECT_EQ(rad1(), promenad);
    aktiv.StringGridAktiv->setCurrentCell(0, 0);
    aktiv.MinutKnappar[0]->click();  // +5min
    EXPECT_EQ(rad1()[2], "35");
    EXPECT_EQ(t.Aktiviteter.Rader[1].Minuter, "35");

    // A hidden window shows the opened list when it is shown again.
    aktiv.hide();
    dialoger.SvaraText(mapp.Fil("utan.dbok"));
    dialoger.Svara(Svar::Nej);
    Atgard("Hämta beräkning")->trigger();
    aktiv.show();
    EXPECT_EQ(aktiv.EditAge->text(), "20");
    EXPECT_TRUE(aktiv.RadioKvinna->isChecked());
    EXPECT_EQ(rad1()[0], "");

    dialoger.Svara(Svar::Nej);
    Atgard("Ny beräkning")->trigger();
    EXPECT_EQ(aktiv.EditAge->text(), t.Aktiviteter.Alder);
    EXPECT_EQ(rad1()[0], t.Aktiviteter.Rader[1].Namn);
}

TEST_F(Form1SparatTest, ReceptHamtasTillAktuellMaltid) {
    LaggTill("Äpple");
    LaggTill("Mjölk");
    dialoger.SvaraText(mapp.Fil("frukost"));
    Atgard("Spara denna måltid som recept")->trigger();
    EXPECT_EQ(dialoger.Meddelanden.last(), "Receptet är sparat.");

    form->ValjMaltid(3);
    LaggTill("Ost");
    dialoger.SvaraText(mapp.Fil("frukost.recept"));
    Atgard("Hämta ett recept")->trigger();
    EXPECT_EQ(Cell(1), "Ost");
    EXPECT_EQ(Cell(2), "Äpple");
    EXPECT_EQ(Cell(3), "Mjölk");
}

}  // namespace
