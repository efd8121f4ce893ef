#pragma once

#include "core/Bedomning.h"
#include "core/Berakning.h"

#include <QString>

namespace matvarda {

// The rows of a meal, a day or the period whose value of a nutrient is
// unknown, with all the rows counted: their totals are lower bounds. The
// counts are floats (exact far beyond a week's rows) so that they add in the
// same vector registers as the sums.
struct TOkanda {
    TNaringsvarden Gram{};
    TNaringsvarden Rader{};
    float Allagram = 0;
    float Allarader = 0;
    // The rows without energy or without one of the nutrients that give
    // it: every share of the energy and every amount per MJ eaten rests on
    // a lower bound.
    float EnergiRader = 0;
    float EnergiGram = 0;

    bool ArUndre(int i) const { return Rader[i] > 0; }
    // No row with a known value: the total says nothing.
    bool SaknasHelt(int i) const { return Rader[i] > 0 && Rader[i] == Allarader; }
    void LaggTill(const TOkanda& del) {
        for (int i = 0; i < AntalNaringsamnen; ++i) {
            Gram[i] += del.Gram[i];
            Rader[i] += del.Rader[i];
        }
        Allagram += del.Allagram;
        Allarader += del.Allarader;
        EnergiRader += del.EnergiRader;
        EnergiGram += del.EnergiGram;
    }
    bool EnergiUndre() const { return EnergiRader > 0; }
};

// Everything the recalculation computes, read by the charts, the windows and
// the reports.
struct TResultat {
    std::array<std::array<float, AntalMaltider>, AntalDagar> Maltidspris{};
    std::array<float, AntalDagar> Dagspris{};
    float Periodpris = 0;
    float Medelpris = 0;
    std::array<std::array<TNaringsvarden, AntalMaltider>, AntalDagar> Maltidssumma{};
    std::array<std::array<std::array<TNaringsvarden, AntalPlatser>, AntalMaltider>, AntalDagar> RadProcent{};
    std::array<TNaringsvarden, AntalDagar> Dagssumma{};
    int IntagsDagar = 0;
    TNaringsvarden PeriodMedel{};
    std::array<std::array<TNaringsvarden, AntalMaltider>, AntalDagar> Maltidsprocent{};
    std::array<TNaringsvarden, AntalDagar> Dagsprocent{};
    TNaringsvarden PeriodProcent{};
    std::array<std::array<TEnergifordelning, AntalMaltider>, AntalDagar> MaltidsEnergi{};
    std::array<TEnergifordelning, AntalDagar> DagsEnergi{};
    TEnergifordelning PeriodEnergi;
    std::array<std::array<TOkanda, AntalMaltider>, AntalDagar> MaltidsOkanda{};
    std::array<TOkanda, AntalDagar> DagsOkanda{};
    TOkanda PeriodOkanda;
    // Each nutrient of a day with food and of the period judged against the
    // norm row's limits; none without limits.
    std::array<TBedomningar, AntalDagar> Dagsbedomning{};
    TBedomningar Periodbedomning{};
    // Protein per kg body weight, where the need knows the weight.
    std::array<TPerKg, AntalDagar> DagsProteinPerKg{};
    TPerKg PeriodProteinPerKg;
    float Saltgram = 0;
    QString Saltetikett;
};

// A total as the windows and reports show it, with the nutrient's decimals
// right-aligned in 6: "≥" before a lower bound, "-" when no row had a value.
QString VisaTotal(double varde, int nummer, const TNaringskatalog& katalog, const TOkanda& okanda);

// "≥" before a figure drawn from a lower bound (a percentage of need).
QString MedUndre(const QString& text, const TOkanda& okanda, int i);

// The judgement's text; a share whose energy some food lacks says how much:
// "osäker: energi saknas för 1 av 2 livsmedel (300 g)".
QString Bedomningstext(const TBedomning& bedomning, const TOkanda& okanda);

// "Jod: värde saknas för 2 av 7 livsmedel (310 av 980 g)"; empty when every
// row has the value.
QString Okandatext(const QString& namn, const TOkanda& okanda, int i);

}  // namespace matvarda
