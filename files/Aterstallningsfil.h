#pragma once

// The recovery copy: everything a calculation holds, exactly, so that a
// week typed since the last save survives a crash. The calculation file
// cannot serve, since it rounds the grams and leaves out the prices. The
// layout is the program's own: a mark, a version, the length and checksum
// of the body, then the body.

#include "core/Tillstand.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace matvarda {

struct TAterstallning {
    QString Kalla;  // the calculation file it came from; empty when never saved
    TBerakning Berakning;
    TBehov Behov;
    TAktivitetslista Aktiviteter;
    int Dag = 0;
    int Maltid = 0;
    // The nutrients the copy's version holds: an earlier version's rows lack
    // the later ones, which FyllSenareNaringar takes from the food table; its
    // need for them is 0.
    int Naringar = AntalNaringsamnen;
};

QByteArray Aterstallningsinnehall(const TTillstand& t);
// The mark, the version and the body's length and checksum before the body.
QByteArray MedHuvud(QByteArrayView kropp);
// Null for a copy that is damaged, cut short or of another version.
std::unique_ptr<TAterstallning> LasAterstallningsinnehall(QByteArrayView innehall);

// Through the one file writer: an interrupted write leaves the last copy.
bool SkrivAterstallning(const QString& fil, const TTillstand& t);
std::unique_ptr<TAterstallning> LasAterstallning(const QString& fil);

// Puts the copy into the state as the changed calculation it was: Andrad
// set, the caption naming the file it came from or "Ej sparad".
void Aterstall(TTillstand& t, const TAterstallning& kopia);

}  // namespace matvarda
