#pragma once

// Tables of a working folder written before the later nutrients: the food
// tables and a changed norm table get their fields once, at the start,
// before anything else reads them. A table still as it was delivered is
// replaced by the delivery instead and never comes here.

#include "platform/Tabell.h"

#include <optional>

namespace matvarda {

// True for a food or norm table that lacks a field of the later nutrients.
bool HarAldreLayout(const Tabell& tabell);
// The agency's headings of the later nutrients the table lacks, as the one
// list names them: "Jod, I (µg)", ...
QStringList SaknadeNaringsamnen(const Tabell& tabell);

// Brings the food tables of `tabellmapp` and the norm table of
// `arbetsmapp` to today's layout. fodtab100 is copied to fodtab100.db.bak
// (or the next free name) first; when it holds the delivered release, its
// foods get the later values from the delivered fodtab100 by the agency's
// number (Res1) and their values that the agency leaves empty become
// unknown, else the later values stay unknown until the update to the
// delivered release; own rows get the later values unknown. fodtab2005 gets
// the later values unknown, a norm table needs of 0. The unused reserve rows
// of fodtab100 lose the 0s an earlier program stored in them: an own food's
// values are unknown until typed. Returns the message for the user, naming
// what was added, when something was changed. Throws Fel when a table
// cannot be changed; the table is then as it was.
std::optional<QString> UppgraderaTabeller(const QString& tabellmapp, const QString& arbetsmapp,
                                          const QString& leveransmapp);

// A norm table the user changed before the norms of NNR 2023 (no row above
// 100, no name beginning "NNR "), which no update replaces: it becomes the
// delivered table, rows 1-34 and 101-133, after a copy normer.db.bak (or the
// next free name). An old row that differs from the delivered row of its
// name ("NNR 2012 " before the old name) keeps the user's values there; a
// row the user added keeps its name and values under a free number from
// 201. Returns the message naming what was kept, or saying that the table
// could not be changed and is as it was; nullopt when the table is of
// today's kind.
std::optional<QString> UppdateraNormtabell(const QString& arbetsmapp, const QString& leveransmapp);

}  // namespace matvarda
