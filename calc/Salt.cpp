#include "calc/Salt.h"

#include "core/Avvikelser.h"

#include <algorithm>
#include <cmath>

namespace matvarda {
namespace {

constexpr float SaltPerNatriumMg = 0.0025f;
constexpr float VuxnasTillrackligaSalt = 3.8f;  // NNR 2023's AI of sodium for adults, 1.5 g, as salt
constexpr float GulBredd = 1;                     // just over the goal, as the women's 7 g over 6

constexpr TFarg Rod{255, 0, 0};
constexpr TFarg Lime{0, 255, 0};
constexpr TFarg Gul{255, 255, 0};

const TOkanda& VisadOkanda(const TTillstand& t) {
    return t.Dagbok.Visning == 2 ? t.Resultat.PeriodOkanda : t.Resultat.DagsOkanda[t.Dagbok.AktuellDag];
}

}  // namespace

QString Gramtext(float gram) {
    const float avrundad = Avrundad(gram, 1);
    const QString text = avrundad == std::round(avrundad) ? QString::number(std::lround(avrundad))
                                                          : QString::number(double(avrundad), 'f', 1);
    return QString(text).replace(u'.', u',');
}

int Saltmatare(float saltgram) {
    // nearbyint rounds halves to even in the default rounding mode.
    const float gram = std::clamp(saltgram, 0.0f, float(SaltmatareMax));
    return static_cast<int>(std::nearbyint(gram));
}

std::optional<float> Saltmal(const TTillstand& t) {
    const TGranser* granser = AktuellaGranser(t);
    const float natrium = t.Behov.Dagsbehov[Natrium];
    if (!granser || (*granser)[Natrium].Intervall != Intervallslag::HogstBehov || !(natrium > 0)) return std::nullopt;
    return SaltPerNatriumMg * natrium;
}

QList<TSaltskala> Saltskalor(const TTillstand& t) {
    const auto mal = Saltmal(t);
    if (!mal) {
        return {{QStringLiteral("Kvinna"),
                 {{QStringLiteral("     < 4 g  För lite"), Rod, 0, 4},
                  {QStringLiteral("  5 - 6 g"), Lime, 4, 6},
                  {QStringLiteral("  7 g"), Gul, 6, 7},
                  {QStringLiteral("                     > 7 gram   För mycket"), Rod, 7, SaltmatareMax}}},
                {QStringLiteral("Man"),
                 {{QStringLiteral("        < 4 g För lite"), Rod, 0, 4},
                  {QStringLiteral("       5 - 7 g"), Lime, 4, 7},
                  {QStringLiteral("  8 g"), Gul, 7, 8},
                  {QStringLiteral("              > 8 gram   För mycket"), Rod, 8, SaltmatareMax}}}};
    }
    const float g = std::min(*mal, float(SaltmatareMax) - GulBredd);
    TSaltskala skala{QStringLiteral("Mål"), {}};
    float gron = 0;
    if (!ArBarn(t) && g > VuxnasTillrackligaSalt) {
        skala.Band.append({QStringLiteral(" < ") + Gramtext(VuxnasTillrackligaSalt) + QStringLiteral(" g  För lite"), Rod, 0,
                           VuxnasTillrackligaSalt});
        gron = VuxnasTillrackligaSalt;
    }
    skala.Band.append({QStringLiteral(" högst ") + Gramtext(g) + QStringLiteral(" g"), Lime, gron, g});
    skala.Band.append({u' ' + Gramtext(g + GulBredd) + QStringLiteral(" g"), Gul, g, g + GulBredd});
    skala.Band.append({QStringLiteral("   > ") + Gramtext(g + GulBredd) + QStringLiteral(" gram   För mycket"), Rod,
                       g + GulBredd, SaltmatareMax});
    return {skala};
}

QStringList Salttext(const TTillstand& t) {
    const TResultat& r = t.Resultat;
    const auto mal = Saltmal(t);
    QStringList rader{mal ? QStringLiteral("Ditt mål: högst %1 g salt per dag").arg(Gramtext(*mal))
                          : QStringLiteral("Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.")};
    const TOkanda& okanda = VisadOkanda(t);
    rader << r.Saltetikett + MedUndre(QString::number(r.Saltgram, 'f', 1), okanda, Natrium) + QStringLiteral(" gram.");
    if (const QString saknas = Okandatext(QStringLiteral("Natrium"), okanda, Natrium); !saknas.isEmpty())
        rader << saknas;
    return rader;
}

}  // namespace matvarda
