#include "stod/Arbetsboksfil.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace matvarda::test {
namespace {

QByteArray Xmltext(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// A number cell for "21,7" or "1", a shared string for the rest.
QByteArray Cell(const QString& referens, const QString& text, QStringList& delade) {
    bool tal = false;
    const double varde = QString(text).replace(',', '.').toDouble(&tal);
    if (tal) return "<c r=\"" + referens.toUtf8() + "\"><v>" + QByteArray::number(varde, 'g', 17) + "</v></c>";
    delade << text;
    return "<c r=\"" + referens.toUtf8() + "\" t=\"s\"><v>" + QByteArray::number(delade.size() - 1) + "</v></c>";
}

}  // namespace

QByteArray Zip(const TDelar& delar) {
    const QTemporaryDir mapp;
    const QByteArray fil = QFile::encodeName(mapp.filePath(QStringLiteral("arbetsbok.xlsx")));
    zipFile zip = zipOpen64(fil.constData(), APPEND_STATUS_CREATE);
    if (!zip) return {};
    for (const auto& [namn, innehall] : delar) {
        zipOpenNewFileInZip64(zip, namn.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, innehall.constData(), static_cast<unsigned>(innehall.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    QFile zipfil(mapp.filePath(QStringLiteral("arbetsbok.xlsx")));
    return zipfil.open(QIODevice::ReadOnly) ? zipfil.readAll() : QByteArray();
}

QString Kolumnnamn(int kolumn) {
    return (kolumn >= 26 ? Kolumnnamn(kolumn / 26 - 1) : QString()) + QChar('A' + kolumn % 26);
}

QByteArray DeladeTexter(const QStringList& texter) {
    QByteArray si;
    for (const QString& text : texter) si += "<si><t xml:space=\"preserve\">" + Xmltext(text) + "</t></si>";
    return si;
}

TDelar Arbetsboksdelar(const QByteArray& sheetData, const QByteArray& si) {
    const QByteArray sst = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                           si + "</sst>";
    return {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
</Types>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="LivsmedelsDB" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)"},
        {"xl/sharedStrings.xml", sst},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
             sheetData + "</sheetData></worksheet>"},
    };
}

QByteArray Arbetsbok(const QVector<QStringList>& rader) {
    QStringList delade;
    QByteArray sheetData;
    for (int r = 0; r < rader.size(); ++r) {
        sheetData += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int k = 0; k < rader[r].size(); ++k)
            if (!rader[r][k].isEmpty()) sheetData += Cell(Kolumnnamn(k) + QString::number(r + 1), rader[r][k], delade);
        sheetData += "</row>";
    }
    return Zip(Arbetsboksdelar(sheetData, DeladeTexter(delade)));
}

}  // namespace matvarda::test
