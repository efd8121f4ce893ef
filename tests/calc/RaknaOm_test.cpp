#include "calc/RaknaOm.h"
#include "stod/Fixtur.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class RaknaOmTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    TMaltidsrad& Lagg(int dag, int maltid, int slot, float gram, std::map<int, double> naring, float kgpris = 0) {
        return test::LaggIDagboken(*t, dag, maltid, slot, QStringLiteral("Mat"), gram, std::move(naring), 100, QString(),
                                   kgpris);
    }

    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    const TResultat& r = t->Resultat;
};

TEST_F(RaknaOmTest, TomDagbokGerNollOchSmaDagtexter) {
    RaknaOm(*t);
    EXPECT_EQ(r.IntagsDagar, 0);
    EXPECT_EQ(r.Periodpris, 0);
    EXPECT_EQ(r.Medelpris, 0);
    EXPECT_EQ(r.PeriodMedel[0], 0);
    EXPECT_EQ(r.PeriodEnergi.Prot, 0);
    for (int d = 0; d < AntalDagar; ++d) EXPECT_EQ(Dagtext(r, d), QStringLiteral("dag%1").arg(d + 1));
}

TEST_F(RaknaOmTest, EnDagMedIntagGerPeriodmedelAvDenDagen) {
    Lagg(1, 0, 1, 200, {{0, 50}});
    Lagg(3, 2, 4, 80, {{0, 10}});  // 8 kJ: summed, but not a day with intake
    RaknaOm(*t);
    EXPECT_EQ(r.Dagssumma[1][0], 100);
    EXPECT_EQ(r.Dagssumma[3][0], 8);
    EXPECT_EQ(r.IntagsDagar, 1);
    EXPECT_EQ(r.PeriodMedel[0], 108);
    EXPECT_EQ(Dagtext(r, 1), "DAG2");
    EXPECT_EQ(Dagtext(r, 3), "DAG4");  // above 0.1 kJ reads in capitals
    EXPECT_EQ(Dagtext(r, 0), "dag1");
}

// An unknown value adds nothing to any sum; the rows and grams that lack it
// are counted per meal, day and period, beside all the rows counted.
TEST_F(RaknaOmTest, OkandaVardenSummerasInteMenRaknasSomOkanda) {
    constexpr int Jod = 51;
    constexpr double okand = std::numeric_limits<double>::quiet_NaN();
    t->Behov.Dagsbehov[Jod] = 150;
    Lagg(0, 0, 1, 200, {{Jod, 15}});
    Lagg(0, 0, 29, 130, {{Jod, okand}});  // the last slot
    Lagg(0, 3, 1, 180, {{Jod, okand}});
    Lagg(6, 1, 1, 50, {{Jod, okand}, {0, 400}});
    RaknaOm(*t);
    EXPECT_EQ(r.Maltidssumma[0][0][Jod], 30);
    EXPECT_EQ(r.Dagssumma[0][Jod], 30);
    EXPECT_EQ(r.Dagsprocent[0][Jod], 20);
    EXPECT_TRUE(ArOkant(r.RadProcent[0][0][29][Jod]));
    EXPECT_EQ(r.RadProcent[0][0][1][Jod], 20);
    const TOkanda& frukost = r.MaltidsOkanda[0][0];
    EXPECT_EQ(frukost.Rader[Jod], 1);
    EXPECT_EQ(frukost.Gram[Jod], 130);
    EXPECT_EQ(frukost.Allarader, 2);
    EXPECT_EQ(frukost.Allagram, 330);
    EXPECT_TRUE(frukost.ArUndre(Jod));
    EXPECT_FALSE(frukost.SaknasHelt(Jod));
    EXPECT_FALSE(frukost.ArUndre(0));
    EXPECT_TRUE(r.MaltidsOkanda[0][3].SaknasHelt(Jod));
    EXPECT_EQ(r.DagsOkanda[0].Rader[Jod], 2);
    EXPECT_EQ(r.DagsOkanda[0].Gram[Jod], 310);
    EXPECT_EQ(r.DagsOkanda[0].Allagram, 510);
    EXPECT_EQ(r.PeriodOkanda.Rader[Jod], 3);
    EXPECT_EQ(r.PeriodOkanda.Allarader, 4);
    EXPECT_EQ(r.PeriodOkanda.Gram[Jod], 360);
    EXPECT_EQ(r.PeriodMedel[0], 200);  // energy known throughout
    EXPECT_EQ(Okandatext("Jod", r.DagsOkanda[0], Jod), "Jod: värde saknas för 2 av 3 livsmedel (310 av 510 g)");
    EXPECT_EQ(Okandatext("Energi", r.DagsOkanda[0], 0), "");
    TNaringskatalog katalog;
    katalog.Decimaler[66] = 0;
    EXPECT_EQ(VisaTotal(30, 66, katalog, r.DagsOkanda[0]), "   ≥30");
    EXPECT_EQ(VisaTotal(0, 66, katalog, r.MaltidsOkanda[0][3]), "     -");
    EXPECT_EQ(VisaTotal(30, 66, katalog, TOkanda{}), "    30");
}

// A full meal with unknown values scattered over two of every three
// nutrients, the first and the last among them, one nutrient unknown in every
// row, against the plain sum of the known values row by row.
TEST_F(RaknaOmTest, FullMaltidMedSpriddaOkandaSomDenEnklaSumman) {
    const auto okand = [](int i, int k) { return i == 40 || (i % 3 != 1 && (i * 7 + k * 3) % 11 == 0); };
    for (int i = 0; i < AntalNaringsamnen; ++i) t->Behov.Dagsbehov[i] = i % 9 == 0 ? 0.0f : 3.0f * (i + 1);
    for (int k = 1; k < AntalPlatser; ++k) {
        std::map<int, double> naring;
        for (int i = 0; i < AntalNaringsamnen; ++i)
            naring[i] = okand(i, k) ? std::numeric_limits<double>::quiet_NaN() : 0.37 * (i + 1) + k;
        Lagg(2, 1, k, 10.0f * k + 0.5f, naring);
    }
    RaknaOm(*t);
    const TMaltid& maltid = t->Dagbok.Berakning[2][1];
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        float kand = 0, okandGram = 0, okandaRader = 0;
        for (int k = 1; k < AntalPlatser; ++k) {
            const float gram = maltid[k].Gram, varde = maltid[k].Naring[i];
            const float procent = r.RadProcent[2][1][k][i];
            if (okand(i, k)) {
                okandGram += gram;
                okandaRader += 1;
                EXPECT_TRUE(ArOkant(procent)) << i << ' ' << k;
                continue;
            }
            kand += gram * varde;
            EXPECT_FLOAT_EQ(procent, i % 9 == 0 ? 0.0f : gram * varde / t->Behov.Dagsbehov[i]) << i << ' ' << k;
        }
        EXPECT_EQ(r.Maltidssumma[2][1][i], kand / 100) << i;
        EXPECT_EQ(r.MaltidsOkanda[2][1].Gram[i], okandGram) << i;
        EXPECT_EQ(r.MaltidsOkanda[2][1].Rader[i], okandaRader) << i;
    }
    EXPECT_TRUE(r.MaltidsOkanda[2][1].SaknasHelt(40));
    EXPECT_EQ(r.MaltidsOkanda[2][1].Allarader, 29);
}

TEST_F(RaknaOmTest, TomPlatsRaknasInteHurFylldDenAnEr) {
    TMaltidsrad& rad = Lagg(0, 0, 2, 500, {{0, 100}}, 30);
    rad.Kod = "0";
    RaknaOm(*t);
    EXPECT_EQ(r.Dagssumma[0][0], 0);
    EXPECT_EQ(r.Maltidspris[0][0], 0);
}

TEST_F(RaknaOmTest, BehovetsTroskelSkiljerRadprocentFranMaltidsprocent) {
    t->Behov.Dagsbehov[5] = 0.0005f;
    t->Behov.Dagsbehov[6] = 0;
    t->Behov.Dagsbehov[4] = 50;
    t->Behov.Dagsbehov[7] = 0.001f;  // a little above 0.001: the row counts
    Lagg(0, 0, 1, 100, {{4, 10}, {5, 1}, {6, 1}, {7, 1}});
    RaknaOm(*t);
    EXPECT_EQ(r.RadProcent[0][0][1][5], 0);
    EXPECT_EQ(r.Maltidsprocent[0][0][5], 100 * 1 / 0.0005f);
    EXPECT_EQ(r.Maltidsprocent[0][0][6], 0);
    EXPECT_EQ(r.RadProcent[0][0][1][7], 100 * 1 / 0.001f);
    EXPECT_EQ(r.RadProcent[0][0][1][4], 20);
    EXPECT_EQ(r.Maltidsprocent[0][0][4], 20);
    EXPECT_EQ(r.Dagsprocent[0][4], 20);
    EXPECT_EQ(r.PeriodProcent[4], 0);  // 0 kJ: no day with intake
}

// Divided, not multiplied by a rounded 1/need: 24.25 g of a need of 97 g is
// 25 %, not a bit below, in every view that shows a percentage. A row's
// percentage is only a bar segment and may be a float's last digit off.
TEST_F(RaknaOmTest, ProcentenArExaktaKvoter) {
    t->Behov.Dagsbehov[0] = 9700;
    t->Behov.Dagsbehov[4] = 97;
    Lagg(0, 0, 1, 100, {{0, 2425}, {4, 24.25}});
    RaknaOm(*t);
    EXPECT_FLOAT_EQ(r.RadProcent[0][0][1][4], 25);
    EXPECT_EQ(r.Maltidsprocent[0][0][4], 25);
    EXPECT_EQ(r.Dagsprocent[0][4], 25);
    EXPECT_EQ(r.PeriodProcent[4], 25);
    EXPECT_EQ(r.PeriodProcent[0], 25);
}

TEST_F(RaknaOmTest, Energifordelning) {
    Lagg(0, 0, 1, 100, {{0, 700}, {34, 10}});  // only alcohol
    Lagg(0, 1, 1, 100, {{0, 900}, {4, 10}, {5, 10}, {6, 10}});
    Lagg(0, 2, 1, 1, {{0, 100}, {4, 0.01}});  // E = 0.17, below the limit
    RaknaOm(*t);
    const auto& alko = r.MaltidsEnergi[0][0];
    EXPECT_EQ(alko.Alko, 100);
    EXPECT_EQ(alko.Prot + alko.Fett + alko.Kolh, 0);
    const auto& blandat = r.MaltidsEnergi[0][1];
    EXPECT_NEAR(blandat.Prot, 100 * 17.0 / 71, 1e-4);
    EXPECT_NEAR(blandat.Fett, 100 * 37.0 / 71, 1e-4);
    const auto& liten = r.MaltidsEnergi[0][2];
    EXPECT_EQ(liten.Prot, 0);
    EXPECT_GT(r.PeriodEnergi.Alko, 0);
}

TEST_F(RaknaOmTest, PriserOchPrisradenIVarjeVy) {
    Lagg(0, 0, 1, 500, {{0, 100}}, 30);
    Lagg(2, 1, 1, 1000, {{0, 100}}, 12.5f);
    Lagg(4, 0, 1, 300, {{0, 100}});  // a day with intake but no price: not in the average
    RaknaOm(*t);
    EXPECT_EQ(r.Maltidspris[0][0], 15);
    EXPECT_EQ(r.Periodpris, 27.5f);
    EXPECT_EQ(r.Medelpris, 13.75f);
    EXPECT_EQ(Prisrad(*t), " Pris Frukost: 15,00 kr");
    t->Dagbok.Visning = 1;
    t->Dagbok.AktuellDag = 2;
    EXPECT_EQ(Prisrad(*t), " Pris DAG3: 12,50 kr");
    t->Dagbok.Visning = 2;
    EXPECT_EQ(Prisrad(*t), " Pris alla dagar: 27,50 kr");

    Lagg(2, 3, SistaPlats, 200, {{0, 100}}, 10);  // the last slot counts like any other
    RaknaOm(*t);
    EXPECT_EQ(r.Dagspris[2], 14.5f);
    EXPECT_EQ(r.Dagssumma[2][0], 1200);
}

TEST_F(RaknaOmTest, SaltFranNatriumPerDagEllerPeriod) {
    Lagg(0, 0, 1, 100, {{0, 100}, {23, 1000}});
    Lagg(1, 0, 1, 100, {{0, 100}, {23, 3000}});
    RaknaOm(*t);
    EXPECT_EQ(r.Saltgram, 2.5f);
    EXPECT_EQ(r.Saltetikett, "Saltmängden denna dag är: ");
    t->Dagbok.Visning = 2;
    RaknaOm(*t);
    EXPECT_EQ(r.Saltgram, 5.0f);
    EXPECT_EQ(r.Saltetikett, "Dagsmedelvärdet salt är: ");
}

TEST_F(RaknaOmTest, RaknarOmAntalValda) {
    t->Urval.Valda[15] = t->Urval.Valda[20] = t->Urval.Valda[65] = true;
    t->Urval.Valda[3] = true;  // outside the nutrient numbers
    RaknaOm(*t);
    EXPECT_EQ(t->Urval.AntalValda, 3);
}

}  // namespace

// Each day with food and the period's average are judged against the limits
// of the need's norm row; a day without food, and a need whose row has no
// limits, are not. A day that lacks values is judged as its lower bound.
TEST_F(RaknaOmTest, DagarOchPeriodBedomsMotNormradensGranser) {
    constexpr int Retinol = 7;
    constexpr double okand = std::numeric_limits<double>::quiet_NaN();
    TGrans grans;
    grans.Ar = 500;
    grans.Ul = 3000;
    t->Granser[14][Retinol] = grans;
    t->Behov.NormNr = 14;
    t->Behov.Dagsbehov[Retinol] = 700;
    Lagg(0, 0, 1, 100, {{0, 1000}, {Retinol, 3000}});  // exactly at the upper level
    Lagg(1, 0, 1, 100, {{0, 1000}, {Retinol, 3000.5}});
    Lagg(2, 0, 1, 100, {{0, 1000}, {Retinol, 400}});
    Lagg(2, 1, 29, 50, {{0, 500}, {Retinol, okand}});
    RaknaOm(*t);
    using B = Bedomningsslag;
    EXPECT_EQ(r.Dagsbedomning[0][Retinol], (TBedomning{B::Inom, false}));
    EXPECT_EQ(r.Dagsbedomning[1][Retinol], (TBedomning{B::OverUl, false}));
    EXPECT_EQ(r.Dagsbedomning[2][Retinol], (TBedomning{B::UnderAr, true}));
    EXPECT_EQ(r.Dagsbedomning[3][Retinol], TBedomning{});  // no food
    EXPECT_EQ(r.Periodbedomning[Retinol], (TBedomning{B::Inom, false}));  // (3000 + 3000.5 + 400) / 3
    EXPECT_EQ(r.Dagsbedomning[0][Protein], TBedomning{});   // no limits for protein here
    t->Behov.NormNr = 114;
    RaknaOm(*t);
    EXPECT_EQ(r.Dagsbedomning[1][Retinol], TBedomning{});
}

namespace {

// The issue's own food with its energy left empty, eaten with crispbread:
// protein's share is a lower bound of unknown direction and says how much
// energy is missing; a nutrient no food knows is "-", not judged; a total
// is judged as shown, 699.6 µg shown as 700 meets a need of 700.
TEST_F(RaknaOmTest, EnergiSomSaknasIngetKantOchSomDetVisas) {
    constexpr int Retinol = 7, DVitamin = 10;
    constexpr double okand = std::numeric_limits<double>::quiet_NaN();
    TGranser& g = t->Granser[14];
    g[Protein].Intervall = Intervallslag::Andel;
    g[Protein].Fran = 10;
    g[Protein].Till = 20;
    g[Retinol].Ar = 500;
    g[DVitamin].Ar = 7.5f;
    t->Behov.NormNr = 14;
    t->Behov.Dagsbehov[Retinol] = 700;
    Lagg(0, 0, 1, 300, {{EnergiKj, okand}, {Protein, 28}, {Fett, okand}, {Kolhydrater, okand}, {Fibrer, okand},
                        {Alkohol, okand}, {Retinol, 233.2}, {DVitamin, okand}});
    Lagg(0, 0, 2, 30, {{EnergiKj, 1500}, {Protein, 10}, {Fett, 2}, {Kolhydrater, 60}, {Fibrer, 16}, {DVitamin, okand}});
    RaknaOm(*t);
    using B = Bedomningsslag;
    EXPECT_EQ(r.Dagsbedomning[0][Protein].Slag, B::EnergiOsaker);
    EXPECT_EQ(Bedomningstext(r.Dagsbedomning[0][Protein], r.DagsOkanda[0]),
              "osäker: energi saknas för 1 av 2 livsmedel (300 g)");
    EXPECT_EQ(r.Dagsbedomning[0][DVitamin].Slag, B::Okand);
    EXPECT_EQ(Bedomningstext(r.Dagsbedomning[0][DVitamin], r.DagsOkanda[0]), "-");
    EXPECT_NEAR(r.Dagssumma[0][Retinol], 699.6, 0.01);
    EXPECT_EQ(r.Dagsbedomning[0][Retinol].Slag, B::Inom);
    // Both foods with their energy: the share is a fact again.
    Lagg(0, 0, 1, 300, {{EnergiKj, 700}, {Protein, 28}, {Fett, 1}, {Kolhydrater, 10}});
    RaknaOm(*t);
    EXPECT_EQ(r.Dagsbedomning[0][Protein].Slag, B::OverIntervall);
}

}  // namespace
