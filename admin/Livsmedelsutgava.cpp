#include "admin/Livsmedelsutgava.h"

#include "platform/Textfil.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <cmath>

namespace matvarda {
namespace {

constexpr int Rubrikrad = 2;  // 0-based: title, subtitle, headings
constexpr int ForstaLivsmedelsrad = 3;

// Columns matched by meaning; the agency calls beta-carotene "Betakaroten/β-Karoten".
const std::array<const char*, AntalNaringsamnen> KallkolumnerTabell{
    "Energi (kJ)", "Energi (kcal)", "Vatten (g)", "Aska (g)", "Protein (g)",
    "Fett, totalt (g)", "Kolhydrater, tillgängliga (g)", "Retinol (µg)", "Betakaroten/β-Karoten (µg)",
    "Vitamin A (RE/µg)", "Vitamin D (µg)", "Vitamin E (mg)", "Tiamin (mg)", "Vitamin C (mg)",
    "Riboflavin (mg)", "Niacin (mg)", "Niacinekvivalenter (NE/mg)", "Vitamin B6 (mg)",
    "Vitamin B12 (µg)", "Kalcium, Ca (mg)", "Fosfor, P (mg)", "Järn, Fe (mg)", "Magnesium, Mg (mg)",
    "Natrium, Na (mg)", "Kalium, K (mg)", "Zink, Zn (mg)", "Summa mättade fettsyror (g)",
    "Summa enkelomättade fettsyror (g)", "Summa fleromättade fettsyror (g)", "Kolesterol (mg)",
    "Monosackarider (g)", "Disackarider (g)", "", "Fibrer (g)", "Alkohol (g)",
    "Fettsyra 4:0-10:0 (g)", "Laurinsyra C12:0 (g)", "Myristinsyra C14:0 (g)", "Palmitinsyra C16:0 (g)",
    "Stearinsyra C18:0 (g)", "Arakidinsyra C20:0 (g)", "Palmitoljesyra C16:1 (g)", "Oljesyra C18:1 (g)",
    "Linolsyra C18:2 (g)", "Linolensyra C18:3 (g)", "Arakidonsyra C20:4 (g)", "EPA (C20:5) (g)",
    "DPA (C22:5) (g)", "DHA (C22:6) (g)", "Folat (µg)", "Selen, Se (µg)"};

const char* const NamnKolumn = "Livsmedelsnamn";
const char* const NummerKolumn = "Livsmedelsnummer";
const char* const GruppKolumn = "Gruppering";
const char* const AvfallKolumn = "Avfall (skal etc.) (%)";

struct TKolumner {
    int Namn, Nummer, Gruppering, Avfall;
    std::array<int, AntalNaringsamnen> Naring;
};

QString Plats(const QString& filnamn, int radindex) {
    return QStringLiteral("%1 rad %2").arg(filnamn).arg(radindex + 1);
}

int Kolumn(const QStringList& rubriker, const QString& rubrik, const QString& plats) {
    const qsizetype i = rubriker.indexOf(rubrik);
    if (i < 0) throw Fel(QStringLiteral("%1: kolumnen \"%2\" saknas").arg(plats, rubrik));
    return static_cast<int>(i);
}

TKolumner LasRubriker(const QStringList& rubriker, const QString& plats) {
    TKolumner k{};
    k.Namn = Kolumn(rubriker, NamnKolumn, plats);
    k.Nummer = Kolumn(rubriker, NummerKolumn, plats);
    k.Gruppering = Kolumn(rubriker, GruppKolumn, plats);
    k.Avfall = Kolumn(rubriker, AvfallKolumn, plats);
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const QString rubrik = QString::fromUtf8(KallkolumnerTabell[i]);
        k.Naring[i] = rubrik.isEmpty() ? -1 : Kolumn(rubriker, rubrik, plats);
    }
    return k;
}

// An empty field means "no value", which the tables hold as 0. "nan" and
// "inf" read as numbers but would spoil every sum they enter.
double LasTal(const QString& falt, const QString& plats) {
    if (falt.trimmed().isEmpty()) return 0;
    bool ok = false;
    const double tal = QString(falt.trimmed()).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(tal)) throw Fel(QStringLiteral("%1: \"%2\" är inget tal").arg(plats, falt));
    return tal;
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
    bool ok = false;
    livsmedel.Nummer = falt[k.Nummer].trimmed().toInt(&ok);
    if (!ok || livsmedel.Nummer <= 0)
        throw Fel(QStringLiteral("%1: ogiltigt livsmedelsnummer \"%2\"").arg(plats, falt[k.Nummer]));
    livsmedel.Namn = Tabelltext(falt[k.Namn], plats, varningar);
    livsmedel.Gruppering = Tabelltext(falt[k.Gruppering], plats, varningar);
    if (livsmedel.Namn.isEmpty()) throw Fel(QStringLiteral("%1: namnet saknas").arg(plats));
    livsmedel.Avfall = LasTal(falt[k.Avfall], plats);
    for (int i = 0; i < AntalNaringsamnen; ++i)
        livsmedel.Naring[i] = k.Naring[i] < 0 ? 0.0 : LasTal(falt[k.Naring[i]], plats);
    return livsmedel;
}

// "Livsmedelsverkets livsmedelsdatabas version 2022-05-24" gives "2022-05-24".
QString LasVersion(const QString& titelrad) {
    const QString titel = titelrad.section(';', 0, 0).trimmed();
    return titel.section(' ', -1);
}

}  // namespace

const std::array<const char*, AntalNaringsamnen>& Kallkolumner() { return KallkolumnerTabell; }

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

    TUtgava utgava;
    utgava.Version = LasVersion(rader[0]);
    const QStringList rubriker = rader[Rubrikrad].split(';');
    const TKolumner kolumner = LasRubriker(rubriker, Plats(filnamn, Rubrikrad));
    QSet<int> nummer;
    for (int i = ForstaLivsmedelsrad; i < rader.size(); ++i) {
        const QString plats = Plats(filnamn, i);
        const QStringList falt = rader[i].split(';');
        if (falt.size() != rubriker.size())
            throw Fel(QStringLiteral("%1: %2 fält, rubrikraden har %3").arg(plats).arg(falt.size()).arg(rubriker.size()));
        TKallivsmedel livsmedel = LasLivsmedel(falt, kolumner, plats, utgava.Varningar);
        if (nummer.contains(livsmedel.Nummer))
            throw Fel(QStringLiteral("%1: livsmedelsnummer %2 finns redan").arg(plats).arg(livsmedel.Nummer));
        nummer.insert(livsmedel.Nummer);
        utgava.Livsmedel.append(std::move(livsmedel));
    }
    return utgava;
}

TUtgava LasUtgava(const QString& fil) {
    const auto innehall = LasFil(fil);
    if (!innehall) throw Fel(QStringLiteral("Kan ej läsa %1").arg(fil));
    return TolkaUtgava(*innehall, fil);
}

}  // namespace matvarda
