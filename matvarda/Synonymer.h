#pragma once

// The everyday names of foods that the agency words differently, for the
// type-ahead field above the food list.

#include <QString>
#include <QStringList>
#include <vector>

namespace matvarda {

// One name a user types and the agency's wordings it stands for; each
// wording is a few words that must all begin words of a food's name.
struct TSynonym {
    QString Ord;
    QStringList Alternativ;
};

using TSynonymer = std::vector<TSynonym>;

// Lines "name<TAB>wording|wording"; more tabs count as one. Empty lines,
// lines beginning with "#" and lines without a wording are skipped.
TSynonymer LasSynonymer(const QString& text);

// The table compiled into the program (data/synonymer.tsv).
const TSynonymer& InbyggdaSynonymer();

}  // namespace matvarda
