#include "calc/FormSalt.h"
#include "calc/RaknaOm.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

class FormSaltTest : public ::testing::Test {
protected:
    TTillstand t;
    TFormSalt salt{t, nullptr};
};

TEST_F(FormSaltTest, MatarenVisarHelaGramOchTextenDagensSalt) {
    EXPECT_EQ(salt.MemoSalt->toPlainText(),
              "Kvinnor bör äta högst 6 gram salt per dag och män högst 7 gram.\n"
              "En ytterligare sänkning till 5-6 gram salt per dag är önskvärd.");
    EXPECT_EQ(salt.ProgressBarSalt->geometry(), QRect(62, 112, 500, 17));
    // The gauge and the text come from the salt logic; one case shows the wiring.
    t.Resultat.Saltetikett = QStringLiteral("Saltmängden denna dag är: ");
    t.Resultat.Saltgram = 3.5f;
    salt.FyllSalt();
    EXPECT_EQ(salt.ProgressBarSalt->value(), 4);
    EXPECT_EQ(salt.MemoSalt->toPlainText(),
              "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.\n"
              "Saltmängden denna dag är: 3.5 gram.");
}

TEST_F(FormSaltTest, VynDagarVisarPeriodensDagsmedel) {
    for (int d : {1, 3}) {
        TMaltidsrad& rad = t.Dagbok.Berakning[d][0][1];
        rad.Kod = QStringLiteral("1");
        rad.Gram = 100;
        rad.Naring[EnergiKj] = 500;
        rad.Naring[Natrium] = d * 1000;  // 2.5 and 7.5 g of salt
    }
    t.Dagbok.Visning = 2;
    RaknaOm(t);
    salt.FyllSalt();
    EXPECT_EQ(salt.ProgressBarSalt->value(), 5);
    EXPECT_TRUE(salt.MemoSalt->toPlainText().endsWith("\nDagsmedelvärdet salt är: 5.0 gram."));
}

// The scale follows the norm's goal: a child's green band ends at 3.5 g.
TEST_F(FormSaltTest, SkalanFoljerMalet) {
    const auto falt = [&] {
        QStringList namn;
        for (const QLineEdit* ruta : salt.findChildren<QLineEdit*>()) namn << ruta->accessibleName();
        return namn;
    };
    EXPECT_TRUE(falt().contains("Kvinna      < 4 g  För lite"));
    t.Behov.NormNr = 22;
    t.Granser[22][Natrium].Intervall = Intervallslag::HogstBehov;
    t.Behov.Dagsbehov[Natrium] = 1400;
    t.Behov.Normtext = QStringLiteral("Norm: NNR 2023 Barn 4-6 år");
    salt.FyllSalt();
    EXPECT_EQ(falt().size(), 3);
    const QLineEdit* gron = nullptr;
    for (const QLineEdit* ruta : salt.findChildren<QLineEdit*>())
        if (ruta->accessibleName() == "Mål  högst 3,5 g") gron = ruta;
    ASSERT_TRUE(gron);
    EXPECT_EQ(gron->geometry().right() + 1, 61 + 25 * 3.5 + 0.5);
    EXPECT_TRUE(salt.MemoSalt->toPlainText().startsWith("Ditt mål: högst 3,5 g salt per dag"));
}

}  // namespace
