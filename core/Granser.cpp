#include "core/Granser.h"

#include "core/Tabellayout.h"
#include "platform/Fel.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace matvarda {
namespace {

std::optional<float> Tal(const QString& text) {
    bool ok = false;
    const float tal = text.toFloat(&ok);
    if (!ok || !(tal >= 0)) return std::nullopt;
    return tal;
}

// "0.66/kg" or "0.66/kg+23": per kg body weight, with grams a day added.
bool LasPerKg(const QString& v, float& perKg, float& tillagg) {
    const QStringList delar = v.split(QStringLiteral("/kg"));
    if (delar.size() != 2) return false;
    const auto tal = Tal(delar[0]);
    if (!delar[1].isEmpty() && !delar[1].startsWith(u'+')) return false;
    const auto extra = delar[1].isEmpty() ? std::optional<float>(0) : Tal(delar[1].mid(1));
    if (!tal || !extra) return false;
    perKg = *tal;
    tillagg = *extra;
    return true;
}

bool LasAr(const QString& v, TGrans& g) {
    if (v.contains(QLatin1String("/kg"))) return LasPerKg(v, g.ArPerKg, g.ArTillagg);
    const bool perMj = v.endsWith(QLatin1String("/MJ"));
    const auto tal = Tal(perMj ? v.chopped(3) : v);
    if (!tal) return false;
    g.Ar = *tal;
    g.ArPerMj = perMj;
    return true;
}

bool LasRek(const QString& v, TGrans& g) { return LasPerKg(v, g.RekPerKg, g.RekTillagg); }

bool LasUl(const QString& v, TGrans& g) {
    const auto tal = Tal(v);
    if (tal) g.Ul = *tal;
    return tal.has_value();
}

bool LasIntervall(const QString& v, TGrans& g) {
    static const QRegularExpression andel(QStringLiteral("^([0-9.]+)-([0-9.]+)E%$"));
    if (v == QStringLiteral("≤Behov") || v == QStringLiteral("≥Behov")) {
        g.Intervall = v.startsWith(u'≤') ? Intervallslag::HogstBehov : Intervallslag::MinstBehov;
        return true;
    }
    if (v.startsWith(u'<') && v.endsWith(QLatin1String("E%"))) {
        const auto till = Tal(v.mid(1).chopped(2));
        if (!till) return false;
        g.Intervall = Intervallslag::Under;
        g.Till = *till;
        return true;
    }
    if (v.startsWith(u'≥') && v.endsWith(QLatin1String("/MJ"))) {
        const auto fran = Tal(v.mid(1).chopped(3));
        if (!fran) return false;
        g.Intervall = Intervallslag::MinstPerMj;
        g.Fran = *fran;
        return true;
    }
    const auto m = andel.match(v);
    const auto fran = m.hasMatch() ? Tal(m.captured(1)) : std::nullopt;
    const auto till = m.hasMatch() ? Tal(m.captured(2)) : std::nullopt;
    if (!fran || !till || *fran > *till) return false;
    g.Intervall = Intervallslag::Andel;
    g.Fran = *fran;
    g.Till = *till;
    return true;
}

using TLasare = bool (*)(const QString&, TGrans&);

std::optional<TLasare> Lasare(const QString& slag) {
    if (slag == QLatin1String("AR")) return LasAr;
    if (slag == QLatin1String("UL")) return LasUl;
    if (slag == QLatin1String("RI")) return LasRek;
    if (slag == QLatin1String("Intervall")) return LasIntervall;
    return std::nullopt;
}

}  // namespace

TGranstabell TolkaGranser(const QString& text, const QString& namn) {
    static const QRegularExpression kallnyckel(QStringLiteral("^#\\s*(\\S+) = "));
    QSet<QString> kallor;
    QSet<QString> preliminara;  // keys whose text calls their values provisional
    QVector<int> nummer;
    TGranstabell tabell;
    const QStringList rader = DelaRader(text);
    for (int r = 0; r < rader.size(); ++r) {
        const QString rad = rader[r].trimmed();
        const auto fel = [&](const QString& vad) {
            return Fel(QStringLiteral("%1 rad %2: %3").arg(namn).arg(r + 1).arg(vad));
        };
        if (const auto nyckel = kallnyckel.match(rad); nyckel.hasMatch()) {
            kallor.insert(nyckel.captured(1));
            if (rad.contains(QLatin1String("provisional"))) preliminara.insert(nyckel.captured(1));
        }
        if (rad.isEmpty() || rad.startsWith(u'#')) continue;
        const QStringList celler = rad.split(u'\t');
        if (celler[0] == QLatin1String("Nr")) {
            // "Nr", "Slag", the numbers, "Källa": the heads of the name, kind and note columns.
            if (celler.size() < 3 || celler[1] != QLatin1String("Slag") || celler.last() != QStringLiteral("Källa"))
                throw fel(QStringLiteral("raden Nr ska vara \"Nr\", \"Slag\", normnumren och \"Källa\""));
            for (int k = 2; k < celler.size() - 1; ++k) {
                bool ok = false;
                nummer.append(celler[k].toInt(&ok));
                if (!ok) throw fel(QStringLiteral("inget normnummer \"%1\"").arg(celler[k]));
                tabell[nummer.last()];
            }
            continue;
        }
        const int i = Naringsindex(celler[0]);
        if (i < 0) throw fel(QStringLiteral("okänt fält \"%1\"").arg(celler[0]));
        const auto lasare = Lasare(celler.value(1));
        if (!lasare) throw fel(QStringLiteral("okänt slag \"%1\"").arg(celler.value(1)));
        if (celler.size() != nummer.size() + 3) throw fel(QStringLiteral("en cell per normnummer och en anmärkning väntas"));
        for (int k = 0; k < nummer.size(); ++k) {
            const QString& cell = celler[k + 2];
            if (cell == QLatin1String("-")) continue;
            const QStringList delar = cell.split(u' ');
            TGrans& grans = tabell[nummer[k]][i];
            if (delar.size() != 2 || !kallor.contains(delar[1]) || !(*lasare)(delar[0], grans))
                throw fel(QStringLiteral("kan ej tolka \"%1\"").arg(cell));
            if (*lasare == LasAr && preliminara.contains(delar[1])) grans.ArPreliminar = true;
            if (*lasare == LasUl) grans.UlFranEfsa = delar[1].startsWith(QLatin1String("EFSA")) || delar[1].startsWith(QLatin1String("SCF"));
        }
    }
    return tabell;
}

TGranstabell LasGranser(const QString& fil) {
    const auto innehall = LasFil(fil);
    if (!innehall) throw Fel(QStringLiteral("Kan ej läsa %1").arg(fil));
    return TolkaGranser(QString::fromUtf8(*innehall), fil);
}

std::optional<QString> LasGranserIMapp(const QString& mapp, TGranstabell& granser) {
    granser.clear();
    const QString fil = QDir(mapp).filePath(Gransfil);
    if (!QFileInfo::exists(fil)) return std::nullopt;
    try {
        granser = LasGranser(fil);
    } catch (const Fel& fel) {
        return QStringLiteral("Referensvärdena kunde inte läsas, så inga intag bedöms.\n") + fel.Meddelande();
    }
    return std::nullopt;
}

}  // namespace matvarda
