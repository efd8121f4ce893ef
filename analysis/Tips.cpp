#include "analysis/Tips.h"

#include "analysis/Infotext.h"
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

QString Heltal(float varde) { return QString::number(varde, 'f', 0); }

}  // namespace

int Tipsniva(float procent) {
    int niva = 0;
    if (procent >= 25) niva = 1;
    if (procent >= 85) niva = 2;
    if (procent >= 115) niva = 3;
    return niva;
}

bool HarTips(const TResultat& resultat) { return resultat.PeriodMedel[EnergiKj] >= 10; }

QStringList GodaRad(const TResultat& resultat, int dag, const TInfotexter& texter) {
    const TNaringsvarden& mangd = resultat.Dagssumma.at(dag);
    const TNaringsvarden& procent = resultat.Dagsprocent.at(dag);
    QStringList rader{Tipsrubrik, QString()};
    int grupp = 0;
    const TOkanda& okanda = resultat.DagsOkanda.at(dag);
    for (const TTipsgrupp& g : Tipsgrupper) {
        const int niva = Tipsniva(procent[g.Nivaposition]);
        const int kod = grupp++ * NivaerPerGrupp + niva;
        const QString namn = QString::fromUtf8(g.Namn);
        rader << QStringLiteral("%1 (%2 %3 = %4% av dagsbehovet)")
                     .arg(namn, MedUndre(Heltal(mangd[g.Position]), okanda, g.Position), QString::fromUtf8(g.Enhet),
                          MedUndre(Heltal(procent[g.Position]), okanda, g.Position));
        const float okandGram = std::max(okanda.Gram[g.Nivaposition], okanda.Gram[g.Position]);
        const bool forOsaker = okanda.Allagram > 0 && okanda.Allagram - okandGram < MinstaKanda * okanda.Allagram;
        if (niva < ForstaTillrackligaNiva && forOsaker)
            rader << QStringLiteral("Inget råd om för lite %1: värdet saknas för %2 av dagens %3 g.")
                         .arg(namn.toLower(), Heltal(okandGram), Heltal(okanda.Allagram));
        else
            rader << Kodrader(texter, Infokoder[kod].Kod);
        rader << QString();
    }
    return rader;
}

QStringList Referensrader(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    if (!AktuellaGranser(t) || r.IntagsDagar == 0) return {};
    QStringList rader{QStringLiteral("Jämfört med referensvärdena")};
    for (const TAvvikelse& a : Avvikelser(t, r.PeriodMedel, r.PeriodOkanda, r.Periodbedomning, r.PeriodEnergi))
        if (const QString mening = Avvikelsemening(a); !mening.isEmpty()) rader << mening;
    if (rader.size() == 1) rader << QStringLiteral("Inget näringsämne är över sin övre gräns eller under sitt genomsnittsbehov.");
    return rader;
}

}  // namespace matvarda
