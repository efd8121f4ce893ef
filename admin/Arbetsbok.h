#pragma once

// The first sheet of an Office Open XML workbook (.xlsx), the form in which
// the food agency now exports its database: the zip opened by minizip, its
// XML parts read by QXmlStreamReader. A cell comes as the text it holds; a
// number as the file writes it, with a decimal point.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace matvarda {

// Row n of the sheet is index n - 1. A cell the file skips is an empty text
// in its column; a row ends at its last cell with text, so a row without
// any is empty.
using TArbetsblad = QVector<QStringList>;

// Every workbook is a zip, which begins with a local file header.
bool ArZip(const QByteArray& innehall);

// Throws Fel naming the file when it is no workbook or a damaged one.
TArbetsblad LasArbetsblad(const QByteArray& innehall, const QString& filnamn);

}  // namespace matvarda
