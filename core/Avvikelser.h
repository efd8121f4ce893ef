#pragma once

// The judgements worth a line of their own: the nutrients of a day or the
// period that are not within their limits, with the amount and the limit
// as the reports, the advice and the charts word them; and what a day's or
// the period's bar is measured against, with the marks of its limits.

#include "core/Tillstand.h"
#include "platform/Diagramdata.h"

#include <QList>
#include <QString>
#include <array>

namespace matvarda {

struct TAvvikelse {
    int Index = 0;        // entry of a TNaringsvarden
    QString Mangd;        // "4700 ug", "≥30 ug", "-"
    QString Grans;        // "övre gräns 3000 ug (NNR)", "10-20 E% (nu 4.0 E%)"
    QString Gransvarde;   // the limit alone: "3000 ug"
    TBedomning Bedomning;
};

// In entry order, every nutrient with limits, selected or not; empty
// without limits.
QList<TAvvikelse> Avvikelser(const TTillstand& t, const TNaringsvarden& summa, const TOkanda& okanda,
                             const TBedomningar& bedomningar, const TEnergifordelning& fordelning);

// "Bedömning" and a line per deviation in the report's fixed columns, and
// the line of protein per kg body weight where the weight is known.
QStringList Bedomningsblock(const TNaringskatalog& katalog, const QList<TAvvikelse>& avvikelser,
                            const TOkanda& okanda, const TPerKg& proteinPerKg);

// "Protein per kg kroppsvikt: 0.88 g/kg (genomsnittsbehov 0.66,
// rekommendation 0.83 g/kg) inom"; empty without the weight.
QString PerKgtext(const TPerKg& perKg, const TOkanda& okanda);

// The advice's plain sentence on an average above its upper level or below
// its average requirement; empty for any other judgement.
QString Avvikelsemening(const TAvvikelse& avvikelse);

// The ranges of protein's, fat's and carbohydrates' shares of the energy in
// the need's norm row, "10-20"; empty where it has none.
std::array<QString, 3> Energiintervall(const TTillstand& t);

// One slice of an energy pie: its name ("Prot (10-20)"), its label with the
// share as judged, one decimal ("Prot (10-20) 15.2 %"), its size, colour.
struct TEnergibit {
    QString Namn;
    QString Etikett;
    float Varde = 0;
    TFarg Farg;
};

// The actual distribution's slices: protein, fat, carbohydrates, and fibre
// and alcohol where they show. With fibre the carbohydrates' label gives
// their share with fibre, the one their range judges. None with too little
// energy.
QList<TEnergibit> Energibitar(const TEnergifordelning& fordelning, const std::array<QString, 3>& intervall);

// The ideal distribution's slices, with the alcohol cap where alcohol shows.
QList<TEnergibit> Idealbitar(const TIdealfordelning& ideal, bool medAlkohol);

// The judgement in at most eleven characters, for a printed bar line's
// narrow last column: "över UL", "under AR?", "under pAR", ...
QString Kortbedomning(const QString& bedomningstext);

// The mark after a judged bar, on the screen and in every report: "▲" over,
// "▼" under the average requirement or the range, "▽" under the
// recommendation, "?" after an uncertain one and alone for a share whose
// energy some food lacks; empty otherwise.
QString Bedomningsmarke(const QString& bedomningstext);

// A day's or the period's bar of nutrient i: what its 100 % is (the need;
// an upper limit, for sodium's goal, a share below a limit or an upper
// level without a need) and its limits' marks on that scale in percent
// (unknown where it has none).
struct TStapelgranser {
    float Skala = 0;  // 0: no bar
    bool AvGrans = false;  // the scale is a limit: "93 % av gränsen"
    QString Granstext;     // the limit as shown: "högst 2300", "under 10 E%"
    float Ar = Okant;
    float Ul = Okant;
    float Fran = Okant;  // a range
    float Till = Okant;
    float Langd = 0;
    TBedomning Bedomning;
};
TStapelgranser Stapelgranser(const TTillstand& t, int i, const TNaringsvarden& mangd, const TBedomning& bedomning,
                             const TEnergifordelning& fordelning);

// Whether the need is a child's: an age under 18 in the activity need, or
// a norm row for children or for an age band that ends under 18.
bool ArBarn(const TTillstand& t);

// A range of energy shares as shown: "10-20 E%", "under 10 E%"; empty for
// any other kind of limit.
QString Andelsintervall(const TGrans& grans);

// A share of the energy with its one decimal: "15.2 E%".
QString Andelstext(float andel);

// "93 % av gränsen" beside a limit, "93 %" beside a need.
QString Procenttext(float procent, bool avGrans);

// What the marks on a day's or the period's bars mean: the key under the
// printed bars, and joined the chart's tip.
inline const QStringList Stapelnyckel{
    QStringLiteral("Streckad linje: genomsnittsbehov. Tjock linje: övre gräns. Klammer: rekommenderat intervall."),
    QStringLiteral("▲ över   ▼ under genomsnittsbehovet eller intervallet   ▽ under rekommendationen   ? osäkert")};
inline const QString Gransforklaring = Stapelnyckel.join(u'\n');

}  // namespace matvarda
