#include "analysis/Tips.h"

#include "analysis/Infotext.h"
#include "calc/Salt.h"
#include "core/Avvikelser.h"

#include <algorithm>

namespace matvarda {
namespace {

struct TTipsgrupp {
    int Nivaposition;  // the percent that decides the level
    int Position;      // the amount and percent shown
    const char* Namn;
    const char* Enhet;
};

// Energy is judged on kJ but shown in kcal.
constexpr TTipsgrupp Tipsgrupper[] = {
    {EnergiKj, EnergiKcal, "kcal", "kcal"},
    {Protein, Protein, "Protein", "g"},
    {Fett, Fett, "Fett", "g"},
    {Kolhydrater, Kolhydrater, "Kolhydrat", "g"},
    {33, 33, "Fiber", "g"},
    {13, 13, "C-vitamin", "mg"},
    {21, 21, "Järn", "mg"},
    {19, 19, "Kalcium", "mg"},
};
constexpr int NivaerPerGrupp = 4;
constexpr int ForstaTillrackligaNiva = 2;
// A lower bound judged "too low" must cover this share of the day's grams.
constexpr float MinstaKanda = 0.9f;
constexpr int Saltkod = 32;  // "M33 "
constexpr float SaltPerNatrium = 2.5f;

QString Heltal(float varde) { return QString::number(varde, 'f', 0); }

// The level the judgement gives: below the average requirement very low,
// below the recommendation or a range low, within good, above high; the
// share of the need where the norm row has no limit for the nutrient.
int Niva(const TBedomning& b, float procent) {
    switch (b.Slag) {
    case Bedomningsslag::UnderAr: return 0;
    case Bedomningsslag::UnderRek: return 1;
    case Bedomningsslag::UnderIntervall: return std::min(Tipsniva(procent), 1);
    case Bedomningsslag::Inom:
    case Bedomningsslag::InomIntervall: return ForstaTillrackligaNiva;
    case Bedomningsslag::OverUl:
    case Bedomningsslag::OverIntervall: return NivaerPerGrupp - 1;
    default: return Tipsniva(procent);
    }
}

// Why a group gets no advice: a total with no known value, a share whose
// energy some food lacks, or a "too low" resting on too few grams; empty
// when it gets its advice.
QString Utanrad(const QString& namn, int niva, const TBedomning& b, const TOkanda& okanda, int i) {
    if (b.Slag == Bedomningsslag::Okand || okanda.SaknasHelt(i))
        return QStringLiteral("Inget råd om %1: värdet saknas för dagens livsmedel.").arg(namn);
    if (b.Slag == Bedomningsslag::EnergiOsaker)
        return QStringLiteral("Inget råd om %1: %2.").arg(namn, Bedomningstext(b, okanda));
    const float okandGram = okanda.Gram[i];
    const bool forOsaker = okanda.Allagram > 0 && okanda.Allagram - okandGram < MinstaKanda * okanda.Allagram;
    if (niva >= ForstaTillrackligaNiva || !forOsaker) return {};
    return QStringLiteral("Inget råd om för lite %1: värdet saknas för %2 av dagens %3 g.")
        .arg(namn, Heltal(okandGram), Heltal(okanda.Allagram));
}

// Salt over the day's limit: its line and its advice.
QStringList Saltrader(const TTillstand& t, int dag, bool barn) {
    const TResultat& r = t.Resultat;
    const TBedomning& b = r.Dagsbedomning[dag][Natrium];
    if (b.Slag != Bedomningsslag::OverIntervall) return {};
    const QString salt = Gramtext(SaltPerNatrium * r.Dagssumma[dag][Natrium] / 1000);
    const QString mal = Gramtext(SaltPerNatrium * t.Behov.Dagsbehov[Natrium] / 1000);
    return QStringList{QStringLiteral("Salt (%1 g salt, över ditt mål högst %2 g salt per dag)").arg(salt, mal)} +
           Radtexter(t.Infotexter, Infokoder[Saltkod].Kod, barn) + QStringList{QString()};
}

}  // namespace

int Tipsniva(float procent) {
    int niva = 0;
    if (procent >= 25) niva = 1;
    if (procent >= 85) niva = 2;
    if (procent >= 115) niva = 3;
    return niva;
}

bool HarTips(const TResultat& resultat) { return resultat.PeriodMedel[EnergiKj] >= 10; }

QStringList GodaRad(const TTillstand& t, int dag) {
    const TResultat& resultat = t.Resultat;
    const TOkanda& okanda = resultat.DagsOkanda.at(dag);
    if (okanda.Allarader == 0) return {QStringLiteral("Ingen mat registrerad för dag %1.").arg(dag + 1)};
    const TNaringsvarden& mangd = resultat.Dagssumma.at(dag);
    const TNaringsvarden& procent = resultat.Dagsprocent.at(dag);
    const TBedomningar& bedomning = resultat.Dagsbedomning.at(dag);
    const bool barn = ArBarn(t);
    QStringList rader{Tipsrubrik, QString(),
                      QStringLiteral("Råden och siffrorna nedan gäller dag %1.").arg(dag + 1), QString()};
    int grupp = 0;
    for (const TTipsgrupp& g : Tipsgrupper) {
        const TBedomning& b = bedomning[g.Nivaposition];
        const int niva = Niva(b, procent[g.Nivaposition]);
        const int kod = grupp++ * NivaerPerGrupp + niva;
        const QString namn = QString::fromUtf8(g.Namn);
        const bool saknas = okanda.SaknasHelt(g.Position);
        const QString varde = saknas ? QStringLiteral("-") : MedUndre(Heltal(mangd[g.Position]), okanda, g.Position);
        const QString andel = saknas ? QStringLiteral("-") : MedUndre(Heltal(procent[g.Position]), okanda, g.Position);
        rader << QStringLiteral("%1 (%2 %3 = %4% av dagsbehovet)").arg(namn, varde, QString::fromUtf8(g.Enhet), andel);
        if (const QString utan = Utanrad(namn.toLower(), niva, b, okanda, g.Nivaposition); !utan.isEmpty())
            rader << utan;
        else
            rader << Radtexter(t.Infotexter, Infokoder[kod].Kod, barn);
        rader << QString();
    }
    return rader + Saltrader(t, dag, barn);
}

QStringList Referensrader(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    if (!AktuellaGranser(t) || r.IntagsDagar == 0) return {};
    QStringList rader{QStringLiteral("Jämfört med referensvärdena (periodens medelvärde per dag, %1 %2 med mat)")
                          .arg(r.IntagsDagar)
                          .arg(r.IntagsDagar == 1 ? QStringLiteral("dag") : QStringLiteral("dagar"))};
    for (const TAvvikelse& a : Avvikelser(t, r.PeriodMedel, r.PeriodOkanda, r.Periodbedomning, r.PeriodEnergi))
        if (const QString mening = Avvikelsemening(a); !mening.isEmpty()) rader << mening;
    if (rader.size() == 1) rader << QStringLiteral("Inget näringsämne är över sin övre gräns eller under sitt genomsnittsbehov.");
    return rader;
}

}  // namespace matvarda
