// The warning of an implausible amount on the delivered table: the drinks
// its rule finds, and no row of a plausible week flagged.

#include "bench/Levererat.h"
#include "core/Livsmedel.h"
#include "files/Sparadberakning.h"
#include "matvarda/Maltidsrader.h"
#include "platform/SkriptadeDialoger.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace matvarda {
namespace {

class MangdreglerTest : public ::testing::Test {
protected:
    void SetUp() override {
        OppnaLivsmedelstabeller(mapp.Sokvag(), tabeller, t->Livsmedel);
        regler = Mangdregler(t->Livsmedel);
    }
    QString Kod(const QString& namn) const {
        for (const TLivsmedelspost& post : t->Livsmedel.Livsmedelslista)
            if (post.Livsmedel == namn) return post.Kod;
        ADD_FAILURE() << namn.toStdString();
        return {};
    }
    // Every food flagged in any slot of the diary.
    QStringList Flaggade() const {
        QStringList flaggade;
        for (const auto& dag : t->Dagbok.Berakning)
            for (const TMaltid& maltid : dag)
                for (const TMaltidsrad& rad : maltid)
                    if (!OvanligMangd(rad, regler, 9000).isEmpty()) flaggade << rad.Livsmedel;
        return flaggade;
    }

    bench::TLevereradMapp mapp;
    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    TLivsmedelstabeller tabeller;
    TMangdregler regler;
};

// The agency's grouping "Dryck" and the milks, fermented milks and plant
// drinks it files elsewhere; what one eats with a spoon is none.
TEST_F(MangdreglerTest, DryckerEfterRegeln) {
    for (const char* namn : {"Mjölk fett 3% berikad", "Filmjölk fett 3% berikad", "Kefir fett 3% berikad",
                             "Havredryck choklad fett 1,5% berikad", "Sojadryck berikad", "Vatten kranvatten",
                             "Drickyoghurt smaksatt fett ca 1%", "Lättmjölk fett 0,5% berikad"})
        EXPECT_TRUE(regler.Drycker.contains(Kod(QString::fromUtf8(namn)))) << namn;
    for (const char* namn : {"Yoghurt naturell fett 3% berikad", "Filbunke m. grädde", "Mjölkpulver fett 1%", "Smör fett 80%",
                             "Chokladdryckspulver m. socker fett 2,5%"})
        EXPECT_FALSE(regler.Drycker.contains(Kod(QString::fromUtf8(namn)))) << namn;
}

// A breakfast of six glasses of milk (1.2 l) and 15 grapes in "st": nothing
// flagged; a kilo of butter is.
TEST_F(MangdreglerTest, MjolkOchVindruvorMenInteSmor) {
    SkriptadeDialoger dialoger;
    const auto lagg = [&](const char* namn, int rad, float gram, float portion) {
        ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, Kod(QString::fromUtf8(namn)), rad, false));
        TMaltidsrad& r = t->Dagbok.AktuellaMaltiden()[rad];
        r.Portion = portion;
        r.Gram = gram;
    };
    lagg("Mjölk fett 3% berikad", 1, 1200, 200);
    lagg("Vindruvor", 2, 75, 5);
    EXPECT_EQ(Flaggade(), QStringList());
    lagg("Smör fett 80%", 3, 1000, 10);
    EXPECT_EQ(Flaggade(), QStringList({"Smör fett 80%"}));
}

// The delivered test week and the benchmark diary hold plausible amounts.
TEST_F(MangdreglerTest, TestveckanOchMatningensDagbokFlaggasInte) {
    Tabell normer(mapp.Sokvag(), QStringLiteral("normer"));
    SkriptadeDialoger dialoger;
    ASSERT_TRUE(LasBerakning(*t, tabeller, normer, dialoger, QStringLiteral(MATVARDA_DATAKALLOR "/../tests/paket/vecka.dbok")));
    EXPECT_GT(t->Dagbok.Berakning[0][0][1].Gram, 0);
    EXPECT_EQ(Flaggade(), QStringList());
    t = std::make_unique<TTillstand>();
    OppnaLivsmedelstabeller(mapp.Sokvag(), tabeller, t->Livsmedel);
    bench::FyllDagboken(*t, tabeller.Fodtab100);
    EXPECT_EQ(Flaggade(), QStringList());
}

}  // namespace
}  // namespace matvarda
