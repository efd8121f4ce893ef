#include "calc/RaknaOm.h"

#include <bit>
#include <cstring>
#include <cstdint>

namespace matvarda {
namespace {

constexpr float ProteinFaktor = 1700;
constexpr float FettFaktor = 3700;
constexpr float KolhydratFaktor = 1700;

TEnergifordelning Energifordelning(const TNaringsvarden& v, float alkoholFaktor) {
    const float energi = ProteinFaktor * v[Protein] + FettFaktor * v[Fett] + KolhydratFaktor * v[Kolhydrater] +
                         alkoholFaktor * v[Alkohol];
    if (!(energi > 5)) return {};
    return {100 * ProteinFaktor * v[Protein] / energi, 100 * FettFaktor * v[Fett] / energi,
            100 * KolhydratFaktor * v[Kolhydrater] / energi, 100 * alkoholFaktor * v[Alkohol] / energi};
}

// The need as divisors, once per recalculation. Where a percentage is not
// computed (a need of 0 or less; for rows 0.001 or less, compared exactly as
// written) the divisor is 1 and a bit mask turns the quotient into 0, so the
// loops divide without branches and still vectorise.
using TMask = std::array<std::uint32_t, AntalNaringsamnen>;

struct TBehovsdelare {
    TNaringsvarden Delare{};
    TMask Giltig{};
    TNaringsvarden RadDelare{};
    TMask RadGiltig{};
    explicit TBehovsdelare(const TNaringsvarden& behov) {
        for (int i = 0; i < AntalNaringsamnen; ++i) {
            const bool procent = behov[i] > 0;
            const bool rad = static_cast<double>(behov[i]) > 0.001;
            Delare[i] = procent ? behov[i] : 1.0f;
            Giltig[i] = procent ? ~0u : 0u;
            RadDelare[i] = rad ? behov[i] : 1.0f;
            RadGiltig[i] = rad ? ~0u : 0u;
        }
    }
};

float Maskerad(float kvot, std::uint32_t mask) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(kvot) & mask);
}

void Procent(const TNaringsvarden& summa, const TBehovsdelare& behov, TNaringsvarden& procent) {
    for (int i = 0; i < AntalNaringsamnen; ++i) procent[i] = Maskerad(100 * summa[i] / behov.Delare[i], behov.Giltig[i]);
}

// Four nutrients at a time, written out: GCC does not vectorise the loop
// once it counts the unknown values beside the sums.
using TFyra = float __attribute__((vector_size(16)));
using TFyraMask = std::int32_t __attribute__((vector_size(16)));

TFyra Las4(const float* p) {
    TFyra v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Skriv4(float* p, TFyra v) { std::memcpy(p, &v, sizeof v); }

TFyra Maskerad4(TFyra v, TFyraMask mask) { return reinterpret_cast<TFyra>(reinterpret_cast<TFyraMask>(v) & mask); }

// Sums, row percentages, unknown values and price of one meal. Gram × value
// is summed and divided by 100 (by 1000 for the price) once, so that amounts
// that are exact in grams stay exact. An unknown value adds nothing to the
// sum and its row's grams to the unknown ones; its row percentage stays
// unknown. Four nutrients at a time go down the rows, their sums held in
// registers.
void RaknaMaltid(const TMaltid& maltid, const TBehovsdelare& behov, TNaringsvarden& summa,
                 std::array<TNaringsvarden, AntalPlatser>& radProcent, TOkanda& okanda, float& pris) {
    std::array<int, AntalPlatser> rader;
    int antal = 0;
    float kronorGram = 0;
    okanda = {};
    for (int k = 1; k < AntalPlatser; ++k) {
        const TMaltidsrad& rad = maltid[k];
        if (ArTom(rad)) continue;
        rader[antal++] = k;
        kronorGram += rad.Gram * rad.Kgpris;
        okanda.Allagram += rad.Gram;
        okanda.Allarader += 1;
    }
    constexpr int Fyrtal = AntalNaringsamnen / 4 * 4;
    for (int i = 0; i < Fyrtal; i += 4) {
        const TFyra delare = Las4(&behov.RadDelare[i]);
        const auto giltig = reinterpret_cast<TFyraMask>(Las4(reinterpret_cast<const float*>(&behov.RadGiltig[i])));
        TFyra kand{}, okandGram{}, okandaRader{};
        for (int j = 0; j < antal; ++j) {
            const TMaltidsrad& rad = maltid[rader[j]];
            const TFyra varde = Las4(&rad.Naring[i]);
            const TFyra mangd = rad.Gram * varde;
            const TFyraMask vet = varde == varde;
            kand += Maskerad4(mangd, vet);
            okandGram += Maskerad4(TFyra{} + rad.Gram, ~vet);
            okandaRader += Maskerad4(TFyra{} + 1.0f, ~vet);
            Skriv4(&radProcent[rader[j]][i], Maskerad4(mangd / delare, giltig));
        }
        Skriv4(&summa[i], kand / 100);
        Skriv4(&okanda.Gram[i], okandGram);
        Skriv4(&okanda.Rader[i], okandaRader);
    }
    for (int i = Fyrtal; i < AntalNaringsamnen; ++i) {
        float kand = 0;
        for (int j = 0; j < antal; ++j) {
            const TMaltidsrad& rad = maltid[rader[j]];
            const float mangd = rad.Gram * rad.Naring[i];
            if (ArOkant(rad.Naring[i])) {
                okanda.Gram[i] += rad.Gram;
                okanda.Rader[i] += 1;
            } else {
                kand += mangd;
            }
            radProcent[rader[j]][i] = Maskerad(mangd / behov.RadDelare[i], behov.RadGiltig[i]);
        }
        summa[i] = kand / 100;
    }
    pris = kronorGram / 1000;
}

void RaknaSalt(TTillstand& t) {
    TResultat& r = t.Resultat;
    if (t.Dagbok.Visning == 2) {
        r.Saltgram = 0.0025f * r.PeriodMedel[Natrium];
        r.Saltetikett = QStringLiteral("Dagsmedelvärdet salt är: ");
        return;
    }
    r.Saltgram = 0.0025f * r.Dagssumma[t.Dagbok.AktuellDag][Natrium];
    r.Saltetikett = QStringLiteral("Saltmängden denna dag är: ");
}

}  // namespace

void RaknaOm(TTillstand& t) {
    TResultat& r = t.Resultat;
    const TBehovsdelare behov(t.Behov.Dagsbehov);
    t.Urval.AntalValda = RaknaValda(t.Urval);

    r.Periodpris = 0;
    int dagarMedPris = 0;
    r.IntagsDagar = 0;
    TNaringsvarden periodSumma{};
    r.PeriodOkanda = {};
    for (int d = 0; d < AntalDagar; ++d) {
        r.Dagspris[d] = 0;
        r.Dagssumma[d].fill(0);
        r.DagsOkanda[d] = {};
        for (int m = 0; m < AntalMaltider; ++m) {
            RaknaMaltid(t.Dagbok.Berakning[d][m], behov, r.Maltidssumma[d][m], r.RadProcent[d][m],
                        r.MaltidsOkanda[d][m], r.Maltidspris[d][m]);
            r.DagsOkanda[d].LaggTill(r.MaltidsOkanda[d][m]);
            r.Dagspris[d] += r.Maltidspris[d][m];
            for (int i = 0; i < AntalNaringsamnen; ++i) r.Dagssumma[d][i] += r.Maltidssumma[d][m][i];
            Procent(r.Maltidssumma[d][m], behov, r.Maltidsprocent[d][m]);
            r.MaltidsEnergi[d][m] = Energifordelning(r.Maltidssumma[d][m], t.Start.AlkoholFaktor);
        }
        r.Periodpris += r.Dagspris[d];
        dagarMedPris += r.Dagspris[d] > 0.01f ? 1 : 0;
        r.IntagsDagar += r.Dagssumma[d][EnergiKj] > 10 ? 1 : 0;
        for (int i = 0; i < AntalNaringsamnen; ++i) periodSumma[i] += r.Dagssumma[d][i];
        r.PeriodOkanda.LaggTill(r.DagsOkanda[d]);
        Procent(r.Dagssumma[d], behov, r.Dagsprocent[d]);
        r.DagsEnergi[d] = Energifordelning(r.Dagssumma[d], t.Start.AlkoholFaktor);
    }
    r.Medelpris = dagarMedPris > 0 ? r.Periodpris / dagarMedPris : 0.0f;
    for (int i = 0; i < AntalNaringsamnen; ++i)
        r.PeriodMedel[i] = r.IntagsDagar > 0 ? periodSumma[i] / r.IntagsDagar : 0.0f;
    Procent(r.PeriodMedel, behov, r.PeriodProcent);
    r.PeriodEnergi = r.PeriodMedel[EnergiKj] > 5 ? Energifordelning(r.PeriodMedel, t.Start.AlkoholFaktor)
                                                 : TEnergifordelning{};
    RaknaSalt(t);
}

QString Dagtext(const TResultat& resultat, int dag) {
    const bool intag = static_cast<double>(resultat.Dagssumma[dag][EnergiKj]) > 0.1;
    return (intag ? QStringLiteral("DAG") : QStringLiteral("dag")) + QString::number(dag + 1);
}

QString Prisrad(const TTillstand& t) {
    const TDagbok& dagbok = t.Dagbok;
    const TResultat& r = t.Resultat;
    QString rad;
    switch (dagbok.Visning) {
    case 0:
        rad = QStringLiteral("Pris %1: %2").arg(dagbok.Maltidsnamn,
                                                SystemTal(r.Maltidspris[dagbok.AktuellDag][dagbok.AktuellMaltid], 2));
        break;
    case 1:
        rad = QStringLiteral("Pris %1: %2").arg(Dagtext(r, dagbok.AktuellDag), SystemTal(r.Dagspris[dagbok.AktuellDag], 2));
        break;
    default:
        rad = QStringLiteral("Pris alla dagar: %1").arg(SystemTal(r.Periodpris, 2));
        break;
    }
    return ' ' + rad + QStringLiteral(" kr");
}

}  // namespace matvarda
