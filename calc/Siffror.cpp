#include "calc/Siffror.h"

#include "calc/RaknaOm.h"
#include "core/Avvikelser.h"

#include <cmath>
#include <optional>

namespace matvarda {
namespace {

const TMaltidsrad& ValdRad(const TTillstand& t, int rad) {
    static const TMaltidsrad tom;
    if (rad < 1 || rad > SistaPlats) return tom;
    return t.Dagbok.AktuellaMaltiden()[rad];
}

QString Radmangd(const TMaltidsrad& rad, int i, int decimaler) {
    const double mangd = double(rad.Naring[i]) * rad.Gram / 100;
    if (!(mangd >= 0)) return QStringLiteral("-");
    return QString::number(mangd, 'f', decimaler);
}

// A range of energy shares and the day's share: "10-20 E%", "15.2 E%".
std::optional<std::array<QString, 2>> Andelsceller(const TTillstand& t, int i, const TGrans& g, const TOkanda& dag) {
    const QString intervall = Andelsintervall(g);
    if (intervall.isEmpty()) return std::nullopt;
    const TResultat& r = t.Resultat;
    const int d = t.Dagbok.AktuellDag;
    const float andel = Energiandel(i, r.Dagssumma[d][i], r.DagsEnergi[d]);
    if (dag.SaknasHelt(i) || ArOkant(andel)) return std::array<QString, 2>{intervall, QStringLiteral("-")};
    return std::array<QString, 2>{intervall, MedUndre(Andelstext(andel), dag, i)};
}

// The need with the nutrient's decimals and the day's percent of it, or an
// upper limit ("högst 2300") and the percent of that ("93 % av gränsen"),
// or a range of energy shares ("10-20 E%", "under 10 E%") and the day's
// share with its one decimal; "≥" for a lower bound; both empty without
// any.
std::array<QString, 2> Behovsceller(const TTillstand& t, int n, const TOkanda& dag) {
    const TResultat& r = t.Resultat;
    const int d = t.Dagbok.AktuellDag;
    const int i = n - ForstaNaringsnummer;
    const TGranser* granser = AktuellaGranser(t);
    if (const auto andel = granser ? Andelsceller(t, i, (*granser)[i], dag) : std::nullopt) return *andel;
    const TStapelgranser matt = Stapelgranser(t, i, r.Dagssumma[d], r.Dagsbedomning[d][i], r.DagsEnergi[d]);
    if (!(matt.Skala > 0)) return {};
    const QString behov = matt.AvGrans ? matt.Granstext : VisaVarde(matt.Skala, n, t.Katalog).trimmed();
    if (dag.SaknasHelt(i)) return {behov, QStringLiteral("-")};
    return {behov, MedUndre(Procenttext(matt.Langd, matt.AvGrans), dag, i)};
}

// Protein per kg body weight under protein's row, where the weight is known.
void PerKgrad(const TTillstand& t, const TOkanda& dag, TSiffror& siffror) {
    const TPerKg& p = t.Resultat.DagsProteinPerKg[t.Dagbok.AktuellDag];
    if (ArOkant(p.Varde)) return;
    const auto tal = [](float v) { return QString::number(double(v), 'f', PerKgDecimaler); };
    const float rek = ArOkant(p.Rek) ? p.Ar : p.Rek;
    siffror.Rader.append({QStringLiteral("Protein g/kg kroppsvikt"), QString(), QString(), MedUndre(tal(p.Varde), dag, Protein),
                          tal(rek), MedUndre(Procenttext(100 * p.Varde / rek, false), dag, Protein),
                          Bedomningstext(p.Bedomning)});
    const QString text = PerKgtext(p, dag);
    siffror.Noter.append({text, QString(), QString(), text, text, text, text});
}

}  // namespace

TSiffror Siffror(const TTillstand& t) {
    const TDagbok& dagbok = t.Dagbok;
    const TResultat& r = t.Resultat;
    const TNaringskatalog& katalog = t.Katalog;
    const TMaltidsrad& vald = ValdRad(t, dagbok.AktuellRad);
    const auto celler = Radceller(vald);
    TSiffror siffror;
    siffror.Rubrik = {celler[KolumnLivsmedel] + QStringLiteral("  ") + celler[KolumnGram] + QStringLiteral(" gram"),
                      dagbok.Maltidsnamn, Dagtext(r, dagbok.AktuellDag), QStringLiteral("Behov"),
                      QStringLiteral("% av behov"), QStringLiteral("Bedömning")};
    const TOkanda& maltid = r.MaltidsOkanda[dagbok.AktuellDag][dagbok.AktuellMaltid];
    const TOkanda& dag = r.DagsOkanda[dagbok.AktuellDag];
    for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
        if (!t.Urval.Valda[n]) continue;
        const int i = n - ForstaNaringsnummer;
        const auto [behov, procent] = Behovsceller(t, n, dag);
        siffror.Rader.append({katalog.NamnEnhet[n], Radmangd(vald, i, katalog.Decimaler[n]),
                              VisaTotal(r.Maltidssumma[dagbok.AktuellDag][dagbok.AktuellMaltid][i], n, katalog, maltid),
                              VisaTotal(r.Dagssumma[dagbok.AktuellDag][i], n, katalog, dag), behov, procent,
                              Bedomningstext(r.Dagsbedomning[dagbok.AktuellDag][i], dag)});
        const QString namn = katalog.Kortnamn[n];
        const QString radnot = ArOkant(vald.Naring[i]) && !ArTom(vald) ? namn + QStringLiteral(": värde saknas") : QString();
        const QString dagnot = Okandatext(namn, dag, i);
        siffror.Noter.append({QString(), radnot, Okandatext(namn, maltid, i), dagnot, QString(), dagnot, dagnot});
        if (i == Protein) PerKgrad(t, dag, siffror);
    }
    return siffror;
}

}  // namespace matvarda
