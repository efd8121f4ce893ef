#include "core/Inmatning.h"
#include "stod/Fixtur.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

using F = Inmatningsfalt;
const QString Kvar = QStringLiteral(" Det tidigare värdet står kvar.");

// Each field's limits exactly and just past them; a refused text gives the
// message naming the field, an accepted one its value.
TEST(LasInmatning, TalOchGranserPerFalt) {
    const struct {
        F falt;
        const char* text;
        float gramPerEnhet;
        std::optional<float> varde;
        const char* meddelande;
    } fall[] = {
        {F::Alder, "0", 1, 0.0f, ""},
        {F::Alder, "110", 1, 110.0f, ""},
        {F::Alder, "111", 1, std::nullopt, "Ålder: 111 ligger utanför 0–110 år."},
        {F::Alder, "-0", 1, 0.0f, ""},
        {F::Alder, "18,5", 1, 18.5f, ""},
        {F::Alder, "abc", 1, std::nullopt, "Ålder: \"abc\" är inget tal."},
        {F::Alder, "", 1, std::nullopt, "Ålder: fältet är tomt."},
        {F::Vikt, "1", 1, 1.0f, ""},
        {F::Vikt, "500", 1, 500.0f, ""},
        {F::Vikt, "500,1", 1, std::nullopt, "Vikt: 500,1 ligger utanför 1–500 kg."},
        {F::Vikt, "0,9", 1, std::nullopt, "Vikt: 0,9 ligger utanför 1–500 kg."},
        {F::Vikt, "99999999", 1, std::nullopt, "Vikt: 99999999 ligger utanför 1–500 kg."},
        {F::Gram, "100000", 1, 100000.0f, ""},
        {F::Gram, "100000,1", 1, std::nullopt, "Gram: mängden får vara högst 100 kg (100000 g)."},
        {F::Gram, "-200", 1, std::nullopt, "Gram: talet får inte vara negativt (-200)."},
        {F::Gram, "-0", 1, 0.0f, ""},
        {F::Gram, "", 1, 0.0f, ""},
        {F::Gram, " 60 ", 1, 60.0f, ""},
        {F::Antal, "1,5", 120, 1.5f, ""},
        {F::Antal, "två", 120, std::nullopt, "Antal: \"två\" är inget tal."},
        {F::Antal, "-1", 120, std::nullopt, "Antal: talet får inte vara negativt (-1)."},
        {F::Antal, "1000", 100, 1000.0f, ""},
        {F::Antal, "1000,1", 100, std::nullopt, "Antal: mängden får vara högst 100 kg (100000 g)."},
        {F::Antal, "5000", 0, 5000.0f, ""},  // no unit weight: the amount is 0 g
        {F::Kgpris, "12,50", 1, 12.5f, ""},
        {F::Kgpris, "", 1, 0.0f, ""},
        {F::Kgpris, "-5", 1, std::nullopt, "kr/kg: talet får inte vara negativt (-5)."},
        {F::Kgpris, "5 kr", 1, std::nullopt, "kr/kg: \"5 kr\" är inget tal."},
    };
    for (const auto& f : fall) {
        const TInmatning inmatning = LasInmatning(f.falt, QString::fromUtf8(f.text), f.gramPerEnhet);
        EXPECT_EQ(inmatning.Varde, f.varde) << f.text;
        const QString meddelande = QString::fromUtf8(f.meddelande);
        EXPECT_EQ(inmatning.Meddelande, meddelande.isEmpty() ? QString() : meddelande + Kvar) << f.text;
    }
}

// "-0" is accepted as a plain 0, never a negative zero shown as "-0".
TEST(LasInmatning, MinusNollBlirNoll) {
    EXPECT_FALSE(std::signbit(*LasInmatning(F::Gram, QStringLiteral("-0")).Varde));
}

}  // namespace
