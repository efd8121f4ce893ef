#include "print/Rapportlayout.h"

#include "core/Avvikelser.h"

#include <QHash>
#include <cmath>

namespace matvarda {
namespace {

constexpr double Punkt = Rapportpunkter / 72;

// The bands of the template, their heights and what they place where,
// counted from the left margin and the band's top.
constexpr double Huvudhojd = 71;
constexpr double Radhojd = 15;
constexpr double Fothojd = 193;

constexpr double RubrikX = 9;
constexpr double RubrikY = 34;
constexpr double UtskriftsrubrikHoger = 536 + 43;  // right-aligned in its design width
constexpr double HuvudY = 9;
constexpr double DatumX = 606;

constexpr double TextX = 8;
// The bars end at 150 %; the percent, "av gränsen" beside a limit, the
// recommendation or limit ("under 10 E%") and the judgement follow.
constexpr double ProcentX = 444;
constexpr double RekommendationX = 578;
constexpr double BedomningX = 661;
constexpr double StapelX = 140;
constexpr double StapelY = 5;
constexpr double Stapelhojd = 6;
constexpr double Strecktjocklek = 0.4 / 25.4 * Rapportpunkter;
struct TStreck {
    double X;
    double Hojd;
};
constexpr TStreck Skalstreck[]{{240, 16}, {340, 18}, {440, 15}};  // 50 %, 100 %, 150 %

// The last band of a page ends at least 9 pixels above the margin.
constexpr double SidnummerY = Sidnederkant - 4;

constexpr double CirkelY = 20;
constexpr double CirkelBredd = 293;
constexpr double CirkelHojd = 171;
constexpr double VerkligX = 4;
constexpr double IdealX = 334;

QList<TCirkelbit> Bitar(const QList<TEnergibit>& bitar) {
    QList<TCirkelbit> cirkel;
    for (const TEnergibit& bit : bitar) cirkel.append({bit.Namn, bit.Varde, bit.Farg, bit.Etikett});
    return cirkel;
}

// The section's actual distribution, its slices named with their ranges;
// too little energy leaves it empty.
QList<TCirkelbit> VerkligaBitar(const std::optional<TEnergifordelning>& cirkel,
                                const std::array<QString, 3>& intervall) {
    return cirkel ? Bitar(Energibitar(*cirkel, intervall)) : QList<TCirkelbit>{};
}

QList<TCirkelbit> IdealaBitar(const TIdealfordelning& ideal) { return Bitar(Idealbitar(ideal, false)); }

bool Tom(const TRapport& rapport, int rad) { return rad == 0 || rapport.Rapportbuffert[rad].del1.isEmpty(); }

// The first line of the run of lines without a blank that ends at `rad`.
int Blockstart(const TRapport& rapport, int rad, int forsta) {
    while (rad > forsta && !Tom(rapport, rad - 1)) --rad;
    return rad;
}

// The first line of the block before the one starting at `rad`; `rad`
// itself when none comes before it.
int ForraBlocket(const TRapport& rapport, int rad, int forsta) {
    int r = rad;
    while (r > forsta && Tom(rapport, r - 1)) --r;
    return r == forsta ? rad : Blockstart(rapport, r - 1, forsta);
}

class TLayoutare {
public:
    TLayoutare(const TRapport& rapport, const TLayoutval& val)
        : rapport_(rapport), val_(val), block_(Radblock(rapport)) {}

    TRapportlayout Layouta() {
        const QList<TRapportavsnitt> avsnitten = Rapportavsnitt(rapport_);
        for (int a = 0; a < avsnitten.size(); ++a) Avsnitt(a, avsnitten[a]);
        Sidnummer();
        return std::move(layout_);
    }

private:
    void NySida(int avsnitt) {
        layout_.Sidor.append({avsnitt, {}, {}, {}});
        y_ = Ovrigmarginal;
        sidanstopp_ = y_;
    }

    // Room for a band of `hojd` on this page, else a new one.
    void Plats(double hojd) {
        if (y_ + hojd > Sidnederkant) NySida(layout_.Sidor.last().Avsnitt);
    }

    // Bands of `hojd` that belong together start the next page when this
    // one, already holding lines, cannot take them all and an empty one can.
    void HallIhop(double hojd) {
        if (y_ + hojd > Sidnederkant && y_ > sidanstopp_ && Ovrigmarginal + hojd <= Sidnederkant)
            NySida(layout_.Sidor.last().Avsnitt);
    }

    // "Sida 3 av 35" in the bottom margin, at the right where no pie
    // reaches, high enough for a printer's unprintable edge; the source of
    // the values at its left.
    void Sidnummer() {
        const auto antal = layout_.Sidor.size();
        for (qsizetype s = 0; s < antal; ++s) {
            const QString text = QStringLiteral("Sida %1 av %2").arg(s + 1).arg(antal);
            QRectF ruta = Textruta(0, SidnummerY, text, Rapporttypsnitt::Rad);
            ruta.moveRight(Sidbredd - Ovrigmarginal);
            layout_.Sidor[s].Texter.append({ruta, text, Rapporttypsnitt::Rad});
            if (!rapport_.Kalla.isEmpty())
                layout_.Sidor[s].Texter.append(
                    {Textruta(Vanstermarginal, SidnummerY, rapport_.Kalla, Rapporttypsnitt::Rad), rapport_.Kalla,
                     Rapporttypsnitt::Rad});
        }
    }

    void Text(double x, double y, const QString& text, Rapporttypsnitt typsnitt = Rapporttypsnitt::Rad) {
        if (text.isEmpty()) return;
        layout_.Sidor.last().Texter.append({Textruta(Vanstermarginal + x, y, text, typsnitt), text, typsnitt});
    }

    void Ruta(double x, double y, double bredd, double hojd, Rapportfarg farg) {
        layout_.Sidor.last().Rutor.append({QRectF(Vanstermarginal + x, y, bredd, hojd), farg});
    }

    void Avsnitt(int a, const TRapportavsnitt& avsnitt) {
        NySida(a);
        layout_.Innehall.append({avsnitt.Rubrik, static_cast<int>(layout_.Sidor.size()) - 1});
        Huvud(avsnitt.Rubrik);
        const int slut = avsnitt.ForstaRad + avsnitt.AntalRader;
        const int svans = val_.Cirkeldiagram ? Cirkelsvans(rapport_, avsnitt) : slut;
        for (int rad = avsnitt.ForstaRad; rad < slut; ++rad) {
            if (rad == svans) HallIhop((slut - rad) * Radhojd + Fothojd);
            else if (const auto block = block_.constFind(rad); block != block_.cend()) HallIhop(*block * Radhojd);
            Plats(Radhojd);
            // Row 0 holds the field names and shows as an empty line.
            if (rad > 0) Detalj(rapport_.Rapportbuffert[rad].del1);
            y_ += Radhojd;
        }
        if (!val_.Cirkeldiagram) return;
        Plats(Fothojd);
        Fot(avsnitt);
        y_ += Fothojd;
    }

    void Huvud(const QString& rubrik) {
        Text(RubrikX, y_ + RubrikY, rubrik, Rapporttypsnitt::Rubrik);
        const double bredd = val_.Rubrik.size() * Teckenbredd(Rapporttypsnitt::Rad);
        Text(UtskriftsrubrikHoger - bredd, y_ + HuvudY, val_.Rubrik);
        Text(DatumX, y_ + HuvudY, val_.Datum);
        y_ += Huvudhojd;
        sidanstopp_ = y_;
    }

    void Detalj(const QString& rad) {
        if (rad.isEmpty()) return;
        if (!ArStapelrad(rad)) {
            Text(TextX, y_, rad);
            return;
        }
        const TStapelrad stapel = LasStapelrad(rad);
        Text(TextX, y_, stapel.Etikett);
        Text(ProcentX, y_, Procentetikett(stapel));
        Text(RekommendationX, y_, stapel.Rekommendation);
        Text(BedomningX, y_, Kortbedomning(stapel.Bedomning));
        for (const TStapelform& form : Stapelformer(stapel))
            Ruta(StapelX + form.Ruta.x(), y_ + form.Ruta.y(), form.Ruta.width(), form.Ruta.height(),
                 form.Stapel ? Rapportfarg::Bla : Rapportfarg::Svart);
        if (const QString marke = Bedomningsmarke(stapel.Bedomning); !marke.isEmpty())
            Text(StapelX + Stapelbredd(stapel) + 3, y_, marke);
        for (const TStreck& streck : Skalstreck) Ruta(streck.X, y_, Strecktjocklek, streck.Hojd, Rapportfarg::Svart);
    }

    void Fot(const TRapportavsnitt& avsnitt) {
        auto& cirklar = layout_.Sidor.last().Cirklar;
        for (TCirkeldiagram cirkel : Cirkelpar(avsnitt, val_)) {
            cirkel.Ruta.translate(Vanstermarginal, y_ + CirkelY);
            cirklar.append(cirkel);
        }
    }

    const TRapport& rapport_;
    const TLayoutval& val_;
    TRapportlayout layout_;
    const QHash<int, int> block_;
    double y_ = 0;
    double sidanstopp_ = 0;  // where the page's first line goes
};

}  // namespace

double Typsnittsstorlek(Rapporttypsnitt typsnitt) {
    switch (typsnitt) {
    case Rapporttypsnitt::Rubrik:
        return 16 * Punkt;
    case Rapporttypsnitt::Titel:
        return 14 * Punkt;
    case Rapporttypsnitt::Cirkel:
        return 13;
    default:
        return 9 * Punkt;
    }
}

double Teckenbredd(Rapporttypsnitt typsnitt) { return 0.6 * Typsnittsstorlek(typsnitt); }

QRectF Textruta(double x, double y, const QString& text, Rapporttypsnitt typsnitt) {
    return {x, y, text.size() * Teckenbredd(typsnitt), 1.133 * Typsnittsstorlek(typsnitt)};
}

QString Rapportdatum(const QDate& dag) { return dag.toString(Qt::ISODate); }

std::array<TCirkeldiagram, 2> Cirkelpar(const TRapportavsnitt& avsnitt, const TLayoutval& val) {
    return {{{QRectF(VerkligX, 0, CirkelBredd, CirkelHojd), QStringLiteral("Energifördelning, VERKLIG"),
              VerkligaBitar(avsnitt.Cirkel, val.Energiintervall)},
             {QRectF(IdealX, 0, CirkelBredd, CirkelHojd), QStringLiteral("Energifördelning, IDEAL"),
              IdealaBitar(val.Idealfordelning)}}};
}

QHash<int, int> Radblock(const TRapport& rapport) {
    QHash<int, int> block;
    for (const TRapportpost& post : rapport.Poster)
        if (post.AntalRader > 1) block.insert(post.Rad, post.AntalRader);
    return block;
}

std::optional<int> Stapelrubrik(const TRapport& rapport, const TRapportavsnitt& avsnitt) {
    const int forsta = avsnitt.ForstaRad;
    const int slut = forsta + avsnitt.AntalRader;
    int staplar = -1;  // the first bar of the section's last chart
    for (const TRapportpost& post : rapport.Poster) {
        if (post.Rad < forsta || post.Rad >= slut) continue;
        if (post.Slag != Postslag::Stapel) staplar = -1;
        else if (staplar < 0) staplar = post.Rad;
    }
    if (staplar < 0) return std::nullopt;
    return ForraBlocket(rapport, ForraBlocket(rapport, staplar, forsta), forsta);  // over the scale line
}

int Cirkelsvans(const TRapport& rapport, const TRapportavsnitt& avsnitt) {
    const int forsta = avsnitt.ForstaRad;
    const int slut = forsta + avsnitt.AntalRader;
    int sista = slut - 1;
    while (sista > forsta && Tom(rapport, sista)) --sista;
    const int sistaBlocket = Blockstart(rapport, sista, forsta);
    const auto rubrik = Stapelrubrik(rapport, avsnitt);
    if (!rubrik) return sistaBlocket;
    return Ovrigmarginal + (slut - *rubrik) * Radhojd + Fothojd <= Sidnederkant ? *rubrik : sistaBlocket;
}

TRapportlayout LayoutaRapport(const TRapport& rapport, const TLayoutval& val) {
    return TLayoutare(rapport, val).Layouta();
}

QList<TTraff> SokIRapport(const TRapportlayout& layout, const QString& text) {
    QList<TTraff> traffar;
    if (text.isEmpty()) return traffar;
    for (int s = 0; s < layout.Sidor.size(); ++s) {
        for (const TTextpost& post : layout.Sidor[s].Texter) {
            const double bredd = Teckenbredd(post.Typsnitt);
            for (qsizetype i = post.Text.indexOf(text, 0, Qt::CaseInsensitive); i >= 0;
                 i = post.Text.indexOf(text, i + text.size(), Qt::CaseInsensitive))
                traffar.append({s, QRectF(post.Ruta.x() + i * bredd, post.Ruta.y(), text.size() * bredd,
                                          post.Ruta.height())});
        }
    }
    return traffar;
}

}  // namespace matvarda
