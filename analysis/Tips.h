#pragma once

// The advice on one day's eating: for eight nutrient groups the day's amount
// and share of the need, and the stored texts of the level the judgement
// gives (the share of the need where the norm has no limits); salt over
// its limit; then the period's average against the reference values.

#include "core/Infotexter.h"
#include "core/Resultat.h"
#include "core/Tillstand.h"

#include <QStringList>

namespace matvarda {

inline const QString TipsUtanIntag = QStringLiteral("När du har fyllt i vad du ätit visas här goda råd om maten.");
inline const QString Tipsrubrik = QStringLiteral("OBS! TIPSEN FÖRUTSÄTTER ATT DU ANGETT ALLT DU ÄTIT UNDER DAGEN.");

// 0 below 25 % of the need, 1 from 25, 2 from 85, 3 from 115.
int Tipsniva(float procent);

// Advice is given once some day of the period holds food.
bool HarTips(const TResultat& resultat);

// The heading, then per group its line, its texts and an empty line, and
// salt's where it is over its limit; for a day without food only
// "Ingen mat registrerad för dag N.". A child (a norm row or an age under
// 18) gets the children's texts of the codes that have them.
QStringList GodaRad(const TTillstand& t, int dag);


// Under "Jämfört med referensvärdena" and the days it averages, a sentence
// per nutrient whose average over the period's days with food is above its
// upper level or below its average requirement, chosen or not; nothing
// without limits or food.
QStringList Referensrader(const TTillstand& t);

}  // namespace matvarda
