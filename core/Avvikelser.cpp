#include "core/Avvikelser.h"

#include <QRegularExpression>
#include <cmath>

namespace matvarda {
namespace {

constexpr int Namnbredd = 8;
constexpr int Mangdbredd = 12;
constexpr int Gransbredd = 30;

QString Varde(double varde, int i, const TNaringskatalog& katalog) {
    const int n = i + ForstaNaringsnummer;
    return VisaVarde(varde, n, katalog).trimmed() + u' ' + katalog.Enhetsnamn[n];
}

QString Tal(float tal) { return QString::number(double(tal)); }

// The upper level's source as the judgement names it: NNR for the adults'
// table, EFSA for the levels EFSA and its predecessor set for children.
QString Ulkalla(const TGrans& g) { return g.UlFranEfsa ? QStringLiteral(" (EFSA)") : QStringLiteral(" (NNR)"); }

// The limit the judgement names, alone and in words; a range with the share
// of the energy eaten, unless some food lacks energy.
void SattGrans(const TTillstand& t, const TGrans& g, const TNaringsvarden& summa, const TEnergifordelning& e,
               TAvvikelse& a) {
    const TNaringskatalog& k = t.Katalog;
    const int i = a.Index;
    const bool osaker = a.Bedomning.Slag == Bedomningsslag::EnergiOsaker;
    const QString fibrer = i == Kolhydrater ? QStringLiteral(" med fibrer") : QString();
    const QString andel = osaker ? QString() : QStringLiteral(" (nu ") + Andelstext(Energiandel(i, summa[i], e)) + fibrer + u')';
    switch (g.Intervall) {
    case Intervallslag::Andel:
    case Intervallslag::Under:
        a.Gransvarde = Andelsintervall(g);
        a.Grans = a.Gransvarde + andel;
        return;
    case Intervallslag::MinstPerMj:
        a.Gransvarde = QStringLiteral("minst ") + Varde(g.Fran * summa[EnergiKj] / 1000, i, k);
        a.Grans = a.Gransvarde + QStringLiteral(" (%1 g/MJ)").arg(Tal(g.Fran));
        return;
    case Intervallslag::MinstBehov:
        a.Gransvarde = QStringLiteral("minst ") + Varde(t.Behov.Dagsbehov[i], i, k);
        a.Grans = a.Gransvarde;
        return;
    case Intervallslag::HogstBehov:
        a.Gransvarde = QStringLiteral("högst ") + Varde(t.Behov.Dagsbehov[i], i, k);
        a.Grans = a.Gransvarde;
        return;
    case Intervallslag::Inget: break;
    }
    switch (a.Bedomning.Slag) {
    case Bedomningsslag::UnderAr:
        a.Gransvarde = Varde(g.ArVid(t.Behov.Dagsbehov[EnergiKj]), i, k);
        a.Grans = (a.Bedomning.Preliminar ? QStringLiteral("prel. genomsnittsbehov ") : QStringLiteral("genomsnittsbehov ")) +
                  a.Gransvarde;
        break;
    case Bedomningsslag::UnderRek:
        a.Gransvarde = Varde(t.Behov.Dagsbehov[i], i, k);
        a.Grans = QStringLiteral("rekommendation ") + a.Gransvarde;
        break;
    case Bedomningsslag::OverUl:
        a.Gransvarde = Varde(g.Ul, i, k);
        a.Grans = QStringLiteral("övre gräns ") + a.Gransvarde + Ulkalla(g);
        break;
    default: break;
    }
}

// An upper limit as the need's column shows it: sodium's goal, a share
// below a limit, an upper level without a need; empty for none.
QString Granstext(const TTillstand& t, int i, const TGrans& g) {
    const TNaringskatalog& k = t.Katalog;
    if (g.Intervall == Intervallslag::HogstBehov)
        return QStringLiteral("högst ") + VisaVarde(t.Behov.Dagsbehov[i], i + ForstaNaringsnummer, k).trimmed();
    if (g.Intervall == Intervallslag::Under) return Andelsintervall(g);
    return QStringLiteral("högst ") + VisaVarde(g.Ul, i + ForstaNaringsnummer, k).trimmed();
}

float Procentav(float mangd, float skala) { return skala > 0 ? 100 * mangd / skala : Okant; }

// A range's ends in grams: a share of the energy eaten, grams per MJ eaten,
// at least or at most the need.
std::pair<float, float> Intervallgram(int i, const TGrans& g, float behov, const TNaringsvarden& mangd,
                                      const TEnergifordelning& e) {
    switch (g.Intervall) {
    case Intervallslag::Andel:
    case Intervallslag::Under: return {GramForAndel(i, g.Fran, e), GramForAndel(i, g.Till, e)};
    case Intervallslag::MinstPerMj: return {g.Fran * mangd[EnergiKj] / 1000, Okant};
    case Intervallslag::MinstBehov: return {behov > 0 ? behov : Okant, Okant};
    case Intervallslag::HogstBehov: return {Okant, behov > 0 ? behov : Okant};
    case Intervallslag::Inget: break;
    }
    return {Okant, Okant};
}

QString Procent(float andel) { return QString::number(double(VisadAndel(andel)), 'f', 1) + QStringLiteral(" %"); }

TEnergibit Bit(const QString& namn, float varde, float visad, TFarg farg) {
    return {namn, namn + u' ' + Procent(visad), varde, farg};
}

QString Namn(const QString& namn, const QString& intervall) {
    return intervall.isEmpty() ? namn : namn + QStringLiteral(" (") + intervall + u')';
}

constexpr int VuxenAlder = 18;

// "Män 11-14 år", "Barn 4-6 år": a band that ends under 18 years.
bool ArBarnnorm(const QString& normtext) {
    static const QRegularExpression band(QStringLiteral("(\\d+)-(\\d+) år"));
    if (normtext.contains(QStringLiteral("Barn"))) return true;
    const auto m = band.match(normtext);
    return m.hasMatch() && m.captured(2).toInt() < VuxenAlder;
}

}  // namespace

QList<TAvvikelse> Avvikelser(const TTillstand& t, const TNaringsvarden& summa, const TOkanda& okanda,
                             const TBedomningar& bedomningar, const TEnergifordelning& fordelning) {
    QList<TAvvikelse> avvikelser;
    const TGranser* granser = AktuellaGranser(t);
    if (!granser) return avvikelser;
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const TBedomning& b = bedomningar[i];
        if (!ArAvvikande(b)) continue;
        const QString mangd = okanda.SaknasHelt(i) ? QStringLiteral("-") : MedUndre(Varde(summa[i], i, t.Katalog), okanda, i);
        TAvvikelse a{i, mangd, {}, {}, b};
        SattGrans(t, (*granser)[i], summa, fordelning, a);
        avvikelser.append(a);
    }
    return avvikelser;
}

QString PerKgtext(const TPerKg& p, const TOkanda& okanda) {
    if (ArOkant(p.Varde)) return {};
    const auto tal = [](float v) { return QString::number(double(v), 'f', PerKgDecimaler); };
    QString granser = QStringLiteral("genomsnittsbehov ") + tal(p.Ar);
    if (!ArOkant(p.Rek)) granser += QStringLiteral(", rekommendation ") + tal(p.Rek);
    return QStringLiteral("Protein per kg kroppsvikt: %1 g/kg (%2 g/kg) %3")
        .arg(MedUndre(tal(p.Varde), okanda, Protein), granser, Bedomningstext(p.Bedomning));
}

QStringList Bedomningsblock(const TNaringskatalog& katalog, const QList<TAvvikelse>& avvikelser,
                            const TOkanda& okanda, const TPerKg& proteinPerKg) {
    const QString perKg = PerKgtext(proteinPerKg, okanda);
    if (avvikelser.isEmpty() && perKg.isEmpty()) return {};
    QStringList rader{QStringLiteral("Bedömning")};
    for (const TAvvikelse& a : avvikelser)
        rader << katalog.Kortnamn[a.Index + ForstaNaringsnummer].leftJustified(Namnbredd) +
                     a.Mangd.rightJustified(Mangdbredd) + QStringLiteral("   ") + a.Grans.leftJustified(Gransbredd) +
                     u' ' + Bedomningstext(a.Bedomning, okanda);
    if (!perKg.isEmpty()) rader << perKg;
    return rader;
}

QString Avvikelsemening(const TAvvikelse& a) {
    QString namn = QString::fromUtf8(Naringslista[a.Index].Kallrubrik).section(QStringLiteral(" ("), 0, 0);
    QString mening;
    if (a.Bedomning.Slag == Bedomningsslag::OverUl)
        mening = QStringLiteral("%1: %2 om dagen, över den övre gränsen %3.").arg(namn, a.Mangd, a.Gransvarde);
    else if (a.Bedomning.Slag == Bedomningsslag::UnderAr)
        mening = QStringLiteral("%1: %2 om dagen, %3 %4.").arg(namn, a.Mangd, Bedomningstext({a.Bedomning.Slag, false, a.Bedomning.Preliminar}), a.Gransvarde);
    else
        return {};
    return a.Bedomning.Osaker ? mening + QStringLiteral(" Osäkert: värden saknas.") : mening;
}

std::array<QString, 3> Energiintervall(const TTillstand& t) {
    std::array<QString, 3> intervall;
    const TGranser* granser = AktuellaGranser(t);
    if (!granser) return intervall;
    const int amnen[] = {Protein, Fett, Kolhydrater};
    for (int k = 0; k < 3; ++k) {
        const TGrans& g = (*granser)[amnen[k]];
        if (g.Intervall == Intervallslag::Andel) intervall[k] = QStringLiteral("%1-%2").arg(Tal(g.Fran), Tal(g.Till));
    }
    return intervall;
}

QList<TEnergibit> Energibitar(const TEnergifordelning& e, const std::array<QString, 3>& intervall) {
    if (!(e.Prot + e.Fett + e.Kolh + e.Fibr + e.Alko > 10)) return {};
    const bool fibrer = VisadAndel(e.Fibr) >= 0.1f;
    QList<TEnergibit> bitar{
        Bit(Namn(QStringLiteral("Prot"), intervall[0]), e.Prot, e.Prot, Energifarg::Protein),
        Bit(Namn(QStringLiteral("Fett"), intervall[1]), e.Fett, e.Fett, Energifarg::Fett),
        Bit(Namn(fibrer ? QStringLiteral("Kolh+fibrer") : QStringLiteral("Kolh"), intervall[2]), e.Kolh, e.Kolh + e.Fibr,
            Energifarg::Kolhydrat)};
    if (fibrer) bitar.append(Bit(QStringLiteral("Fibrer"), e.Fibr, e.Fibr, Energifarg::Fibrer));
    if (e.Alko > 1) bitar.append(Bit(QStringLiteral("Alko"), e.Alko, e.Alko, Energifarg::Alkohol));
    return bitar;
}

QList<TEnergibit> Idealbitar(const TIdealfordelning& ideal, bool medAlkohol) {
    constexpr float AlkoholMax = 5;
    QList<TEnergibit> bitar{Bit(QStringLiteral("Prot"), ideal.Protein, ideal.Protein, Energifarg::Protein),
                            Bit(QStringLiteral("Fett"), ideal.Fett, ideal.Fett, Energifarg::Fett),
                            Bit(QStringLiteral("Kolh"), ideal.Kolhydrat, ideal.Kolhydrat, Energifarg::Kolhydrat)};
    if (medAlkohol) bitar.append(Bit(QStringLiteral("Alko max"), AlkoholMax, AlkoholMax, Energifarg::Alkohol));
    return bitar;
}

QString Kortbedomning(const QString& text) {
    static const std::pair<QString, QString> kort[]{
        {QStringLiteral("under genomsnittsbehovet"), QStringLiteral("under AR")},
        {QStringLiteral("under det preliminära genomsnittsbehovet"), QStringLiteral("under pAR")},
        {QStringLiteral("under rekommendationen"), QStringLiteral("under rek.")},
        {QStringLiteral("över övre gränsen"), QStringLiteral("över UL")},
        {QStringLiteral("under intervallet"), QStringLiteral("under int.")},
        {QStringLiteral("inom intervallet"), QStringLiteral("inom int.")},
        {QStringLiteral("över intervallet"), QStringLiteral("över int.")},
    };
    if (text.startsWith(QStringLiteral("osäker:"))) return QStringLiteral("osäker");
    const bool osaker = text.endsWith(QStringLiteral(" (osäkert: värden saknas)"));
    const QString ord = osaker ? text.section(QStringLiteral(" ("), 0, 0) : text;
    for (const auto& [lang, kortare] : kort)
        if (ord == lang) return osaker ? kortare + u'?' : kortare;
    return ord;
}

QString Bedomningsmarke(const QString& text) {
    if (text.startsWith(QStringLiteral("osäker:"))) return QStringLiteral("?");
    const QString fraga = text.endsWith(QStringLiteral("(osäkert: värden saknas)")) ? QStringLiteral("?") : QString();
    if (text.startsWith(QStringLiteral("över"))) return QStringLiteral("▲") + fraga;
    if (text.startsWith(QStringLiteral("under rekommendationen"))) return QStringLiteral("▽") + fraga;
    if (text.startsWith(QStringLiteral("under"))) return QStringLiteral("▼") + fraga;
    return {};
}

TStapelgranser Stapelgranser(const TTillstand& t, int i, const TNaringsvarden& mangd, const TBedomning& bedomning,
                             const TEnergifordelning& e) {
    TStapelgranser s;
    s.Bedomning = bedomning;
    const float behov = t.Behov.Dagsbehov[i];
    const TGranser* granser = AktuellaGranser(t);
    const TGrans g = granser ? (*granser)[i] : TGrans{};
    s.Skala = behov > 0.001f ? behov : 0.0f;
    if (g.Intervall == Intervallslag::HogstBehov) {
        s.AvGrans = s.Skala > 0;
    } else if (const float under = GramForAndel(i, g.Till, e); g.Intervall == Intervallslag::Under && under > 0) {
        s.Skala = under;
        s.AvGrans = true;
    } else if (s.Skala == 0 && g.Ul > 0) {
        s.Skala = g.Ul;
        s.AvGrans = true;
    }
    if (s.AvGrans) s.Granstext = Granstext(t, i, g);
    if (!(s.Skala > 0)) return s;
    s.Langd = ArOkant(mangd[i]) ? 0.0f : 100 * mangd[i] / s.Skala;
    s.Ar = Procentav(g.ArVid(t.Behov.Dagsbehov[EnergiKj]), s.Skala);
    s.Ul = Procentav(g.Ul, s.Skala);
    const auto [fran, till] = Intervallgram(i, g, behov, mangd, e);
    s.Fran = Procentav(fran, s.Skala);
    s.Till = Procentav(till, s.Skala);
    return s;
}

bool ArBarn(const TTillstand& t) {
    if (t.Behov.Normtyp == QLatin1String("aktivnorm")) return AvrundadAlder(t.Aktiviteter.Alder) < VuxenAlder;
    return ArBarnnorm(t.Behov.Normtext);
}

QString Andelsintervall(const TGrans& g) {
    if (g.Intervall == Intervallslag::Andel) return QStringLiteral("%1-%2 E%").arg(Tal(g.Fran), Tal(g.Till));
    if (g.Intervall == Intervallslag::Under) return QStringLiteral("under %1 E%").arg(Tal(g.Till));
    return {};
}

QString Andelstext(float andel) { return QString::number(double(VisadAndel(andel)), 'f', 1) + QStringLiteral(" E%"); }

QString Procenttext(float procent, bool avGrans) {
    const QString tal = QString::number(std::lround(procent)) + QStringLiteral(" %");
    return avGrans ? tal + QStringLiteral(" av gränsen") : tal;
}

}  // namespace matvarda
