#include "core/Bedomning.h"

#include <gtest/gtest.h>

namespace matvarda {
namespace {

using B = Bedomningsslag;

TGrans Grans(float ar, float ul) {
    TGrans g;
    g.Ar = ar;
    g.Ul = ul;
    return g;
}

TGrans Intervall(Intervallslag slag, float fran, float till) {
    TGrans g;
    g.Intervall = slag;
    g.Fran = fran;
    g.Till = till;
    return g;
}

// A basis of the energy shares where a gram of protein or carbohydrate is 1
// per cent (17 kJ of 1700 kJ), with 2 per cent of fibre.
TEnergifordelning Bas17(float fibrer = 0) { return {.Fibr = fibrer, .Bas = 170000}; }
// A gram of fat or a fatty acid 1 per cent.
TEnergifordelning Bas37() { return {.Bas = 370000}; }

// Each judgement flips exactly at its limit as shown: below the average
// requirement is below it by any amount, the recommendation and the upper
// level are still met at the limit itself; a share is judged with its one
// decimal, and "below 10" is not met at 10.0.
TEST(Bedomning, VandsExaktVidGranserna) {
    constexpr int Retinolekv = 9, Tiamin = 12, Natrium = 23, Mattat = 26;
    TGrans tiamin = Grans(0.07f, Okant);
    tiamin.ArPerMj = true;
    const TGrans protein = Intervall(Intervallslag::Andel, 10, 20);
    const TGrans kolhydrater = Intervall(Intervallslag::Andel, 45, 60);
    const TGrans mattat = Intervall(Intervallslag::Under, Okant, 10);
    const TGrans fibrer = Intervall(Intervallslag::MinstBehov, Okant, Okant);
    const TGrans natrium = Intervall(Intervallslag::HogstBehov, Okant, Okant);
    const struct {
        int i;
        float mangd;
        float behov;
        TGrans grans;
        TEnergifordelning fordelning;
        B vantat;
    } fall[] = {
        {Retinolekv, 499.9f, 700, Grans(500, 3000), Bas17(), B::UnderAr},
        {Retinolekv, 500, 700, Grans(500, 3000), Bas17(), B::UnderRek},
        {Retinolekv, 699.9f, 700, Grans(500, 3000), Bas17(), B::UnderRek},
        {Retinolekv, 700, 700, Grans(500, 3000), Bas17(), B::Inom},
        {Retinolekv, 3000, 700, Grans(500, 3000), Bas17(), B::Inom},
        {Retinolekv, 3000.1f, 700, Grans(500, 3000), Bas17(), B::OverUl},
        {Retinolekv, 5000, 0, Grans(Okant, 3000), Bas17(), B::OverUl},  // an upper level without a need
        {Retinolekv, 10, 0, Grans(Okant, 3000), Bas17(), B::Inom},
        {Retinolekv, 10, 700, TGrans{}, Bas17(), B::Ingen},  // no limits: not judged
        {Tiamin, 0.62f, 0.9f, tiamin, Bas17(), B::UnderAr},  // 0.07 × 9 MJ of need = 0.63
        {Tiamin, 0.63f, 0.9f, tiamin, Bas17(), B::UnderRek},
        {Protein, 9.94f, 0, protein, Bas17(), B::UnderIntervall},  // 9.9 E%
        {Protein, 9.96f, 0, protein, Bas17(), B::InomIntervall},   // shown 10.0 E%
        {Protein, 20.04f, 0, protein, Bas17(), B::InomIntervall},
        {Protein, 20.06f, 0, protein, Bas17(), B::OverIntervall},
        {Protein, 20, 0, protein, {}, B::Ingen},  // nothing eaten
        {Kolhydrater, 43, 0, kolhydrater, Bas17(2), B::InomIntervall},  // 43 + 2 of fibre
        {Kolhydrater, 42.9f, 0, kolhydrater, Bas17(2), B::UnderIntervall},
        {Mattat, 9.94f, 0, mattat, Bas37(), B::InomIntervall},
        {Mattat, 9.96f, 0, mattat, Bas37(), B::OverIntervall},  // 10.0 E% is not below 10
        {Mattat, 10, 0, mattat, Bas37(), B::OverIntervall},
        {Fibrer, 24.9f, 25, fibrer, Bas17(), B::UnderIntervall},  // the norm's floor
        {Fibrer, 25, 25, fibrer, Bas17(), B::InomIntervall},
        {Fibrer, 3, 0, fibrer, Bas17(), B::Ingen},
        {Natrium, 2300, 2300, natrium, Bas17(), B::InomIntervall},
        {Natrium, 2301, 2300, natrium, Bas17(), B::OverIntervall},
        {Natrium, 2300, 0, natrium, Bas17(), B::Ingen},  // a row without a sodium goal has no limit
        {Retinolekv, Okant, 700, Grans(500, 3000), Bas17(), B::Ingen},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(testing::Message() << f.i << ' ' << f.mangd);
        EXPECT_EQ(Bedom(f.i, f.mangd, false, f.behov, f.grans, {9000, 9000, f.fordelning}).Slag, f.vantat);
    }
}

// A lower bound ("≥") is judged as the bound: above holds, below is uncertain.
TEST(Bedomning, UndreGransArOsakerBaraUnder) {
    const TGrans g = Grans(500, 3000);
    const TBedomning over = Bedom(9, 3500, true, 700, g, {9000, 9000});
    const TBedomning under = Bedom(9, 400, true, 700, g, {9000, 9000});
    EXPECT_EQ(over, (TBedomning{B::OverUl, false}));
    EXPECT_EQ(under, (TBedomning{B::UnderAr, true}));
    EXPECT_EQ(Bedomningstext(over), "över övre gränsen");
    EXPECT_EQ(Bedomningstext(under), "under genomsnittsbehovet (osäkert: värden saknas)");
    EXPECT_FALSE(Bedom(9, 800, true, 700, g, {9000, 9000}).Osaker);
}

// A food without energy makes every share and amount per MJ eaten a lower
// bound of unknown direction; limits in plain amounts still judge.
TEST(Bedomning, EnergiSomSaknasGorAndelarnaOsakra) {
    const TBedomningsgrund grund{9000, 9000, Bas17(), true};
    EXPECT_EQ(Bedom(Protein, 103, false, 0, Intervall(Intervallslag::Andel, 10, 20), grund).Slag, B::EnergiOsaker);
    EXPECT_EQ(Bedom(33, 5, false, 0, Intervall(Intervallslag::MinstPerMj, 3, Okant), grund).Slag, B::EnergiOsaker);
    EXPECT_EQ(Bedom(9, 400, false, 700, Grans(500, 3000), grund).Slag, B::UnderAr);
    EXPECT_EQ(Bedom(23, 2400, false, 2300, Intervall(Intervallslag::HogstBehov, Okant, Okant), grund).Slag,
              B::OverIntervall);
}

TEST(Bedomning, PreliminartGenomsnittsbehovSagsSomDet) {
    TGrans g = Grans(60, Okant);
    g.ArPreliminar = true;
    const TBedomning b = Bedom(70, 20, false, 80, g, {9000, 9000});
    EXPECT_EQ(Bedomningstext(b), "under det preliminära genomsnittsbehovet");
    EXPECT_EQ(Bedom(70, 70, false, 80, g, {9000, 9000}), (TBedomning{B::UnderRek}));
}

// Protein per kg body weight: two decimals as shown, the pregnancy's grams
// a day spread over the weight.
TEST(Bedomning, ProteinPerKgKroppsvikt) {
    TGrans g;
    g.ArPerKg = 0.66f;
    g.RekPerKg = 0.83f;
    const struct {
        float gram;
        float vikt;
        float varde;
        B vantat;
    } fall[] = {
        {45.5f, 70, 0.65f, B::UnderAr},
        {45.9f, 70, 0.66f, B::UnderRek},  // 0.6557 shown as 0.66 meets the AR
        {58.1f, 70, 0.83f, B::Inom},
        {61.6f, 70, 0.88f, B::Inom},
    };
    for (const auto& f : fall) {
        const TPerKg p = BedomPerKg(f.gram, false, g, f.vikt);
        EXPECT_FLOAT_EQ(p.Varde, f.varde) << f.gram;
        EXPECT_EQ(p.Bedomning.Slag, f.vantat) << f.gram;
    }
    EXPECT_TRUE(ArOkant(BedomPerKg(60, false, g, 0).Varde));  // no weight, no judgement
    g.ArTillagg = 23;
    g.RekTillagg = 28;
    const TPerKg gravid = BedomPerKg(70, false, g, 70);
    EXPECT_FLOAT_EQ(gravid.Ar, 0.99f);  // 0.66 + 23 / 70
    EXPECT_FLOAT_EQ(gravid.Rek, 1.23f);
    EXPECT_EQ(gravid.Bedomning.Slag, B::UnderRek);  // 1.00 g/kg
}

// Protein, fat, carbohydrates, fibre and alcohol each by the factor of the
// agency's energy over their sum.
TEST(Bedomning, EnergifordelningMedFibrer) {
    TNaringsvarden v{};
    v[Protein] = 10;
    v[Fett] = 10;
    v[Kolhydrater] = 40;
    v[Fibrer] = 5;
    v[Alkohol] = 2;
    const TEnergifordelning e = Energifordelning(v, 2900);
    const float bas = 17000 + 37000 + 68000 + 4000 + 5800;
    EXPECT_FLOAT_EQ(e.Bas, bas);
    EXPECT_FLOAT_EQ(e.Prot, 100 * 17000 / bas);
    EXPECT_FLOAT_EQ(e.Fibr, 100 * 4000 / bas);
    EXPECT_FLOAT_EQ(e.Prot + e.Fett + e.Kolh + e.Fibr + e.Alko, 100);
    EXPECT_FLOAT_EQ(Energiandel(Kolhydrater, 40, e), e.Kolh + e.Fibr);  // judged with its fibre
    EXPECT_FLOAT_EQ(GramForAndel(Kolhydrater, e.Kolh + e.Fibr, e), 40);
    EXPECT_EQ(Energifordelning(TNaringsvarden{}, 2900).Bas, 0);
}

TEST(Bedomning, TexterOchVilkaSomAvviker) {
    const struct {
        B slag;
        const char* text;
        bool avviker;
    } fall[] = {
        {B::Ingen, "", false},
        {B::UnderAr, "under genomsnittsbehovet", true},
        {B::UnderRek, "under rekommendationen", true},
        {B::Inom, "inom", false},
        {B::OverUl, "över övre gränsen", true},
        {B::UnderIntervall, "under intervallet", true},
        {B::InomIntervall, "inom intervallet", false},
        {B::OverIntervall, "över intervallet", true},
        {B::Okand, "-", true},
        {B::EnergiOsaker, "osäker: energi saknas", true},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(Bedomningstext({f.slag, false}), QString::fromUtf8(f.text));
        EXPECT_EQ(ArAvvikande({f.slag, false}), f.avviker) << f.text;
    }
}

}  // namespace
}  // namespace matvarda
