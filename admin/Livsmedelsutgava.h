#pragma once

// A release of the food agency's database as it exports it: UTF-8 CSV with
// ";" between fields and a decimal comma, a title line with the version, a
// subtitle, the column headings and then one food per line; or its Excel
// workbook, whose first sheet holds the same rows. Columns are found by
// their headings, also under the names later releases gave them.

#include "core/Naringsamnen.h"
#include "platform/Fel.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace matvarda {

struct TKallivsmedel {
    int Nummer = 0;  // the agency's food number, stable between releases
    QString Namn;
    QString Gruppering;
    // Per 100 g of the edible part; NaN where the agency gives no value.
    std::array<double, AntalNaringsamnen> Naring{};
    double Avfall = 0;        // percent waste (peel, bones)
};

struct TUtgava {
    QString Version;  // "2022-05-24"
    QVector<TKallivsmedel> Livsmedel;
    QStringList Varningar;  // characters of names and groups that Windows-1252 has no form for
    QStringList OkandaRubriker;  // headings the importer does not read, in the release's order
};

// The text in characters that Windows-1252 has, the character set of the
// tables and of their text export, so that the export gives every name back:
// "≥" becomes ">=", "β" "beta", a letter with a mark Windows-1252 lacks its
// plain letter ("č" c). A character without such a form becomes "?" and is
// added to `saknade`.
QString Windows1252Form(const QString& text, QString& saknade);

// Reads the workbook or the CSV, by the file's content or its suffix.
TUtgava LasUtgava(const QString& fil);
TUtgava TolkaUtgava(const QByteArray& innehall, const QString& filnamn);
TUtgava TolkaUtgavaArbetsbok(const QByteArray& innehall, const QString& filnamn);

}  // namespace matvarda
