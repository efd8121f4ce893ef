#include "core/Inmatning.h"

#include "core/Naringsamnen.h"

namespace matvarda {
namespace {

struct TRegel {
    const char* Namn;
    bool TomArNoll;
    float Minst;
    std::optional<float> Storst;
    const char* Enhet;
};

TRegel Regel(Inmatningsfalt falt) {
    switch (falt) {
    case Inmatningsfalt::Antal: return {"Antal", true, 0, std::nullopt, ""};
    case Inmatningsfalt::Gram: return {"Gram", true, 0, std::nullopt, ""};
    case Inmatningsfalt::Kgpris: return {"kr/kg", true, 0, std::nullopt, ""};
    case Inmatningsfalt::Alder: return {"Ålder", false, 0, 110, "år"};
    case Inmatningsfalt::Vikt: return {"Vikt", false, 1, 500, "kg"};
    }
    return {};
}

bool ArMangd(Inmatningsfalt falt) { return falt == Inmatningsfalt::Antal || falt == Inmatningsfalt::Gram; }

TInmatning Nekad(const TRegel& regel, const QString& varfor) {
    return {std::nullopt, QString::fromUtf8(regel.Namn) + QStringLiteral(": ") + varfor +
                              QStringLiteral(" Det tidigare värdet står kvar.")};
}

}  // namespace

TInmatning LasInmatning(Inmatningsfalt falt, const QString& text, float gramPerEnhet) {
    const TRegel regel = Regel(falt);
    const QString skrivet = text.trimmed();
    if (skrivet.isEmpty())
        return regel.TomArNoll ? TInmatning{0.0f, {}} : Nekad(regel, QStringLiteral("fältet är tomt."));
    const std::optional<float> tal = LasTal(skrivet);
    if (!tal) return Nekad(regel, QStringLiteral("\"%1\" är inget tal.").arg(skrivet));
    if (regel.Storst && (*tal < regel.Minst || *tal > *regel.Storst))
        return Nekad(regel, QStringLiteral("%1 ligger utanför %2–%3 %4.")
                                .arg(skrivet, QString::number(regel.Minst), QString::number(*regel.Storst),
                                     QString::fromUtf8(regel.Enhet)));
    if (*tal < regel.Minst) return Nekad(regel, QStringLiteral("talet får inte vara negativt (%1).").arg(skrivet));
    if (ArMangd(falt) && *tal * gramPerEnhet > StorstaMangdGram)
        return Nekad(regel, QStringLiteral("mängden får vara högst 100 kg (100000 g)."));
    // "-0" is no negative amount, and is kept as a plain 0.
    return {*tal + 0.0f, {}};
}

}  // namespace matvarda
