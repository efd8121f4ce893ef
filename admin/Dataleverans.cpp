#include "admin/Dataleverans.h"

#include "admin/Livsmedelsimport.h"
#include "core/Granser.h"
#include "core/Naringsamnen.h"
#include "core/Tabellayout.h"
#include "platform/Textfil.h"
#include "platform/Tabell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace matvarda {
namespace {

constexpr double KjPerKcal = 4.184;
constexpr double KjPerGramFett = 37;
constexpr double KjPerGramOvrigt = 17;  // protein and carbohydrates

struct TNormkolumn {
    int Nr = 0;
    QString Norm;
    std::array<double, AntalNaringsamnen> Behov{};
};

QStringList LasUtf8Rader(const QString& fil) {
    const auto innehall = LasFil(fil);
    if (!innehall) throw Fel(QStringLiteral("Kan ej läsa %1").arg(fil));
    QStringList rader = DelaRader(QString::fromUtf8(*innehall));
    while (!rader.isEmpty() && rader.last().isEmpty()) rader.removeLast();
    return rader;
}

QStringList UtanKommentarer(const QStringList& rader) {
    QStringList kvar;
    for (const QString& rad : rader)
        if (!rad.startsWith('#')) kvar.append(rad);
    return kvar;
}

bool ArFett(int index) {
    return index == Fett || index == 26 || index == 27 || index == 28;  // fat and the three fatty-acid groups
}

double Avrunda(double varde, int decimaler) {
    const double skala = std::pow(10.0, decimaler);
    return std::round(varde * skala) / skala;
}

// A per-MJ value ("0.1/MJ", "3g/MJ") times the column's energy, with an
// optional floor ("3/MJ≥25": at least 25). The older "g/MJ" cells keep their
// one decimal.
std::optional<double> PerMjVarde(const QString& cell, double energiKj) {
    const QStringList delar = cell.split(u'≥');
    if (delar.size() > 2) return std::nullopt;
    QString perMj = delar[0];
    int decimaler = 2;
    if (perMj.endsWith(QLatin1String("g/MJ"))) {
        perMj.chop(4);
        decimaler = 1;
    } else if (perMj.endsWith(QLatin1String("/MJ"))) {
        perMj.chop(3);
    } else {
        return std::nullopt;
    }
    bool ok = false;
    double varde = Avrunda(perMj.toDouble(&ok) * energiKj / 1000, decimaler);
    if (!ok) return std::nullopt;
    if (delar.size() == 2) {
        const double golv = delar[1].toDouble(&ok);
        if (!ok) return std::nullopt;
        varde = std::max(varde, golv);
    }
    return varde;
}

std::optional<double> Talvarde(const QString& cell, int index, double energiKj) {
    bool ok = false;
    if (cell.endsWith(QLatin1String("E%"))) {
        const double andel = cell.chopped(2).toDouble(&ok);
        if (ok && (ArFett(index) || index == Protein || index == Kolhydrater))
            return Avrunda(andel * energiKj / (100 * (ArFett(index) ? KjPerGramFett : KjPerGramOvrigt)), 1);
        return std::nullopt;
    }
    if (cell.contains(QLatin1String("/MJ"))) return PerMjVarde(cell, energiKj);
    const double tal = cell.toDouble(&ok);
    if (ok) return tal;
    return std::nullopt;
}

// What a cell of the newer columns says its value is.
const QStringList Slag{QStringLiteral("RI"),    QStringLiteral("AI"),  QStringLiteral("CDRR"),
                       QStringLiteral("Andel"), QStringLiteral("Ref"), QStringLiteral("Råd")};

// A cell is a value alone, or "value kind source" where the source is a key
// that the file's header defines ("# T12 = ...").
double Cellvarde(const QString& cell, int index, double energiKj, const QString& plats, const QSet<QString>& kallor) {
    const QStringList delar = cell.split(u' ');
    const bool markt = delar.size() == 3 && Slag.contains(delar[1]) && kallor.contains(delar[2]);
    if (delar.size() == 1 || markt)
        if (const auto varde = Talvarde(delar[0], index, energiKj)) return *varde;
    throw Fel(QStringLiteral("%1: kan ej tolka \"%2\"").arg(plats, cell));
}

QVector<TNormkolumn> LasNormer(const QString& kalla) {
    static const QRegularExpression tabbar(QStringLiteral("\t+"));
    static const QRegularExpression kallnyckel(QStringLiteral("^#\\s*(\\S+) = "));
    QVector<TNormkolumn> kolumner;
    QSet<QString> kallor;
    std::map<int, QStringList> naringsrader;  // nutrient index -> cells
    const QStringList rader = LasUtf8Rader(kalla);
    for (int r = 0; r < rader.size(); ++r) {
        const QString plats = QStringLiteral("%1 rad %2").arg(kalla).arg(r + 1);
        const QString rad = rader[r].trimmed();
        if (const auto nyckel = kallnyckel.match(rad); nyckel.hasMatch()) kallor.insert(nyckel.captured(1));
        if (rad.isEmpty() || rad.startsWith('#')) continue;
        const QStringList celler = rad.split(tabbar);
        const QString namn = celler[0];
        if (namn == QLatin1String("Nr")) {
            for (int i = 1; i < celler.size(); ++i) kolumner.append({celler[i].toInt(), {}, {}});
            continue;
        }
        if (celler.size() < kolumner.size() + 1) throw Fel(QStringLiteral("%1: för få kolumner").arg(plats));
        if (namn == QLatin1String("Norm")) {
            for (int i = 0; i < kolumner.size(); ++i) kolumner[i].Norm = celler[i + 1];
            continue;
        }
        const int index = Naringsindex(namn);
        if (index < 0 || index == EnergiKcal) throw Fel(QStringLiteral("%1: okänt eller framräknat fält \"%2\"").arg(plats, namn));
        if (celler.size() != kolumner.size() + 2) throw Fel(QStringLiteral("%1: värden och källa väntas").arg(plats));
        naringsrader[index] = celler.mid(1, kolumner.size());
        naringsrader[index].append(plats);
    }
    if (!naringsrader.count(EnergiKj)) throw Fel(QStringLiteral("%1: energibehovet i kJ saknas").arg(kalla));
    for (int k = 0; k < kolumner.size(); ++k) {
        TNormkolumn& kolumn = kolumner[k];
        const QString plats = naringsrader[EnergiKj].last();
        kolumn.Behov[EnergiKj] = Cellvarde(naringsrader[EnergiKj][k], EnergiKj, 0, plats, kallor);
        kolumn.Behov[EnergiKcal] = std::round(kolumn.Behov[EnergiKj] / KjPerKcal);
        for (const auto& [index, celler] : naringsrader)
            if (index != EnergiKj)
                kolumn.Behov[index] = Cellvarde(celler[k], index, kolumn.Behov[EnergiKj], celler.last(), kallor);
    }
    return kolumner;
}

// The releases in source/, oldest first.
QVector<TUtgava> LasUtgavorna(const QDir& data) {
    const QDir kallor(data.filePath(QStringLiteral("source")));
    QVector<TUtgava> utgavor;
    for (const QString& fil : kallor.entryList({QStringLiteral("*.csv"), QStringLiteral("*.xlsx")}, QDir::Files))
        utgavor.append(LasUtgava(kallor.filePath(fil)));
    if (utgavor.isEmpty()) throw Fel(QStringLiteral("source/ har ingen utgåva (.csv eller .xlsx)"));
    std::sort(utgavor.begin(), utgavor.end(), [](const TUtgava& a, const TUtgava& b) { return a.Version < b.Version; });
    return utgavor;
}

// The food tables as a user's update makes them: the oldest release built
// fresh, every later one brought in as an update, so that a food keeps the
// code it first had and the foods a release dropped stay in fodtab2005.
QStringList ByggLivsmedelsleverans(const QDir& data, const QString& utmapp) {
    const QVector<TUtgava> utgavor = LasUtgavorna(data);
    const TLivsmedelsregler regler = TLivsmedelsregler::Las(data.filePath(QStringLiteral("regler")));
    QTemporaryDir arbete(QDir(utmapp).filePath(QStringLiteral(".leverans-XXXXXX")));
    if (!arbete.isValid()) throw Fel(QStringLiteral("Kan ej skapa en arbetsmapp i %1").arg(utmapp));
    QStringList varningar = ByggLivsmedelstabeller(utgavor.first(), regler, arbete.path()).Varningar;
    for (qsizetype i = 1; i < utgavor.size(); ++i)
        varningar << UppdateraLivsmedelstabeller(utgavor[i], regler, arbete.path()).Varningar;
    for (const QString& namn : {QStringLiteral("fodtab100.db"), QStringLiteral("fodtab2005.db")}) {
        const QString fil = QDir(utmapp).filePath(namn);
        QFile::remove(fil);
        if (!QFile::rename(QDir(arbete.path()).filePath(namn), fil)) throw Fel(QStringLiteral("Kan ej skriva %1").arg(fil));
    }
    return varningar;
}

}  // namespace

void ByggNormtabell(const QString& kalla, const QString& mapp) {
    const QVector<TNormkolumn> normer = LasNormer(kalla);
    const auto falt = Normfalt();
    const TNaringsfalt naringsfalt = Naringsfalt(falt);
    Tabell::Skapa(mapp, QStringLiteral("normer"), falt, QStringLiteral("Nr"), {});
    Tabell tabell(mapp, QStringLiteral("normer"));
    tabell.Oppna();
    tabell.BorjaTransaktion();
    for (const TNormkolumn& norm : normer) {
        QVariantList rad;
        for (const Faltdefinition& f : falt)
            rad.append(f.Typ == Falttyp::Text ? QVariant(QString()) : QVariant(0.0));
        rad[0] = norm.Nr;
        rad[1] = norm.Norm;
        for (int i = 0; i < AntalNaringsamnen; ++i) rad[naringsfalt[i]] = norm.Behov[i];
        tabell.LaggTillRad(rad);
    }
    tabell.Bekrafta();
}

QByteArray TillCodepage850(const QString& text) {
    static const std::map<char16_t, char> bokstaver{
        {u'Ä', '\x8E'}, {u'Å', '\x8F'}, {u'Ö', '\x99'}, {u'ä', '\x84'}, {u'å', '\x86'},
        {u'ö', '\x94'}, {u'é', '\x82'}, {u'è', '\x8A'}, {u'°', '\xF8'}};
    QByteArray byte;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            byte.append(static_cast<char>(c.unicode()));
            continue;
        }
        const auto i = bokstaver.find(c.unicode());
        if (i == bokstaver.end())
            throw Fel(QStringLiteral("Tecknet \"%1\" kan inte skrivas i nvnamn.txt").arg(c));
        byte.append(i->second);
    }
    return byte;
}

void SkrivNvnamn(const QString& kalla, const QString& fil) {
    QByteArray innehall;
    for (const QString& rad : LasUtf8Rader(kalla)) innehall += TillCodepage850(rad) + "\r\n";
    if (!SkrivFil(fil, innehall)) throw Fel(QStringLiteral("Kan ej skriva %1").arg(fil));
}

void SkrivWindowsfil(const QString& kalla, const QString& fil) {
    const QStringList rader = UtanKommentarer(LasUtf8Rader(kalla));
    for (const QString& rad : rader)
        if (FranWindows1252(TillWindows1252(rad)) != rad)
            throw Fel(QStringLiteral("%1: \"%2\" har tecken utanför Windows-1252").arg(kalla, rad));
    if (!SkrivTextrader(fil, rader)) throw Fel(QStringLiteral("Kan ej skriva %1").arg(fil));
}

void SkrivAktivitetsfil(const QString& kalla, const QString& fil) {
    static const QRegularExpression tabbar(QStringLiteral("\t+"));
    QStringList rader;
    for (const QString& rad : UtanKommentarer(LasUtf8Rader(kalla))) {
        if (rad.trimmed().isEmpty()) continue;
        const QStringList celler = rad.split(tabbar);
        if (celler.size() < 2) throw Fel(QStringLiteral("%1: \"%2\" saknar faktor").arg(kalla, rad));
        rader << celler[0].trimmed() << celler[1].trimmed();
    }
    if (!SkrivTextrader(fil, rader)) throw Fel(QStringLiteral("Kan ej skriva %1").arg(fil));
}

QStringList ByggLeverans(const QString& datamapp, const QString& utmapp) {
    const QDir data(datamapp);
    const QDir ut(utmapp);
    QDir().mkpath(utmapp);
    const QStringList varningar = ByggLivsmedelsleverans(data, utmapp);
    ByggNormtabell(data.filePath(QStringLiteral("normer.tsv")), utmapp);
    // The limits are read as they stand; one that the program cannot read is
    // never delivered.
    const auto granser = LasFil(data.filePath(Gransfil));
    if (!granser) throw Fel(QStringLiteral("Kan ej läsa %1").arg(data.filePath(Gransfil)));
    TolkaGranser(QString::fromUtf8(*granser), data.filePath(Gransfil));
    if (!SkrivFil(ut.filePath(Gransfil), *granser))
        throw Fel(QStringLiteral("Kan ej skriva %1").arg(ut.filePath(Gransfil)));

    const QDir text(data.filePath(QStringLiteral("text")));
    SkrivNvnamn(text.filePath(QStringLiteral("nvnamn.txt")), ut.filePath(QStringLiteral("nvnamn.txt")));
    SkrivAktivitetsfil(text.filePath(QStringLiteral("aktiv.tsv")), ut.filePath(QStringLiteral("aktiv.txt")));
    for (const QString& namn : {QStringLiteral("nvval.txt"), QStringLiteral("info.txt"), QStringLiteral("matvarda.para"),
                               QStringLiteral("kalla.txt")})
        SkrivWindowsfil(text.filePath(namn), ut.filePath(namn));
    return varningar;
}

}  // namespace matvarda
