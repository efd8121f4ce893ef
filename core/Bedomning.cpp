#include "core/Bedomning.h"

#include <cmath>

namespace matvarda {
namespace {

constexpr int MattadeFettsyror = 26;
constexpr int FleromattadeFettsyror = 28;
constexpr float ProteinFaktor = 1700;
constexpr float FettFaktor = 3700;
constexpr float KolhydratFaktor = 1700;
constexpr float FiberFaktor = 800;

// kJ × 100 a gram: fat and the fatty acids 37 kJ, fibre 8, the rest 17.
float Faktor(int i) {
    if (i == Fett || (i >= MattadeFettsyror && i <= FleromattadeFettsyror)) return FettFaktor;
    return i == Fibrer ? FiberFaktor : ProteinFaktor;
}

// Below or above a range: "under …" of a lower bound is uncertain, "över …"
// holds, since the true total can only be larger.
TBedomning Slag(Bedomningsslag slag, bool undre) {
    const bool under = slag == Bedomningsslag::UnderAr || slag == Bedomningsslag::UnderRek ||
                       slag == Bedomningsslag::UnderIntervall;
    return {slag, undre && under};
}

bool ArAndel(Intervallslag slag) { return slag == Intervallslag::Andel || slag == Intervallslag::Under; }

TBedomning BedomIntervall(int i, float mangd, bool undre, float behov, const TGrans& g, const TBedomningsgrund& grund) {
    float varde = mangd;
    float fran = g.Fran;
    float till = g.Till;
    switch (g.Intervall) {
    case Intervallslag::Andel:
    case Intervallslag::Under:
        varde = VisadAndel(Energiandel(i, mangd, grund.Fordelning));
        break;
    case Intervallslag::MinstPerMj:
        fran = g.Fran * grund.IntagKj / 1000;
        break;
    case Intervallslag::MinstBehov:
        fran = behov;
        break;
    case Intervallslag::HogstBehov:
        till = behov;
        break;
    case Intervallslag::Inget:
        return {};
    }
    // A goal of 0 (a norm row without one) is no limit.
    const bool avBehov = g.Intervall == Intervallslag::MinstBehov || g.Intervall == Intervallslag::HogstBehov;
    if (ArOkant(varde) || (avBehov && !(behov > 0))) return {};
    const bool perEnergi = ArAndel(g.Intervall) || g.Intervall == Intervallslag::MinstPerMj;
    if (perEnergi && grund.EnergiUndre) return {Bedomningsslag::EnergiOsaker};
    if (!ArOkant(fran) && varde < fran) return Slag(Bedomningsslag::UnderIntervall, undre);
    const bool over = g.Intervall == Intervallslag::Under ? varde >= till : varde > till;
    if (!ArOkant(till) && over) return Slag(Bedomningsslag::OverIntervall, undre);
    return Slag(Bedomningsslag::InomIntervall, undre);
}

}  // namespace

TEnergifordelning Energifordelning(const TNaringsvarden& v, float alkoholFaktor) {
    const float energi = ProteinFaktor * v[Protein] + FettFaktor * v[Fett] + KolhydratFaktor * v[Kolhydrater] +
                         FiberFaktor * v[Fibrer] + alkoholFaktor * v[Alkohol];
    if (!(energi > 5)) return {};
    return {100 * ProteinFaktor * v[Protein] / energi, 100 * FettFaktor * v[Fett] / energi,
            100 * KolhydratFaktor * v[Kolhydrater] / energi, 100 * FiberFaktor * v[Fibrer] / energi,
            100 * alkoholFaktor * v[Alkohol] / energi, energi};
}

float VisadAndel(float andel) { return Avrundad(andel, 1); }

float Avrundad(float varde, int decimaler) {
    const double skala = std::pow(10.0, decimaler);
    return static_cast<float>(std::round(static_cast<double>(varde) * skala) / skala);
}

float Energiandel(int i, float mangd, const TEnergifordelning& e) {
    if (!(e.Bas > 0)) return Okant;
    const float andel = 100 * Faktor(i) * mangd / e.Bas;
    return i == Kolhydrater ? andel + e.Fibr : andel;
}

float GramForAndel(int i, float andel, const TEnergifordelning& e) {
    if (!(e.Bas > 0)) return Okant;
    const float egen = i == Kolhydrater ? andel - e.Fibr : andel;
    return egen * e.Bas / (100 * Faktor(i));
}

TBedomning Bedom(int i, float mangd, bool undre, float behov, const TGrans& g, const TBedomningsgrund& grund) {
    if (ArOkant(mangd)) return {};
    if (g.Intervall != Intervallslag::Inget) return BedomIntervall(i, mangd, undre, behov, g, grund);
    const float ar = g.ArVid(grund.BehovKj);
    const bool harAr = !ArOkant(g.Ar);
    const bool harUl = !ArOkant(g.Ul);
    if (!harAr && !harUl) return {};
    if (harUl && mangd > g.Ul) return Slag(Bedomningsslag::OverUl, undre);
    if (harAr && mangd < ar) {
        TBedomning b = Slag(Bedomningsslag::UnderAr, undre);
        b.Preliminar = g.ArPreliminar;
        return b;
    }
    if (behov > 0 && mangd < behov) return Slag(Bedomningsslag::UnderRek, undre);
    return Slag(Bedomningsslag::Inom, undre);
}

TPerKg BedomPerKg(float gram, bool undre, const TGrans& g, float viktKg) {
    if (ArOkant(g.ArPerKg) || ArOkant(gram) || !(viktKg > 0)) return {};
    TPerKg p;
    p.Varde = Avrundad(gram / viktKg, PerKgDecimaler);
    p.Ar = Avrundad(g.ArPerKg + g.ArTillagg / viktKg, PerKgDecimaler);
    p.Rek = ArOkant(g.RekPerKg) ? Okant : Avrundad(g.RekPerKg + g.RekTillagg / viktKg, PerKgDecimaler);
    if (p.Varde < p.Ar) p.Bedomning = Slag(Bedomningsslag::UnderAr, undre);
    else if (p.Varde < p.Rek) p.Bedomning = Slag(Bedomningsslag::UnderRek, undre);
    else p.Bedomning = Slag(Bedomningsslag::Inom, undre);
    return p;
}

QString Bedomningstext(const TBedomning& b) {
    QString text;
    switch (b.Slag) {
    case Bedomningsslag::Ingen: return {};
    case Bedomningsslag::Okand: return QStringLiteral("-");
    case Bedomningsslag::EnergiOsaker: return QStringLiteral("osäker: energi saknas");
    case Bedomningsslag::UnderAr:
        text = b.Preliminar ? QStringLiteral("under det preliminära genomsnittsbehovet")
                            : QStringLiteral("under genomsnittsbehovet");
        break;
    case Bedomningsslag::UnderRek: text = QStringLiteral("under rekommendationen"); break;
    case Bedomningsslag::Inom: text = QStringLiteral("inom"); break;
    case Bedomningsslag::OverUl: text = QStringLiteral("över övre gränsen"); break;
    case Bedomningsslag::UnderIntervall: text = QStringLiteral("under intervallet"); break;
    case Bedomningsslag::InomIntervall: text = QStringLiteral("inom intervallet"); break;
    case Bedomningsslag::OverIntervall: text = QStringLiteral("över intervallet"); break;
    }
    return b.Osaker ? text + QStringLiteral(" (osäkert: värden saknas)") : text;
}

bool ArAvvikande(const TBedomning& b) {
    return b.Slag != Bedomningsslag::Ingen && b.Slag != Bedomningsslag::Inom && b.Slag != Bedomningsslag::InomIntervall;
}

}  // namespace matvarda
