#include "core/Steg.h"

namespace matvarda {

QString Stegnamn(Steg steg) {
    switch (steg) {
    case Steg::LaggTillLivsmedel: return QStringLiteral("Lägg till livsmedel");
    case Steg::AndraAntal: return QStringLiteral("Ändra antal");
    case Steg::AndraGram: return QStringLiteral("Ändra gram");
    case Steg::ValjEnhet: return QStringLiteral("Byt enhet");
    case Steg::Oka: return QStringLiteral("Öka");
    case Steg::Minska: return QStringLiteral("Minska");
    case Steg::TaBortRad: return QStringLiteral("Ta bort rad");
    case Steg::KlistraInMaltid: return QStringLiteral("Klistra in måltid");
    case Steg::HamtaRecept: return QStringLiteral("Hämta recept");
    case Steg::ValjNorm: return QStringLiteral("Välj norm");
    case Steg::AndraAlder: return QStringLiteral("Ändra ålder");
    case Steg::AndraVikt: return QStringLiteral("Ändra vikt");
    case Steg::AndraKon: return QStringLiteral("Byt kön");
    case Steg::LaggTillAktivitet: return QStringLiteral("Lägg till aktivitet");
    case Steg::AndraMinuter: return QStringLiteral("Ändra minuter");
    case Steg::TaBortAktivitet: return QStringLiteral("Ta bort aktivitet");
    case Steg::HamtaAktivitetslista: return QStringLiteral("Hämta aktivitetslista");
    case Steg::Energienhet: return QStringLiteral("Energienhet");
    }
    return {};
}

bool SlasIhop(Steg steg) { return steg == Steg::AndraAlder || steg == Steg::AndraVikt; }

}  // namespace matvarda
