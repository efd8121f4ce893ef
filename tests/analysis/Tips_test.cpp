#include "analysis/Tips.h"
#include "core/Avvikelser.h"

#include "calc/RaknaOm.h"
#include "stod/Fixtur.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

constexpr int Fibrer = 33;
constexpr int CVitamin = 13;
constexpr int Jarn = 21;
constexpr int Kalcium = 19;

TEST(Tipsniva, GransernaJamforsExakt) {
    const struct {
        float procent;
        int niva;
    } fall[] = {{0, 0},     {24.999f, 0}, {25, 1},  {84.9f, 1}, {84.99999f, 1},
                {85, 2},    {114.99f, 2}, {115, 3}, {900, 3},   {-3, 0}};
    for (const auto& f : fall) EXPECT_EQ(Tipsniva(f.procent), f.niva) << f.procent;
}

// A text line per group and level, so that the chosen level shows.
TInfotexter Alla() {
    TInfotexter texter;
    for (int m = 1; m <= 32; ++m) texter.Rader << QStringLiteral("M%1 text %1").arg(m);
    return texter;
}

// A day with food: one row of it, so that the advice is given.
TTillstand MedMat(int dag) {
    TTillstand t;
    t.Resultat.DagsOkanda[dag].Allarader = 1;
    t.Resultat.DagsOkanda[dag].Allagram = 100;
    return t;
}

const QStringList Inledning{"OBS! TIPSEN FÖRUTSÄTTER ATT DU ANGETT ALLT DU ÄTIT UNDER DAGEN.", "",
                            "Råden och siffrorna nedan gäller dag 3.", ""};

// Without limits the share of the need picks the level.
TEST(GodaRad, VarjeGruppVisarMangdProcentOchNivansText) {
    TTillstand t = MedMat(2);
    TResultat& r = t.Resultat;
    TNaringsvarden& mangd = r.Dagssumma[2];
    TNaringsvarden& procent = r.Dagsprocent[2];
    mangd[EnergiKcal] = 1800;
    procent[EnergiKcal] = 90;
    procent[EnergiKj] = 84.9f;  // the level follows kJ: "M2 "
    mangd[Protein] = 12.6f;
    procent[Protein] = 25;
    mangd[Fett] = 70.4f;
    procent[Fett] = 85;
    mangd[Kolhydrater] = 300.6f;
    procent[Kolhydrater] = 115;
    mangd[Fibrer] = 4;
    procent[Fibrer] = 24.9f;
    mangd[CVitamin] = 60;
    procent[CVitamin] = 114.9f;
    mangd[Jarn] = 9.6f;
    procent[Jarn] = 63.3f;
    mangd[Kalcium] = 1200;
    procent[Kalcium] = 150;
    t.Infotexter = Alla();
    t.Infotexter.Rader << "M5 andra raden" << "M1Utan blank" << "M6  med blank först";
    EXPECT_EQ(GodaRad(t, 2), Inledning + QStringList({
                                             "kcal (1800 kcal = 90% av dagsbehovet)",
                                             "text 2",
                                             "",
                                             "Protein (13 g = 25% av dagsbehovet)",
                                             "text 6",
                                             " med blank först",
                                             "",
                                             "Fett (70 g = 85% av dagsbehovet)",
                                             "text 11",
                                             "",
                                             "Kolhydrat (301 g = 115% av dagsbehovet)",
                                             "text 16",
                                             "",
                                             "Fiber (4 g = 25% av dagsbehovet)",
                                             "text 17",
                                             "",
                                             "C-vitamin (60 mg = 115% av dagsbehovet)",
                                             "text 23",
                                             "",
                                             "Järn (10 mg = 63% av dagsbehovet)",
                                             "text 26",
                                             "",
                                             "Kalcium (1200 mg = 150% av dagsbehovet)",
                                             "text 32",
                                             "",
                                         }));
}

TEST(GodaRad, DagUtanMatFarIngaRad) {
    TTillstand t;
    t.Infotexter = Alla();
    EXPECT_EQ(GodaRad(t, 6), QStringList{"Ingen mat registrerad för dag 7."});
}

// With limits the judgement picks the level, whatever the share of the
// need: fat within its range is good at 130 %, iron under its average
// requirement is very low at 70 %, vitamin C under its recommendation low
// at 84 %; a total without a known value or a share without its energy gets
// no advice; sodium over its goal gets the salt advice.
TEST(GodaRad, BedomningenValjerNivan) {
    using B = Bedomningsslag;
    TTillstand t = MedMat(2);
    TResultat& r = t.Resultat;
    r.Dagsprocent[2][Fett] = 130;
    r.Dagsprocent[2][Jarn] = 70;
    r.Dagsprocent[2][CVitamin] = 84;
    r.Dagsprocent[2][Protein] = 200;
    r.Dagsbedomning[2][Fett] = {B::InomIntervall};
    r.Dagsbedomning[2][Jarn] = {B::UnderAr};
    r.Dagsbedomning[2][CVitamin] = {B::UnderRek};
    r.Dagsbedomning[2][Protein] = {B::EnergiOsaker};
    r.Dagsbedomning[2][Kalcium] = {B::Okand};
    r.DagsOkanda[2].EnergiRader = 1;
    r.DagsOkanda[2].Allarader = 2;
    r.DagsOkanda[2].Allagram = 400;
    r.DagsOkanda[2].EnergiGram = 300;
    r.Dagssumma[2][Natrium] = 2280;
    t.Behov.Dagsbehov[Natrium] = 1400;
    r.Dagsbedomning[2][Natrium] = {B::OverIntervall};
    t.Infotexter = Alla();
    t.Infotexter.Rader << "M33 salt";
    const QStringList rader = GodaRad(t, 2);
    const auto efter = [&](const char* rubrik) {
        return rader.value(rader.indexOf(QRegularExpression(QString::fromUtf8(rubrik) + ".*")) + 1);
    };
    EXPECT_EQ(efter("^Fett "), "text 11");
    EXPECT_EQ(efter("^Järn "), "text 25");
    EXPECT_EQ(efter("^C-vitamin "), "text 22");
    EXPECT_EQ(efter("^Protein "), "Inget råd om protein: osäker: energi saknas för 1 av 2 livsmedel (300 g).");
    EXPECT_EQ(efter("^Kalcium "), "Inget råd om kalcium: värdet saknas för dagens livsmedel.");
    EXPECT_TRUE(rader.contains("Salt (5,7 g salt, över ditt mål högst 3,5 g salt per dag)"));
    EXPECT_EQ(efter("^Salt "), "salt");
}

// A child gets the children's text of a code that has one, none where it
// is empty; an adult the adults'; a texts file without children's texts
// gives everyone the same.
TEST(GodaRad, BarnFarBarnensTexter) {
    TTillstand t = MedMat(2);
    t.Resultat.Dagsprocent[2][EnergiKj] = 100;
    t.Resultat.Dagsprocent[2][Protein] = 200;
    t.Infotexter = Alla();
    t.Infotexter.Rader << "B3 barnens energi" << "B8 ";
    const auto text = [&](const char* rubrik) {
        const QStringList rader = GodaRad(t, 2);
        return rader.value(rader.indexOf(QRegularExpression(QString::fromUtf8(rubrik) + ".*")) + 1);
    };
    const struct {
        const char* normtext;
        bool barn;
    } fall[] = {{"Norm: NNR 2023 Barn 4-6 år  6300 kJ/dag", true},
                {"Norm: NNR 2023 Män 15-17 år  12700 kJ/dag", true},
                {"Norm: NNR 2023 Kvinnor 18-24 år  9400 kJ/dag", false},
                {"Norm: NNR 2012 Barn 12-23 månader", true},
                {"Norm: NNR 2023 Gravida, andra trimestern", false}};
    for (const auto& f : fall) {
        t.Behov.Normtext = QString::fromUtf8(f.normtext);
        EXPECT_EQ(ArBarn(t), f.barn) << f.normtext;
        EXPECT_EQ(text("^kcal "), f.barn ? "barnens energi" : "text 3") << f.normtext;
        EXPECT_EQ(text("^Protein "), f.barn ? "" : "text 8") << f.normtext;
    }
    t.Behov.Normtyp = QStringLiteral("aktivnorm");
    t.Behov.Normtext = QStringLiteral("Man 17 år, 60 kg.");
    t.Aktiviteter.Alder = QStringLiteral("17");
    EXPECT_TRUE(ArBarn(t));
    t.Aktiviteter.Alder = QStringLiteral("18");
    EXPECT_FALSE(ArBarn(t));
    t.Infotexter = Alla();
    t.Behov.Normtyp = QStringLiteral("standardnorm");
    t.Behov.Normtext = QStringLiteral("Norm: NNR 2023 Barn 4-6 år");
    EXPECT_EQ(text("^Protein "), "text 8");
}

class TipsDagbok : public ::testing::Test {
protected:
    void Ata(int dag, float gram, std::map<int, double> per100g) {
        TMaltidsrad& rad = t->Dagbok.Berakning[dag][1][1];
        rad.Kod = QStringLiteral("1001");
        rad.Gram = gram;
        rad.Naring = Naringar(std::move(per100g));
    }
    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
};

// kJ and kcal are separate values of a food: the level goes by kJ.
TEST_F(TipsDagbok, EnerginBedomsPaKjMenVisasIKcal) {
    t->Behov.Dagsbehov[EnergiKj] = 8000;
    t->Behov.Dagsbehov[EnergiKcal] = 2000;
    const struct {
        double kj;
        const char* text;
    } fall[] = {{7600, "bra"}, {6700, "lag"}};
    for (const auto& f : fall) {
        Ata(0, 1000, {{EnergiKj, f.kj / 10}, {EnergiKcal, 180}});
        RaknaOm(*t);
        t->Infotexter = {{"M2 lag", "M3 bra"}};
        const QStringList rader = GodaRad(*t, 0);
        EXPECT_EQ(rader[4], "kcal (1800 kcal = 90% av dagsbehovet)") << f.kj;
        EXPECT_EQ(rader[5], f.text) << f.kj;
    }
}

TEST_F(TipsDagbok, TomAktuellDagIPeriodMedMatGerIngaRad) {
    Ata(3, 500, {{EnergiKj, 1000}, {Protein, 20}, {Kalcium, 200}});
    t->Dagbok.AktuellDag = 0;
    RaknaOm(*t);
    EXPECT_TRUE(HarTips(t->Resultat));
    t->Infotexter = Alla();
    EXPECT_EQ(GodaRad(*t, t->Dagbok.AktuellDag), QStringList{"Ingen mat registrerad för dag 1."});
    EXPECT_EQ(GodaRad(*t, 3)[4], "kcal (0 kcal = 0% av dagsbehovet)");
}

TEST_F(TipsDagbok, TipsForstNarPeriodensMedelenergiNar10Kj) {
    EXPECT_FALSE(HarTips(t->Resultat));
    Ata(0, 100, {{EnergiKj, 9.99}});
    RaknaOm(*t);
    EXPECT_FALSE(HarTips(t->Resultat));
    Ata(0, 100, {{EnergiKj, 10.5}});
    RaknaOm(*t);
    EXPECT_TRUE(HarTips(t->Resultat));
}

}  // namespace

namespace {

// After the advice, the period's average against the reference values: a
// sentence for a nutrient above its upper level or below its average
// requirement, chosen or not, none for one below its recommendation only;
// nothing without limits.
TEST(Referensrader, OverOvreGransOchUnderGenomsnittsbehovet) {
    TTillstand t;
    t.Katalog.Enhetsnamn[22] = "ug";
    t.Katalog.Enhetsnamn[34] = "mg";
    t.Katalog.Enhetsnamn[28] = "mg";
    TGranser& granser = t.Granser[14];
    granser[7].Ul = 3000;   // retinol
    granser[Kalcium].Ar = 750;
    granser[CVitamin].Ar = 75;
    t.Behov.Dagsbehov[CVitamin] = 95;
    test::LaggIDagboken(t, 0, 0, 1, "Lever", 100, {{0, 500}, {7, 4000}, {Kalcium, 100}, {CVitamin, 80}}, 100, "g", 0);
    test::LaggIDagboken(t, 2, 0, 1, "Lever", 100, {{0, 500}, {7, 2100}, {Kalcium, 100}, {CVitamin, 80}}, 100, "g", 0);
    RaknaOm(t);
    EXPECT_TRUE(Referensrader(t).isEmpty());
    t.Behov.NormNr = 14;
    RaknaOm(t);
    EXPECT_EQ(Referensrader(t), (QStringList{"Jämfört med referensvärdena (periodens medelvärde per dag, 2 dagar med mat)",
                                             "Retinol: 3050 ug om dagen, över den övre gränsen 3000 ug.",
                                             "Kalcium, Ca: 100 mg om dagen, under genomsnittsbehovet 750 mg."}));
}

}  // namespace
