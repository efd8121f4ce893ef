#include "need/FormNorm.h"

#include "platform/Kolumnurval.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Fonstertest.h"
#include "stod/Stavningar.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormNormTest : public TFonstertest {
protected:
    void Starta() {
        TFonstertest::Starta();
        norm = program.FormNorm;
    }
    void Visa() {
        norm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(norm));
    }
    // The model row of the norm with the number.
    int Rad(int nr) {
        for (int r = 0; r < norm->DBISAMTableNorm->rowCount(); ++r)
            if (norm->DBISAMTableNorm->index(r, 0).data().toInt() == nr) return r;
        return -1;
    }
    // The grid's cell of the table's row and field position.
    QModelIndex Cell(int rad, int kolumn) { return norm->Normkolumner->index(rad, norm->Normkolumner->Kolumn(kolumn)); }
    void Klicka(int rad, int kolumn) {
        const QModelIndex index = Cell(rad, kolumn);
        norm->DBISAMDBGridNorm->scrollTo(index);
        QTest::mouseClick(norm->DBISAMDBGridNorm->viewport(), Qt::LeftButton, {},
                          norm->DBISAMDBGridNorm->visualRect(index).center());
    }
    bool Redigerbar() { return norm->DBISAMDBGridNorm->editTriggers() != QAbstractItemView::NoEditTriggers; }
    // The table opened for editing by the password, the window shown.
    void LasUpp() {
        dialoger.SvaraText(QStringLiteral("takpann"));
        norm->Button1Click();
        Visa();
    }
    // Types into the cell's editor and moves on with Tab, as a user does.
    void Skriv(const QModelIndex& cell, const QString& text) {
        QTableView* grid = norm->DBISAMDBGridNorm;
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* falt = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        ASSERT_NE(falt, nullptr);
        falt->setText(text);
        QTest::keyClick(falt, Qt::Key_Tab);
    }
    // The field of norm 12 as another connection reads it.
    QVariant Lagrat(int kolumn) {
        Tabell normer(mapp.Sokvag(), "normer");
        normer.Oppna();
        return normer.HittaNyckel(12) ? normer.Varde(kolumn) : QVariant("saknas");
    }

    TFormNorm* norm = nullptr;
};

TEST_F(FormNormTest, StartenTarRad12SomBehovOchRubrik) {
    Starta();
    EXPECT_EQ(program.Form1->windowTitle(), "Norm: Kvinnor 15-18 år");
    EXPECT_EQ(t.Behov.Normtext, "Norm: Kvinnor 15-18 år");
    EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[EnergiKj], 9000);
    EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[Natrium], 2000);
    EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[Fett + 1], 0);  // an empty field
    EXPECT_EQ(t.Behov.Normtyp, "standardnorm");
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty());
}

TEST_F(FormNormTest, SaknadNormtabellGerMeddelandeOchBehovet100) {
    ASSERT_TRUE(QFile::remove(mapp.Fil("normer.db")));
    Starta();
    ASSERT_EQ(dialoger.Meddelanden.size(), 1);
    EXPECT_TRUE(dialoger.Meddelanden[0].startsWith("Kan ej läsa normtabellen")) << dialoger.Meddelanden[0].toStdString();
    for (float behov : t.Behov.Dagsbehov) EXPECT_FLOAT_EQ(behov, 100);
    EXPECT_EQ(norm->DBISAMTableNorm, nullptr);
    EXPECT_NE(program.FormInst, nullptr);  // the start went on
}

TEST_F(FormNormTest, KolumnernasOrdningOchRubriker) {
    Starta();
    // The screen's order is the order of the model a screen reader reads.
    const QHeaderView* rubriker = norm->DBISAMDBGridNorm->horizontalHeader();
    QStringList synliga;
    for (int plats = 0; plats < rubriker->count(); ++plats) {
        EXPECT_EQ(rubriker->logicalIndex(plats), plats);
        EXPECT_FALSE(rubriker->isSectionHidden(plats));
        synliga << norm->DBISAMDBGridNorm->model()->headerData(plats, Qt::Horizontal).toString();
    }
    ASSERT_EQ(synliga.size(), 2 + 5 + 44 + 1 + 7);
    EXPECT_EQ(synliga.mid(0, 8), QStringList({"Nr", "Norm", "kJ", "kcal", "Prot g", "Fett g", "Kolh g",
                                              QString::fromUtf8(Naringslista[7].Falt)}));
    EXPECT_EQ(synliga[51], QString::fromUtf8(Naringslista[2].Falt));
    // The later nutrients last, titled by their labels.
    EXPECT_EQ(synliga.mid(52), QStringList({t.Katalog.NamnEnhet[66], t.Katalog.NamnEnhet[67], t.Katalog.NamnEnhet[68],
                                            t.Katalog.NamnEnhet[69], t.Katalog.NamnEnhet[70], t.Katalog.NamnEnhet[71],
                                            t.Katalog.NamnEnhet[72]}));
    EXPECT_EQ(synliga.last(), "D+25OH ug");
    EXPECT_FALSE(synliga.contains(QString::fromUtf8(Naringslista[3].Falt)));  // Aska
    EXPECT_FALSE(synliga.contains("Grupp1"));
}

TEST_F(FormNormTest, KlickINrKolumnenValjerNormenOchProcentenFoljer) {
    Starta();
    TMaltidsrad& rad = t.Dagbok.Berakning[0][0][1];
    rad.Kod = "1001";
    rad.Gram = 200;
    rad.Naring[EnergiKj] = 500;
    rad.Naring[Protein] = 7;
    Visa();
    Klicka(Rad(11), 0);

    EXPECT_EQ(t.Behov.Normtext, "Norm: Kvinnor 11-14 år  8500 kJ/dag (2030 kcal/dag)");
    EXPECT_EQ(program.Form1->windowTitle(), t.Behov.Normtext);
    EXPECT_EQ(t.Behov.Normtyp, "standardnorm");
    const TResultat& r = t.Resultat;
    ASSERT_GT(r.Dagssumma[0][EnergiKj], 0);
    EXPECT_FLOAT_EQ(r.Dagsprocent[0][EnergiKj], 100 * r.Dagssumma[0][EnergiKj] / 8500);
    EXPECT_FLOAT_EQ(r.Dagsprocent[0][Protein], 100 * r.Dagssumma[0][Protein] / 70);

    t.Behov.Normtyp = "aktivnorm";
    Klicka(Rad(12), 15);
    EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[EnergiKj], 9000);
    EXPECT_EQ(t.Behov.Normtyp, "standardnorm");
    EXPECT_FLOAT_EQ(r.Dagsprocent[0][EnergiKj], 100 * r.Dagssumma[0][EnergiKj] / 9000);
}

TEST_F(FormNormTest, UpplasningTarLosenordetFranFilen) {
    SkrivBytes(mapp.Fil("losenord.txt"), "hemlig\r\n");
    Starta();
    dialoger.SvaraText(std::nullopt);
    dialoger.SvaraText(QStringLiteral("TAKPANN"));
    dialoger.SvaraText(QStringLiteral("Hemlig"));
    norm->Button1Click();
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty());
    norm->Button1Click();
    EXPECT_EQ(dialoger.Meddelanden, QStringList{"Fel lösenord!"});
    EXPECT_FALSE(Redigerbar());
    EXPECT_FALSE(norm->Button1->isHidden());
    EXPECT_TRUE(norm->LabelRod->isHidden());
    norm->Button1Click();
    EXPECT_TRUE(Redigerbar());
    EXPECT_TRUE(norm->Button1->isHidden());
    EXPECT_FALSE(norm->LabelRod->isHidden());
}

// Tab moves on within the row without storing; leaving the row stores it.
// The need changes only on the next click.
TEST_F(FormNormTest, AndringSparasNarRadenLamnas) {
    Starta();
    LasUpp();
    Skriv(Cell(Rad(12), 14), " 9100,5");
    EXPECT_DOUBLE_EQ(Lagrat(14).toDouble(), 9000);
    norm->DBISAMDBGridNorm->setCurrentIndex(Cell(Rad(11), 14));
    EXPECT_DOUBLE_EQ(Lagrat(14).toDouble(), 9100.5);
    EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[EnergiKj], 9000);
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty());
}

// A cell refuses what is no need or no free Nr, with a message, and the
// stored value stays; an emptied need is 0.
TEST_F(FormNormTest, FelaktigtTalVagrasOchDetLagradeStarKvar) {
    Starta();
    LasUpp();
    const struct {
        int kolumn;
        const char* text;
        QVariant lagrat;
        const char* meddelande;
    } fall[] = {
        {14, "tolv", 9000.0, "kJ: \"tolv\" är inget tal."},
        {14, "-5", 9000.0, "kJ: talet får inte vara negativt (-5)."},
        {14, "1e30", 9000.0, "kJ: 1e30 ligger utanför 0–1000000000."},
        {0, "11", 12, "Nr: 11 används redan av en annan rad."},
        {0, "", 12, "Nr: fältet är tomt."},
        {0, "12,5", 12, "Nr: 12,5 är inget heltal."},
        {14, "", 0.0, ""},
    };
    for (const auto& f : fall) {
        dialoger.Meddelanden.clear();
        Skriv(Cell(Rad(12), f.kolumn), QString::fromUtf8(f.text));
        norm->DBISAMDBGridNorm->setCurrentIndex(Cell(Rad(11), 1));
        const QString meddelande = QString::fromUtf8(f.meddelande);
        EXPECT_EQ(dialoger.Meddelanden,
                  meddelande.isEmpty() ? QStringList() : QStringList{meddelande + " Det tidigare värdet står kvar."});
        EXPECT_EQ(Lagrat(f.kolumn).toDouble(), f.lagrat.toDouble()) << f.text;
    }
}

// A need keeps the number read, whatever blanks surround it.
TEST_F(FormNormTest, TyptBehovLagrasSomDetLastes) {
    Starta();
    LasUpp();
    KontrolleraStavningar([&](const QString& text) {
        dialoger.Meddelanden.clear();
        Skriv(Cell(Rad(12), 14), text);
        norm->DBISAMDBGridNorm->setCurrentIndex(Cell(Rad(11), 1));
        if (!dialoger.Meddelanden.isEmpty()) return dialoger.Meddelanden.join('\n');
        return Lagrat(14).toString();
    });
}

TEST_F(FormNormTest, NyRadFarNastaNummerOchSparas) {
    Starta();
    dialoger.SvaraText(QStringLiteral("TAKPANN"));
    norm->Button1Click();
    Visa();
    QTableView* grid = norm->DBISAMDBGridNorm;
    grid->setCurrentIndex(Cell(Rad(12), 1));
    QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(norm->DBISAMTableNorm->rowCount(), 3);
    norm->DBISAMTableNorm->setData(norm->DBISAMTableNorm->index(2, 1), "Nya gruppen");
    grid->setCurrentIndex(Cell(0, 1));

    Tabell normer(mapp.Sokvag(), "normer");
    normer.Oppna();
    ASSERT_TRUE(normer.HittaNyckel(13));
    EXPECT_EQ(normer.Text("Norm"), "Nya gruppen");
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty());
}

#ifdef MATVARDA_LEVERERAD_DATA
// The start on the delivered working folder takes norm row 12 and its limits.
TEST(FormNormLeverans, StartenVisarRad12OchProcentAvDess) {
    const TProvmapp mapp(QStringLiteral(MATVARDA_LEVERERAD_DATA));
    SkriptadeDialoger dialoger;
    TProgram program(mapp.Sokvag(), dialoger);
    SkapaFonstren(program);
    TTillstand& t = *program.Tillstand;
    EXPECT_EQ(program.Form1->windowTitle(), "Norm: NNR 2023 Kvinnor 15-17 år");
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('\n').toStdString();
    // The delivered limits are read, and row 12's judge.
    EXPECT_EQ(t.Behov.NormNr, 12);
    ASSERT_NE(AktuellaGranser(t), nullptr);
    EXPECT_FLOAT_EQ((*AktuellaGranser(t))[Protein].Fran, 10);

    TMaltidsrad& rad = t.Dagbok.Berakning[0][0][1];
    rad.Kod = "1";
    rad.Gram = 100;
    rad.Naring[EnergiKj] = 1000;
    program.RaknaOm();
    ASSERT_GT(t.Resultat.Dagssumma[0][EnergiKj], 0);
    EXPECT_FLOAT_EQ(t.Resultat.Dagsprocent[0][EnergiKj], 100 * t.Resultat.Dagssumma[0][EnergiKj] / 10100);
}
#endif

}  // namespace
