#include "core/Aktiviteter.h"

#include "core/Naringsamnen.h"

#include <cmath>

namespace matvarda {

int AvrundadAlder(const QString& alder) {
    // A typed age too large for an int is past every band, as 111 is.
    constexpr int Orimligalder = 1000000;
    const double avrundad = std::nearbyint(TextTillTal(alder));
    if (!(std::abs(avrundad) <= Orimligalder)) return avrundad < 0 ? -Orimligalder : Orimligalder;
    return static_cast<int>(avrundad);
}

}  // namespace matvarda
