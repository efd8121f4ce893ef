#pragma once

// What the salt window shows: the gauge position, the scales of the advised
// amounts and the lines of text.

#include "core/Tillstand.h"
#include "platform/Diagramdata.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace matvarda {

constexpr int SaltmatareMax = 20;

inline const QStringList SaltStarttext{
    QStringLiteral("Kvinnor bör äta högst 6 gram salt per dag och män högst 7 gram."),
    QStringLiteral("En ytterligare sänkning till 5-6 gram salt per dag är önskvärd.")};

// Grams of salt with one decimal and a decimal comma, "3,5"; whole grams
// without one.
QString Gramtext(float gram);

// Whole grams, halves to even, held within the gauge's 0..20.
int Saltmatare(float saltgram);

// One coloured band of a scale, from and to grams of salt.
struct TSaltband {
    QString Text;
    TFarg Farg;
    float Fran = 0;
    float Till = 0;
    friend bool operator==(const TSaltband&, const TSaltband&) = default;
};

struct TSaltskala {
    QString Namn;
    QList<TSaltband> Band;
    friend bool operator==(const TSaltskala&, const TSaltskala&) = default;
};

// The norm's sodium goal as grams of salt (sodium × 2.5); none where the
// norm row sets no sodium limit.
std::optional<float> Saltmal(const TTillstand& t);

// The scales under and over the gauge: with a goal one scale whose green
// band ends at it, "För lite" below the adults' adequate intake (3.8 g)
// for adults only; without one the advice for women and for men.
QList<TSaltskala> Saltskalor(const TTillstand& t);

// The goal or the general advice; the day's salt or the period's average
// with "≥" where some food lacks sodium, and a line on what it lacks.
QStringList Salttext(const TTillstand& t);

}  // namespace matvarda
