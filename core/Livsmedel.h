#pragma once

#include "core/Berakning.h"
#include "core/Tabellayout.h"
#include "platform/Tabell.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace matvarda {

// The name of a food table's free rows, kept for the user's own foods.
inline const QString Reservnamn = QStringLiteral("RESERV");

// One food of the in-memory list that the food picker searches.
struct TLivsmedelspost {
    QString Kod;
    QString Livsmedel;
    QString Grupp1;
    QString Grupp2;
    QString Enhet;
    QString Portionsstorlek;
};

struct TLivsmedelskatalog {
    // Grows with the table; nothing limits it to 4001 foods.
    std::vector<TLivsmedelspost> Livsmedelslista;
    int AntalLivsmedel = 0;
    QStringList Grupplista;  // sorted, always with "Bröd"
    // The agency's release the table holds, its newest "Datum" of a row with
    // the agency's number ("2025-10-29"); empty when no row says.
    QString Utgava;
};

// The release an open food table holds: the newest "Datum" of the rows with
// the agency's number, asked of the table store in one query; empty for a
// table without such rows or without the fields.
QString Utgava(const Tabell& tabell);

// Where the values of tables of the release come from: "Näringsvärden:
// Livsmedelsverkets livsmedelsdatabas version 2025-10-29"; empty without a
// release.
QString Kallrad(const QString& utgava);

// The two food tables, open for the whole run.
struct TLivsmedelstabeller {
    Tabell Fodtab100{QStringLiteral("."), QStringLiteral("fodtab100")};
    Tabell Fodtab2005{QStringLiteral("."), QStringLiteral("fodtab2005")};
};

// Opens both tables from the folder and builds the food list and the group
// list; a table that cannot be opened, or whose layout the program cannot
// read (KravLivsmedelslayout), throws Fel.
void OppnaLivsmedelstabeller(const QString& tabellmapp, TLivsmedelstabeller& tabeller,
                             TLivsmedelskatalog& katalog);

// Builds the food list and the group list again from the open fodtab100,
// after the table changed.
void LasLivsmedelskatalog(Tabell& fodtab100, TLivsmedelskatalog& katalog);

// Puts fodtab100's cursor on the food with the code; false when missing.
bool HamtaLivsmedel(Tabell& fodtab100, const QString& kod);

// Fills the row from the food at the table's cursor, with one unit as the
// amount.
void FyllPlats(TMaltidsrad& rad, const QString& kod, const Tabell& tabell);
// The same with the nutrients' fields found once, for a walk over many rows.
void FyllPlats(TMaltidsrad& rad, const QString& kod, const Tabell& tabell, const TNaringsfalt& falt);

}  // namespace matvarda
