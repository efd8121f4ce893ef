#include "core/Resultat.h"

#include <cmath>

namespace matvarda {

QString VisaTotal(double varde, int nummer, const TNaringskatalog& katalog, const TOkanda& okanda) {
    const int i = nummer - ForstaNaringsnummer;
    if (okanda.SaknasHelt(i)) return QStringLiteral("-").rightJustified(6, u' ');
    return MedUndre(VisaVarde(varde, nummer, katalog).trimmed(), okanda, i).rightJustified(6, u' ');
}

QString MedUndre(const QString& text, const TOkanda& okanda, int i) {
    return okanda.ArUndre(i) ? QStringLiteral("≥") + text : text;
}

QString Bedomningstext(const TBedomning& b, const TOkanda& okanda) {
    if (b.Slag != Bedomningsslag::EnergiOsaker) return Bedomningstext(b);
    return QStringLiteral("osäker: energi saknas för %1 av %2 livsmedel (%3 g)")
        .arg(std::lround(okanda.EnergiRader))
        .arg(std::lround(okanda.Allarader))
        .arg(std::lround(okanda.EnergiGram));
}

QString Okandatext(const QString& namn, const TOkanda& okanda, int i) {
    if (!okanda.ArUndre(i)) return {};
    return QStringLiteral("%1: värde saknas för %2 av %3 livsmedel (%4 av %5 g)")
        .arg(namn)
        .arg(std::lround(okanda.Rader[i]))
        .arg(std::lround(okanda.Allarader))
        .arg(std::lround(okanda.Gram[i]))
        .arg(std::lround(okanda.Allagram));
}

}  // namespace matvarda
