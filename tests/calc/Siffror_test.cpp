#include "calc/RaknaOm.h"
#include "calc/Siffror.h"
#include "stod/Fixtur.h"

#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class SiffrorTest : public ::testing::Test {
protected:
    SiffrorTest() {
        for (int n = 15; n <= 26; ++n) {
            t.Urval.Valda[n] = true;
            t.Katalog.NamnEnhet[n] = QStringLiteral("Ämne %1").arg(n);
            t.Katalog.Decimaler[n] = n == 16 ? 2 : 0;
        }
        t.Dagbok.AktuellDag = 1;
        t.Dagbok.AktuellMaltid = 2;
        t.Dagbok.Maltidsnamn = QStringLiteral("Middag");
        Atit(1, 2, 1, 100, {{0, 400}, {1, 1.5}});
        t.Dagbok.Berakning[1][2][3].Livsmedel = QStringLiteral("Ost");
        Atit(1, 2, 3, 50, {{0, 300}, {1, 2.26}, {2, -4}});
        Atit(1, 0, 1, 100, {{0, 1000}});
        RaknaOm(t);
    }
    void Atit(int dag, int maltid, int plats, float gram, std::map<int, double> per100g) {
        TMaltidsrad& rad = t.Dagbok.Berakning[dag][maltid][plats];
        rad.Kod = QString::number(plats);
        rad.Gram = gram;
        rad.Naring = Naringar(per100g);
    }
    TTillstand t;
};

// Beside the amounts, the day's need with the nutrient's decimals, its
// percent of the need and its judgement; a nutrient without a need or
// limits leaves those cells empty.
TEST_F(SiffrorTest, EnRadPerValtAmneMedRadensMaltidensOchDagensMangd) {
    t.Behov.Dagsbehov[0] = 1000;
    t.Behov.Dagsbehov[1] = 2.5f;
    t.Behov.Dagsbehov[2] = 0;
    t.Granser[4][0].Ul = 1500;
    t.Granser[4][1].Ar = 2;
    t.Behov.NormNr = 4;
    RaknaOm(t);
    t.Dagbok.AktuellRad = 3;
    const TSiffror s = Siffror(t);
    EXPECT_EQ(s.Rubrik, (std::array<QString, SiffrorKolumner - 1>{"Ost  50 gram", "Middag", "DAG2", "Behov",
                                                                   "% av behov", "Bedömning"}));
    ASSERT_EQ(s.Rader.size(), 12);
    using Rad = std::array<QString, SiffrorKolumner>;
    EXPECT_EQ(s.Rader[0], (Rad{"Ämne 15", "150", "   550", "  1550", "1000", "155 %", "över övre gränsen"}));
    EXPECT_EQ(s.Rader[1], (Rad{"Ämne 16", "1.13", "  2.63", "  2.63", "2.50", "105 %", "inom"}));
    EXPECT_EQ(s.Rader[2], (Rad{"Ämne 17", "-", "    -2", "    -2", "", "", ""}));
    EXPECT_EQ(s.Rader[11], (Rad{"Ämne 26", "0", "     0", "     0", "100", "0 %", ""}));
}

TEST_F(SiffrorTest, EnTomRadGerNollorOchFarreAmnenFarreRader) {
    t.Urval.Valda[15] = false;
    t.Urval.Valda[26] = false;
    for (int rad : {2, 0, 30}) {
        t.Dagbok.AktuellRad = rad;
        const TSiffror s = Siffror(t);
        EXPECT_EQ(s.Rubrik[0], "   gram") << rad;
        ASSERT_EQ(s.Rader.size(), 10) << rad;
        EXPECT_EQ(s.Rader[0][0], "Ämne 16");
        EXPECT_EQ(s.Rader[0][1], "0.00") << rad;
    }
}

// A limit is shown as one, with the percent of it said so: sodium's goal
// "högst", an upper level without a need, nothing for a row without a
// sodium goal; protein per kg body weight under protein where the activity
// need knows the weight.
TEST_F(SiffrorTest, GranserSomGranserOchProteinPerKg) {
    constexpr int NatriumNr = 38, RetinolNr = 22;
    for (const int n : {NatriumNr, RetinolNr}) {
        t.Urval.Valda[n] = true;
        t.Katalog.NamnEnhet[n] = QStringLiteral("Ämne %1").arg(n);
    }
    TGranser& g = t.Granser[4];
    g[Natrium].Intervall = Intervallslag::HogstBehov;
    g[7].Ul = 3000;
    g[Protein].ArPerKg = 0.66f;
    g[Protein].RekPerKg = 0.83f;
    t.Behov.NormNr = 4;
    t.Behov.Dagsbehov[Natrium] = 2300;
    t.Behov.Dagsbehov[7] = 0;
    Atit(1, 1, 1, 100, {{0, 500}, {Protein, 61.6}, {Natrium, 2139}, {7, 1260}});
    RaknaOm(t);
    const auto rad = [&](const QString& namn) {
        const TSiffror s = Siffror(t);
        for (const auto& r : s.Rader)
            if (r[0] == namn) return r;
        return std::array<QString, SiffrorKolumner>{};
    };
    EXPECT_EQ(rad("Ämne 38")[4], "högst 2300");
    EXPECT_EQ(rad("Ämne 38")[5], "93 % av gränsen");
    EXPECT_EQ(rad("Ämne 38")[6], "inom intervallet");
    EXPECT_EQ(rad("Ämne 22")[4], "högst 3000");
    EXPECT_EQ(rad("Ämne 22")[5], "42 % av gränsen");
    g[Protein].Intervall = Intervallslag::Andel;  // a range of energy shares shows the day's share
    g[Protein].Fran = 10;
    g[Protein].Till = 20;
    RaknaOm(t);
    EXPECT_EQ(rad("Ämne 19")[4], "10-20 E%");
    EXPECT_EQ(rad("Ämne 19")[5], "100.0 E%");  // the only energy-giving nutrient eaten
    EXPECT_EQ(rad("Protein g/kg kroppsvikt")[0], "");  // no weight with a standard norm
    t.Behov.Normtyp = QStringLiteral("aktivnorm");
    t.Aktiviteter.Vikt = QStringLiteral("70");
    RaknaOm(t);
    using Rad = std::array<QString, SiffrorKolumner>;
    EXPECT_EQ(rad("Protein g/kg kroppsvikt"), (Rad{"Protein g/kg kroppsvikt", "", "", "0.88", "0.83", "106 %", "inom"}));
    t.Behov.Dagsbehov[Natrium] = 0;
    RaknaOm(t);
    EXPECT_EQ(rad("Ämne 38")[4], "");
    EXPECT_EQ(rad("Ämne 38")[6], "");
}

}  // namespace
