#include "calc/RaknaOm.h"
#include "calc/Salt.h"
#include "stod/Fixtur.h"

#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

TEST(Saltmatare, HelaGramMedHalvorTillJamntOchStoppVid20) {
    const struct {
        float gram;
        int lage;
    } fall[] = {{0, 0}, {2.5f, 2}, {3.5f, 4}, {6.4f, 6}, {6.6f, 7}, {19.5f, 20}, {20, 20}, {20.4f, 20}, {55, 20}};
    for (const auto& f : fall) EXPECT_EQ(Saltmatare(f.gram), f.lage) << f.gram;
}

// Sodium in mg per 100 g so that 100 g give the grams of salt.
TMaltidsrad Salt(float gram) {
    TMaltidsrad rad;
    rad.Kod = QStringLiteral("1");
    rad.Gram = 100;
    rad.Naring = Naringar({{EnergiKj, 500}, {Natrium, gram / 0.0025}});
    return rad;
}

TEST(Salttext, DagensSaltEllerPeriodensMedelMedEnDecimal) {
    TTillstand t;
    t.Dagbok.Berakning[0][0][1] = Salt(6.4f);
    t.Dagbok.Berakning[2][3][1] = Salt(3.0f);
    const struct {
        int visning, dag;
        const char* rad;
    } fall[] = {{0, 0, "Saltmängden denna dag är: 6.4 gram."},
                {1, 2, "Saltmängden denna dag är: 3.0 gram."},
                {1, 1, "Saltmängden denna dag är: 0.0 gram."},
                {2, 1, "Dagsmedelvärdet salt är: 4.7 gram."}};
    for (const auto& f : fall) {
        t.Dagbok.Visning = f.visning;
        t.Dagbok.AktuellDag = f.dag;
        RaknaOm(t);
        EXPECT_EQ(Salttext(t),
                  (QStringList{"Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.",
                               QString::fromUtf8(f.rad)}));
    }
}

// The norm's sodium goal as salt: the green band ends at it, "För lite"
// below the adults' 3.8 g for adults only; the text names the goal, and a
// total that lacks some food's sodium is a lower bound with its note.
TEST(Saltskalor, FoljerNormensNatriummal) {
    TTillstand t;
    EXPECT_FALSE(Saltmal(t));  // no norm row: the advice for women and men
    EXPECT_EQ(Saltskalor(t).size(), 2);
    t.Behov.NormNr = 22;
    t.Granser[22][Natrium].Intervall = Intervallslag::HogstBehov;
    t.Behov.Dagsbehov[Natrium] = 1400;
    t.Behov.Normtext = QStringLiteral("Norm: NNR 2023 Barn 4-6 år  6300 kJ/dag (1506 kcal/dag)");
    ASSERT_TRUE(Saltmal(t));
    EXPECT_FLOAT_EQ(*Saltmal(t), 3.5f);
    const QList<TSaltskala> barn = Saltskalor(t);
    ASSERT_EQ(barn.size(), 1);
    ASSERT_EQ(barn[0].Band.size(), 3);  // no "För lite" for a child
    EXPECT_EQ(barn[0].Band[0].Text, " högst 3,5 g");
    EXPECT_EQ(barn[0].Band[0].Fran, 0);
    EXPECT_FLOAT_EQ(barn[0].Band[0].Till, 3.5f);
    EXPECT_TRUE(barn[0].Band.last().Text.contains("För mycket"));
    t.Dagbok.Berakning[0][0][1] = Salt(5.7f);
    TMaltidsrad utan = Salt(0);
    utan.Naring[Natrium] = Okant;
    t.Dagbok.Berakning[0][0][2] = utan;
    RaknaOm(t);
    EXPECT_EQ(Salttext(t), (QStringList{"Ditt mål: högst 3,5 g salt per dag", "Saltmängden denna dag är: ≥5.7 gram.",
                                        "Natrium: värde saknas för 1 av 2 livsmedel (100 av 200 g)"}));
    t.Behov.Dagsbehov[Natrium] = 2300;
    t.Behov.Normtext = QStringLiteral("Norm: NNR 2023 Kvinnor 25-50 år  9000 kJ/dag (2151 kcal/dag)");
    const QList<TSaltskala> vuxen = Saltskalor(t);
    ASSERT_EQ(vuxen[0].Band.size(), 4);
    EXPECT_EQ(vuxen[0].Band[0].Text, " < 3,8 g  För lite");
    EXPECT_FLOAT_EQ(vuxen[0].Band[1].Fran, 3.8f);
    EXPECT_FLOAT_EQ(vuxen[0].Band[1].Till, 5.75f);
    t.Behov.Dagsbehov[Natrium] = 0;  // a row without a sodium goal
    EXPECT_FALSE(Saltmal(t));
}

}  // namespace
