#pragma once

// Numbers the user types into a field: the meal grid's amounts and price,
// age and weight of the activity window. Unlike a file, a field refuses
// what it cannot read or what lies outside a sane range, with a message
// that names the field; its previous value then stays.

#include <QString>
#include <optional>

namespace matvarda {

enum class Inmatningsfalt { Antal, Gram, Kgpris, Alder, Vikt };

// An amount above 100 kg is a typing error.
constexpr float StorstaMangdGram = 100000;

struct TInmatning {
    std::optional<float> Varde;  // nullopt: refused
    QString Meddelande;          // why, when refused
};

// `gramPerEnhet` turns "Antal" into grams for the amount's limit. An empty
// amount or price means 0; an empty age or weight is refused.
TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, float gramPerEnhet = 1);

}  // namespace matvarda
