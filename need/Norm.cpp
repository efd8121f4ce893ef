#include "need/Norm.h"

#include "core/Tabellayout.h"
#include "platform/Fel.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace matvarda {
namespace {

const QString Normfaltet = QStringLiteral("Norm");
const QString Nrfaltet = QStringLiteral("Nr");

// An empty field is a need of 0, and so is a field that a table of an older
// layout lacks.
template <typename Falt>
TNormrad Normrad(int nr, const QString& namn, const TNaringsfalt& position, Falt falt) {
    TNormrad norm;
    norm.Nr = nr;
    norm.Namn = namn.left(NormNamnBredd);
    for (int k = 0; k < AntalNaringsamnen; ++k) norm.Behov[k] = position[k] < 0 ? 0.0f : falt(position[k]).toFloat();
    return norm;
}

}  // namespace

TNormrad LasNormrad(const Tabell& normer) {
    return Normrad(static_cast<int>(normer.Heltal(Nrfaltet)), normer.Text(Normfaltet), Naringsfalt(normer), [&](int position) { return normer.Varde(position); });
}

TInmatning LasNormnummer(const QString& text, const QList<int>& andraRadersNr) {
    const TInmatning nr = LasInmatning(Inmatningsfalt::Normnummer, text);
    if (!nr.Varde || !andraRadersNr.contains(qRound(*nr.Varde))) return nr;
    return {std::nullopt, Inmatningsfel(QStringLiteral("Nr"),
                                        QStringLiteral("%1 används redan av en annan rad.").arg(text.trimmed()))};
}

TNormrad LasNormrad(const QSqlRecord& rad) {
    return Normrad(rad.value(Nrfaltet).toInt(), rad.value(Normfaltet).toString(), Naringsfalt(rad), [&](int position) { return rad.value(position); });
}

// A long long holds up to about 9.2e18 and a single up to 3.4e38: larger
// values (refused where they are typed, but a file may hold them) are
// written with all their digits, as llround's result would be undefined.
QString Heltalstext(float varde) {
    if (std::isnan(varde)) return QStringLiteral("0");
    constexpr double Storsta = std::numeric_limits<float>::max();
    const double avrundat = std::round(std::clamp(static_cast<double>(varde), -Storsta, Storsta));
    if (std::fabs(avrundat) < 1e18) return QString::number(static_cast<qint64>(avrundat));
    return QString::number(avrundat, 'f', 0);
}

QString NormtextMedEnergi(const TNormrad& norm) {
    return QStringLiteral("Norm: %1  %2 kJ/dag (%3 kcal/dag)")
        .arg(norm.Namn, Heltalstext(norm.Behov[EnergiKj]), Heltalstext(norm.Behov[EnergiKcal]));
}

void ValjNorm(const TNormrad& norm, TTillstand& t) {
    TBehov& behov = t.Behov;
    behov.Dagsbehov = norm.Behov;
    behov.Normtext = NormtextMedEnergi(norm);
    behov.Normtyp = QStringLiteral("standardnorm");
    behov.NormNr = norm.Nr;
    t.Rubrik = behov.Normtext;
    // A save writes the need: choosing another is a change of the calculation.
    t.Dagbok.Andrad = true;
}

void SattStandardbehov(Tabell& normer, TBehov& behov) {
    normer.Oppna();
    if (!normer.HittaNyckel(StandardNormNr)) normer.Forsta();
    if (normer.Slut()) throw Fel(QStringLiteral("Normtabellen har inga rader."));
    const TNormrad norm = LasNormrad(normer);
    behov.Dagsbehov = norm.Behov;
    behov.Normtext = QStringLiteral("Norm: ") + norm.Namn;
    behov.NormNr = norm.Nr;
}

namespace {

// The name a need's text gives its row: "Norm: <name>", with or without
// the energy part; empty for another text.
QString Normnamn(const QString& normtext) {
    static const QRegularExpression namnet(QStringLiteral("^Norm: (.*?)(  \\S+ kJ/dag \\(.*\\))?$"));
    const auto traff = namnet.match(normtext);
    return traff.hasMatch() ? traff.captured(1).trimmed() : QString();
}

// This version renamed the earlier delivered rows "NNR 2012 …": a need saved
// before names them without it.
bool NamnetPassar(const QString& radnamn, const QString& namn) {
    return radnamn == namn || radnamn == (QStringLiteral("NNR 2012 ") + namn).left(NormNamnBredd);
}

}  // namespace

int NormNrForNormtext(Tabell& normer, const QString& normtext) {
    const QString namn = Normnamn(normtext);
    if (namn.isEmpty()) return 0;
    try {
        normer.Oppna();
        for (normer.Forsta(); !normer.Slut(); normer.Nasta())
            if (NamnetPassar(normer.Text(Normfaltet).left(NormNamnBredd), namn))
                return static_cast<int>(normer.Heltal(Nrfaltet));
    } catch (const Fel&) {
        // Without a readable table the need is kept and nothing is judged.
    }
    return 0;
}

int NormNrForBehov(Tabell& normer, int nr, const QString& normtext) {
    const QString namn = Normnamn(normtext);
    if (namn.isEmpty()) return nr;
    try {
        normer.Oppna();
        normer.ValjIndex(QString());
        if (normer.HittaNyckel(nr) && NamnetPassar(normer.Text(Normfaltet).left(NormNamnBredd), namn)) return nr;
    } catch (const Fel&) {
        return nr;
    }
    return NormNrForNormtext(normer, normtext);
}

}  // namespace matvarda
