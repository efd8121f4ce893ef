#include "admin/Livsmedelsutgava.h"

#include "admin/Arbetsbok.h"
#include "platform/Textfil.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace matvarda {
namespace {

constexpr int Rubrikrad = 2;  // 0-based: title, subtitle, headings
constexpr int ForstaLivsmedelsrad = 3;

const char* const NamnKolumn = "Livsmedelsnamn";
const char* const NummerKolumn = "Livsmedelsnummer";
const char* const GruppKolumn = "Gruppering";
const char* const AvfallKolumn = "Avfall (skal etc.) (%)";

// Columns the importer knows and leaves out: the program computes salt from
// sodium.
const char* const UtelamnadeRubriker[] = {"Salt, NaCl (g)"};

struct TKolumner {
    int Namn, Nummer, Gruppering, Avfall;
    std::array<int, AntalNaringsamnen> Naring;
};

// A row of the release below its headings, with where it stands for messages.
struct TKallrad {
    QString Plats;
    QStringList Falt;
};

QString Plats(const QString& filnamn, int radindex) {
    return QStringLiteral("%1 rad %2").arg(filnamn).arg(radindex + 1);
}

// The heading's own name first, then the name a later release gave it.
QStringList Namnen(const QString& rubrik) {
    QStringList namn{rubrik};
    for (const TNaring& n : Naringslista)
        if (n.AnnatKallnamn && rubrik == QString::fromUtf8(n.Kallrubrik)) namn << QString::fromUtf8(n.AnnatKallnamn);
    return namn;
}

// A column found under two of its names is refused: which one holds the
// values is not for the importer to guess.
int Kolumn(const QStringList& rubriker, const QString& rubrik, const QString& plats) {
    int kolumn = -1;
    for (const QString& namn : Namnen(rubrik)) {
        const qsizetype i = rubriker.indexOf(namn);
        if (i < 0) continue;
        if (kolumn >= 0 || rubriker.indexOf(namn, i + 1) >= 0)
            throw Fel(QStringLiteral("%1: kolumnen \"%2\" finns mer än en gång").arg(plats, rubrik));
        kolumn = static_cast<int>(i);
    }
    if (kolumn < 0) throw Fel(QStringLiteral("%1: kolumnen \"%2\" saknas").arg(plats, rubrik));
    return kolumn;
}

TKolumner LasRubriker(const QStringList& rubriker, const QString& plats) {
    TKolumner k{};
    k.Namn = Kolumn(rubriker, NamnKolumn, plats);
    k.Nummer = Kolumn(rubriker, NummerKolumn, plats);
    k.Gruppering = Kolumn(rubriker, GruppKolumn, plats);
    k.Avfall = Kolumn(rubriker, AvfallKolumn, plats);
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const QString rubrik = QString::fromUtf8(Naringslista[i].Kallrubrik);
        // A nutrient added after the first 51 may be newer than the release:
        // without its column it is unknown in every food.
        const QStringList namn = Namnen(rubrik);
        const bool valfri = i >= FastaNaringsamnen &&
                            std::none_of(namn.begin(), namn.end(), [&](const QString& n) { return rubriker.contains(n); });
        k.Naring[i] = rubrik.isEmpty() || valfri ? -1 : Kolumn(rubriker, rubrik, plats);
    }
    return k;
}

QStringList KandaRubriker() {
    QStringList kanda;
    for (const char* rubrik : {NamnKolumn, NummerKolumn, GruppKolumn, AvfallKolumn}) kanda << Namnen(rubrik);
    for (const TNaring& n : Naringslista)
        if (*n.Kallrubrik) kanda << Namnen(QString::fromUtf8(n.Kallrubrik));
    for (const char* rubrik : UtelamnadeRubriker) kanda << QString::fromUtf8(rubrik);
    return kanda;
}

// Headings are compared without the blanks around them.
QStringList Rubriker(const QStringList& celler) {
    QStringList rubriker;
    for (const QString& cell : celler) rubriker << cell.trimmed();
    return rubriker;
}

// An empty heading heads nothing and is no unknown column.
QStringList OkandaRubriker(const QStringList& rubriker) {
    static const QStringList kanda = KandaRubriker();
    QStringList okanda;
    for (const QString& rubrik : rubriker)
        if (!rubrik.isEmpty() && !kanda.contains(rubrik)) okanda << rubrik;
    return okanda;
}

// The CSV's decimal comma and the workbook's decimal point read alike. "nan"
// and "inf" read as numbers but would spoil every sum they enter.
std::optional<double> Tal(const QString& falt) {
    bool ok = false;
    const double tal = QString(falt.trimmed()).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(tal)) return std::nullopt;
    return tal;
}

// An empty field means "no value": 0 for the waste, unknown for a nutrient.
double LasTal(const QString& falt, const QString& plats, double tomt) {
    if (falt.trimmed().isEmpty()) return tomt;
    const std::optional<double> tal = Tal(falt);
    if (!tal) throw Fel(QStringLiteral("%1: \"%2\" är inget tal").arg(plats, falt));
    return *tal;
}

// A workbook may write the food number as any number, "7.0" too.
int LasNummer(const QString& falt, const QString& plats) {
    const std::optional<double> tal = Tal(falt);
    if (!tal || *tal < 1 || *tal > std::numeric_limits<int>::max() || *tal != std::floor(*tal))
        throw Fel(QStringLiteral("%1: ogiltigt livsmedelsnummer \"%2\"").arg(plats, falt));
    return static_cast<int>(*tal);
}

// Signs and Greek letters the agency writes; other characters fall back on
// their compatibility form ("₂" 2, "ﬁ" fi, "č" c).
const QHash<char32_t, QString>& Ersattningar() {
    static const QHash<char32_t, QString> tabell{
        {U'≥', QStringLiteral(">=")}, {U'≤', QStringLiteral("<=")},   {U'≠', QStringLiteral("<>")},
        {U'≈', QStringLiteral("~")},  {U'−', QStringLiteral("-")},    {U'→', QStringLiteral("->")},
        {U'′', QStringLiteral("'")},  {U'″', QStringLiteral("\"")},  {U'α', QStringLiteral("alfa")},
        {U'β', QStringLiteral("beta")}, {U'γ', QStringLiteral("gamma")}, {U'δ', QStringLiteral("delta")},
        {U'ω', QStringLiteral("omega")}, {U'μ', QStringLiteral("µ")},
    };
    return tabell;
}

bool HarWindows1252Form(const QString& text) { return FranWindows1252(TillWindows1252(text)) == text; }

// The compatibility form without its combining marks, when Windows-1252 has it.
QString Kompatibilitetsform(const QString& tecken) {
    QString form;
    for (const QChar c : tecken.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing) form += c;
    return !form.isEmpty() && HarWindows1252Form(form) ? form : QString();
}

// The names carry stray double and trailing blanks, and a few characters
// without a Windows-1252 form.
QString Tabelltext(const QString& falt, const QString& plats, QStringList& varningar) {
    QString saknade;
    const QString text = Windows1252Form(falt.simplified(), saknade);
    if (!saknade.isEmpty())
        varningar << QStringLiteral("%1: tecknen \"%2\" i \"%3\" finns inte i Windows-1252 och blir ?")
                         .arg(plats, saknade, falt.simplified());
    return text;
}

TKallivsmedel LasLivsmedel(const QStringList& falt, const TKolumner& k, const QString& plats, QStringList& varningar) {
    TKallivsmedel livsmedel;
    livsmedel.Nummer = LasNummer(falt[k.Nummer], plats);
    livsmedel.Namn = Tabelltext(falt[k.Namn], plats, varningar);
    livsmedel.Gruppering = Tabelltext(falt[k.Gruppering], plats, varningar);
    if (livsmedel.Namn.isEmpty()) throw Fel(QStringLiteral("%1: namnet saknas").arg(plats));
    livsmedel.Avfall = LasTal(falt[k.Avfall], plats, 0);
    constexpr double okant = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < AntalNaringsamnen; ++i)
        livsmedel.Naring[i] = k.Naring[i] < 0 ? okant : LasTal(falt[k.Naring[i]], plats, okant);
    return livsmedel;
}

// "Livsmedelsverkets livsmedelsdatabas version 2022-05-24" gives "2022-05-24".
QString LasVersion(const QString& titel) { return titel.trimmed().section(' ', -1); }

TUtgava Utgava(const QString& version, const QStringList& rubriker, const QString& rubrikplats,
               const QVector<TKallrad>& rader) {
    TUtgava utgava;
    utgava.Version = version;
    const TKolumner kolumner = LasRubriker(rubriker, rubrikplats);
    utgava.OkandaRubriker = OkandaRubriker(rubriker);
    QSet<int> nummer;
    for (const TKallrad& rad : rader) {
        TKallivsmedel livsmedel = LasLivsmedel(rad.Falt, kolumner, rad.Plats, utgava.Varningar);
        if (nummer.contains(livsmedel.Nummer))
            throw Fel(QStringLiteral("%1: livsmedelsnummer %2 finns redan").arg(rad.Plats).arg(livsmedel.Nummer));
        nummer.insert(livsmedel.Nummer);
        utgava.Livsmedel.append(std::move(livsmedel));
    }
    return utgava;
}

// The workbook has no fixed layout above its headings: they are the first
// row with a "Livsmedelsnamn" cell.
int Rubrikraden(const TArbetsblad& blad, const QString& filnamn) {
    for (int i = 0; i < blad.size(); ++i)
        if (Rubriker(blad[i]).contains(QString::fromUtf8(NamnKolumn))) return i;
    throw Fel(QStringLiteral("%1: ingen rubrikrad med \"%2\"").arg(filnamn, NamnKolumn));
}

// The title is the first cell with text above the headings, as the CSV's
// first field of its first line.
QString TitelnsVersion(const TArbetsblad& blad, int rubrikrad, const QString& filnamn) {
    for (int i = 0; i < rubrikrad; ++i)
        for (const QString& cell : blad[i])
            if (!cell.trimmed().isEmpty()) return LasVersion(cell);
    throw Fel(QStringLiteral("%1: titeln med versionen saknas ovanför rubrikraden").arg(filnamn));
}

}  // namespace


QString Windows1252Form(const QString& text, QString& saknade) {
    QString ut;
    for (const char32_t kod : text.toUcs4()) {
        const QString tecken = QString::fromUcs4(&kod, 1);
        if (HarWindows1252Form(tecken)) {
            ut += tecken;
        } else if (const auto ersattning = Ersattningar().constFind(kod); ersattning != Ersattningar().cend()) {
            ut += *ersattning;
        } else if (const QString form = Kompatibilitetsform(tecken); !form.isEmpty()) {
            ut += form;
        } else {
            ut += '?';
            saknade += tecken;
        }
    }
    return ut;
}

TUtgava TolkaUtgava(const QByteArray& innehall, const QString& filnamn) {
    QString text = QString::fromUtf8(innehall);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList rader = text.split('\n');
    for (QString& rad : rader)
        if (rad.endsWith('\r')) rad.chop(1);
    while (!rader.isEmpty() && rader.last().trimmed().isEmpty()) rader.removeLast();
    if (rader.size() <= Rubrikrad) throw Fel(QStringLiteral("%1: rubrikraden saknas").arg(filnamn));

    const QStringList rubriker = Rubriker(rader[Rubrikrad].split(';'));
    QVector<TKallrad> livsmedel;
    for (int i = ForstaLivsmedelsrad; i < rader.size(); ++i) {
        const QString plats = Plats(filnamn, i);
        const QStringList falt = rader[i].split(';');
        if (falt.size() != rubriker.size())
            throw Fel(QStringLiteral("%1: %2 fält, rubrikraden har %3").arg(plats).arg(falt.size()).arg(rubriker.size()));
        livsmedel.append({plats, falt});
    }
    return Utgava(LasVersion(rader[0].section(';', 0, 0)), rubriker, Plats(filnamn, Rubrikrad), livsmedel);
}

TUtgava TolkaUtgavaArbetsbok(const QByteArray& innehall, const QString& filnamn) {
    const TArbetsblad blad = LasArbetsblad(innehall, filnamn);
    const int rubrikrad = Rubrikraden(blad, filnamn);
    const QStringList rubriker = Rubriker(blad[rubrikrad]);
    QVector<TKallrad> livsmedel;
    for (int i = rubrikrad + 1; i < blad.size(); ++i) {
        // A row ends at its last cell with text: an empty row is no food, a
        // short one has empty fields at its end.
        QStringList falt = blad[i];
        if (falt.isEmpty()) continue;
        if (falt.size() > rubriker.size())
            throw Fel(QStringLiteral("%1: text i kolumn %2, rubrikraden har %3 kolumner")
                          .arg(Plats(filnamn, i))
                          .arg(falt.size())
                          .arg(rubriker.size()));
        falt.resize(rubriker.size());
        livsmedel.append({Plats(filnamn, i), falt});
    }
    return Utgava(TitelnsVersion(blad, rubrikrad, filnamn), rubriker, Plats(filnamn, rubrikrad), livsmedel);
}

// A workbook is told by its zip, a file named .xlsx that is none is refused
// as a workbook; everything else is read as the CSV.
TUtgava LasUtgava(const QString& fil) {
    const auto innehall = LasFil(fil);
    if (!innehall) throw Fel(QStringLiteral("Kan ej läsa %1").arg(fil));
    if (ArZip(*innehall) || fil.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return TolkaUtgavaArbetsbok(*innehall, fil);
    return TolkaUtgava(*innehall, fil);
}

}  // namespace matvarda
