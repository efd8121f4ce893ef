// The program from the keyboard alone: every window's Tab chain, and what
// the keys do where a mouse would click.

#include "admin/FormInst.h"
#include "admin/FormTab.h"
#include "analysis/FormGramTotal.h"
#include "analysis/FormInfotext.h"
#include "analysis/FormLivsmedelsgrupper.h"
#include "analysis/FormTips.h"
#include "analysis/FormToppen.h"
#include "calc/FormSalt.h"
#include "calc/Formsiffror.h"
#include "matvarda/FormBild.h"
#include "matvarda/FormDiagram.h"
#include "matvarda/FormHandbok.h"
#include "matvarda/FormTypfilter.h"
#include "need/FormAktiv.h"
#include "need/FormAktskapa.h"
#include "need/FormNorm.h"
#include "need/Formnvval.h"
#include "platform/QtDiagram.h"
#include "print/FormForhandsvisning.h"
#include "print/FormUt.h"
#include "print/FormUtskriftsval2.h"
#include "stod/Fonstertest.h"
#include "stod/Tabbkedja.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QMenuBar>
#include <functional>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class TangentbordTest : public TSvensktFonstertest {
protected:
    // The main window active with the focus in the type-ahead field.
    void AktiveraHuvudfonstret() {
        ASSERT_TRUE(Aktivera(form));
        form->EditTypfilter->setFocus();
    }

    // Types a name into the type-ahead field and adds the food with Enter.
    void LaggTillMedEnter(const QString& namn) {
        AktiveraHuvudfonstret();
        QTest::keyClicks(form->EditTypfilter, namn);
        Tryck(Qt::Key_Return);
    }

    QList<QWidget*> Huvudkedjan() {
        TForm1* f = form;
        return {f->Maltidsknappar->button(0), f->ComboBoxDag, f->StringGridMaltid, f->Radknappar[0], f->Radknappar[1],
                f->Radknappar[2], f->EditPris, f->ComboBoxSLVgrupp, f->Sokknappar[0], f->Sokknappar[1],
                f->Sokknappar[2], f->EditTypfilter, f->ListBoxLivs, f->ButtonOk, f->Diagram->ButtonStaplar,
                f->ButtonSiffror, f->Visningsknappar->button(0), f->ButtonSalt, f->Diagram->ChartStapel, f->Bild,
                f->ButtonVarifran, f->ButtonGrupper};
    }
};

// Forward from the first control and back, every control once, in the
// order of the layout, top left to bottom right.
void VandraRunt(QWidget* fonster, const QList<QWidget*>& kedja) {
    ASSERT_TRUE(Aktivera(fonster));
    kedja.first()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Namn(Tabbvandring()), Namn(kedja)) << fonster->windowTitle().toStdString();
    QList<QWidget*> bakat{kedja.first()};
    for (qsizetype i = kedja.size() - 1; i > 0; --i) bakat << kedja[i];
    EXPECT_EQ(Namn(Tabbvandring(false)), Namn(bakat)) << fonster->windowTitle().toStdString();
    fonster->hide();
}

TEST_F(TangentbordTest, TabbkedjanIHuvudfonstretGarRuntILayoutensOrdning) {
    VandraRunt(form, Huvudkedjan());
}

// The grid wrapped Tab around its cells; an open cell left the user there.
TEST_F(TangentbordTest, TabbLamnarMaltidsgriddenAvenMedOppenCell) {
    LaggTill("Äpple");
    ASSERT_TRUE(Aktivera(form));
    QTableWidget* grid = form->StringGridMaltid;
    grid->setFocus();
    grid->setCurrentCell(0, KolumnAntal);
    QTest::keyClicks(grid, "2");  // opens the cell
    ASSERT_NE(QApplication::focusWidget(), grid);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Antal");

    QList<QWidget*> kedja = Huvudkedjan();
    kedja = kedja.mid(2) + kedja.mid(0, 2);
    EXPECT_EQ(Namn(Tabbvandring()), Namn(kedja));
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(1, 1), "2,0");  // Tab ended the edit as Enter does
    EXPECT_EQ(Cell(1, 3), "240");

    // The arrows still move between the cells.
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    Tryck(Qt::Key_Right);
    Tryck(Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
}

TEST_F(TangentbordTest, TabbkedjanISekundarfonstren) {
    TProgram& p = program;
    const std::pair<QWidget*, QList<QWidget*>> fonster[] = {
        {p.FormNorm, {p.FormNorm->DBISAMDBGridNorm, p.FormNorm->Button1}},
        {p.FormTab,
         {p.FormTab->SpeedButton1, p.FormTab->SpeedButton2, p.FormTab->Button1, p.FormTab->Button2,
          p.FormTab->DBISAMDBGrid1}},
        {p.FormAktskapa, {p.FormAktskapa->StringGrid1, p.FormAktskapa->ButtonAndra}},
        {p.FormAktiv,
         {p.FormAktiv->EditAge, p.FormAktiv->Editkg, p.FormAktiv->RadioKvinna, p.FormAktiv->RadioKcal,
          p.FormAktiv->EditBMR, p.FormAktiv->EditTot, p.FormAktiv->EditMinKvar, p.FormAktiv->ChartAktiv,
          p.FormAktiv->StringGridAktiv, p.FormAktiv->ListBoxAktiv, p.FormAktiv->ButtonOK, p.FormAktiv->MinutKnappar[0],
          p.FormAktiv->MinutKnappar[1], p.FormAktiv->MinutKnappar[2], p.FormAktiv->MinutKnappar[3],
          p.FormAktiv->MinutKnappar[4], p.FormAktiv->MinutKnappar[5], p.FormAktiv->ButtonTaBort}},
        {p.FormTips, {p.FormTips->MemoKommentar, p.FormTips->UtskriftButton}},
        {p.FormInfotext,
         {p.FormInfotext->RadioGroup1->button(0), p.FormInfotext->MemoText[0], p.FormInfotext->ButtonSpara}},
        {p.FormToppen, {p.FormToppen->ListBox1, p.FormToppen->ListBoxSynlig, p.FormToppen->RadioPerPortion}},
        {p.FormUt, {p.FormUt->Memo1, p.FormUt->UtskriftButton, p.FormUt->FormUtClose}},
        {p.FormForhandsvisning,
         {p.FormForhandsvisning->ButtonForsta, p.FormForhandsvisning->ButtonForegaende,
          p.FormForhandsvisning->ButtonNasta, p.FormForhandsvisning->ButtonSista, p.FormForhandsvisning->ComboBoxZoom,
          p.FormForhandsvisning->EditSok, p.FormForhandsvisning->ButtonSokForegaende,
          p.FormForhandsvisning->ButtonSokNasta, p.FormForhandsvisning->ButtonSkrivUt,
          p.FormForhandsvisning->ButtonSparaPdf, p.FormForhandsvisning->ButtonStang,
          p.FormForhandsvisning->ListBoxInnehall, p.FormForhandsvisning->Sidvy}},
        {p.FormUtskriftsval2,
         {p.FormUtskriftsval2->Omfattningsknappar->button(0), p.FormUtskriftsval2->Detaljknappar->button(0),
          p.FormUtskriftsval2->CheckBoxDiagram, p.FormUtskriftsval2->CheckBoxFettsammansattning,
          p.FormUtskriftsval2->CheckBoxPris, p.FormUtskriftsval2->CheckBoxKomprimerad, p.FormUtskriftsval2->CheckBox1,
          p.FormUtskriftsval2->EditRubrik, p.FormUtskriftsval2->ButtonSkriv}},
        {p.FormLivsmedelsgrupper, {p.FormLivsmedelsgrupper->ChartGrupper, p.FormLivsmedelsgrupper->CheckBoxEndastRavaror}},
        {p.FormInst, {p.FormInst->Button2, p.FormInst->ButtonJa, p.FormInst->ButtonNej}},
        {p.FormSalt, {p.FormSalt->MemoSalt}},
        {p.FormGramTotal, {p.FormGramTotal->ListBoxNv, p.FormGramTotal->RadioAktuellDag, p.FormGramTotal->ChartKallor}},
        {p.Formsiffror, {p.Formsiffror->StringGridSiffror}},
    };
    for (const auto& [f, kedja] : fonster) VandraRunt(f, kedja);

    // The check boxes of the nutrient selection, column after column, then "OK".
    QList<QWidget*> rutor;
    for (QCheckBox* ruta : p.Formnvval->findChildren<QCheckBox*>()) rutor << ruta;
    VandraRunt(p.Formnvval, rutor << p.Formnvval->Button1);
}

// Each secondary window as its close box: hidden, its content kept.
TEST_F(TangentbordTest, EscapeStangerVarjeSekundartFonster) {
    TProgram& p = program;
    ASSERT_TRUE(Aktivera(form));
    p.FormUt->VisaUtskrift({"rad ett"});
    const QList<QWidget*> fonster{p.FormNorm,   p.Formnvval,    p.FormTab,   p.FormAktskapa, p.FormAktiv,
                                  p.FormTips,   p.FormInfotext, p.FormToppen, p.FormUt,      p.FormUtskriftsval2,
                                  p.FormForhandsvisning, p.FormLivsmedelsgrupper, p.FormInst, p.FormSalt,
                                  p.FormGramTotal, p.Formsiffror, p.FormHandbok};
    for (QWidget* f : fonster) {
        ASSERT_TRUE(Aktivera(f));
        Tryck(Qt::Key_Escape);
        EXPECT_TRUE(f->isHidden()) << f->windowTitle().toStdString();
    }
    EXPECT_EQ(p.FormUt->Rader(), QStringList({"rad ett"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('|').toStdString();
}

TEST_F(TangentbordTest, EnterOchMellanslagINormtabellenValjerRaden) {
    TFormNorm* norm = program.FormNorm;
    ASSERT_TRUE(Aktivera(norm));
    norm->DBISAMDBGridNorm->setFocus();
    const auto namn = [norm](int rad) { return norm->DBISAMTableNorm->index(rad, 1).data().toString(); };
    ASSERT_GE(norm->DBISAMTableNorm->rowCount(), 2);
    const std::pair<Qt::Key, int> fall[] = {{Qt::Key_Return, 0}, {Qt::Key_Space, 1}, {Qt::Key_Enter, 0}};
    for (const auto& [tangent, rad] : fall) {
        norm->DBISAMDBGridNorm->setCurrentIndex(norm->DBISAMDBGridNorm->model()->index(rad, 0));
        Tryck(tangent);
        EXPECT_TRUE(t.Behov.Normtext.startsWith("Norm: " + namn(rad) + "  ")) << t.Behov.Normtext.toStdString();
        EXPECT_EQ(form->windowTitle(), t.Behov.Normtext);
    }
}

TEST_F(TangentbordTest, MenytangentenOppnarEnhetslistanSomPilarOchEnterAnvander) {
    LaggTill("Äpple");
    ASSERT_TRUE(Aktivera(form));
    QTableWidget* grid = form->StringGridMaltid;
    QListWidget* enheter = form->ListBoxVikter;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> oppna[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                                {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [tangent, lage] : oppna) {
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        Tryck(tangent, lage);
        ASSERT_TRUE(enheter->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), enheter);
        EXPECT_EQ(enheter->currentItem()->text(), "60  g/dl");
        Tryck(Qt::Key_Escape);  // closes, changes nothing
        EXPECT_TRUE(enheter->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_TRUE(form->isVisible());
    }
    Tryck(Qt::Key_Menu);
    Tryck(Qt::Key_Down);
    Tryck(Qt::Key_Return);
    EXPECT_TRUE(enheter->isHidden());
    EXPECT_EQ(Cell(1, 2), "msk");
    EXPECT_EQ(Cell(1, 3), "9");
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentColumn(), KolumnAntal);
    EXPECT_TRUE(form->LabelHogerklick->text().contains("menytangenten"));
}

TEST_F(TangentbordTest, EnterTryckerKnappenSomHarFokus) {
    LaggTill("Äpple");
    ASSERT_TRUE(Aktivera(form));
    form->StringGridMaltid->setCurrentCell(0, 0);
    form->Radknappar[0]->setFocus();  // "Öka"
    Tryck(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 3), "132");
    form->Maltidsknappar->button(2)->setFocus();
    Tryck(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(t.Dagbok.AktuellMaltid, 2);
    // In the group of meal buttons the arrows choose, as in any group.
    Tryck(Qt::Key_Right);
    EXPECT_EQ(t.Dagbok.AktuellMaltid, 3);

    TFormAktiv* aktiv = program.FormAktiv;
    ASSERT_TRUE(Aktivera(aktiv));
    aktiv->ListBoxAktiv->setFocus();
    aktiv->ListBoxAktiv->setCurrentRow(0);
    Tryck(Qt::Key_Return);  // in the catalogue, as a double click
    EXPECT_EQ(t.Aktiviteter.Rader[1].Namn, aktiv->ListBoxAktiv->item(0)->text());
    aktiv->ButtonOK->setFocus();
    Tryck(Qt::Key_Return);
    EXPECT_EQ(t.Aktiviteter.Rader[2].Namn, aktiv->ListBoxAktiv->item(0)->text());
}

TEST_F(TangentbordTest, BildensOmradenMedPilarTabbOchEnter) {
    QStringList grupper;
    QObject::connect(form->Bild, &TBildgrupper::GruppKlickad, [&](const QString& g) { grupper << g; });
    ASSERT_TRUE(Aktivera(form));
    form->ButtonOk->setFocus();
    Tryck(Qt::Key_Tab);
    const QList<QWidget*> diagramraden{form->Diagram->ButtonStaplar, form->ButtonSiffror,
                                       form->Visningsknappar->button(0), form->ButtonSalt, form->Diagram->ChartStapel};
    for (QWidget* knapp : diagramraden) {
        ASSERT_EQ(QApplication::focusWidget(), knapp) << Namn({QApplication::focusWidget()}).toStdString();
        Tryck(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), form->Bild);
    EXPECT_EQ(form->Bild->ValtOmrade(), 0);
    EXPECT_EQ(form->Bild->accessibleDescription(), "Mjölk, ost");
    Tryck(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->ListBoxLivs);  // the group's foods are listed
    form->Bild->setFocus();
    Tryck(Qt::Key_Right);
    Tryck(Qt::Key_Right);
    EXPECT_EQ(form->Bild->accessibleDescription(), "Bröd mm");
    Tryck(Qt::Key_Space);
    form->Bild->setFocus();
    Tryck(Qt::Key_Tab);
    Tryck(Qt::Key_Up);
    for (int i = 0; i < 4; ++i) Tryck(Qt::Key_Left);  // round the first to the last but one
    EXPECT_EQ(QApplication::focusWidget(), form->Bild);
    EXPECT_EQ(form->Bild->accessibleDescription(), "Grönsaker");
    Tryck(Qt::Key_Enter);
    EXPECT_EQ(grupper, QStringList({"Mjölk,ost", "Bröd,spannmål", "Grönsaker"}));
    // Tab out after the seventh area.
    form->Bild->setFocus();
    for (int i = form->Bild->ValtOmrade(); i < 6; ++i) Tryck(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Bild);
    Tryck(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), form->Bild);
}

// Down picked the first group and moved the focus away: no browsing.
TEST_F(TangentbordTest, UtokadeGrupperBladdrasMedPilarOchSoksMedEnter) {
    ASSERT_TRUE(Aktivera(form));
    QComboBox* grupper = form->ComboBoxSLVgrupp;
    grupper->setFocus();
    const QStringList fore{"Gurka", "Tomat", "Ärtor gröna"};
    Tryck(Qt::Key_Down);
    Tryck(Qt::Key_Down);
    EXPECT_EQ(grupper->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grupper);
    ASSERT_EQ(form->ListBoxLivs->count(), 3);
    EXPECT_EQ(form->ListBoxLivs->item(0)->text(), fore[0]);
    Tryck(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->ListBoxLivs);
    EXPECT_NE(form->ListBoxLivs->item(0)->text(), fore[0]);
    // The drop-downs are announced by their labels.
    EXPECT_EQ(form->LabelSLVgrupp->buddy(), grupper);
    EXPECT_EQ(form->LabelSLVgrupp->text().remove('&'), "Livsmedelsgrupper, utökat");
    EXPECT_EQ(form->LabelDag->buddy(), form->ComboBoxDag);
    EXPECT_EQ(form->LabelDag->text().remove('&'), "Dag");
}

TEST_F(TangentbordTest, EnterIListfaltetLaggerTillOchAntalTarNastaTangent) {
    LaggTillMedEnter("Äpple");
    EXPECT_EQ(Cell(1, 0), "Äpple");
    EXPECT_EQ(QApplication::focusWidget(), form->StringGridMaltid);
    EXPECT_EQ(form->StringGridMaltid->currentColumn(), KolumnAntal);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    Tryck(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(1, 1), "2,0");
    EXPECT_EQ(Cell(1, 3), "240");

    // Ctrl+F from anywhere in the window back to the field.
    form->Radknappar[2]->setFocus();
    Tryck(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->EditTypfilter);
}

TEST_F(TangentbordTest, FonstrenOchVaxelknapparnaAnnonserasRatt) {
    for (QWidget* f : QList<QWidget*>{program.FormNorm, program.FormSalt, program.FormForhandsvisning}) {
        QAccessibleInterface* fonster = QAccessible::queryAccessibleInterface(f);
        ASSERT_NE(fonster, nullptr);
        EXPECT_EQ(fonster->role(), QAccessible::Window);
        EXPECT_EQ(fonster->text(QAccessible::Name), f->windowTitle());
    }
    for (QAbstractButton* knapp : {form->Maltidsknappar->button(0), form->Maltidsknappar->button(1),
                                   form->Visningsknappar->button(0), static_cast<QAbstractButton*>(form->Diagram->ButtonStaplar)}) {
        QAccessibleInterface* vaxel = QAccessible::queryAccessibleInterface(knapp);
        EXPECT_EQ(vaxel->role(), QAccessible::Button);
        EXPECT_TRUE(vaxel->state().checkable);
        EXPECT_EQ(vaxel->state().pressed, knapp->isChecked());
        EXPECT_EQ(vaxel->text(QAccessible::Name), knapp->text().remove('&'));
    }
}

TEST_F(TangentbordTest, StapeldiagrammetBeskriverVadDetVisar) {
    QtDiagram* staplar = form->Diagram->ChartStapel;
    LaggTill("Mjölk");
    const QString beskrivning = staplar->accessibleDescription();
    const QStringList kategorier = staplar->VisadeKategorier();
    ASSERT_FALSE(kategorier.isEmpty());
    EXPECT_TRUE(beskrivning.startsWith(kategorier.first().simplified() + ": ")) << beskrivning.toStdString();
    EXPECT_TRUE(beskrivning.contains(" %, ")) << beskrivning.toStdString();
    form->ValjMaltid(1);  // empty lunch: no bars to tell of
    EXPECT_NE(staplar->accessibleDescription(), beskrivning);
}

TEST_F(TangentbordTest, LastLivsmedelstabellSagerBaraIfranForTangenterSomAndrar) {
    TFormTab* tab = program.FormTab;
    ASSERT_TRUE(Aktivera(tab));
    tab->DBISAMDBGrid1->setFocus();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tysta[] = {{Qt::Key_Shift, Qt::ShiftModifier},
                                                               {Qt::Key_Alt, Qt::AltModifier},
                                                               {Qt::Key_Control, Qt::ControlModifier},
                                                               {Qt::Key_Tab, Qt::NoModifier}};
    for (const auto& [tangent, lage] : tysta) {
        tab->DBISAMDBGrid1->setFocus();
        Tryck(tangent, lage);
    }
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('|').toStdString();
    EXPECT_NE(QApplication::focusWidget(), tab->DBISAMDBGrid1);  // Tab moved on
    tab->DBISAMDBGrid1->setFocus();
    Tryck(Qt::Key_Down);
    EXPECT_EQ(dialoger.Meddelanden.size(), 1);
    tab->DBISAMDBGrid1->setFocus();
    Tryck(Qt::Key_Escape);
    EXPECT_EQ(dialoger.Meddelanden.size(), 1);
    EXPECT_TRUE(tab->isHidden());
}

// The Alt letter of a text, or nothing.
QChar Snabbtangent(const QString& text) {
    const qsizetype och = text.indexOf('&');
    return och >= 0 && och + 1 < text.size() ? text[och + 1].toLower() : QChar();
}

TEST_F(TangentbordTest, SnabbtangenternaArUnikaIVarjeFonsterOchNamnenOforandrade) {
    QList<QWidget*> fonster{form};
    for (QObject* barn : form->children())
        if (auto* w = qobject_cast<QWidget*>(barn); w && w->isWindow()) fonster << w;
    for (QWidget* f : fonster) {
        QStringList texter;
        for (QMenuBar* rad : f->findChildren<QMenuBar*>())
            if (rad->window() == f)
                for (QAction* titel : rad->actions()) texter << titel->text();
        for (QPushButton* knapp : f->findChildren<QPushButton*>()) {
            if (knapp->window() != f) continue;
            texter << knapp->text();
            EXPECT_EQ(knapp->accessibleName(), QString(knapp->text()).remove('&'));
        }
        for (QLabel* etikett : f->findChildren<QLabel*>())
            if (etikett->window() == f && etikett->buddy()) texter << etikett->text();
        QList<QChar> tagna;
        for (const QString& text : texter) {
            const QChar b = Snabbtangent(text);
            if (b.isNull()) continue;
            EXPECT_FALSE(tagna.contains(b)) << text.toStdString() << " i " << f->windowTitle().toStdString();
            tagna << b;
        }
        EXPECT_EQ(tagna.isEmpty(), texter.isEmpty()) << f->windowTitle().toStdString();
    }
    // The refresh after a recalculation sets texts anew: each keeps its letter.
    const auto knapptexter = [this] {
        QStringList texter;
        for (QPushButton* knapp : form->findChildren<QPushButton*>()) texter << knapp->text();
        return texter;
    };
    const QStringList fore = knapptexter();
    program.RaknaOm();
    EXPECT_EQ(knapptexter(), fore);
    form->ButtonGrupper->setText(QStringLiteral("Vilka &grupper äter du av?"));
    t.EndastRavarugrupper = true;
    program.RaknaOm();
    EXPECT_EQ(form->ButtonGrupper->text(), "Vilka &grupper äter du av? *");
    EXPECT_EQ(form->ButtonGrupper->accessibleName(), "Vilka grupper äter du av? *");
    t.EndastRavarugrupper = false;
    // Every entry of the main menu has its letter, unique within the menu.
    QList<QChar> arkiv;
    for (QAction* post : Meny("Arkiv")->actions()) {
        if (post->isSeparator()) continue;
        ASSERT_FALSE(Snabbtangent(post->text()).isNull()) << post->text().toStdString();
        EXPECT_FALSE(arkiv.contains(Snabbtangent(post->text())));
        arkiv << Snabbtangent(post->text());
    }
    // Alt+D goes to the day list by its label; Alt alone marks the first menu.
    ASSERT_TRUE(Aktivera(form));
    form->EditTypfilter->setFocus();
    const QChar dag = Snabbtangent(form->LabelDag->text());
    Tryck(Qt::Key(QKeySequence(QString(dag))[0].key()), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->ComboBoxDag);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_EQ(form->menuBar()->activeAction(), form->menuBar()->actions().first());
}

}  // namespace
