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

// Brings the tables of `tabellmapp` to today's layout. fodtab100 is copied
// to fodtab100.db.bak first; its foods get the later values from the
// delivered fodtab100 by the agency's number (Res1), and their values that
// the agency leaves empty become unknown; own rows get the later values
// unknown. fodtab2005 gets the later values unknown, a norm table needs of
// 0. The unused reserve rows of fodtab100 lose the 0s an earlier program
// stored in them: an own food's values are unknown until typed. Returns
// the message for the user when something was changed. Throws
// Fel when a table cannot be changed; the table is then as it was.
std::optional<QString> UppgraderaTabeller(const QString& tabellmapp, const QString& leveransmapp);

}  // namespace matvarda
