#include "matvarda/Form1.h"
#include "need/FormAktiv.h"
#include "need/FormNorm.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Fonstertest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

// The user at the running program: what the actions of the table reach.
struct Anvandare {
    TProgram& program;
    TForm1& form;
    TTillstand& t;
    SkriptadeDialoger& dialoger;
    const TProvmapp& mapp;

    void LaggTill(const QString& namn) {
        dialoger.SvaraText(namn);
        form.SokPaNamn();
        form.ListBoxLivs->setCurrentItem(form.ListBoxLivs->findItems(namn, Qt::MatchExactly).value(0));
        form.LaggTillLivsmedel(0, false);
    }
    void Enter(int slot, int kolumn, const QString& text) {
        form.StringGridMaltid->setCurrentCell(slot - 1, kolumn);
        form.StringGridMaltid->item(slot - 1, kolumn)->setText(text);
        QTest::keyClick(form.StringGridMaltid, Qt::Key_Return);
    }
    void ValjRad1() { form.StringGridMaltid->setCurrentCell(0, 0); }
    TFormAktiv& Aktiv() { return *program.FormAktiv; }
    void LaggTillAktivitet(const QString& namn) {
        Aktiv().ListBoxAktiv->setCurrentItem(Aktiv().ListBoxAktiv->findItems(namn, Qt::MatchExactly).value(0));
        Aktiv().ButtonOK->click();
    }
    void Skriv(QLineEdit* falt, const QString& text) {
        falt->setFocus();
        falt->selectAll();
        QTest::keyClicks(falt, text);
        QTest::keyClick(falt, Qt::Key_Return);
    }
};

using Steg = std::function<void(Anvandare&)>;

// One user action after a save, and whether closing then asks to save.
struct Fall {
    const char* Namn;
    Steg Fore;  // what the calculation holds when it is saved
    Steg Handling;
    bool Fragar;
};

// The case's name in the test's name and in failures.
void PrintTo(const Fall& fall, std::ostream* ut) { *ut << fall.Namn; }

const QString Sparfraga = QStringLiteral("Vill du spara pågående beräkning?");

class StangningTest : public TFonstertest, public ::testing::WithParamInterface<Fall> {};

// Every action that changes what a save writes (the diary, the need, its
// text, the activity list) is asked about at closing; the start, an opened
// calculation and what is only shown differently are not.
TEST_P(StangningTest, StangningFragarEfterVarjeAndring) {
    Starta();
    t.Start.Berakningsmapp = mapp.Sokvag();
    form->show();
    Anvandare anvandare{program, *form, t, dialoger, mapp};
    const Fall& fall = GetParam();
    if (fall.Fore) {
        fall.Fore(anvandare);
        dialoger.SvaraText(mapp.Fil("sparad"));
        ASSERT_TRUE(form->SparaBerkning1Click());
    }
    fall.Handling(anvandare);
    const int fore = dialoger.Visat.size();
    dialoger.Svara(Svar::Avbryt);
    const bool stangd = form->close();
    const QStringList fragor = dialoger.Visat.mid(fore);
    if (fall.Fragar) {
        EXPECT_EQ(fragor, QStringList{Sparfraga});
        EXPECT_FALSE(stangd);
    } else {
        EXPECT_EQ(fragor, QStringList());
        EXPECT_TRUE(stangd);
    }
}

const Steg Apple = [](Anvandare& s) { s.LaggTill("Äpple"); };
const Steg Aktivitet = [](Anvandare& s) { s.LaggTillAktivitet("Promenad"); };

INSTANTIATE_TEST_SUITE_P(
    Handlingar, StangningTest,
    ::testing::Values(
        Fall{"LaggTill", Apple, [](Anvandare& s) { s.LaggTill("Gurka"); }, true},
        Fall{"Antal", Apple, [](Anvandare& s) { s.Enter(1, KolumnAntal, "2"); }, true},
        Fall{"Gram", Apple, [](Anvandare& s) { s.Enter(1, KolumnGram, "60"); }, true},
        Fall{"Oka", Apple,
             [](Anvandare& s) {
                 s.ValjRad1();
                 s.form.ButtonOkaClick();
             },
             true},
        Fall{"Minska", Apple,
             [](Anvandare& s) {
                 s.ValjRad1();
                 s.form.ButtonMinskaClick();
             },
             true},
        Fall{"TaBortRad", Apple,
             [](Anvandare& s) {
                 s.ValjRad1();
                 s.form.ButtonTaBortClick();
             },
             true},
        Fall{"KlistraIn",
             [](Anvandare& s) {
                 s.LaggTill("Äpple");
                 s.form.KopieraMaltid1Click();
             },
             [](Anvandare& s) {
                 s.form.ValjDag(3);
                 s.form.KlistraInMaltid1Click();
             },
             true},
        Fall{"ValjEnhet", Apple,
             [](Anvandare& s) {
                 QTableWidget& grid = *s.form.StringGridMaltid;
                 emit grid.customContextMenuRequested(grid.visualItemRect(grid.item(0, 0)).center());
                 ASSERT_EQ(s.form.ListBoxVikter->item(1)->text(), "60  g/dl");
                 s.form.ListBoxViktenClick(1);
             },
             true},
        Fall{"SlappIMaltiden", Apple,
             [](Anvandare& s) {
                 s.form.VisaBildgrupp("Mjölk,ost");
                 emit s.form.StringGridMaltid->LivsmedelSlappt(1, 1);
                 ASSERT_EQ(s.form.StringGridMaltid->item(0, 0)->text(), "Ost");
             },
             true},
        Fall{"HamtaRecept",
             [](Anvandare& s) {
                 s.LaggTill("Äpple");
                 s.dialoger.SvaraText(s.mapp.Fil("frukt"));
                 s.form.Sparadennamltidsomrecept1Click();
             },
             [](Anvandare& s) {
                 s.form.ValjMaltid(2);
                 s.dialoger.SvaraText(s.mapp.Fil("frukt.recept"));
                 s.form.Hmtaettrecept1Click();
             },
             true},
        Fall{"ValjNorm", Apple,
             [](Anvandare& s) {
                 TFormNorm& norm = *s.program.FormNorm;
                 norm.DBISAMDBGridNormCellClick(norm.DBISAMTableNorm->index(0, 1));
                 ASSERT_TRUE(s.t.Behov.Normtext.startsWith("Norm: Kvinnor 11-14 år"));
             },
             true},
        Fall{"Aktivitetsbehov", Apple, [](Anvandare& s) { s.Aktiv().RadioKvinna->click(); }, true},
        Fall{"Kon", Apple, [](Anvandare& s) { s.Aktiv().RadioMan->click(); }, true},
        Fall{"Alder", Apple, [](Anvandare& s) { s.Skriv(s.Aktiv().EditAge, "40"); }, true},
        Fall{"Vikt", Apple, [](Anvandare& s) { s.Skriv(s.Aktiv().Editkg, "70"); }, true},
        Fall{"LaggTillAktivitet", Apple, Aktivitet, true},
        Fall{"PlusMinuter", Aktivitet, [](Anvandare& s) { s.Aktiv().MinutKnappar[0]->click(); }, true},
        Fall{"MinusMinuter", Aktivitet, [](Anvandare& s) { s.Aktiv().MinutKnappar[3]->click(); }, true},
        Fall{"TaBortAktivitet", Aktivitet, [](Anvandare& s) { s.Aktiv().ButtonTaBort->click(); }, true},
        Fall{"HamtaAktivitetslista",
             [](Anvandare& s) {
                 s.LaggTillAktivitet("Promenad");
                 s.dialoger.SvaraText(s.mapp.Fil("dag.akt"));
                 s.Aktiv().SparaAktivitetslistaClick();
                 s.Aktiv().ButtonTaBort->click();
             },
             [](Anvandare& s) {
                 s.dialoger.SvaraText(s.mapp.Fil("dag.akt"));
                 s.Aktiv().HamtaAktivitetslistaClick();
             },
             true},
        Fall{"Start", nullptr, [](Anvandare&) {}, false},
        Fall{"HamtaBerakningMedAktiviteter",
             [](Anvandare& s) {
                 s.LaggTillAktivitet("Promenad");
                 s.LaggTill("Äpple");
             },
             [](Anvandare& s) {
                 s.dialoger.SvaraText(s.mapp.Fil("sparad.dbok"));
                 s.form.Hmtaberkning1Click();
                 ASSERT_EQ(s.t.Behov.Normtyp, "aktivnorm");
             },
             false},
        Fall{"KcalKj", Aktivitet, [](Anvandare& s) { s.Aktiv().RadioKj->click(); }, false},
        Fall{"MaltidDagOchVy", Apple,
             [](Anvandare& s) {
                 s.form.ValjMaltid(1);
                 s.form.ValjDag(2);
                 s.form.ValjVisning(1);
             },
             false}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.Namn); });

}  // namespace
