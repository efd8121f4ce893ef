#include "need/FormAktskapa.h"

#include "core/Naringsamnen.h"
#include "need/Aktivitetskatalog.h"

#include "platform/Textfil.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Fixtur.h"
#include "stod/Stavningar.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

class FormAktskapaTest : public ::testing::Test {
protected:
    FormAktskapaTest() {
        test::SkrivBytes(fil, "Aktivitet\r\nBMR-faktor\r\nSova\r\n0.95\r\nCykla\r\n6,8\r\nSimma\r\n6\r\nL\xf6pa\r\n9.8\r\n");
    }

    QTemporaryDir mapp;
    QString fil = mapp.filePath("aktiv.txt");
    SkriptadeDialoger dialoger;
    TAktivitetskatalog katalog;
};

TEST_F(FormAktskapaTest, LaddarKatalogenOchSparasEfterLosenordet) {
    TFormAktskapa form(katalog, dialoger, mapp.path(), nullptr);
    EXPECT_EQ(form.windowTitle(), "Aktiviteter med BMR-faktor.");
    EXPECT_EQ(katalog[4], (TAktivitetspost{"Löpa", "9.8"}));
    EXPECT_EQ(form.StringGrid1->horizontalHeaderItem(0)->text(), "Aktivitet");
    EXPECT_EQ(form.StringGrid1->item(3, 0)->text(), "Löpa");
    EXPECT_EQ(form.StringGrid1->rowCount(), 299);
    EXPECT_EQ(form.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(form.ButtonSpara->isHidden());

    dialoger.SvaraText(QStringLiteral("takpan"));
    form.ButtonAndra->click();
    dialoger.SvaraText(std::nullopt);
    form.ButtonAndra->click();
    EXPECT_EQ(dialoger.Meddelanden, QStringList{"Fel lösenord!"});
    EXPECT_TRUE(form.ButtonSpara->isHidden());
    dialoger.SvaraText(QStringLiteral("takPANN"));
    form.ButtonAndra->click();
    EXPECT_NE(form.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(form.ButtonSpara->isHidden());
    EXPECT_FALSE(form.LabelAndra->isHidden());
    EXPECT_TRUE(form.ButtonAndra->isHidden());

    form.StringGrid1->item(1, 0)->setText(QStringLiteral("Gå"));  // two letters: saved empty
    form.StringGrid1->item(298, 0)->setText(QStringLiteral("Åka skidor"));
    form.StringGrid1->item(298, 1)->setText(QStringLiteral("7"));
    form.ButtonSpara->click();
    EXPECT_EQ(dialoger.Meddelanden.last(), "Aktivitetslistan sparad");
    const auto rader = LasTextrader(fil);
    ASSERT_TRUE(rader);
    ASSERT_EQ(rader->size(), 600);
    EXPECT_EQ(rader->mid(0, 6), (QStringList{"Aktivitet", "BMR-faktor", "Sova", "0.95", "", ""}));
    EXPECT_EQ(rader->mid(598), (QStringList{"Åka skidor", "7"}));
    EXPECT_EQ(form.StringGrid1->item(1, 0)->text(), "");
    EXPECT_EQ(katalog[2], TAktivitetspost{});
    EXPECT_EQ(katalog[299], (TAktivitetspost{"Åka skidor", "7"}));
}

// The factor read is what the file keeps: "1,5 " is 1.5 at the next start,
// never 0 (which made the energy per minute negative).
TEST_F(FormAktskapaTest, TyptFaktorSparasSomDenLastes) {
    TFormAktskapa form(katalog, dialoger, mapp.path(), nullptr);
    dialoger.SvaraText(QStringLiteral("TAKPANN"));
    form.ButtonAndra->click();
    test::KontrolleraStavningar([&](const QString& text) {
        dialoger.Meddelanden.clear();
        form.StringGrid1->item(1, 1)->setText(text);
        form.ButtonSpara->click();
        if (dialoger.Meddelanden != QStringList{"Aktivitetslistan sparad"}) return dialoger.Meddelanden.join('\n');
        TAktivitetskatalog sparad;
        EXPECT_TRUE(LasAktivitetskatalog(fil, sparad));
        return QStringLiteral("%1 %2").arg(sparad[2].Faktor).arg(TextTillTal(sparad[2].Faktor));
    });
}

// A named activity's factor must be a number above 0 and at most 20: a
// refused one saves nothing, and the file stays as it was.
TEST_F(FormAktskapaTest, FelaktigFaktorVagrasOchFilenStarKvar) {
    TFormAktskapa form(katalog, dialoger, mapp.path(), nullptr);
    dialoger.SvaraText(QStringLiteral("takpann"));
    form.ButtonAndra->click();
    const QByteArray fore = LasFil(fil).value_or(QByteArray());
    const std::pair<const char*, const char*> fall[] = {
        {"abc", "\"abc\" är inget tal."},
        {"", "fältet är tomt."},
        {"0", "talet måste vara större än 0 (0)."},
        {"-1", "talet får inte vara negativt (-1)."},
        {"20,5", "20,5 ligger utanför 0–20."},
    };
    for (const auto& [text, varfor] : fall) {
        dialoger.Meddelanden.clear();
        form.StringGrid1->item(1, 1)->setText(QString::fromUtf8(text));
        form.ButtonSpara->click();
        EXPECT_EQ(dialoger.Meddelanden, QStringList{QStringLiteral("Faktor för Cykla: ") + QString::fromUtf8(varfor) +
                                                    " Det tidigare värdet står kvar."});
        EXPECT_EQ(LasFil(fil), fore) << text;
        EXPECT_EQ(katalog[2].Faktor, "6,8");
    }
    // An unnamed row's factor is not asked for; below 1 is allowed.
    form.StringGrid1->item(1, 1)->setText(QStringLiteral("0,9"));
    form.StringGrid1->item(10, 1)->setText(QStringLiteral("abc"));
    form.ButtonSpara->click();
    EXPECT_EQ(dialoger.Meddelanden.last(), "Aktivitetslistan sparad");
    EXPECT_EQ(katalog[2].Faktor, "0.9");  // the number read, as the file keeps numbers
}

TEST_F(FormAktskapaTest, SaknadFilGerTomKatalogOchMisslyckadSparningSagsUt) {
    const QString saknas = mapp.filePath("saknas");
    TFormAktskapa form(katalog, dialoger, saknas, nullptr);
    ASSERT_EQ(dialoger.Meddelanden.size(), 1);
    EXPECT_TRUE(dialoger.Meddelanden[0].startsWith("Kan ej läsa aktivitetstabellen "));
    EXPECT_TRUE(dialoger.Meddelanden[0].contains(QDir::toNativeSeparators(saknas + "/aktiv.txt")));
    EXPECT_EQ(katalog[1], TAktivitetspost{});
    dialoger.SvaraText(QStringLiteral("TAKPANN"));
    form.ButtonAndra->click();
    form.StringGrid1->item(0, 0)->setText(QStringLiteral("Sova"));
    form.StringGrid1->item(0, 1)->setText(QStringLiteral("0,95"));
    form.ButtonSpara->click();
    ASSERT_EQ(dialoger.Meddelanden.size(), 2);
    EXPECT_TRUE(dialoger.Meddelanden[1].startsWith("Kan ej spara aktivitetstabellen "));
}

}  // namespace
