#include "calc/RaknaOm.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace matvarda {
namespace {

// The need as divisors, once per recalculation. Where a meal's or day's
// percentage is not computed (a need of 0 or less) the divisor is 1 and a bit
// mask turns the quotient into 0. The rows' percentages, the bulk of the
// work and only drawn as bar segments, multiply by the need's reciprocal
// instead (within a float's last digit of the quotient, and 0 for a need of
// 0.001 or less, compared exactly as written).
using TMask = std::array<std::uint32_t, AntalNaringsamnen>;

struct TBehovsdelare {
    TNaringsvarden Delare{};
    TMask Giltig{};
    TNaringsvarden RadFaktor{};
    explicit TBehovsdelare(const TNaringsvarden& behov) {
        for (int i = 0; i < AntalNaringsamnen; ++i) {
            const bool procent = behov[i] > 0;
            Delare[i] = procent ? behov[i] : 1.0f;
            Giltig[i] = procent ? ~0u : 0u;
            RadFaktor[i] = static_cast<double>(behov[i]) > 0.001 ? 1 / behov[i] : 0.0f;
        }
    }
};

float Maskerad(float kvot, std::uint32_t mask) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(kvot) & mask);
}

void Procent(const TNaringsvarden& summa, const TBehovsdelare& behov, TNaringsvarden& procent) {
    for (int i = 0; i < AntalNaringsamnen; ++i) procent[i] = Maskerad(100 * summa[i] / behov.Delare[i], behov.Giltig[i]);
}

// Four nutrients at a time, written out: GCC does not vectorise the loops
// over the rows on its own.
using TFyra = float __attribute__((vector_size(16)));
using TFyraMask = std::int32_t __attribute__((vector_size(16)));

TFyra Las4(const float* p) {
    TFyra v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Skriv4(float* p, TFyra v) { std::memcpy(p, &v, sizeof v); }

// The used rows of a meal and where their row percentages go.
struct TAnvandaRader {
    std::array<const TMaltidsrad*, AntalPlatser> Rad;
    std::array<float*, AntalPlatser> Procent;
    int Antal = 0;
};

// Sums and row percentages of 4 × Grupper nutrients from i on, the rows
// innermost so that the sums stay in registers. An unknown value makes its
// sum and its row percentage unknown; the sum is then taken again without it.
template <int Grupper>
void RaknaGrupper(const TAnvandaRader& rader, int i, const TBehovsdelare& behov, TNaringsvarden& summa) {
    TFyra summor[Grupper]{};
    TFyra faktor[Grupper];
    for (int h = 0; h < Grupper; ++h) faktor[h] = Las4(&behov.RadFaktor[i + 4 * h]);
    for (int j = 0; j < rader.Antal; ++j) {
        // Read before the writes below, which the compiler cannot tell apart from the row.
        const TMaltidsrad& rad = *rader.Rad[j];
        const TFyra gram = TFyra{} + rad.Gram;
        TFyra varden[Grupper];
        for (int h = 0; h < Grupper; ++h) varden[h] = Las4(&rad.Naring[i + 4 * h]);
        float* procent = rader.Procent[j] + i;
        for (int h = 0; h < Grupper; ++h) {
            const TFyra mangd = gram * varden[h];
            summor[h] += mangd;
            Skriv4(procent + 4 * h, mangd * faktor[h]);
        }
    }
    for (int h = 0; h < Grupper; ++h) Skriv4(&summa[i + 4 * h], summor[h]);
}

// Sixteen nutrients at a time, then eight and four; the last four end at the
// last nutrient and may go over some again, with the same result.
void RaknaSnabbt(const TAnvandaRader& rader, const TBehovsdelare& behov, TNaringsvarden& summa) {
    static_assert(AntalNaringsamnen >= 4);
    int i = 0;
    for (; i + 16 <= AntalNaringsamnen; i += 16) RaknaGrupper<4>(rader, i, behov, summa);
    if (i + 8 <= AntalNaringsamnen) {
        RaknaGrupper<2>(rader, i, behov, summa);
        i += 8;
    }
    for (; i + 4 <= AntalNaringsamnen; i += 4) RaknaGrupper<1>(rader, i, behov, summa);
    if (i < AntalNaringsamnen) RaknaGrupper<1>(rader, AntalNaringsamnen - 4, behov, summa);
}

TFyra Maskerad4(TFyra v, TFyraMask mask) { return reinterpret_cast<TFyra>(reinterpret_cast<TFyraMask>(v) & mask); }

// The sums of the known values of four nutrients (numbers nr[0..3]), and the
// grams and rows without them; each nutrient's rows add in order.
void RaknaOkandaFyra(const TAnvandaRader& rader, const int* nr, TNaringsvarden& summa, TOkanda& okanda) {
    TFyra kand{}, gram{}, antal{};
    for (int j = 0; j < rader.Antal; ++j) {
        const TMaltidsrad& rad = *rader.Rad[j];
        const TFyra g = TFyra{} + rad.Gram;
        const TFyra varden = {rad.Naring[nr[0]], rad.Naring[nr[1]], rad.Naring[nr[2]], rad.Naring[nr[3]]};
        const TFyraMask vet = varden == varden;
        kand += Maskerad4(g * varden, vet);
        gram += Maskerad4(g, ~vet);
        antal += Maskerad4(TFyra{} + 1.0f, ~vet);
    }
    for (int h = 0; h < 4; ++h) {
        summa[nr[h]] = kand[h];
        okanda.Gram[nr[h]] = gram[h];
        okanda.Rader[nr[h]] = antal[h];
    }
}

// The sums whose fast pass met an unknown value, taken again without the
// unknown values, four at a time; the last four are filled up with the last
// number, which gives the same result again.
void RaknaOkanda(const TAnvandaRader& rader, TNaringsvarden& summa, TOkanda& okanda) {
    std::array<int, AntalNaringsamnen + 3> nummer;
    int antal = 0;
    for (int i = 0; i < AntalNaringsamnen; ++i)
        if (ArOkant(summa[i])) nummer[antal++] = i;
    if (antal == 0) return;
    for (int f = antal; f % 4 != 0; ++f) nummer[f] = nummer[antal - 1];
    for (int f = 0; f < antal; f += 4) RaknaOkandaFyra(rader, &nummer[f], summa, okanda);
}

bool SaknarEnergi(const TMaltidsrad& rad) {
    for (const int i : {EnergiKj, Protein, Fett, Kolhydrater, Fibrer, Alkohol})
        if (ArOkant(rad.Naring[i])) return true;
    return false;
}

// Sums, row percentages, unknown values and price of one meal. Gram × value
// is summed and divided by 100 (by 1000 for the price) once, so that amounts
// that are exact in grams stay exact. An unknown value adds nothing to the
// sum and its row's grams to the unknown ones. Most sums have no unknown
// value, so they are taken in a fast pass first.
void RaknaMaltid(const TMaltid& maltid, const TBehovsdelare& behov, TNaringsvarden& summa,
                 std::array<TNaringsvarden, AntalPlatser>& radProcent, TOkanda& okanda, float& pris) {
    TAnvandaRader rader;
    float kronorGram = 0;
    int antal = 0;
    okanda = {};
    for (int k = 1; k < AntalPlatser; ++k) {
        const TMaltidsrad& rad = maltid[k];
        if (ArTom(rad)) continue;
        rader.Rad[antal] = &rad;
        rader.Procent[antal++] = radProcent[k].data();
        kronorGram += rad.Gram * rad.Kgpris;
        okanda.Allagram += rad.Gram;
        if (SaknarEnergi(rad)) {
            okanda.EnergiRader += 1;
            okanda.EnergiGram += rad.Gram;
        }
    }
    rader.Antal = antal;
    pris = kronorGram / 1000;
    okanda.Allarader = static_cast<float>(antal);

    RaknaSnabbt(rader, behov, summa);
    RaknaOkanda(rader, summa, okanda);
    for (int i = 0; i < AntalNaringsamnen; ++i) summa[i] /= 100;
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

// The person's weight where the need was computed from it.
float Kroppsvikt(const TTillstand& t) {
    if (t.Behov.Normtyp != QLatin1String("aktivnorm")) return 0;
    return TextTillTal(t.Aktiviteter.Vikt);
}

// A day without food and a need without limits are not judged. Totals and
// needs are judged as shown, with their nutrient's decimals.
void BedomAlla(const TNaringsvarden& summa, const TOkanda& okanda, const TEnergifordelning& fordelning,
               const TTillstand& t, TBedomningar& bedomning, TPerKg& perKg) {
    bedomning.fill({});
    perKg = {};
    const TGranser* granser = AktuellaGranser(t);
    if (!granser || !(summa[EnergiKj] > 10)) return;
    const TBedomningsgrund grund{summa[EnergiKj], t.Behov.Dagsbehov[EnergiKj], fordelning, okanda.EnergiUndre()};
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const TGrans& g = (*granser)[i];
        if (!g.HarGranser()) continue;
        if (okanda.SaknasHelt(i)) {
            bedomning[i] = {Bedomningsslag::Okand};
            continue;
        }
        // A share is rounded as a share, from the grams as they are.
        const bool andel = g.Intervall == Intervallslag::Andel || g.Intervall == Intervallslag::Under;
        const int decimaler = t.Katalog.Decimaler[i + ForstaNaringsnummer];
        bedomning[i] = Bedom(i, andel ? summa[i] : Avrundad(summa[i], decimaler), okanda.ArUndre(i),
                             Avrundad(t.Behov.Dagsbehov[i], decimaler), g, grund);
    }
    if (!okanda.SaknasHelt(Protein))
        perKg = BedomPerKg(summa[Protein], okanda.ArUndre(Protein), (*granser)[Protein], Kroppsvikt(t));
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
            r.MaltidsEnergi[d][m] = Energifordelning(r.Maltidssumma[d][m], float(t.Start.AlkoholFaktor));
        }
        r.Periodpris += r.Dagspris[d];
        dagarMedPris += r.Dagspris[d] > 0.01f ? 1 : 0;
        r.IntagsDagar += r.Dagssumma[d][EnergiKj] > 10 ? 1 : 0;
        for (int i = 0; i < AntalNaringsamnen; ++i) periodSumma[i] += r.Dagssumma[d][i];
        r.PeriodOkanda.LaggTill(r.DagsOkanda[d]);
        Procent(r.Dagssumma[d], behov, r.Dagsprocent[d]);
        r.DagsEnergi[d] = Energifordelning(r.Dagssumma[d], float(t.Start.AlkoholFaktor));
        BedomAlla(r.Dagssumma[d], r.DagsOkanda[d], r.DagsEnergi[d], t, r.Dagsbedomning[d], r.DagsProteinPerKg[d]);
    }
    r.Medelpris = dagarMedPris > 0 ? r.Periodpris / dagarMedPris : 0.0f;
    for (int i = 0; i < AntalNaringsamnen; ++i)
        r.PeriodMedel[i] = r.IntagsDagar > 0 ? periodSumma[i] / r.IntagsDagar : 0.0f;
    Procent(r.PeriodMedel, behov, r.PeriodProcent);
    r.PeriodEnergi = r.PeriodMedel[EnergiKj] > 5 ? Energifordelning(r.PeriodMedel, float(t.Start.AlkoholFaktor))
                                                 : TEnergifordelning{};
    BedomAlla(r.PeriodMedel, r.PeriodOkanda, r.PeriodEnergi, t, r.Periodbedomning, r.PeriodProteinPerKg);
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
