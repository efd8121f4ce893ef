#include "core/Granser.h"

#include "platform/Fel.h"

#include <gtest/gtest.h>

namespace matvarda {
namespace {

constexpr int Retinol = 7, Tiamin = 12, Natrium = 23, Mattat = 26, Fibrer = 33;

const QString Huvud = QStringLiteral(
    "# T17 = genomsnittsbehov\n# T18 = provisional average requirements\n# T21 = övre nivåer\n# B8 = rutan\n"
    "# EFSA-A = barnens övre nivå\n# T11 = per kg\nNr\tSlag\t4\t14\t104\tKälla\n");

TGranstabell Tolka(const QString& rader) { return TolkaGranser(Huvud + rader, QStringLiteral("granser.tsv")); }

TEST(Granser, VarjeSlagAvCellLasesTillSinNorm) {
    const TGranstabell t = Tolka(QStringLiteral(
        "Retinol _mcg_\tUL\t3000 T21\t3000 T21\t-\tvuxna\n"
        "Tiamin _mg_\tAR\t0.07/MJ T17\t0.07/MJ T17\t-\tper MJ\n"
        "Protein _g_\tIntervall\t10-20E% B8\t15-20E% B8\t10-20E% B8\tandel\n"
        "Mättade fettsyror _g_\tIntervall\t<10E% B8\t<10E% B8\t-\tunder\n"
        "Fibrer _g_\tIntervall\t≥3/MJ B8\t≥3/MJ B8\t-\tminst\n"
        "Natrium _mg_\tIntervall\t≤Behov T21\t≤Behov T21\t≤Behov T21\thögst\n"
        "Zink _mg_\tUL\t25 T21\t18 EFSA-A\t-\tbarn\n"
        "Vitamin B12 _mcg_\tAR\t2.6 T17\t3.2 T18\t-\tprovisoriskt\n"
        "Protein _g_\tAR\t0.66/kg T11\t0.66/kg+23 T11\t-\tper kg\n"
        "Protein _g_\tRI\t0.83/kg T11\t0.83/kg+28 T11\t-\tper kg\n"
        "Kolesterol _mg_\tIntervall\t≥Behov T17\t-\t-\tminst\n"));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.at(4)[Retinol].Ul, 3000);
    EXPECT_TRUE(ArOkant(t.at(104)[Retinol].Ul));
    EXPECT_FLOAT_EQ(t.at(14)[Tiamin].Ar, 0.07f);
    EXPECT_TRUE(t.at(14)[Tiamin].ArPerMj);
    EXPECT_EQ(t.at(14)[Protein].Intervall, Intervallslag::Andel);
    EXPECT_EQ(t.at(14)[Protein].Fran, 15);
    EXPECT_EQ(t.at(14)[Protein].Till, 20);
    EXPECT_EQ(t.at(4)[Mattat].Intervall, Intervallslag::Under);
    EXPECT_EQ(t.at(4)[Mattat].Till, 10);
    EXPECT_EQ(t.at(4)[Fibrer].Intervall, Intervallslag::MinstPerMj);
    EXPECT_EQ(t.at(4)[Fibrer].Fran, 3);
    EXPECT_EQ(t.at(104)[Natrium].Intervall, Intervallslag::HogstBehov);
    EXPECT_FALSE(t.at(104)[Fibrer].HarGranser());
    EXPECT_TRUE(t.at(104)[Protein].HarGranser());
    // A key whose text says "provisional" marks its ARs so; a child's upper
    // level keyed EFSA is named as EFSA's.
    constexpr int Zink = 25, B12 = 18, Kolesterol = 29;
    EXPECT_FALSE(t.at(4)[B12].ArPreliminar);
    EXPECT_TRUE(t.at(14)[B12].ArPreliminar);
    EXPECT_FALSE(t.at(4)[Zink].UlFranEfsa);
    EXPECT_TRUE(t.at(14)[Zink].UlFranEfsa);
    EXPECT_FLOAT_EQ(t.at(4)[Protein].ArPerKg, 0.66f);
    EXPECT_EQ(t.at(4)[Protein].ArTillagg, 0);
    EXPECT_FLOAT_EQ(t.at(14)[Protein].RekPerKg, 0.83f);
    EXPECT_EQ(t.at(14)[Protein].RekTillagg, 28);
    EXPECT_TRUE(ArOkant(t.at(14)[Protein].Ar));  // per kg is no AR in grams
    EXPECT_EQ(t.at(4)[Kolesterol].Intervall, Intervallslag::MinstBehov);
}

// A cell or line the reader cannot take is refused with its line, never
// read as no limit.
TEST(Granser, FelaktigRadVagrasMedRadnummer) {
    const struct {
        const char* rad;
        const char* meddelande;
    } fall[] = {
        {"Retinol _mcg_\tUL\t3000 T99\t-\t-\tx", "rad 8: kan ej tolka \"3000 T99\""},
        {"Retinol _mcg_\tUL\t3000\t-\t-\tx", "rad 8: kan ej tolka \"3000\""},
        {"Retinol _mcg_\tUL\ttre T21\t-\t-\tx", "kan ej tolka \"tre T21\""},
        {"Retinol _mcg_\tUL\t-3000 T21\t-\t-\tx", "kan ej tolka \"-3000 T21\""},
        {"Protein _g_\tIntervall\t20-10E% B8\t-\t-\tx", "kan ej tolka \"20-10E% B8\""},
        {"Protein _g_\tIntervall\t10E% B8\t-\t-\tx", "kan ej tolka \"10E% B8\""},
        {"Retinol _mcg_\tUL\t3000 T21\t-\tx", "en cell per normnummer"},
        {"Retinol _mcg_\tRI\t3000 T21\t-\t-\tx", "kan ej tolka \"3000 T21\""},  // RI only per kg
        {"Protein _g_\tAR\t0.66/kg-2 T11\t-\t-\tx", "kan ej tolka \"0.66/kg-2 T11\""},
        {"Retinol _mcg_\tEAR\t3000 T21\t-\t-\tx", "okänt slag \"EAR\""},
        {"Vitamin Q _mg_\tUL\t3000 T21\t-\t-\tx", "okänt fält \"Vitamin Q _mg_\""},
    };
    for (const auto& f : fall) {
        try {
            Tolka(QString::fromUtf8(f.rad));
            ADD_FAILURE() << f.rad;
        } catch (const Fel& fel) {
            EXPECT_TRUE(fel.Meddelande().contains(QString::fromUtf8(f.meddelande))) << fel.what();
        }
    }
}

}  // namespace
}  // namespace matvarda
