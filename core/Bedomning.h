#pragma once

#include "core/Naringsamnen.h"

#include <QString>
#include <array>
#include <map>

namespace matvarda {

// How a nutrient's range is written: a share of the energy eaten (from-to,
// or below Till), at least Fran grams per MJ eaten, or at least or at most
// the norm's own need (fibre's floor, sodium's goal).
enum class Intervallslag { Inget, Andel, Under, MinstPerMj, MinstBehov, HogstBehov };

// The reference limits of one nutrient for one norm row; unknown where none.
struct TGrans {
    float Ar = Okant;
    bool ArPerMj = false;     // per MJ of the energy need (thiamin, niacin)
    bool ArPreliminar = false;  // a provisional average requirement (0.8 × AI)
    float Ul = Okant;
    bool UlFranEfsa = false;  // a child's upper level, from EFSA (or the SCF before it)
    Intervallslag Intervall = Intervallslag::Inget;
    float Fran = Okant;
    float Till = Okant;
    // Per kg body weight (protein), with grams a day added in pregnancy
    // and lactation; judged where the person's weight is known.
    float ArPerKg = Okant;
    float ArTillagg = 0;
    float RekPerKg = Okant;
    float RekTillagg = 0;

    // The average requirement in the field's unit; per MJ of the energy need
    // where it is given so.
    float ArVid(float behovKj) const { return ArPerMj ? Ar * (behovKj / 1000) : Ar; }

    bool HarGranser() const {
        return !ArOkant(Ar) || !ArOkant(Ul) || Intervall != Intervallslag::Inget;
    }
};
using TGranser = std::array<TGrans, AntalNaringsamnen>;
// The reference limits of every norm row, by the row's number.
using TGranstabell = std::map<int, TGranser>;

// Okand: no row had a value. EnergiOsaker: a share of the energy, or an
// amount per MJ eaten, whose energy some food lacks.
enum class Bedomningsslag {
    Ingen, UnderAr, UnderRek, Inom, OverUl, UnderIntervall, InomIntervall, OverIntervall, Okand, EnergiOsaker
};

struct TBedomning {
    Bedomningsslag Slag = Bedomningsslag::Ingen;
    bool Osaker = false;      // "under ..." of a total that lacks values
    bool Preliminar = false;  // under a provisional average requirement
    bool operator==(const TBedomning&) const = default;
};
using TBedomningar = std::array<TBedomning, AntalNaringsamnen>;

// Percent of the energy from protein, fat, available carbohydrates, fibre
// and alcohol, each nutrient's grams times the factor of the agency's
// energy over their sum. Bas is that sum, in kJ × 100 as the factors are.
struct TEnergifordelning {
    float Prot = 0;
    float Fett = 0;
    float Kolh = 0;
    float Fibr = 0;
    float Alko = 0;
    float Bas = 0;
};

// All 0 where the sum is 5 or less. alkoholFaktor in the factors' scale
// (2900 for 29 kJ a gram).
TEnergifordelning Energifordelning(const TNaringsvarden& v, float alkoholFaktor);

// A share as it is shown and judged: one decimal.
float VisadAndel(float andel);

// A total as it is shown and judged: rounded to its decimals, halves away
// from zero as the figures are written.
float Avrundad(float varde, int decimaler);

// The share of the energy eaten that a range of nutrient i judges, in per
// cent: protein, fat and the fatty acids, sugars; carbohydrates with their
// fibre, as NNR 2023 states its range. Unknown without energy.
float Energiandel(int i, float mangd, const TEnergifordelning& fordelning);

// The grams of nutrient i whose share is `andel` per cent, the inverse of
// Energiandel; unknown without energy.
float GramForAndel(int i, float andel, const TEnergifordelning& fordelning);

// What a judgement reads besides the nutrient's own amount and need.
struct TBedomningsgrund {
    float IntagKj = 0;  // the energy eaten
    float BehovKj = 0;  // the energy need
    TEnergifordelning Fordelning;
    bool EnergiUndre = false;  // some food lacks energy: shares are no facts
};

// Judges an amount (a lower bound when undre) against the limits and the
// recommended intake behov (none at 0 or less), both as shown. A range
// judges alone; else above the upper level, below the average requirement,
// below the recommendation, within. A share is judged with one decimal and
// "below" is strict: 10.0 E% is not below 10.
TBedomning Bedom(int i, float mangd, bool undre, float behov, const TGrans& grans, const TBedomningsgrund& grund);

// Protein per kg body weight against the average requirement and the
// recommendation per kg of the norm row.
struct TPerKg {
    float Varde = Okant;  // g/kg, two decimals
    float Ar = Okant;
    float Rek = Okant;
    TBedomning Bedomning;
};
constexpr int PerKgDecimaler = 2;
TPerKg BedomPerKg(float gram, bool undre, const TGrans& grans, float viktKg);

// "under genomsnittsbehovet", …, with "(osäkert: värden saknas)"; "-" for
// a total with no known value; empty for none.
QString Bedomningstext(const TBedomning& bedomning);

// Whether the judgement is worth a line: neither within nor none.
bool ArAvvikande(const TBedomning& bedomning);

}  // namespace matvarda
