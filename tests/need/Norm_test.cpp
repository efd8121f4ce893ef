#include "need/Norm.h"

#include "stod/Fixtur.h"

#include <limits>
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace matvarda {
namespace {

using test::Provnorm;

TEST(Standardbehov, TarRad12ElseForstaRadenINyckelordning) {
    struct {
        const char* Namn;
        QVector<Provnorm> Rader;
        QString Normtext;
        float Kj;
    } const fallen[]{
        {"med rad 12",
         {{3, "Barn 4-6 år", {{0, 6000}}}, {12, "Kvinnor 15-18 år", {{0, 9000}, {1, 2150}}}, {20, "Män", {{0, 11000}}}},
         "Norm: Kvinnor 15-18 år",
         9000},
        {"utan rad 12", {{20, "Män", {{0, 11000}}}, {5, "Barn 7-10 år", {{0, 7500}}}}, "Norm: Barn 7-10 år", 7500},
    };
    for (const auto& fall : fallen) {
        SCOPED_TRACE(fall.Namn);
        QTemporaryDir mapp;
        test::SkapaNormtabell(mapp.path(), fall.Rader);
        Tabell normer(mapp.path(), "normer");
        TBehov behov;
        behov.Normtyp = "aktivnorm";
        SattStandardbehov(normer, behov);
        EXPECT_EQ(behov.Normtext, fall.Normtext);
        EXPECT_FLOAT_EQ(behov.Dagsbehov[EnergiKj], fall.Kj);
        EXPECT_EQ(behov.Normtyp, "aktivnorm");
    }
}

TEST(Standardbehov, TomtFaltGerNollOchAllaFaltenLases) {
    QTemporaryDir mapp;
    test::SkapaNormtabell(mapp.path(), {{12, "Grupp", {{0, 8000}, {4, 60}, {50, 55}}}});
    Tabell normer(mapp.path(), "normer");
    TBehov behov;
    SattStandardbehov(normer, behov);
    EXPECT_FLOAT_EQ(behov.Dagsbehov[4], 60);
    EXPECT_FLOAT_EQ(behov.Dagsbehov[50], 55);
    EXPECT_FLOAT_EQ(behov.Dagsbehov[1], 0);
}

TEST(Standardbehov, SaknadEllerTomTabellKastarOchBehovetStar) {
    QTemporaryDir saknas;
    QTemporaryDir tom;
    test::SkapaNormtabell(tom.path(), {});
    for (const QString& mapp : {saknas.path(), tom.path()}) {
        Tabell normer(mapp, "normer");
        TBehov behov;
        EXPECT_THROW(SattStandardbehov(normer, behov), Fel);
        EXPECT_FLOAT_EQ(behov.Dagsbehov[EnergiKj], 100);
        EXPECT_TRUE(behov.Normtext.isEmpty());
    }
}

TEST(ValjNorm, NormtextMedAvrundadEnergiOchKortatNamn) {
    struct {
        QString Namn;
        float Kj;
        float Kcal;
        QString Normtext;
    } const fallen[]{
        {"Barn", 8000, 1900, "Norm: Barn  8000 kJ/dag (1900 kcal/dag)"},
        {"Barn", 7999.5f, 1899.4f, "Norm: Barn  8000 kJ/dag (1899 kcal/dag)"},
        {"Barn", 7998.5f, 1899.5f, "Norm: Barn  7999 kJ/dag (1900 kcal/dag)"},
        {QString(100, 'x'), 0, 0, "Norm: " + QString(80, 'x') + "  0 kJ/dag (0 kcal/dag)"},
    };
    for (const auto& fall : fallen) {
        SCOPED_TRACE(fall.Normtext.toStdString());
        QTemporaryDir mapp;
        test::SkapaNormtabell(mapp.path(), {{1, fall.Namn, {{0, fall.Kj}, {1, fall.Kcal}, {4, 70}}}});
        Tabell normer(mapp.path(), "normer");
        normer.Oppna();
        normer.Forsta();
        TTillstand t;
        t.Behov.Normtyp = "aktivnorm";
        ValjNorm(LasNormrad(normer), t);
        EXPECT_EQ(t.Behov.Normtext, fall.Normtext);
        EXPECT_EQ(t.Rubrik, fall.Normtext);
        EXPECT_EQ(t.Behov.Normtyp, "standardnorm");
        EXPECT_FLOAT_EQ(t.Behov.Dagsbehov[4], 70);
        EXPECT_TRUE(t.Dagbok.Andrad);
    }
}

// Half away from zero, and every digit beyond what a long long holds:
// llround would give a negative text for a positive value there.
TEST(Heltalstext, AvrundarOchTappaAldrigTecknet) {
    constexpr float Oandligt = std::numeric_limits<float>::infinity();
    const struct {
        float varde;
        const char* text;
    } fall[] = {
        {0.5f, "1"},
        {-0.5f, "-1"},
        {-0.4f, "0"},
        {0.4999999f, "0"},
        {2.5f, "3"},
        {-0.0f, "0"},
        {7999.5f, "8000"},
        {1e18f, "999999984306749440"},
        {9.2e18f, "9200000267938955264"},
        {9.223372e18f, "9223372036854775808"},  // 2^63, one past the largest long long
        {1e19f, "9999999980506447872"},
        {-1e19f, "-9999999980506447872"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {Oandligt, "340282346638528859811704183484516925440"},
        {-Oandligt, "-340282346638528859811704183484516925440"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& f : fall) EXPECT_EQ(Heltalstext(f.varde), QString::fromLatin1(f.text)) << f.varde;
}

}  // namespace
}  // namespace matvarda
