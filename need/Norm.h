#pragma once

// The standard norms: one row of the norm table per person group becomes
// the daily need in use.

#include "core/Inmatning.h"
#include "core/Tillstand.h"
#include "platform/Tabell.h"

#include <QSqlRecord>
#include <QString>

namespace matvarda {

constexpr int NormNamnBredd = 80;
constexpr int StandardNormNr = 12;

struct TNormrad {
    QString Namn;  // cut to 80 characters
    TNaringsvarden Behov{};
    int Nr = 0;
};

// The norm at the table's cursor, or in a row of the grid's model.
TNormrad LasNormrad(const Tabell& normer);
TNormrad LasNormrad(const QSqlRecord& rad);

// A whole number rounded half away from zero: 7999.5 gives "8000". Every
// digit of the largest values is written; infinity counts as the largest
// single and not a number as 0, so the sign is never lost.
QString Heltalstext(float varde);

// "Norm: <name>  <kJ> kJ/dag (<kcal> kcal/dag)".
QString NormtextMedEnergi(const TNormrad& norm);

// A clicked row becomes the need and the caption, and the calculation is
// changed; the caller recalculates.
void ValjNorm(const TNormrad& norm, TTillstand& t);

// The row a saved need's text names ("Norm: <name>", with or without the
// energy part); 0 for none or a table that cannot be read.
int NormNrForNormtext(Tabell& normer, const QString& normtext);
// The row a saved need with its row number names: that row while it has the
// name the need's text gives, else the row of that name (a table whose rows
// were renumbered since the need was saved). A text without a name keeps
// the number.
int NormNrForBehov(Tabell& normer, int nr, const QString& normtext);

// A typed Nr: a whole number from 1 that no other row has.
TInmatning LasNormnummer(const QString& text, const QList<int>& andraRadersNr);

// The need at start: row 12, else the first row. Normtyp is left alone.
// Throws Fel when the table cannot be opened or has no rows.
void SattStandardbehov(Tabell& normer, TBehov& behov);

}  // namespace matvarda
