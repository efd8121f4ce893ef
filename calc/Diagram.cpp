#include "calc/Diagram.h"

#include "calc/RaknaOm.h"
#include "core/Avvikelser.h"

#include <cmath>

namespace matvarda {
namespace {

constexpr int PixlarPerStapel = 28;

// The bar segments of slots 1..9 and the meal grid's text of rows 1..9 share
// their first colours but not all: slot 6 is light green against lime, 7
// silver against grey, 9 dark purple against black. Both are kept as given.
const std::array<TFarg, 9> Stapelfarger{Farg::Bla,    Farg::Rod,    Farg::Gron,  Farg::Fuchsia, Farg::Lila,
                                        Farg::Ljusgron, Farg::Silver, Farg::Aqua, Farg::Morklila};
const std::array<TFarg, 10> Radtextfarger{Farg::Svart, Farg::Bla,  Farg::Rod,  Farg::Gron, Farg::Fuchsia,
                                          Farg::Lila,  Farg::Lime, Farg::Gra,  Farg::Aqua, Farg::Svart};

// Of the meal, the day or the period, as the view shows them.
template <typename T>
const T& Visad(const TDagbok& dagbok, const std::array<std::array<T, AntalMaltider>, AntalDagar>& maltid,
               const std::array<T, AntalDagar>& dag, const T& period) {
    if (dagbok.Visning == 0) return maltid[dagbok.AktuellDag][dagbok.AktuellMaltid];
    if (dagbok.Visning == 1) return dag[dagbok.AktuellDag];
    return period;
}

// The amount a bar's label shows, and the rows that lack it.
const TNaringsvarden& VisadMangd(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    return Visad(t.Dagbok, r.Maltidssumma, r.Dagssumma, r.PeriodMedel);
}

const TOkanda& VisadOkanda(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    return Visad(t.Dagbok, r.MaltidsOkanda, r.DagsOkanda, r.PeriodOkanda);
}

void LaggTill(TStapelserier& serier, int serie, double varde, const QString& etikett) {
    serier[serie - 1].append({varde, etikett, Stapelfarg(serie)});
}

// One segment per food, 100 when the meal covers its share of the need.
void Maltidsstaplar(const TTillstand& t, int i, const QString& etikett, TStapelserier& serier) {
    const int d = t.Dagbok.AktuellDag;
    const int m = t.Dagbok.AktuellMaltid;
    const float andel = t.Installningar.Maltidsandel[m];
    const TMaltid& maltid = t.Dagbok.Berakning[d][m];
    for (int k = 1; k < AntalPlatser; ++k) {
        if (ArTom(maltid[k])) continue;
        const float procent = t.Resultat.RadProcent[d][m][k][i];
        // A food without the value adds nothing to the bar.
        LaggTill(serier, k, andel > 0 && !ArOkant(procent) ? procent / andel : 0.0f, etikett);
    }
}

// A day's or the period's bar of nutrient i on its scale, with its limits.
TStapelgranser Stapelmatt(const TTillstand& t, int i) {
    const TResultat& r = t.Resultat;
    const int d = t.Dagbok.AktuellDag;
    const bool dag = t.Dagbok.Visning == 1;
    return Stapelgranser(t, i, dag ? r.Dagssumma[d] : r.PeriodMedel, (dag ? r.Dagsbedomning[d] : r.Periodbedomning)[i],
                         dag ? r.DagsEnergi[d] : r.PeriodEnergi);
}

// One segment per meal.
void Dagsstaplar(const TTillstand& t, int i, float skala, const QString& etikett, TStapelserier& serier) {
    const auto& summor = t.Resultat.Maltidssumma[t.Dagbok.AktuellDag];
    for (int j = 0; j < AntalMaltider; ++j)
        LaggTill(serier, j + 1, skala > 0 ? 100 * summor[j][i] / skala : 0.0f, etikett);
}

float Procentav(float mangd, float skala) { return skala > 0 ? 100 * mangd / skala : 0.0f; }

}  // namespace

TFarg Stapelfarg(int serie) { return Stapelfarger[(serie - 1) % Stapelfarger.size()]; }

TFarg Radtextfarg(int rad) {
    while (rad > 9) rad -= 9;
    return Radtextfarger[rad];
}

QString Stapeletikett(const TNaringskatalog& katalog, int nummer, double mangd, const TOkanda& okanda) {
    return katalog.NamnEnhet[nummer] + ' ' + VisaTotal(mangd, nummer, katalog, okanda);
}

TStapelserier Staplar(const TTillstand& t) {
    TStapelserier serier;
    const TNaringsvarden& mangd = VisadMangd(t);
    for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
        if (!t.Urval.Valda[n]) continue;
        const int i = n - ForstaNaringsnummer;
        QString etikett = Stapeletikett(t.Katalog, n, mangd[i], VisadOkanda(t));
        if (t.Dagbok.Visning == 0) {
            Maltidsstaplar(t, i, etikett, serier);
            continue;
        }
        const TStapelgranser matt = Stapelmatt(t, i);
        if (matt.AvGrans) etikett += QStringLiteral(" (% av gränsen)");
        if (t.Dagbok.Visning == 1) Dagsstaplar(t, i, matt.Skala, etikett, serier);
        else LaggTill(serier, 1, Procentav(mangd[i], matt.Skala), etikett);
    }
    return serier;
}

const TEnergifordelning& VisadEnergifordelning(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    return Visad(t.Dagbok, r.MaltidsEnergi, r.DagsEnergi, r.PeriodEnergi);
}

TSerie Cirkel(const QList<TEnergibit>& bitar) {
    TSerie cirkel;
    for (const TEnergibit& bit : bitar) cirkel.append({bit.Varde, bit.Etikett, bit.Farg});
    return cirkel;
}

TSerie VerkligCirkel(const TTillstand& t) { return Cirkel(Energibitar(VisadEnergifordelning(t), Energiintervall(t))); }

TSerie IdealCirkel(const TTillstand& t) {
    return Cirkel(Idealbitar(t.Installningar.Idealfordelning, VisadEnergifordelning(t).Alko > 1));
}

QString Stapelrubrik(const TTillstand& t) {
    const TDagbok& dagbok = t.Dagbok;
    const QString dag = Dagtext(t.Resultat, dagbok.AktuellDag);
    if (dagbok.Visning == 0)
        return QStringLiteral("Näring i % av behovet för ") + Maltidsnamnen[dagbok.AktuellMaltid] + ' ' + dag;
    if (dagbok.Visning == 1) return QStringLiteral("Näring i % av behovet för hela ") + dag;
    return QStringLiteral("Näring i % av dagsbehovet för perioden");
}

std::vector<TStapelgranser> Stapelgranser(const TTillstand& t) {
    std::vector<TStapelgranser> granser;
    const bool medGranser = t.Dagbok.Visning != 0 && AktuellaGranser(t);
    const TStapelserier serier = t.Dagbok.Visning == 0 ? Staplar(t) : TStapelserier{};
    int stapel = 0;
    for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
        if (!t.Urval.Valda[n]) continue;
        const int i = n - ForstaNaringsnummer;
        TStapelgranser s;
        if (t.Dagbok.Visning != 0) {
            s = Stapelmatt(t, i);
            if (!medGranser) s = {.Langd = s.Langd};
        } else {
            for (const TSerie& serie : serier)
                if (stapel < serie.size()) s.Langd += float(serie[stapel].Varde);
        }
        ++stapel;
        granser.push_back(s);
    }
    return granser;
}

QString Gransetikett(const QString& vad, float procent) {
    const QString tal = QString::number(std::lround(procent)) + QStringLiteral(" %");
    return vad.isEmpty() ? tal : vad + u' ' + tal;
}

int Sidstorlek(int hojd, int antalValda) {
    // Rounded to nearest with halves to even, as the page size always was.
    int p = static_cast<int>(std::nearbyint(hojd / double(PixlarPerStapel)));
    p = std::min(p, antalValda);
    for (int sidor = 1; sidor <= 4; ++sidor)
        if (sidor * p + 1 == antalValda) --p;
    return std::max(p, 0);
}

bool VisaSidknappar(int sidstorlek, int antalValda) { return sidstorlek < antalValda; }

int HundraprocentX(double vanster, double bredd) {
    return static_cast<int>(vanster) + static_cast<int>(bredd * 50 / 100);
}

}  // namespace matvarda
