// The NNR 2023 rows of the delivered norm table (build/data/normer.db, made
// from data/normer.tsv) against the values of the Nordic Nutrition
// Recommendations 2023, written out by hand from the report's tables. A value
// of the wrong column, the one-row pregnancy version or the NNR 2012 table
// differs from these (vitamin C 95/110 against 75, B12 4 against 2, zinc
// 9.7/12.7 against 7/9). Per-MJ cells are built to two decimals and E% cells
// to one, as the builder rounds them.

#include "core/Aktiviteter.h"
#include "core/Naringsamnen.h"
#include "need/Aktiviteter.h"
#include "core/Granser.h"
#include "need/Norm.h"
#include "platform/Tabell.h"
#include "stod/Fixtur.h"

#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace matvarda {
namespace {

const QString Leverans = QStringLiteral(MATVARDA_LEVERERAD_DATA);

// The entry of a nutrient by its table field, so that the tables below name
// what they compare.
int Post(const char* falt) {
    for (int i = 0; i < AntalNaringsamnen; ++i)
        if (std::strcmp(Naringslista[i].Falt, falt) == 0) return i;
    ADD_FAILURE() << "inget fält " << falt;
    return 0;
}

// Ten values of one row, in the units of the table's fields.
struct TRad {
    int Nr;
    const char* Namn;
    float Kj;        // Table 8 at PAL 1.6 (adults, pregnancy, lactation), Table 10 under 18 years
    float VitaminC;  // Table 12, RI
    float Tiamin;    // Table 12, RI 0.1 mg per MJ of the row's energy
    float B12;       // Table 13, AI
    float Kalcium;   // Table 14, RI
    float Jarn;      // Table 14, RI
    float Zink;      // Table 14, RI
    float Jod;       // Table 15, AI
    float Natrium;   // Table 16, chronic disease risk reduction intake
    float Fibrer;    // Box 2: 3 g per MJ, from 18 years at least 25 g (women) or 35 g (men)
};

constexpr std::pair<const char*, float TRad::*> Jamforda[]{
    {"Energi _kJ_ _kJ_", &TRad::Kj},  {"Askorbinsyra _mg_", &TRad::VitaminC},
    {"Tiamin _mg_", &TRad::Tiamin},   {"Vitamin B12 _mcg_", &TRad::B12},
    {"Kalcium _mg_", &TRad::Kalcium}, {"Järn _mg_", &TRad::Jarn},
    {"Zink _mg_", &TRad::Zink},       {"Jod _mcg_", &TRad::Jod},
    {"Natrium _mg_", &TRad::Natrium}, {"Fibrer _g_", &TRad::Fibrer},
};

void JamforRader(const std::vector<TRad>& rader) {
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    for (const TRad& rad : rader) {
        SCOPED_TRACE(rad.Nr);
        ASSERT_TRUE(normer.HittaNyckel(rad.Nr));
        const TNormrad norm = LasNormrad(normer);
        EXPECT_EQ(norm.Namn, QString::fromUtf8(rad.Namn));
        for (const auto& [falt, varde] : Jamforda) EXPECT_FLOAT_EQ(norm.Behov[Post(falt)], rad.*varde) << falt;
    }
}

TEST(Nnr2023Normer, Man) {
    JamforRader({
        {1, "NNR 2023 Män 11-14 år", 10500, 80, 1.05f, 3, 1150, 11, 11.1f, 130, 2000, 31.5f},
        {2, "NNR 2023 Män 15-17 år", 12700, 105, 1.27f, 4, 1150, 11, 14.0f, 140, 2300, 38.1f},
        {3, "NNR 2023 Män 18-24 år", 11800, 110, 1.18f, 4, 1000, 9, 12.7f, 150, 2300, 35.4f},
        {4, "NNR 2023 Män 25-50 år", 11300, 110, 1.13f, 4, 950, 9, 12.7f, 150, 2300, 35},  // 3 × 11.3 = 33.9
        {5, "NNR 2023 Män 51-70 år", 10300, 110, 1.03f, 4, 950, 9, 12.4f, 150, 2300, 35},
        {6, "NNR 2023 Män 71 år och äldre", 10100, 110, 1.01f, 4, 950, 9, 12.1f, 150, 2300, 35},
    });
}

TEST(Nnr2023Normer, Kvinnor) {
    JamforRader({
        // Iron 13: Table 14's value for the group; 15 only if menstruating.
        {11, "NNR 2023 Kvinnor 11-14 år", 9200, 75, 0.92f, 3.5f, 1150, 13, 10.8f, 120, 2000, 27.6f},
        {12, "NNR 2023 Kvinnor 15-17 år", 10100, 90, 1.01f, 4, 1150, 15, 12.2f, 120, 2300, 30.3f},
        {13, "NNR 2023 Kvinnor 18-24 år", 9400, 95, 0.94f, 4, 1000, 15, 9.7f, 150, 2300, 28.2f},
        {14, "NNR 2023 Kvinnor 25-50 år", 9000, 95, 0.9f, 4, 950, 15, 9.7f, 150, 2300, 27},
        // Iron 8: after menopause, as Table 14 gives it for 51-70; 3 × 8.3 = 24.9 fibre.
        {15, "NNR 2023 Kvinnor 51-70 år", 8300, 95, 0.83f, 4, 950, 8, 9.5f, 150, 2300, 25},
        {16, "NNR 2023 Kvinnor 71 år och äldre", 8200, 95, 0.82f, 4, 950, 7, 9.3f, 150, 2300, 25},
    });
}

TEST(Nnr2023Normer, Barn) {
    JamforRader({
        // Fibre 3 g per MJ without a floor under 18 years.
        {21, "NNR 2023 Barn 1-3 år", 4600, 25, 0.46f, 1.5f, 450, 7, 4.5f, 100, 1100, 13.8f},
        {22, "NNR 2023 Barn 4-6 år", 6300, 35, 0.63f, 1.7f, 800, 7, 5.8f, 100, 1400, 18.9f},
        {23, "NNR 2023 Barn 7-10 år", 7800, 55, 0.78f, 2.5f, 800, 9, 7.7f, 100, 1700, 23.4f},
    });
}

// By trimester, as the report's PDF gives them; its web version of July 2024
// had one row (iron 26, zinc 11.3, iodine 200 in every trimester).
TEST(Nnr2023Normer, GraviditetOchAmning) {
    JamforRader({
        {31, "NNR 2023 Gravida, första trimestern", 9300, 105, 0.93f, 4.5f, 950, 24, 9.7f, 175, 2300, 27.9f},
        {32, "NNR 2023 Gravida, andra trimestern", 10200, 105, 1.02f, 4.5f, 950, 25, 12.1f, 200, 2300, 30.6f},
        {33, "NNR 2023 Gravida, tredje trimestern", 11300, 105, 1.13f, 4.5f, 950, 26, 12.1f, 200, 2300, 33.9f},
        {34, "NNR 2023 Ammande", 11000, 155, 1.1f, 5.5f, 950, 15, 12.6f, 200, 2300, 33},
    });
}

// Single cells that stand for a choice README.md explains.
TEST(Nnr2023Normer, ValdaVarden) {
    const struct {
        int Nr;
        const char* Falt;
        float Varde;
    } fall[]{
        {5, "D vitamin _mcg_", 10},
        {6, "D vitamin _mcg_", 20},  // Table 12 sets 20 from 75 years; the row from 71 takes it
        {16, "D vitamin _mcg_", 20},
        {4, "Retinolekv _mcg_", 800},  // Table 12 (NNR 2012: 900)
        {4, "Vitamin K _mcg_", 75},    // Table 13
        {14, "Vitamin K _mcg_", 65},
        {33, "Vitamin K _mcg_", 75},    // Table 13 by trimester (one-row version: 80)
        {34, "a-Tokoferol _mg_", 11},   // Table 13 in the PDF (web version: 12)
        {34, "Fosfor _mg_", 520},       // Table 15 in the PDF (web version: 530)
        {31, "Folat _mcg_", 600},       // Table 12, an AI in pregnancy
        {14, "Niacinekv _mg_", 14.4f},  // Table 12: 1.6 NE per MJ of 9000 kJ
        {14, "Protein _g_", 79.4f},     // Box 8: 15 E% at 17 kJ per gram
        {14, "Fett _g_", 73},           // Box 2: 30 E% at 37 kJ per gram
        {4, "Fullkorn _g_", 90},        // the Swedish Food Agency's advice, men
        {14, "Fullkorn _g_", 70},       // women
        {31, "Fullkorn _g_", 70},
        {22, "Fullkorn _g_", 0},  // no value found for children
    };
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    for (const auto& f : fall) {
        SCOPED_TRACE(testing::Message() << f.Nr << ' ' << f.Falt);
        ASSERT_TRUE(normer.HittaNyckel(f.Nr));
        EXPECT_FLOAT_EQ(LasNormrad(normer).Behov[Post(f.Falt)], f.Varde);
    }
}

// The NNR 2012 rows keep their values under their old number plus 100 and
// their old name after "NNR 2012 "; the nutrients they never had are 0.
TEST(Nnr2023Normer, Nnr2012RadernasVardenUnderNyaNummer) {
    const struct {
        int Nr;
        const char* Namn;
        float Kj, VitaminC, Tiamin, B12, Zink, Fibrer;
    } fall[]{
        {101, "NNR 2012 Män 11-14 år", 10232, 50, 1.1f, 2, 11, 30.7f},  // 3 g/MJ, one decimal
        {104, "NNR 2012 Män 31-60 år", 11709, 75, 1.3f, 2, 9, 35},
        {112, "NNR 2012 Kvinnor 15-18 år", 10166, 75, 1.1f, 2, 9, 25},
        {121, "NNR 2012 Barn 12-23 månader", 3620, 25, 0.5f, 0.6f, 5, 0},
        {123, "NNR 2012 Barn 6-10 år", 7412, 40, 0.9f, 1.3f, 7, 18.5f},  // 2.5 g/MJ
        {133, "NNR 2012 Ammande", 11519, 100, 1.6f, 2.6f, 11, 25},
    };
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    for (const auto& f : fall) {
        SCOPED_TRACE(f.Nr);
        ASSERT_TRUE(normer.HittaNyckel(f.Nr));
        const TNormrad norm = LasNormrad(normer);
        EXPECT_EQ(norm.Namn, QString::fromUtf8(f.Namn));
        EXPECT_FLOAT_EQ(norm.Behov[Post("Energi _kJ_ _kJ_")], f.Kj);
        EXPECT_FLOAT_EQ(norm.Behov[Post("Askorbinsyra _mg_")], f.VitaminC);
        EXPECT_FLOAT_EQ(norm.Behov[Post("Tiamin _mg_")], f.Tiamin);
        EXPECT_FLOAT_EQ(norm.Behov[Post("Vitamin B12 _mcg_")], f.B12);
        EXPECT_FLOAT_EQ(norm.Behov[Post("Zink _mg_")], f.Zink);
        EXPECT_FLOAT_EQ(norm.Behov[Post("Fibrer _g_")], f.Fibrer);
        for (const char* ny : {"Jod _mcg_", "Vitamin K _mcg_", "Fullkorn _g_"})
            EXPECT_EQ(norm.Behov[Post(ny)], 0.0f) << ny;
    }
}

TEST(Nnr2023Normer, TabellenHarJustDessaRader) {
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    normer.ValjIndex(QString());
    std::vector<qint64> nr;
    for (normer.Forsta(); !normer.Slut(); normer.Nasta()) nr.push_back(normer.Heltal("Nr"));
    const std::vector<qint64> vantade{1,   2,   3,   4,   5,   6,   11,  12,  13,  14,  15,  16,  21,
                                      22,  23,  31,  32,  33,  34,  101, 102, 103, 104, 105, 106, 111,
                                      112, 113, 114, 115, 116, 121, 122, 123, 131, 132, 133};
    EXPECT_EQ(nr, vantade);
}

// The age band a 2023 row's name gives: "... 25-50 år" or "... 71 år och äldre".
std::pair<int, int> Aldersband(const QString& namn) {
    static const QRegularExpression band(QStringLiteral("(\\d+)-(\\d+) år$"));
    static const QRegularExpression aldre(QStringLiteral("(\\d+) år och äldre$"));
    if (const auto m = band.match(namn); m.hasMatch()) return {m.captured(1).toInt(), m.captured(2).toInt()};
    if (const auto m = aldre.match(namn); m.hasMatch()) return {m.captured(1).toInt(), 1000};
    return {-1, -1};
}

// Every age the activity window looks up lands on a 2023 row of that sex
// (children's rows for both) whose name holds the age. NNR has no row for
// the first year, which takes row 21 (1-3 år), so ages start at 1.
TEST(Nnr2023Normer, AktivitetsfonstretsAldrarFinnerRadAvSammaAlderOchKon) {
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    for (const int kon : {Kvinna, Man}) {
        for (int alder = 1; alder <= 110; ++alder) {
            SCOPED_TRACE(testing::Message() << (kon == Man ? "man " : "kvinna ") << alder);
            const auto nr = Aktivnormnummer(kon, alder);
            ASSERT_TRUE(nr.has_value());
            ASSERT_TRUE(normer.HittaNyckel(*nr));
            const QString namn = normer.Text("Norm");
            const QString grupp = alder <= 10  ? QStringLiteral("NNR 2023 Barn ")
                                  : kon == Man ? QStringLiteral("NNR 2023 Män ")
                                               : QStringLiteral("NNR 2023 Kvinnor ");
            EXPECT_TRUE(namn.startsWith(grupp)) << namn.toStdString();
            const auto [fran, till] = Aldersband(namn);
            EXPECT_LE(fran, alder) << namn.toStdString();
            EXPECT_GE(till, alder) << namn.toStdString();
        }
    }
}

}  // namespace
}  // namespace matvarda

namespace matvarda {
namespace {

// The delivered limits against NNR 2023's tables: the average requirement
// (Tables 17 and 19; provisional, 0.8 × AI, from 18 and 20) and the adults'
// upper levels (Table 21), by hand. Children's ULs come from EFSA; the NNR
// 2012 rows carry the ranges only.
TEST(Nnr2023Granser, LevereradeGranserPerGrupp) {
    const TGranstabell granser = LasGranser(Leverans + QStringLiteral("/granser.tsv"));
    const struct {
        int Nr;
        const char* Falt;
        float Ar;
        float Ul;
    } fall[] = {
        {14, "Askorbinsyra _mg_", 75, Okant},      // T17
        {4, "Askorbinsyra _mg_", 90, Okant},       // T17
        {14, "Kalcium _mg_", 750, 2500},           // T19, T21
        {13, "Kalcium _mg_", 870, 2500},           // T19: 18-24 years
        {14, "Jod _mcg_", 120, 600},               // T20 (0.8 × 150), T21
        {21, "Jod _mcg_", 80, 200},                // T20, EFSA 1-3 years
        {15, "Järn _mg_", 6, 60},                  // T19: after menopause
        {14, "Retinol _mcg_", Okant, 3000},        // T21: retinol and its esters only
        {14, "Retinolekv _mcg_", 540, Okant},      // T17
        {34, "Folat _mcg_", 380, Okant},           // T17: lactation
        {12, "D vitamin _mcg_", 7.5f, 100},        // T17, EFSA 11-17 years
        {114, "Kalcium _mg_", Okant, Okant},       // NNR 2012: no AR or UL
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(testing::Message() << f.Nr << ' ' << f.Falt);
        ASSERT_TRUE(granser.contains(f.Nr));
        const TGrans& g = granser.at(f.Nr)[Post(f.Falt)];
        if (ArOkant(f.Ar)) EXPECT_TRUE(ArOkant(g.Ar)); else EXPECT_FLOAT_EQ(g.Ar, f.Ar);
        if (ArOkant(f.Ul)) EXPECT_TRUE(ArOkant(g.Ul)); else EXPECT_FLOAT_EQ(g.Ul, f.Ul);
    }
    // Protein 10-20 E% for every adult, the oldest too; 15-20 only in the
    // NNR 2012 rows from 65 years.
    EXPECT_EQ(granser.at(16)[Protein].Fran, 10);
    EXPECT_EQ(granser.at(14)[Protein].Fran, 10);
    EXPECT_EQ(granser.at(116)[Protein].Fran, 15);
    EXPECT_EQ(granser.at(114)[Protein].Till, 20);
    // Children's upper levels from EFSA: liver pâté's retinol at 4-6 years.
    EXPECT_EQ(granser.at(22)[Post("Retinol _mcg_")].Ul, 1100);
    EXPECT_TRUE(granser.at(22)[Post("Retinol _mcg_")].UlFranEfsa);
    EXPECT_EQ(granser.at(21)[Post("a-Tokoferol _mg_")].Ul, 100);
    EXPECT_FLOAT_EQ(granser.at(2)[Post("Vitamin B6 _mg_")].Ul, 10.7f);
    EXPECT_EQ(granser.at(23)[Post("Zink _mg_")].Ul, 13);
    EXPECT_EQ(granser.at(11)[Post("Selen _mcg_")].Ul, 180);
    // Fibre at least the norm's own value; provisional ARs marked so.
    EXPECT_EQ(granser.at(14)[Post("Fibrer _g_")].Intervall, Intervallslag::MinstBehov);
    EXPECT_TRUE(granser.at(14)[Post("Vitamin K _mcg_")].ArPreliminar);
    EXPECT_TRUE(granser.at(32)[Post("Folat _mcg_")].ArPreliminar);
    EXPECT_FALSE(granser.at(34)[Post("Folat _mcg_")].ArPreliminar);
    EXPECT_FALSE(granser.at(14)[Post("Järn _mg_")].ArPreliminar);
    // Protein per kg body weight, Table 11.
    EXPECT_FLOAT_EQ(granser.at(16)[Protein].ArPerKg, 0.66f);
    EXPECT_FLOAT_EQ(granser.at(16)[Protein].RekPerKg, 0.83f);
    EXPECT_FLOAT_EQ(granser.at(22)[Protein].RekPerKg, 0.86f);
    EXPECT_EQ(granser.at(33)[Protein].RekTillagg, 28);
    EXPECT_EQ(granser.at(14)[Post("Natrium _mg_")].Intervall, Intervallslag::HogstBehov);
    // Every norm row of the table has its limits, and no other.
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    std::size_t rader = 0;
    for (normer.Forsta(); !normer.Slut(); normer.Nasta(), ++rader) EXPECT_TRUE(granser.contains(normer.Heltal("Nr")));
    EXPECT_EQ(granser.size(), rader);
}

// A saved need names its row by its text: today's names, and the names the
// earlier rows had before "NNR 2012 " was put before them.
TEST(Nnr2023Granser, SparatBehovsTextFinnerSinNormrad) {
    Tabell normer(Leverans, QStringLiteral("normer"));
    const struct {
        const char* Normtext;
        int Nr;
    } fall[] = {
        {"Norm: NNR 2023 Kvinnor 25-50 år  9000 kJ/dag (2151 kcal/dag)", 14},
        {"Norm: Kvinnor 31-60 år  9277 kJ/dag (2217 kcal/dag)", 114},
        {"Norm: Kvinnor 15-18 år", 112},
        {"Norm: Barn 12-23 månader  3620 kJ/dag (865 kcal/dag)", 121},
        {"Norm: NNR 2012 Män 76 år och äldre  9767 kJ/dag (2334 kcal/dag)", 106},
        {"Norm: Kvinnor 25-50 år  9000 kJ/dag (2151 kcal/dag)", 0},  // neither name
        {"Kvinna 40 år, 60 kg.  9000 kJ/dag (2151 kcal/dag)", 0},
        {"", 0},
    };
    for (const auto& f : fall) EXPECT_EQ(NormNrForNormtext(normer, QString::fromUtf8(f.Normtext)), f.Nr) << f.Normtext;
}

}  // namespace
}  // namespace matvarda
