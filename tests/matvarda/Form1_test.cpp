#include "core/Livsmedel.h"
#include "platform/Fel.h"
#include "matvarda/Form1.h"
#include "matvarda/FormBild.h"
#include "matvarda/FormTypfilter.h"
#include "platform/SkriptadeDialoger.h"
#include "platform/Textfil.h"
#include "stod/Arbetsmapp.h"
#include "stod/Fonstertest.h"
#include "stod/Stavningar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class Form1Test : public TSvensktFonstertest {
protected:
    QStringList Lista() {
        QStringList namn;
        for (int i = 0; i < form->ListBoxLivs->count(); ++i) namn << form->ListBoxLivs->item(i)->text();
        return namn;
    }
    void Enter(int slot, int kolumn, const QString& text) {
        form->StringGridMaltid->setCurrentCell(slot - 1, kolumn);
        form->StringGridMaltid->item(slot - 1, kolumn)->setText(text);
        QTest::keyClick(form->StringGridMaltid, Qt::Key_Return);
    }

};

TEST_F(Form1Test, StartenListarGronsakernaOchAvslutarUppstarten) {
    EXPECT_EQ(Lista(), QStringList({"Gurka", "Tomat", "Ärtor gröna"}));
    EXPECT_FALSE(t.Start.Uppstart);
    EXPECT_EQ(t.Livsmedel.AntalLivsmedel, 10);
    EXPECT_EQ(t.Katalog.NamnEnhet[19], "Protein g");
    EXPECT_EQ(form->ComboBoxDag->itemText(0), "Dag1");
    // The start lists the vegetables by their picture group.
    EXPECT_EQ(form->ComboBoxSLVgrupp->placeholderText(), "Livsmedelsgrupper, utökat");
    EXPECT_EQ(form->ComboBoxSLVgrupp->count(), 5);
}

TEST_F(Form1Test, DubbelklickLaggerInLivsmedletMedSummor) {
    form->VisaBildgrupp("Mjölk,ost");
    EXPECT_EQ(form->ComboBoxSLVgrupp->placeholderText(), "Livsmedelsgrupper, utökat");
    ASSERT_EQ(Lista(), QStringList({"Mjölk", "Ost"}));
    form->ListBoxLivs->setCurrentRow(0);
    emit form->ListBoxLivs->itemDoubleClicked(form->ListBoxLivs->item(0));
    EXPECT_EQ(Cell(1, 0), "Mjölk");
    EXPECT_EQ(Cell(1, 1), "1,0");
    EXPECT_EQ(Cell(1, 2), "glas");
    EXPECT_EQ(Cell(1, 3), "200");
    EXPECT_EQ(Cell(1, 4), "12,50");
    EXPECT_EQ(form->EditPris->text(), " Pris Frukost: 2,50 kr");
    EXPECT_FLOAT_EQ(t.Resultat.Dagssumma[0][0], 500);
    EXPECT_EQ(form->ComboBoxDag->itemText(0), "DAG1");
    EXPECT_TRUE(form->Maltidsknappar->button(0)->font().bold());
    EXPECT_FALSE(form->Maltidsknappar->button(1)->font().bold());
    EXPECT_TRUE(t.Dagbok.Andrad);
    EXPECT_FALSE(t.Start.ForstaTillagg);
    EXPECT_FALSE(form->LabelHogerklick->isHidden());
}

TEST_F(Form1Test, SlappPaRad3InfogarILunchMedFemLivsmedel) {
    form->ValjMaltid(1);
    for (const char* namn : {"Gurka", "Tomat", "Äpple", "Mjölk", "Ost"}) LaggTill(namn);
    form->VisaBildgrupp("Övrigt");
    ASSERT_EQ(Lista(), QStringList({"Fisksoppa", "Soppa på ärtor", "Ärtsoppa"}));

    QMimeData data;
    data.setData(TLivsmedelslistbox::Mimetyp, "2");
    QWidget* yta = form->StringGridMaltid->viewport();
    const QPoint pa = form->StringGridMaltid->visualItemRect(form->StringGridMaltid->item(2, 0)).center();
    // Shift proposes a move; the line must stay in the list all the same.
    QDragEnterEvent in(pa, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(yta, &in);
    QDropEvent slapp(pa, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(yta, &slapp);
    EXPECT_EQ(slapp.dropAction(), Qt::CopyAction);
    EXPECT_EQ(form->ListBoxLivs->model()->supportedDragActions(), Qt::CopyAction);
    EXPECT_EQ(Lista().size(), 3);

    QStringList namn;
    for (int slot = 1; slot <= 6; ++slot) namn << Cell(slot, 0);
    EXPECT_EQ(namn, QStringList({"Gurka", "Tomat", "Ärtsoppa", "Äpple", "Mjölk", "Ost"}));
    EXPECT_EQ(t.Dagbok.AktuellRad, 3);

    QMimeData annat;
    annat.setText("4001");  // only the food list's lines are taken
    QDropEvent fel(pa, Qt::CopyAction, &annat, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(yta, &fel);
    EXPECT_EQ(Cell(3, 0), "Ärtsoppa");
    EXPECT_EQ(Cell(7, 0), "");
}

TEST_F(Form1Test, OkUtanMarkeratLivsmedelLaggerInteTill) {
    form->VisaBildgrupp("Mjölk,ost");
    form->ListBoxLivs->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(form->ListBoxLivs->selectedItems().isEmpty());
    QPushButton* ok = form->ButtonOk;
    ok->click();
    EXPECT_EQ(Cell(1, 0), "");
    form->ListBoxLivs->setCurrentRow(1);
    ok->click();
    EXPECT_EQ(Cell(1, 0), "Ost");
}

TEST_F(Form1Test, EnterIAntalOchGramOchSparradKolumn) {
    LaggTill("Äpple");
    Enter(1, 1, "2,5");
    EXPECT_EQ(Cell(1, 3), "300");
    EXPECT_EQ(Cell(1, 1), "2,5");
    Enter(1, 3, "60");
    EXPECT_EQ(Cell(1, 1), "0,5");
    Enter(1, 0, "Päron");
    EXPECT_EQ(dialoger.Meddelanden.last(), "Du kan inte ändra i denna kolumn");
    EXPECT_EQ(Cell(1, 0), "Äpple");
}

// A cell left with Tab counts what it shows at once: 350 g of a dish whose
// portion is 300 g, with its energy, and no message later.
TEST_F(Form1Test, CellenSomLamnasRaknarDetSkrivna) {
    LaggTill("Ärtsoppa");
    QTableWidget& grid = *form->StringGridMaltid;
    grid.setFocus();
    grid.setCurrentCell(0, KolumnGram);
    grid.editItem(grid.item(0, KolumnGram));
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, KolumnGram)));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "350");
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(t.Dagbok.Berakning[0][0][1].Gram, 350);
    EXPECT_EQ(Cell(1, KolumnGram), "350");
    EXPECT_FLOAT_EQ(t.Resultat.Dagssumma[0][EnergiKj], 1400);  // 400 kJ per 100 g
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('\n').toStdString();
}

// Each amount column keeps the number read, whatever blanks surround it.
TEST_F(Form1Test, TyptTalIMaltidenRaknasSomDetLastes) {
    LaggTill("Ärtsoppa");
    for (const int kolumn : {KolumnAntal, KolumnGram, KolumnPris})
        KontrolleraStavningar([&](const QString& text) {
            dialoger.Meddelanden.clear();
            Enter(1, kolumn, text);
            if (!dialoger.Meddelanden.isEmpty()) return dialoger.Meddelanden.join('\n');
            const TMaltidsrad& rad = t.Dagbok.Berakning[0][0][1];
            return QStringLiteral("%1 g, %2 kr/kg").arg(rad.Gram).arg(rad.Kgpris);
        });
}

TEST_F(Form1Test, OkaMinskaOchTaBortRad) {
    LaggTill("Äpple");
    LaggTill("Ost");
    form->StringGridMaltid->setCurrentCell(0, 0);
    form->ButtonOkaClick();
    EXPECT_EQ(Cell(1, 3), "132");
    Enter(1, 3, "10");
    dialoger.Svara(Svar::Ja);
    form->ButtonMinskaClick();
    EXPECT_EQ(dialoger.Visat.last(), "Vill du ta bort denna rad?");
    EXPECT_EQ(Cell(1, 0), "Ost");
    form->StringGridMaltid->setCurrentCell(0, 0);
    form->ButtonTaBortClick();
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_EQ(form->ComboBoxDag->itemText(0), "dag1");
}

TEST_F(Form1Test, HogerklickVisarEnheterOchValjerEnhet) {
    LaggTill("Äpple");
    const QPoint pa = form->StringGridMaltid->visualItemRect(form->StringGridMaltid->item(0, 0)).center();
    emit form->StringGridMaltid->customContextMenuRequested(pa);
    ASSERT_FALSE(form->ListBoxVikter->isHidden());
    QStringList rader;
    for (int i = 0; i < form->ListBoxVikter->count(); ++i) rader << form->ListBoxVikter->item(i)->text();
    EXPECT_EQ(rader, QStringList({"Äpple", "60  g/dl", "9   g/msk", "3   g/tsk", "15  g/klyfta"}));
    const bool andrad = t.Dagbok.Andrad;
    form->ListBoxViktenClick(2);
    EXPECT_TRUE(form->ListBoxVikter->isHidden());
    EXPECT_EQ(Cell(1, 2), "msk");
    EXPECT_EQ(Cell(1, 3), "9");
    EXPECT_EQ(t.Dagbok.Andrad, andrad);
}

TEST_F(Form1Test, PrisandringSkrivsTillTabellenOchMisslyckasTemporart) {
    LaggTill("Tomat");
    Enter(1, 4, "33,5");
    EXPECT_EQ(Cell(1, 4), "33,50");
    ASSERT_TRUE(HamtaLivsmedel(program.Tabeller.Fodtab100, "1002"));
    EXPECT_EQ(program.Tabeller.Fodtab100.Text("kgpris"), "33.5");
    program.Tabeller.Fodtab100.Stang();
    Enter(1, 4, "40");
    EXPECT_EQ(dialoger.Meddelanden, QStringList({"Priserna ändras endast temporärt."}));
    EXPECT_EQ(Cell(1, 4), "40,00");
}

// A number the cell refuses gives a message naming the column; the row,
// the totals, the price line and the food table's price stay as they were.
TEST_F(Form1Test, NegativtOchOlasligtTalIMaltidenNekas) {
    LaggTill("Tomat");
    t.Dagbok.Andrad = false;
    const QString pris = form->EditPris->text();
    const float energi = t.Resultat.Dagssumma[0][EnergiKj];
    const struct {
        int kolumn;
        const char* text;
        const char* meddelande;
    } fall[] = {{KolumnGram, "-200", "Gram: talet får inte vara negativt (-200). Det tidigare värdet står kvar."},
                {KolumnAntal, "-200", "Antal: talet får inte vara negativt (-200). Det tidigare värdet står kvar."},
                {KolumnAntal, "två", "Antal: \"två\" är inget tal. Det tidigare värdet står kvar."},
                {KolumnGram, "200000", "Gram: mängden får vara högst 100 kg (100000 g). Det tidigare värdet står kvar."},
                {KolumnPris, "-5", "kr/kg: talet får inte vara negativt (-5). Det tidigare värdet står kvar."}};
    for (const auto& f : fall) {
        Enter(1, f.kolumn, QString::fromUtf8(f.text));
        EXPECT_EQ(dialoger.Meddelanden.value(dialoger.Meddelanden.size() - 1), QString::fromUtf8(f.meddelande));
        EXPECT_EQ(Cell(1, KolumnAntal), "1,0") << f.text;
        EXPECT_EQ(Cell(1, KolumnGram), "120") << f.text;
        EXPECT_EQ(Cell(1, KolumnPris), "30,00") << f.text;
    }
    EXPECT_EQ(dialoger.Meddelanden.size(), 5);
    EXPECT_EQ(form->EditPris->text(), pris);
    EXPECT_FLOAT_EQ(t.Resultat.Dagssumma[0][EnergiKj], energi);
    EXPECT_FALSE(t.Dagbok.Andrad);
    ASSERT_TRUE(HamtaLivsmedel(program.Tabeller.Fodtab100, "1002"));
    EXPECT_EQ(program.Tabeller.Fodtab100.Text("kgpris"), "30");

    // An emptied cell is still 0.
    Enter(1, KolumnGram, "");
    EXPECT_EQ(Cell(1, KolumnGram), "-");
    EXPECT_EQ(dialoger.Meddelanden.size(), 5);
}

TEST_F(Form1Test, KopieraLunchDag1TillMiddagDag3) {
    form->ValjMaltid(1);
    LaggTill("Gurka");
    LaggTill("Ost");
    form->KopieraMaltid1Click();
    EXPECT_EQ(dialoger.Meddelanden.last(), "Måltiden är nu lagrad och kan klistras in i en annan måltid.");
    form->ComboBoxDag->setCurrentIndex(2);
    form->ValjMaltid(2);
    EXPECT_EQ(Cell(1, 0), "");
    form->KlistraInMaltid1Click();
    EXPECT_EQ(Cell(1, 0), "Gurka");
    EXPECT_EQ(Cell(2, 0), "Ost");
    EXPECT_EQ(form->ComboBoxDag->itemText(2), "DAG3");
    EXPECT_EQ(t.Dagbok.Berakning[0][1][2].Kod, "4002");
}

TEST_F(Form1Test, CtrlSSokerNamnBorjanForstOavsettSkiftlage) {
    QAction* sok = nullptr;
    for (QAction* a : form->actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) sok = a;
    ASSERT_NE(sok, nullptr);
    dialoger.SvaraText(QString("ÄRT"));
    sok->trigger();
    EXPECT_EQ(dialoger.Visat, QStringList({"Skriv ett ord att söka på (t.ex. soppa)", "Sökord+ENTER"}));
    EXPECT_EQ(Lista(), QStringList({"Ärtor gröna", "Ärtsoppa", "Soppa på ärtor"}));
    dialoger.SvaraText(QString("soppa"));
    sok->trigger();
    EXPECT_EQ(Lista(), QStringList({"Soppa på ärtor", "Fisksoppa", "Ärtsoppa"}));
    dialoger.SvaraText(std::nullopt);
    sok->trigger();
    EXPECT_EQ(Lista().size(), 3);
}

TEST_F(Form1Test, TypfiltretSmalnarListanEnterLaggerInEscapeGerTillbakaListan) {
    TTypfilterfalt* falt = form->EditTypfilter;
    EXPECT_EQ(falt->accessibleName(), "Sök i listan");
    QTest::keyClicks(falt, QString("ÄRT sopp"));
    // "sopp" begins a word of the soup of peas but lies inside "Ärtsoppa".
    EXPECT_EQ(Lista(), QStringList({"Soppa på ärtor", "Ärtsoppa"}));
    QTest::keyClick(falt, Qt::Key_Down);
    QTest::keyClick(falt, Qt::Key_Down);  // stays on the last line
    QTest::keyClick(falt, Qt::Key_Return);
    EXPECT_EQ(Cell(1, 0), "Ärtsoppa");

    QTest::keyClick(falt, Qt::Key_Escape);
    EXPECT_EQ(falt->text(), "");
    ASSERT_EQ(Lista(), QStringList({"Gurka", "Tomat", "Ärtor gröna"}));
    form->ListBoxLivs->setCurrentRow(2);
    form->LaggTillLivsmedel(0, false);
    EXPECT_EQ(Cell(2, 0), "Ärtor gröna");
}

// The name that begins with the word is highlighted first, so Enter takes it.
// An implausible amount marks its row and takes the price line; a normal
// amount gives both back.
TEST_F(Form1Test, OvanligMangdMarkerarRadenTillsMangdenAndras) {
    LaggTill("Ost");
    Enter(1, KolumnGram, "1500");
    EXPECT_TRUE(form->StringGridMaltid->item(0, 0)->font().bold());
    EXPECT_TRUE(form->EditPris->text().startsWith("Ovanligt stor mängd: 1500 g Ost (")) << form->EditPris->text().toStdString();
    EXPECT_EQ(form->EditPris->cursorPosition(), 0);  // the field shows the warning's beginning
    EXPECT_EQ(form->EditPris->toolTip(), form->EditPris->text());
    Enter(1, KolumnGram, "30");
    EXPECT_FALSE(form->StringGridMaltid->item(0, 0)->font().bold());
    EXPECT_TRUE(form->EditPris->text().startsWith(" Pris ")) << form->EditPris->text().toStdString();
}

// A wider window widens the food list too, not the meal grid alone.
TEST_F(Form1Test, LivsmedelslistanVaxerMedFonstret) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const int fore = form->ListBoxLivs->width();
    form->resize(1600, 900);
    QApplication::processEvents();
    EXPECT_GT(form->ListBoxLivs->width(), fore + 200);
}

TEST_F(Form1Test, TypfiltretVisarNamnSomBorjarMedOrdetForstOchEnterTarDet) {
    QTest::keyClicks(form->EditTypfilter, QString("soppa"));
    EXPECT_EQ(Lista(), QStringList({"Soppa på ärtor", "Fisksoppa", "Ärtsoppa"}));
    QTest::keyClick(form->EditTypfilter, Qt::Key_Return);
    EXPECT_EQ(Cell(1, 0), "Soppa på ärtor");
}

// What the user adds leads the type-ahead's parts from then on, also in the
// next session in the same working folder.
TEST_F(Form1Test, TypfiltretSatterDetAnvandaForstOchMinnsDet) {
    const QStringList fore{"Soppa på ärtor", "Fisksoppa", "Ärtsoppa"};
    const QStringList efter{"Soppa på ärtor", "Ärtsoppa", "Fisksoppa"};
    QTest::keyClicks(form->EditTypfilter, QString("soppa"));
    ASSERT_EQ(Lista(), fore);
    form->ListBoxLivs->setCurrentRow(2);
    QTest::keyClick(form->EditTypfilter, Qt::Key_Return);
    ASSERT_EQ(Cell(1, 0), "Ärtsoppa");
    QTest::keyClick(form->EditTypfilter, Qt::Key_Escape);
    QTest::keyClicks(form->EditTypfilter, QString("soppa"));
    EXPECT_EQ(Lista(), efter);

    t.Dagbok.Andrad = false;
    form->close();  // the counts are written at the latest when the window closes
    TProgram nasta{mapp.Sokvag(), dialoger};
    SkapaFonstren(nasta);
    QTest::keyClicks(nasta.Form1->EditTypfilter, QString("soppa"));
    EXPECT_EQ(nasta.Form1->ListBoxLivs->item(1)->text(), "Ärtsoppa");
}

// "ärter" is the program's own synonym for the agency's "ärtor".
TEST_F(Form1Test, TypfiltretFinnerLivsmedelGenomSynonymer) {
    QTest::keyClicks(form->EditTypfilter, QString("Ärter"));
    EXPECT_EQ(Lista(), QStringList({"Ärtor gröna", "Soppa på ärtor"}));
}

TEST_F(Form1Test, EnterILivsmedelslistanLaggerInDetValdaSomOk) {
    form->VisaBildgrupp("Mjölk,ost");
    form->ListBoxLivs->setFocus();
    QTest::keyClick(form->ListBoxLivs, Qt::Key_Down);
    QTest::keyClick(form->ListBoxLivs, Qt::Key_Down);
    QTest::keyClick(form->ListBoxLivs, Qt::Key_Return);
    EXPECT_EQ(Cell(1, 0), "Ost");
    QTest::keyClick(form->ListBoxLivs, Qt::Key_Up);
    QTest::keyClick(form->ListBoxLivs, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Cell(2, 0), "Mjölk");
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_TRUE(t.Dagbok.Andrad);
}

TEST_F(Form1Test, TomtFaltGerTillbakaListanOchAnnanSokningAvslutarTypningen) {
    TTypfilterfalt* falt = form->EditTypfilter;
    QTest::keyClicks(falt, "OST");
    EXPECT_EQ(Lista(), QStringList({"Ost"}));
    for (int i = 0; i < 3; ++i) QTest::keyClick(falt, Qt::Key_Backspace);
    EXPECT_EQ(Lista(), QStringList({"Gurka", "Tomat", "Ärtor gröna"}));

    // A word that nothing matches says so in a line that cannot be added.
    QTest::keyClicks(falt, "OSTX");
    EXPECT_EQ(Lista(), QStringList({"Inga träffar för \"OSTX\""}));
    QTest::keyClick(falt, Qt::Key_Return);
    EXPECT_EQ(Cell(1, 0), "");
    for (int i = 0; i < 4; ++i) QTest::keyClick(falt, Qt::Key_Backspace);

    QTest::keyClicks(falt, "k");
    EXPECT_EQ(Lista(), QStringList({"Fisksoppa", "Gurka", "Mjölk"}));
    form->VisaBildgrupp("Frukt,bär");
    EXPECT_EQ(falt->text(), "");
    QTest::keyClick(falt, Qt::Key_Escape);
    EXPECT_EQ(Lista(), QStringList({"Äpple"}));
}

TEST_F(Form1Test, VyknapparnaFargarMaltiderOchPrisraden) {
    LaggTill("Mjölk");
    form->ValjVisning(1);
    EXPECT_EQ(form->Maltidsknappar->button(1)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(form->EditPris->text(), " Pris DAG1: 2,50 kr");
    EXPECT_EQ(form->StringGridMaltid->item(0, 0)->foreground().color(), QColor(Qt::black));
    form->ValjVisning(0);
    EXPECT_EQ(form->Maltidsknappar->button(1)->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(form->StringGridMaltid->item(0, 0)->foreground().color(), QColor(0, 0, 255));
}

TEST_F(Form1Test, StangningAvOandradBerakningFragarInget) {
    form->show();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialoger.Visat.isEmpty());
}

TEST_F(Form1Test, StangningAvAndradBerakningKanAvbrytas) {
    form->show();
    LaggTill("Gurka");
    dialoger.Svara(Svar::Avbryt);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialoger.Visat.last(), "Vill du spara pågående beräkning?");
    EXPECT_EQ(Cell(1, 0), "Gurka");
    dialoger.Svara(Svar::Nej);
    EXPECT_TRUE(form->close());
}

TEST_F(Form1Test, NyBerakningTommerEfterFraga) {
    LaggTill("Gurka");
    form->ValjMaltid(2);
    dialoger.Svara(Svar::Nej);
    form->NyBerakning1Click();
    EXPECT_EQ(dialoger.Visat.last(), "Vill du spara pågående beräkning innan ny startas?");
    EXPECT_EQ(t.Dagbok.AktuellMaltid, 0);
    EXPECT_TRUE(form->Maltidsknappar->button(0)->isChecked());
    EXPECT_EQ(form->ComboBoxDag->itemText(0), "dag1");
    const QPoint pa = form->StringGridMaltid->visualItemRect(form->StringGridMaltid->item(4, 0)).center();
    emit form->StringGridMaltid->customContextMenuRequested(pa);
    EXPECT_EQ(form->ListBoxVikter->count(), 1);
    EXPECT_EQ(form->ListBoxVikter->item(0)->text(), "");
}

TEST_F(Form1Test, BildensOmradenGerSinGrupp) {
    QStringList grupper;
    QObject::connect(form->Bild, &TBildgrupper::GruppKlickad, [&](const QString& g) { grupper << g; });
    form->Bild->resize(212, 196);
    QTest::mouseClick(form->Bild, Qt::LeftButton, {}, QPoint(30, 130));
    QTest::mouseClick(form->Bild, Qt::LeftButton, {}, QPoint(100, 40));
    QTest::mouseClick(form->Bild, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(grupper, QStringList({"Mjölk,ost", "Grönsaker"}));
    form->Bild->resize(424, 392);  // scaled twice
    QTest::mouseClick(form->Bild, Qt::LeftButton, {}, QPoint(60, 260));
    EXPECT_EQ(grupper.last(), "Mjölk,ost");
}

TEST(Form1Start, TrasigNamnfilStopparStarten) {
    TProvmapp mapp;
    SkrivBytes(mapp.Fil("nvnamn.txt"), "15 Energi kJ,0\r\n\r\n");
    SkriptadeDialoger dialoger;
    TProgram program(mapp.Sokvag(), dialoger);
    try {
        SkapaFonstren(program);
        FAIL();
    } catch (const Fel& fel) {
        EXPECT_EQ(fel.Meddelande(), "Fel i namnfilen nvnamn.txt");
    }
}

TEST(Form1Start, InitdirPekarUtTabellmappen) {
    TProvmapp mapp;
    QDir(mapp.Sokvag()).mkdir("tabeller");
    SkapaLivsmedelstabell(mapp.Fil("tabeller"), "fodtab100", {{"7001", "Smör", "Fett", "Matfett", "msk", 10, "90"}});
    SkapaLivsmedelstabell(mapp.Fil("tabeller"), "fodtab2005", {});
    SkrivBytes(mapp.Fil("initdir.txt"), "berakningar\r\ntabeller\r\n");
    SkriptadeDialoger dialoger;
    TProgram program(mapp.Sokvag(), dialoger);
    SkapaFonstren(program);
    EXPECT_EQ(program.Tillstand->Livsmedel.AntalLivsmedel, 1);
    EXPECT_TRUE(program.Tillstand->Start.Berakningsmapp.endsWith("berakningar"));
}

TEST(Form1Start, SaknadLivsmedelstabellGerTabellensFel) {
    TProvmapp mapp;
    QFile::remove(mapp.Fil("fodtab2005.db"));
    SkriptadeDialoger dialoger;
    TProgram program(mapp.Sokvag(), dialoger);
    EXPECT_THROW(SkapaFonstren(program), Fel);
}

// A food table cut short or overwritten with other bytes stops the start with
// a message that names it, rather than a crash or a half-empty food list; a
// damaged norm table is named in a message and the need stays at 100.
TEST(Form1Start, SkadadTabellGerTydligtFel) {
    for (const char* tabell : {"fodtab100", "fodtab2005", "normer"})
        for (const bool slumpbytes : {false, true}) {
            SCOPED_TRACE(std::string(tabell) + (slumpbytes ? " slumpbytes" : " avkortad"));
            TProvmapp mapp;
            const QString fil = mapp.Fil(QString(tabell) + ".db");
            QByteArray innehall = LasFil(fil).value();
            if (slumpbytes) {
                std::mt19937 slump(innehall.size());
                for (char& b : innehall) b = static_cast<char>(slump());
            } else {
                innehall.truncate(innehall.size() / 2);
            }
            SkrivBytes(fil, innehall);
            SkriptadeDialoger dialoger;
            TProgram program(mapp.Sokvag(), dialoger);
            const QString skadad = QStringLiteral("Tabellen %1 är skadad").arg(tabell);
            const QString rad = QString(tabell) + ".db). Ersätt filen med en hel kopia.";
            try {
                SkapaFonstren(program);
                // Without the norms the program still runs, on a need of 100.
                ASSERT_EQ(QString(tabell), QStringLiteral("normer")) << "startade med en skadad tabell";
                ASSERT_EQ(dialoger.Meddelanden.size(), 1);
                EXPECT_TRUE(dialoger.Meddelanden[0].contains(skadad)) << dialoger.Meddelanden[0].toStdString();
                EXPECT_TRUE(dialoger.Meddelanden[0].contains(rad));
            } catch (const Fel& fel) {
                EXPECT_NE(QString(tabell), QStringLiteral("normer"));
                EXPECT_TRUE(fel.Meddelande().startsWith(skadad));
                EXPECT_TRUE(fel.Meddelande().contains(rad));
            }
        }
}

}  // namespace
