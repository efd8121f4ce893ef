#include "core/Inmatning.h"
#include "stod/Fixtur.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

using F = Inmatningsfalt;
const QString Kvar = QStringLiteral(" Det tidigare värdet står kvar.");

QString Meddelande(const char* namn, const QString& varfor) { return QString::fromUtf8(namn) + ": " + varfor + Kvar; }

// Every field against the same bad texts, its empty text, its largest
// value and the next one above it.
TEST(LasInmatning, VarjeFaltNekarFelaktigtOchTarSinStorsta) {
    const struct {
        F falt;
        const char* namn;
        float gramPerEnhet;
        std::optional<double> tomt;  // nullopt: an empty field is refused
        const char* storst;
        double storstVarde;
        const char* over;
        const char* overFel;
    } falt[] = {
        {F::Antal, "Antal", 100, 0.0, "1000", 1000, "1000,01", "mängden får vara högst 100 kg (100000 g)."},
        {F::Gram, "Gram", 1, 0.0, "100000", 100000, "100000,1", "mängden får vara högst 100 kg (100000 g)."},
        {F::Kgpris, "kr/kg", 1, 0.0, "1000000", 1e6, "1000000,01", "1000000,01 ligger utanför 0–1000000 kr/kg."},
        {F::Alder, "Ålder", 1, std::nullopt, "110", 110, "110,5", "110,5 ligger utanför 0–110 år."},
        {F::Vikt, "Vikt", 1, std::nullopt, "500", 500, "500,1", "500,1 ligger utanför 1–500 kg."},
        {F::Andel, "Andel", 1, std::nullopt, "100", 100, "100,1", "100,1 ligger utanför 0–100 %."},
        {F::Aktivitetsfaktor, "Faktor", 1, std::nullopt, "20", 20, "20,01", "20,01 ligger utanför 0–20."},
        {F::Portionsvikt, "Vikt", 1, 0.0, "10000", 10000, "10000,1", "10000,1 ligger utanför 0–10000 g."},
        {F::Naringsvarde, "Värde", 1, 0.0, "1000000000", 1e9, "1000000001", "1000000001 ligger utanför 0–1000000000."},
        {F::Normvarde, "Behov", 1, 0.0, "1000000000", 1e9, "1000000001", "1000000001 ligger utanför 0–1000000000."},
        {F::Normnummer, "Nr", 1, std::nullopt, "999999", 999999, "1000000", "1000000 ligger utanför 1–999999."},
    };
    const std::pair<const char*, const char*> daligt[] = {
        {"tolv", "\"tolv\" är inget tal."},       {"-5", "talet får inte vara negativt (-5)."},
        {"1,2,3", "\"1,2,3\" är inget tal."},     {"nan", "\"nan\" är inget tal."},
        {"inf", "\"inf\" är inget tal."},         {"12 kg", "\"12 kg\" är inget tal."},
    };
    for (const auto& f : falt) {
        const auto las = [&](const char* text) { return LasInmatning(f.falt, QString::fromUtf8(text), f.gramPerEnhet); };
        for (const auto& [text, fel] : daligt) {
            EXPECT_EQ(las(text).Varde, std::nullopt) << f.namn << " " << text;
            EXPECT_EQ(las(text).Meddelande, Meddelande(f.namn, QString::fromUtf8(fel))) << f.namn;
        }
        EXPECT_EQ(las("1e30").Varde, std::nullopt) << f.namn;
        EXPECT_TRUE(las("1e30").Meddelande.startsWith(QString::fromUtf8(f.namn) + ": ")) << f.namn;
        EXPECT_EQ(las("").Varde, f.tomt) << f.namn;
        EXPECT_EQ(las("  ").Meddelande, f.tomt ? QString() : Meddelande(f.namn, "fältet är tomt.")) << f.namn;
        EXPECT_EQ(las(f.storst).Varde, f.storstVarde) << f.namn;
        EXPECT_EQ(las(f.storst).Meddelande, QString()) << f.namn;
        EXPECT_EQ(las(f.over).Varde, std::nullopt) << f.namn;
        EXPECT_EQ(las(f.over).Meddelande, Meddelande(f.namn, QString::fromUtf8(f.overFel))) << f.namn;
    }
}

// The lower ends and what only one field says.
TEST(LasInmatning, FaltensEgnaGranser) {
    const struct {
        F falt;
        const char* text;
        float gramPerEnhet;
        std::optional<double> varde;
        const char* meddelande;
    } fall[] = {
        {F::Alder, "0", 1, 0.0, ""},
        {F::Alder, "18,5", 1, 18.5, ""},
        {F::Vikt, "1", 1, 1.0, ""},
        {F::Vikt, "0,9", 1, std::nullopt, "Vikt: 0,9 ligger utanför 1–500 kg."},
        {F::Gram, " 60 ", 1, 60.0, ""},
        {F::Antal, "5000", 0, 5000.0, ""},  // no unit weight: the amount is 0 g
        {F::Kgpris, "+12,50", 1, 12.5, ""},
        {F::Andel, "0", 1, 0.0, ""},
        {F::Aktivitetsfaktor, "0,5", 1, 0.5, ""},  // below the basal rate is allowed
        {F::Aktivitetsfaktor, "0", 1, std::nullopt, "Faktor: talet måste vara större än 0 (0)."},
        {F::Normnummer, "1", 1, 1.0, ""},
        {F::Normnummer, "0", 1, std::nullopt, "Nr: 0 ligger utanför 1–999999."},
        {F::Normnummer, "1,5", 1, std::nullopt, "Nr: 1,5 är inget heltal."},
    };
    for (const auto& f : fall) {
        const TInmatning inmatning = LasInmatning(f.falt, QString::fromUtf8(f.text), f.gramPerEnhet);
        EXPECT_EQ(inmatning.Varde, f.varde) << f.text;
        const QString meddelande = QString::fromUtf8(f.meddelande);
        EXPECT_EQ(inmatning.Meddelande, meddelande.isEmpty() ? QString() : meddelande + Kvar) << f.text;
    }
    // An editor names the field as it shows it.
    EXPECT_EQ(LasInmatning(F::Andel, "abc", QStringLiteral("Frukost")).Meddelande,
              Meddelande("Frukost", "\"abc\" är inget tal."));
}

// "-0" is accepted as a plain 0, never a negative zero shown as "-0".
TEST(LasInmatning, MinusNollBlirNoll) {
    EXPECT_FALSE(std::signbit(*LasInmatning(F::Gram, QStringLiteral("-0")).Varde));
}

TEST(Pristext, SomDeLevereradePriserna) {
    const std::pair<double, const char*> fall[] = {
        {0, "0"}, {12.5, "12.5"}, {18.9, "18.9"}, {1000, "1000"}, {1e6, "1000000"}, {0.125, "0.13"}, {9.999, "10"},
    };
    for (const auto& [kronor, text] : fall) EXPECT_EQ(Pristext(kronor), text) << kronor;
}

}  // namespace
