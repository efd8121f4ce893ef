#pragma once

// The advice texts: 32 codes, one per nutrient group and level, and one for
// salt over its limit, each with the lines of info.txt that begin with it.
// A code's text for children begins with "B" for "M" ("B8 " for "M8 "):
// where the file has one, the code is for adults only and a child gets that
// text instead (none where its lines are empty).

#include "core/Infotexter.h"

#include <QString>
#include <QStringList>
#include <array>

namespace matvarda {

constexpr int AntalInfokoder = 33;

struct TInfokod {
    // With its trailing blank, so that "M1 " never matches a line of "M10 ".
    QString Kod;
    QString Etikett;
};

// "M1 " .. "M33 " in order, with the labels the editor offers them under.
extern const std::array<TInfokod, AntalInfokoder> Infokoder;

inline const QString KanEjSparaTipstexter = QStringLiteral("Kan ej spara tips-texterna");

// The lines of the store that begin with the code, the code cut off, in
// store order.
QStringList Kodrader(const TInfotexter& texter, const QString& kod);

// The code's text for an adult, or for a child: its "B" text where the file
// has one.
QStringList Radtexter(const TInfotexter& texter, const QString& kod, bool barn);

// Replaces the store with the lines of the file; false, with the store
// emptied, when the file cannot be read.
bool LasInfotexter(const QString& fil, TInfotexter& texter);

// The message shown at start when info.txt cannot be read.
QString InfotexterSaknas(const QString& fil);

using TKodtexter = std::array<QStringList, AntalInfokoder>;

// The text of every code, in code order.
TKodtexter Kodtexter(const TInfotexter& texter);

// The store becomes the texts, "M1 " lines first, every line with its code,
// empty lines included, and after them the children's texts it held; then
// it is written to the file. False when the file
// could not be written: the previous file stays whole, the store keeps the
// new lines.
bool SparaInfotexter(const QString& fil, const TKodtexter& kodtexter, TInfotexter& texter);

}  // namespace matvarda
