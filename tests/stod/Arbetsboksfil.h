#pragma once

// Workbooks (.xlsx) written by the tests: the few parts a reader needs,
// zipped with minizip, so that a test can also leave a part out or spoil one.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace matvarda::test {

using TDelar = QList<QPair<QString, QByteArray>>;

QByteArray Zip(const TDelar& delar);

// "A", "Z", "AA" for the columns 0, 25, 26.
QString Kolumnnamn(int kolumn);

// The <si> elements of the shared strings, each a plain <t>.
QByteArray DeladeTexter(const QStringList& texter);

// The parts of a workbook with one sheet: [Content_Types].xml, the workbook
// and its relationships, the shared strings (their <si> elements given) and
// the sheet, whose <sheetData> is given.
TDelar Arbetsboksdelar(const QByteArray& sheetData, const QByteArray& si);

// A workbook whose sheet holds the rows as Excel writes them: a cell that
// reads as a number, with a decimal comma or point, as a number written to
// 17 digits, other text as a shared string; empty cells left out.
QByteArray Arbetsbok(const QVector<QStringList>& rader);

}  // namespace matvarda::test
