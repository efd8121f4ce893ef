#pragma once

// What the meal grid does to the diary: adding foods, editing amounts and
// prices, the row buttons, the unit list and the copy of a meal.

#include "core/Tillstand.h"
#include "platform/Dialoger.h"
#include "platform/Tabell.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace matvarda {

// The first empty slot 1..29 of the meal, or 29 when all are taken.
int ForstaTommaPlats(const TMaltid& maltid);

// Puts the food with the code into the current meal: in the first empty slot
// (rad 0) or at row `rad`, moving the rows from there down when `infoga`.
// A code the table lacks is reported and leaves the meal as it was.
bool LaggTillLivsmedel(TTillstand& t, Tabell& fodtab100, Dialoger& dialoger, const QString& kod, int rad,
                       bool infoga);

// Enter in a cell of the current row. A number the cell refuses is
// reported and changes nothing. False when nothing is to be recalculated
// (a locked price).
bool RedigeraCell(TTillstand& t, Tabell& fodtab100, Dialoger& dialoger, int kolumn, const QString& text);

// The row buttons act on AktuellRad; before a row is chosen they do nothing.
void Oka(TTillstand& t);
// False when nothing changed (no row, or the user kept the row).
bool Minska(TTillstand& t, Dialoger& dialoger);
void TaBortRad(TTillstand& t);

// What an amount is judged by, per food of the list: whether it is a drink
// (the rules of drycker.tsv, compiled in: the agency's drinks and the milks
// and plant drinks one drinks), which may weigh more than a kilogram a row,
// and the grams of its default unit.
struct TMangdregler {
    QSet<QString> Drycker;
    QHash<QString, float> Standardportion;
};
TMangdregler Mangdregler(const TLivsmedelskatalog& katalog);

// What the price line says of a row whose amount is implausible for its
// food: more than ten of the food's default unit (whatever unit the row
// shows), more than 1000 g of a food that is not a drink, or more energy
// than the day's need ("Ovanligt stor mängd: 1000 g Smör (7 160 kcal)");
// empty for a plausible amount and an empty row.
QString OvanligMangd(const TMaltidsrad& rad, const TMangdregler& regler, float dagsbehovKj);

// The lines of the unit list: the food's name, then "60  g/dl" for each
// alternative unit and the spoons of a decilitre, each line once.
QStringList Enhetslista(const TMaltidsrad& rad);
// Takes over the unit of a unit-list line other than the first for slot
// `plats` of the current meal.
void ValjEnhet(TDagbok& dagbok, int plats, const QString& enhetsrad);

// The unit picked and the meal pasted change what a save writes, so both
// mark the calculation changed.
void KopieraMaltid(TDagbok& dagbok);
void KlistraInMaltid(TDagbok& dagbok);

}  // namespace matvarda
