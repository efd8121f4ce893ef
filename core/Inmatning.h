#pragma once

// Numbers the user types into a field or a cell of any editor. Unlike a
// file, a field refuses what it cannot read or what lies outside its range,
// with a message that names the field; its stored value then stays.

#include <QString>
#include <optional>

namespace matvarda {

enum class Inmatningsfalt {
    Antal,             // a meal row's number of units
    Gram,              // a meal row's grams
    Kgpris,            // a price per kilogram, in the meal grid or the food table
    Alder,
    Vikt,
    Andel,             // a setting in percent: a meal's share, an ideal energy share
    Aktivitetsfaktor,  // an activity's energy as a multiple of the basal rate
    Portionsvikt,      // a food's portion size or unit weight in grams
    Naringsvarde,      // a food's nutrient per 100 g
    Normvarde,         // a need in the norm table
    Normnummer,        // a norm row's Nr
};

// An amount above 100 kg is a typing error.
constexpr float StorstaMangdGram = 100000;

struct TInmatning {
    std::optional<double> Varde;  // nullopt: refused
    QString Meddelande;           // why, when refused
};

// `gramPerEnhet` turns "Antal" into grams for the amount's limit. The
// field's own name leads the message.
TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, float gramPerEnhet = 1);
// The same, with the message naming the field as its editor shows it (a
// column's title, a row of the settings).
TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, const QString& namn);

// The message of a refused field: "<namn>: <varför> Det tidigare värdet står kvar."
QString Inmatningsfel(const QString& namn, const QString& varfor);

// A number taken from a field, as it is kept in a text file: "." and no
// more digits than it needs ("1.5", "25").
QString Taltext(double tal);

// A price as the delivered table writes it: "." and at most two decimals,
// no exponent, so that every reader of the table takes it.
QString Pristext(double kronor);

}  // namespace matvarda
