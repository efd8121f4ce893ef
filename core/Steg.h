#pragma once

// Every kind of change of the calculation that can be undone, and the name
// the "Redigera" menu gives it ("Ångra: Ta bort rad").

#include <QString>

namespace matvarda {

enum class Steg {
    LaggTillLivsmedel,
    AndraAntal,
    AndraGram,
    ValjEnhet,
    Oka,
    Minska,
    TaBortRad,
    KlistraInMaltid,
    HamtaRecept,
    ValjNorm,
    AndraAlder,
    AndraVikt,
    AndraKon,
    LaggTillAktivitet,
    AndraMinuter,
    TaBortAktivitet,
    HamtaAktivitetslista,
    Energienhet,  // the kJ/kcal choice, a step only when it replaced the need
};

QString Stegnamn(Steg steg);

// Typing in one field is one step, however many keys it takes.
bool SlasIhop(Steg steg);

}  // namespace matvarda
