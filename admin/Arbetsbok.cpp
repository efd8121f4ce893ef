#include "admin/Arbetsbok.h"

#include "platform/Fel.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <unzip.h>

namespace matvarda {
namespace {

// XFD1048576, the last cell a sheet has.
constexpr int MaxKolumner = 16384;
constexpr int MaxRader = 1048576;
// A small zip can unpack to a huge part or to a sheet of millions of cells,
// the empty ones before a far cell included; the agency's release is a few
// megabytes and about 160,000 cells.
constexpr qint64 MaxDelstorlek = 64 * 1024 * 1024;
constexpr qint64 MaxCeller = 1'000'000;

const QString ArbetsbokDel = QStringLiteral("xl/workbook.xml");
const QString RelationerDel = QStringLiteral("xl/_rels/workbook.xml.rels");

Fel ForStor(const QString& filnamn, const QString& del) {
    return Fel(QStringLiteral("%1: %2 är för stor för en utgåva").arg(filnamn, del));
}

// The zip read from memory through minizip's file functions: minizip is
// the zip library the Excel writer already loads, so the program holds one.
struct TMinnesfil {
    const QByteArray& Data;
    ZPOS64_T Plats = 0;
};

TMinnesfil& Fil(voidpf strom) { return *static_cast<TMinnesfil*>(strom); }

voidpf ZipOppna(voidpf fil, const void*, int) { return fil; }

uLong ZipLas(voidpf, voidpf strom, void* till, uLong storlek) {
    TMinnesfil& f = Fil(strom);
    const auto antal = static_cast<uLong>(std::min<ZPOS64_T>(storlek, static_cast<ZPOS64_T>(f.Data.size()) - f.Plats));
    std::memcpy(till, f.Data.constData() + f.Plats, antal);
    f.Plats += antal;
    return antal;
}

uLong ZipSkriv(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZipVar(voidpf, voidpf strom) { return Fil(strom).Plats; }

// The offset is unsigned: one back from the end wraps round to it.
long ZipSok(voidpf, voidpf strom, ZPOS64_T avstand, int fran) {
    TMinnesfil& f = Fil(strom);
    const auto storlek = static_cast<ZPOS64_T>(f.Data.size());
    const ZPOS64_T bas = fran == ZLIB_FILEFUNC_SEEK_SET ? 0 : fran == ZLIB_FILEFUNC_SEEK_CUR ? f.Plats : storlek;
    const ZPOS64_T plats = bas + avstand;
    if (plats > storlek) return -1;
    f.Plats = plats;
    return 0;
}

int ZipStang(voidpf, voidpf) { return 0; }

int ZipFel(voidpf, voidpf) { return 0; }

// The parts of the zip, each read whole; a part that does not unpack to the
// size and checksum its header gives is damaged.
class TZipdelar {
public:
    TZipdelar(const QByteArray& innehall, const QString& filnamn) : Filnamn(filnamn), Minne{innehall} {
        zlib_filefunc64_def funktioner{ZipOppna, ZipLas, ZipSkriv, ZipVar, ZipSok, ZipStang, ZipFel, &Minne};
        Zip = unzOpen2_64("", &funktioner);
        if (!Zip)
            throw Fel(QStringLiteral("%1 är ingen arbetsbok (.xlsx): filen går inte att öppna som zip").arg(filnamn));
    }
    ~TZipdelar() { unzClose(Zip); }
    TZipdelar(const TZipdelar&) = delete;
    TZipdelar& operator=(const TZipdelar&) = delete;

    QByteArray Las(const QString& del) {
        // Part names in a workbook are compared without regard to case.
        if (unzLocateFile(Zip, del.toUtf8().constData(), SkiljerInteSkiftlage) != UNZ_OK)
            throw Fel(QStringLiteral("%1: arbetsboken saknar %2").arg(Filnamn, del));
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(Zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throw Skadad(del);
        if (info.uncompressed_size > static_cast<ZPOS64_T>(MaxDelstorlek)) throw ForStor(Filnamn, del);
        if (unzOpenCurrentFile(Zip) != UNZ_OK) throw Skadad(del);
        const auto storlek = static_cast<int>(info.uncompressed_size);
        QByteArray data(storlek, Qt::Uninitialized);
        const int last = unzReadCurrentFile(Zip, data.data(), static_cast<unsigned>(storlek));
        char mer = 0;
        const int efter = unzReadCurrentFile(Zip, &mer, 1);
        // The checksum is checked as the part is closed after its last byte.
        const int stangd = unzCloseCurrentFile(Zip);
        if (last != storlek || efter != 0 || stangd != UNZ_OK) throw Skadad(del);
        return data;
    }

private:
    static constexpr int SkiljerInteSkiftlage = 2;

    QString Filnamn;
    TMinnesfil Minne;
    unzFile Zip = nullptr;

    Fel Skadad(const QString& del) const { return Fel(QStringLiteral("%1: %2 i arbetsboken är skadad").arg(Filnamn, del)); }
};

void KollaXml(const QXmlStreamReader& xml, const QString& del, const QString& filnamn) {
    if (!xml.hasError()) return;
    throw Fel(QStringLiteral("%1: %2 i arbetsboken är skadad (%3, rad %4)")
                  .arg(filnamn, del, xml.errorString())
                  .arg(xml.lineNumber()));
}

// Moves to the next start element of the given name anywhere below; false at
// the end of the part or on an error.
bool NastaElement(QXmlStreamReader& xml, QStringView namn) {
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == namn) return true;
    return false;
}

// The relationship id of the first <sheet>, in the relationships namespace
// whatever its prefix.
QString ForstaBladetsId(const QByteArray& arbetsbok, const QString& filnamn) {
    QXmlStreamReader xml(arbetsbok);
    if (NastaElement(xml, u"sheet"))
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name() == u"id" && !a.namespaceUri().isEmpty()) return a.value().toString();
    KollaXml(xml, ArbetsbokDel, filnamn);
    throw Fel(QStringLiteral("%1: arbetsboken har inget blad").arg(filnamn));
}

struct TRelationer {
    QHash<QString, QString> Mal;  // id -> part
    QString DeladeTexter;         // the shared strings' part, empty without them
};

// A target is relative to xl/, or absolute from the zip's root.
QString Delsokvag(const QString& mal) {
    return QDir::cleanPath(mal.startsWith('/') ? mal.mid(1) : QStringLiteral("xl/") + mal);
}

TRelationer LasRelationer(const QByteArray& relationer, const QString& filnamn) {
    TRelationer r;
    QXmlStreamReader xml(relationer);
    while (NastaElement(xml, u"Relationship")) {
        const QString del = Delsokvag(xml.attributes().value(QLatin1String("Target")).toString());
        r.Mal.insert(xml.attributes().value(QLatin1String("Id")).toString(), del);
        if (xml.attributes().value(QLatin1String("Type")).endsWith(u"/sharedStrings")) r.DeladeTexter = del;
    }
    KollaXml(xml, RelationerDel, filnamn);
    return r;
}

// The text of <si> or <is>: a plain <t>, or the <t> of each rich-text run
// <r>; the phonetic guide <rPh> is no part of it.
QString LasRiktext(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t")
            text += xml.readElementText();
        else if (xml.name() == u"r")
            text += LasRiktext(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

QStringList LasDeladeTexter(const QByteArray& del, const QString& delnamn, const QString& filnamn) {
    QStringList texter;
    QXmlStreamReader xml(del);
    while (NastaElement(xml, u"si")) {
        texter << LasRiktext(xml);
        if (texter.size() > MaxCeller) throw ForStor(filnamn, delnamn);
    }
    KollaXml(xml, delnamn, filnamn);
    return texter;
}

// Reads <sheetData> row by row into the rows of texts.
class TBladlasare {
public:
    TBladlasare(const QByteArray& del, const QStringList& delade, const QString& delnamn, const QString& filnamn)
        : Xml(del), Delade(delade), Delnamn(delnamn), Filnamn(filnamn) {}

    TArbetsblad Las() {
        while (!Xml.atEnd() && Xml.readNext() != QXmlStreamReader::Invalid) {
            if (!Xml.isStartElement()) continue;
            if (Xml.name() == u"row") BorjaRad();
            else if (Xml.name() == u"c") LasCell();
        }
        KollaXml(Xml, Delnamn, Filnamn);
        return Blad;
    }

private:
    QXmlStreamReader Xml;
    const QStringList& Delade;
    QString Delnamn, Filnamn;
    TArbetsblad Blad;
    int Rad = 0;       // 1-based, the row being read
    int Kolumn = -1;   // 0-based, the last cell's column
    qint64 Celler = 0;

    Fel Ogiltig(const QString& vad) const { return Fel(QStringLiteral("%1: %2 i %3").arg(Filnamn, vad, Delnamn)); }

    // A row or a cell without its own reference follows the one before.
    void BorjaRad() {
        const QString r = Xml.attributes().value(QLatin1String("r")).toString();
        bool ok = true;
        Rad = r.isEmpty() ? Rad + 1 : r.toInt(&ok);
        if (!ok || Rad < 1 || Rad > MaxRader) throw Ogiltig(QStringLiteral("ogiltigt radnummer \"%1\"").arg(r));
        Kolumn = -1;
    }

    // "AB12": column 27 (0-based) of row 12.
    void TolkaReferens(const QString& referens) {
        static const QRegularExpression form(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
        const QRegularExpressionMatch m = form.match(referens);
        int kolumn = 0;
        for (const QChar c : m.captured(1)) kolumn = kolumn * 26 + (c.unicode() - 'A' + 1);
        const int rad = m.captured(2).toInt();
        if (!m.hasMatch() || kolumn > MaxKolumner || rad > MaxRader)
            throw Ogiltig(QStringLiteral("ogiltig cellreferens \"%1\"").arg(referens));
        Kolumn = kolumn - 1;
        Rad = rad;
    }

    void LasCell() {
        const QString referens = Xml.attributes().value(QLatin1String("r")).toString();
        const QString typ = Xml.attributes().value(QLatin1String("t")).toString();
        if (referens.isEmpty()) ++Kolumn;
        else TolkaReferens(referens);
        if (Rad < 1) throw Ogiltig(QStringLiteral("en cell utanför en rad"));
        if (Kolumn >= MaxKolumner) throw Ogiltig(QStringLiteral("en cell efter sista kolumnen på rad %1").arg(Rad));
        QString varde, riktext;
        while (Xml.readNextStartElement()) {
            if (Xml.name() == u"v") varde = Xml.readElementText();
            else if (Xml.name() == u"is") riktext = LasRiktext(Xml);
            else Xml.skipCurrentElement();
        }
        Placera(Celltext(typ, varde, riktext));
    }

    // Shared and inline strings, formula results, numbers as written, and
    // booleans as a Swedish Excel shows them, which no number reads as.
    QString Celltext(const QString& typ, const QString& varde, const QString& riktext) const {
        if (typ == u"inlineStr") return riktext;
        if (typ == u"b") return varde.trimmed() == u"1" ? QStringLiteral("SANT") : QStringLiteral("FALSKT");
        if (typ != u"s") return varde;
        bool ok = false;
        const int index = varde.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= Delade.size())
            throw Ogiltig(QStringLiteral("delad text \"%1\" som inte finns").arg(varde));
        return Delade[index];
    }

    void Placera(const QString& text) {
        if (text.isEmpty()) return;
        if (Blad.size() < Rad) Blad.resize(Rad);
        QStringList& rad = Blad[Rad - 1];
        Celler += qMax(1, Kolumn + 1 - static_cast<int>(rad.size()));
        if (Celler > MaxCeller) throw ForStor(Filnamn, Delnamn);
        while (rad.size() <= Kolumn) rad.append(QString());
        rad[Kolumn] = text;
    }
};

}  // namespace

bool ArZip(const QByteArray& innehall) { return innehall.startsWith("PK\x03\x04"); }

TArbetsblad LasArbetsblad(const QByteArray& innehall, const QString& filnamn) {
    TZipdelar zip(innehall, filnamn);
    const QString bladId = ForstaBladetsId(zip.Las(ArbetsbokDel), filnamn);
    const TRelationer relationer = LasRelationer(zip.Las(RelationerDel), filnamn);
    const QString blad = relationer.Mal.value(bladId);
    if (blad.isEmpty()) throw Fel(QStringLiteral("%1: arbetsboken saknar sitt första blad").arg(filnamn));
    const QStringList delade = relationer.DeladeTexter.isEmpty()
                                   ? QStringList()
                                   : LasDeladeTexter(zip.Las(relationer.DeladeTexter), relationer.DeladeTexter, filnamn);
    return TBladlasare(zip.Las(blad), delade, blad, filnamn).Las();
}

}  // namespace matvarda
