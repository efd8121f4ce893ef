#include "core/Inmatning.h"

#include "core/Naringsamnen.h"

#include <QLocale>
#include <cmath>

namespace matvarda {
namespace {

// Far beyond any grams, need or nutrient value, and far below what the
// whole numbers of a saved calculation or a need's text can hold.
constexpr double StorstaTal = 1e9;

struct TRegel {
    const char* Namn;
    bool TomArNoll;
    double Minst;
    double Storst;
    const char* Enhet;
    bool MinstUtesluten = false;  // the least value itself is refused
    bool Heltal = false;
};

TRegel Regel(Inmatningsfalt falt) {
    using F = Inmatningsfalt;
    switch (falt) {
    case F::Antal: return {"Antal", true, 0, StorstaTal, ""};
    case F::Gram: return {"Gram", true, 0, StorstaTal, ""};
    case F::Kgpris: return {"kr/kg", true, 0, 1000000, "kr/kg"};
    case F::Alder: return {"Ålder", false, 0, 110, "år"};
    case F::Vikt: return {"Vikt", false, 1, 500, "kg"};
    case F::Andel: return {"Andel", false, 0, 100, "%"};
    case F::Aktivitetsfaktor: return {"Faktor", false, 0, 20, "", true};
    case F::Portionsvikt: return {"Vikt", true, 0, 10000, "g"};
    case F::Naringsvarde: return {"Värde", true, 0, StorstaTal, ""};
    case F::Normvarde: return {"Behov", true, 0, StorstaTal, ""};
    case F::Normnummer: return {"Nr", false, 1, 999999, "", false, true};
    }
    return {};
}

// The grams an amount stands for: a count is of the row's unit, grams are grams.
std::optional<double> MangdGram(Inmatningsfalt falt, double tal, float gramPerEnhet) {
    if (falt == Inmatningsfalt::Antal) return tal * gramPerEnhet;
    if (falt == Inmatningsfalt::Gram) return tal;
    return std::nullopt;
}

// Why a number read is refused; empty when it is taken.
QString Fel(const TRegel& regel, double tal, const QString& skrivet) {
    if (tal < 0) return QStringLiteral("talet får inte vara negativt (%1).").arg(skrivet);
    if (regel.Heltal && tal != std::floor(tal)) return QStringLiteral("%1 är inget heltal.").arg(skrivet);
    if (regel.MinstUtesluten && tal <= regel.Minst)
        return QStringLiteral("talet måste vara större än %1 (%2).").arg(Taltext(regel.Minst), skrivet);
    if (tal >= regel.Minst && tal <= regel.Storst) return {};
    const QString enhet = *regel.Enhet ? QStringLiteral(" ") + QString::fromUtf8(regel.Enhet) : QString();
    return QStringLiteral("%1 ligger utanför %2–%3%4.").arg(skrivet, Taltext(regel.Minst), Taltext(regel.Storst), enhet);
}

TInmatning Nekad(const QString& namn, const QString& varfor) { return {std::nullopt, Inmatningsfel(namn, varfor)}; }

TInmatning Las(Inmatningsfalt falt, const QString& text, float gramPerEnhet, const QString& namn) {
    const TRegel regel = Regel(falt);
    const QString skrivet = text.trimmed();
    if (skrivet.isEmpty())
        return regel.TomArNoll ? TInmatning{0.0, {}} : Nekad(namn, QStringLiteral("fältet är tomt."));
    const std::optional<double> tal = LasDecimaltal(skrivet);
    if (!tal) return Nekad(namn, QStringLiteral("\"%1\" är inget tal.").arg(skrivet));
    if (const auto gram = MangdGram(falt, *tal, gramPerEnhet); gram && *gram > StorstaMangdGram)
        return Nekad(namn, QStringLiteral("mängden får vara högst 100 kg (100000 g)."));
    if (const QString fel = Fel(regel, *tal, skrivet); !fel.isEmpty()) return Nekad(namn, fel);
    // "-0" is no negative number, and is kept as a plain 0.
    return {*tal + 0.0, {}};
}

}  // namespace

TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, float gramPerEnhet) {
    return Las(falt, text, gramPerEnhet, QString::fromUtf8(Regel(falt).Namn));
}

TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, const QString& namn) {
    return Las(falt, text, 1, namn);
}

QString Taltext(double tal) { return QString::number(tal, 'f', QLocale::FloatingPointShortest); }

QString Inmatningsfel(const QString& namn, const QString& varfor) {
    return namn + QStringLiteral(": ") + varfor + QStringLiteral(" Det tidigare värdet står kvar.");
}

QString Pristext(double kronor) {
    QString text = QString::number(std::round(kronor * 100) / 100, 'f', 2);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

}  // namespace matvarda
