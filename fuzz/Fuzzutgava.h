#pragma once

// What a reader of the agency's release, CSV or workbook, must hold to on
// any input: every food it gives has a number, a name and finite values, and
// a refusal says why.

#include "admin/Livsmedelsutgava.h"
#include "fuzz/Fuzzstod.h"

#include <cmath>

namespace matvarda::fuzz {

inline void ProvaUtgava(TUtgava (*tolka)(const QByteArray&, const QString&), const QByteArray& indata,
                        const QString& filnamn) {
    try {
        const TUtgava utgava = tolka(indata, filnamn);
        for (const TKallivsmedel& livsmedel : utgava.Livsmedel) {
            if (livsmedel.Nummer <= 0 || livsmedel.Namn.isEmpty()) Fynd("livsmedel utan nummer eller namn");
            if (!std::isfinite(livsmedel.Avfall)) Fynd("avfall som inte är ett ändligt tal");
            // An empty value is unknown (NaN); an infinite one would spoil every sum.
            for (const double varde : livsmedel.Naring)
                if (std::isinf(varde)) Fynd("näringsvärde som är oändligt");
        }
    } catch (const Fel& fel) {
        if (fel.Meddelande().isEmpty()) Fynd("Fel utan meddelande");
    }
}

}  // namespace matvarda::fuzz
