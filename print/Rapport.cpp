#include "print/Rapport.h"

#include "core/Avvikelser.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace matvarda {
namespace {

constexpr int Etikettbredd = 50;
constexpr int Kolumnbredd = 7;
constexpr int PerRad = 6;
constexpr int KomprimeratNamn = 62;
constexpr int KomprimeradEnhet = 8;
constexpr int Enhetsbredd = 9;
constexpr int Prisbredd = 21;

const QString Sammanstallningsrubrik = QStringLiteral("Sammanställning");

// Meal names fill nine characters wherever a report writes them.
const std::array<QString, AntalMaltider> Maltidsnamn9{QStringLiteral("Frukost  "), QStringLiteral("Lunch    "),
                                                      QStringLiteral("Middag   "), QStringLiteral("Mellanmål")};

QString Dagnamn(int dag) { return QStringLiteral("Dag %1").arg(dag + 1); }

// Digits of x with `decimaler` decimals and "."; halves round away from
// zero. -1 when x is too large for the buffer, or not a number.
int Fastpunkt(char16_t* ut, double x, int decimaler) {
    static constexpr double Tiopotens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double skalat = std::abs(x) * Tiopotens[decimaler];
    if (!(skalat < 1e15)) return -1;
    // Below 2^52 the fraction is exact, so this is the rounding, without
    // a call for every number.
    auto heltal = static_cast<std::uint64_t>(skalat);
    if (skalat - static_cast<double>(heltal) >= 0.5) ++heltal;
    const bool negativ = x < 0 && heltal != 0;
    char16_t baklanges[24];
    int antal = 0;
    do {
        baklanges[antal++] = static_cast<char16_t>(u'0' + heltal % 10);
        heltal /= 10;
    } while (heltal != 0 || antal <= decimaler);
    int langd = 0;
    if (negativ) ut[langd++] = u'-';
    for (int i = antal - 1; i >= 0; --i) {
        ut[langd++] = baklanges[i];
        if (i == decimaler && decimaler > 0) ut[langd++] = u'.';
    }
    return langd;
}

// A line being written. One buffer serves every line of a report, so a
// line costs one allocation however many numbers it holds: a full week
// formats some 41,000.
class TRad {
public:
    TRad& operator<<(QStringView text) {
        text_.append(text.utf16(), static_cast<std::size_t>(text.size()));
        return *this;
    }
    TRad& operator<<(char16_t tecken) {
        text_.push_back(tecken);
        return *this;
    }

    // pad: spaces up to `bredd` characters.
    TRad& Fyll(int bredd) {
        if (text_.size() < static_cast<std::size_t>(bredd)) text_.resize(static_cast<std::size_t>(bredd), u' ');
        return *this;
    }

    // F(x, w, d): right-aligned in at least `bredd` characters, "≥" before
    // a lower bound.
    TRad& Tal(double x, int bredd, int decimaler, bool undre = false) {
        decimaler = std::clamp(decimaler, 0, 9);
        char16_t siffror[40];
        const int langd = Fastpunkt(siffror, x, decimaler);
        const QStringView fore = undre ? QStringView(u"≥") : QStringView();
        if (langd < 0) return *this << (fore.toString() + QString::number(x, 'f', decimaler)).rightJustified(bredd, u' ');
        Mellanslag(bredd - langd - static_cast<int>(fore.size()));
        *this << fore;
        text_.append(siffror, static_cast<std::size_t>(langd));
        return *this;
    }

    // col7: right-aligned in seven; a longer text is written whole.
    TRad& Kolumn(QStringView text) {
        Mellanslag(Kolumnbredd - static_cast<int>(text.size()));
        return *this << text;
    }

    TRad& Mellanslag(int antal) {
        if (antal > 0) text_.append(static_cast<std::size_t>(antal), u' ');
        return *this;
    }

    int Langd() const { return static_cast<int>(text_.size()); }

    // The line written, leaving the buffer empty for the next.
    QString Ta() {
        QString rad(reinterpret_cast<const QChar*>(text_.data()), static_cast<qsizetype>(text_.size()));
        text_.clear();
        return rad;
    }

private:
    std::u16string text_;
};

// Units of a portion, none below 0.9 g a portion.
double Antal(const TMaltidsrad& rad) { return rad.Portion > 0.9f ? double(rad.Gram) / rad.Portion : 0.0; }

double Radpris(const TMaltidsrad& rad) { return double(rad.Kgpris) * rad.Gram / 1000; }

bool HarPris(const TMaltidsrad& rad) { return Radpris(rad) > 0.01 && rad.Kgpris > 0.01f; }

QString Kronor(double varde) { return SystemTal(varde, 2); }

void LasMarken(const QString& text, TStapelrad& stapel) {
    const QStringList delar = text.split(u';');
    const auto tal = [&](int k) {
        bool ok = false;
        const float v = delar.value(k).toFloat(&ok);
        return ok ? v : Okant;
    };
    stapel.Ar = tal(0);
    stapel.Ul = tal(1);
    stapel.Fran = tal(2);
    stapel.Till = tal(3);
    stapel.AvGrans = delar.value(4) == u"g";
}

struct TValtAmne {
    int Index;  // entry of a TNaringsvarden
    int Decimaler;
    QString Kortnamn;
    QString Namn;   // the label's text before its first space
    QString Enhet;  // the label's text after its first space
};

// Writes the sections of one report into it.
class TKompositor {
public:
    TKompositor(const TTillstand& t, const TUtskriftsval& val, TRapport& rapport)
        : t_(t), r_(t.Resultat), val_(val), rapport_(rapport) {
        for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
            if (!t.Urval.Valda[n]) continue;
            const QString& etikett = t.Katalog.NamnEnhet[n];
            const qsizetype mellanslag = etikett.indexOf(u' ');
            valda_.push_back({n - ForstaNaringsnummer, t.Katalog.Decimaler[n], t.Katalog.Kortnamn[n],
                              etikett.left(mellanslag), mellanslag < 0 ? QStringLiteral(" ") : etikett.mid(mellanslag + 1)});
        }
        for (const TValtAmne& amne : valda_) rapport_.Amnen.append({amne.Kortnamn, amne.Enhet, amne.Decimaler});
        SummaGrupper();
    }

    void Maltidsavsnitt(int d, int m) {
        rubrik_ = Dagnamn(d) + u' ' + Maltidsnamn9[m];
        if (val_.Detaljniva == 0) {
            Kolumnrubrik(QStringLiteral("Livsmedel"));
            for (int k = 1; k < AntalPlatser; ++k)
                if (!ArTom(t_.Dagbok.Berakning[d][m][k])) Livsmedelsblock(t_.Dagbok.Berakning[d][m][k]);
            Summablock(QStringLiteral("* Summa *"), QStringLiteral("* Summa *            "), r_.Maltidspris[d][m],
                       r_.Maltidssumma[d][m], r_.MaltidsOkanda[d][m], true);
        } else {
            Maltidslista(d, m);
            Skriv({});
        }
        Totaler(Maltidsnamn9[m], r_.Maltidssumma[d][m], r_.Maltidsprocent[d][m],
                t_.Installningar.Maltidsandel[m], r_.MaltidsEnergi[d][m], r_.MaltidsOkanda[d][m], nullptr);
    }

    void Dagavsnitt(int d) {
        if (val_.Detaljniva <= 1)
            for (int m = 0; m < AntalMaltider; ++m)
                if (r_.Maltidssumma[d][m][EnergiKj] > 1) Maltidsavsnitt(d, m);
        rubrik_ = Dagnamn(d);
        Kolumnrubrik(QStringLiteral("   "));
        for (int m = 0; m < AntalMaltider; ++m)
            if (r_.Maltidssumma[d][m][EnergiKj] >= 1)
                Summablock(Maltidsnamn9[m], Maltidsnamn9[m] + QStringLiteral("      "), r_.Maltidspris[d][m],
                           r_.Maltidssumma[d][m], r_.MaltidsOkanda[d][m]);
        if (!(r_.Dagssumma[d][EnergiKj] >= 1)) return;
        Summablock(QStringLiteral("Summa"), QStringLiteral("Summa          "), r_.Dagspris[d], r_.Dagssumma[d],
                   r_.DagsOkanda[d], true);
        Bedomning(r_.Dagssumma[d], r_.DagsOkanda[d], r_.Dagsbedomning[d], r_.DagsEnergi[d], r_.DagsProteinPerKg[d]);
        Totaler(Dagnamn(d), r_.Dagssumma[d], r_.Dagsprocent[d], 1, r_.DagsEnergi[d], r_.DagsOkanda[d],
                &r_.Dagsbedomning[d]);
    }

    // The meal lists only, then the day's bars; no sums and no prices.
    void KomprimeratDagavsnitt(int d) {
        rubrik_ = Dagnamn(d);
        for (int m = 0; m < AntalMaltider; ++m)
            if (r_.Maltidssumma[d][m][EnergiKj] > 1) KomprimeradMaltidslista(d, m);
        if (r_.Dagssumma[d][EnergiKj] >= 1) {
            Totaler(Dagnamn(d), r_.Dagssumma[d], r_.Dagsprocent[d], 1, r_.DagsEnergi[d], r_.DagsOkanda[d],
                    &r_.Dagsbedomning[d]);
            Bedomning(r_.Dagssumma[d], r_.DagsOkanda[d], r_.Dagsbedomning[d], r_.DagsEnergi[d], r_.DagsProteinPerKg[d],
                      true);
        }
        vantandeBlankrad_ = false;
    }

    void Sammanstallning() {
        if (val_.Detaljniva <= 2)
            for (int d = 0; d < AntalDagar; ++d)
                if (r_.Dagssumma[d][EnergiKj] > 0.5f) Dagavsnitt(d);
        rubrik_ = Sammanstallningsrubrik;
        Kolumnrubrik(QStringLiteral("   "));
        for (int d = 0; d < AntalDagar; ++d)
            if (r_.Dagssumma[d][EnergiKj] >= 0.5f)
                Summablock(Dagnamn(d), Dagnamn(d) + QStringLiteral("           "), r_.Dagspris[d], r_.Dagssumma[d],
                           r_.DagsOkanda[d]);
        if (!(r_.PeriodMedel[EnergiKj] >= 1)) return;
        Summablock(QStringLiteral("Medelvärde"), QStringLiteral("Medelvärde      "), r_.Medelpris, r_.PeriodMedel,
                   r_.PeriodOkanda, true);
        Bedomning(r_.PeriodMedel, r_.PeriodOkanda, r_.Periodbedomning, r_.PeriodEnergi, r_.PeriodProteinPerKg);
        Totaler(QStringLiteral("Perioden"), r_.PeriodMedel, r_.PeriodProcent, 1, r_.PeriodEnergi, r_.PeriodOkanda,
                &r_.Periodbedomning);
    }

private:
    void Skriv(QString rad) {
        if (vantandeBlankrad_) {
            vantandeBlankrad_ = false;
            Skriv({});
        }
        if (rapport_.Nastarad() == 1) rapport_.ForstaRubrik = rubrik_;
        rapport_.Rapportbuffert.append({std::move(rad), rubrik_});
    }

    // The blank line that opens the bars or the energy line; after a
    // compressed meal list, its closing blank line is this one.
    void InledandeBlankrad() {
        vantandeBlankrad_ = false;
        Skriv({});
    }

    // Header and sum lines: another line only after a full one whose last
    // nutrient is below 65, even when nothing is left for it.
    void SummaGrupper() {
        const int antal = static_cast<int>(valda_.size());
        int fran = 0;
        for (;;) {
            const int till = std::min(fran + PerRad, antal);
            summagrupper_.emplace_back(fran, till);
            if (till - fran < PerRad || valda_[till - 1].Index + ForstaNaringsnummer >= SistaNaringsnummer) return;
            fran = till;
        }
    }

    void SkrivRad() { Skriv(rad_.Ta()); }

    // The block's figures, over the lines written since its first.
    void Post(TRapportpost post) {
        post.AntalRader = rapport_.Nastarad() - post.Rad;
        rapport_.Poster.append(std::move(post));
    }

    // A food's name and grams, and its prices when the line shows them.
    TRapportpost Livsmedelspost(const TMaltidsrad& mat, int rad) const {
        TRapportpost post{.Slag = Postslag::Livsmedel, .Rad = rad, .Namn = mat.Livsmedel.left(Etikettbredd),
                          .Gram = double(mat.Gram)};
        if (val_.Pris && HarPris(mat)) {
            post.Pris = Radpris(mat);
            post.Kgpris = double(mat.Kgpris);
        }
        return post;
    }

    // The label area holds the label on the first line and is empty on the
    // continuation lines.
    void Kolumnrubrik(const QString& etikett) {
        const int forsta = rapport_.Nastarad();
        for (std::size_t g = 0; g < summagrupper_.size(); ++g) {
            if (g == 0) rad_ << etikett;
            rad_.Fyll(Etikettbredd);
            for (int i = summagrupper_[g].first; i < summagrupper_[g].second; ++i) rad_.Kolumn(valda_[i].Kortnamn);
            SkrivRad();
        }
        Post({.Slag = Postslag::Kolumnrubrik, .Rad = forsta, .Namn = etikett});
        Skriv({});
    }

    // A sum is "-" where no row had the value and a lower bound where some
    // lacked it; a section's total (`noter`) is followed by a line for each
    // nutrient that some of its rows lack.
    void Summablock(const QString& etikett, const QString& prisetikett, float pris, const TNaringsvarden& v,
                    const TOkanda& okanda, bool noter = false) {
        const int forsta = rapport_.Nastarad();
        for (std::size_t g = 0; g < summagrupper_.size(); ++g) {
            if (g == 0 && val_.Pris) (rad_ << prisetikett).Tal(pris, 0, 2) << u" kr";
            else if (g == 0) rad_ << etikett;
            rad_.Fyll(Etikettbredd);
            for (int i = summagrupper_[g].first; i < summagrupper_[g].second; ++i) {
                const int index = valda_[i].Index;
                if (okanda.SaknasHelt(index)) rad_.Kolumn(u"-");
                else rad_.Tal(v[index], Kolumnbredd, valda_[i].Decimaler, okanda.ArUndre(index));
            }
            SkrivRad();
        }
        TRapportpost post{.Slag = Postslag::Summa, .Rad = forsta, .Namn = etikett};
        if (val_.Pris) post.Pris = pris;
        // Undre stays empty, and costs nothing, in a sum without lower bounds.
        const bool undre = std::any_of(valda_.begin(), valda_.end(), [&](const TValtAmne& amne) {
            return okanda.ArUndre(amne.Index) && !okanda.SaknasHelt(amne.Index);
        });
        for (const TValtAmne& amne : valda_) {
            post.Varden.append(okanda.SaknasHelt(amne.Index) ? std::nan("") : double(v[amne.Index]));
            if (undre) post.Undre.append(okanda.ArUndre(amne.Index) && !okanda.SaknasHelt(amne.Index));
        }
        Post(std::move(post));
        if (noter) Okandanoter(okanda);
        Skriv({});
    }

    // Every nutrient of the day or period outside its limits, chosen or not,
    // in lines of their own; nothing when all are within.
    void Bedomning(const TNaringsvarden& v, const TOkanda& okanda, const TBedomningar& bedomningar,
                   const TEnergifordelning& fordelning, const TPerKg& perKg, bool blankradFore = false) {
        const QStringList rader =
            Bedomningsblock(t_.Katalog, Avvikelser(t_, v, okanda, bedomningar, fordelning), okanda, perKg);
        if (rader.isEmpty()) return;
        if (blankradFore) InledandeBlankrad();
        for (const QString& rad : rader) {
            Post({.Slag = Postslag::Not, .Rad = rapport_.Nastarad(), .Namn = rad});
            Skriv(rad);
        }
        Skriv({});
    }

    void Okandanoter(const TOkanda& okanda) {
        for (const TValtAmne& amne : valda_) Okandanot(Okandatext(amne.Namn, okanda, amne.Index));
    }

    void Okandanot(const QString& text) {
        if (text.isEmpty()) return;
        Post({.Slag = Postslag::Not, .Rad = rapport_.Nastarad(), .Namn = text});
        Skriv(text);
    }

    // The food's amounts of the chosen nutrients from `fran` up to `till`.
    void Radvarden(const TMaltidsrad& mat, int fran, int till) {
        const double gram = mat.Gram;
        for (int i = fran; i < till; ++i) {
            const float per100 = mat.Naring[valda_[i].Index];
            if (!(per100 >= -0.1f)) rad_ << u"      -";
            else rad_.Tal(per100 * gram / 100, Kolumnbredd, valda_[i].Decimaler);
        }
        SkrivRad();
    }

    // Six values on the name line, six on the amount line, then six a line
    // while any are left.
    void Livsmedelsblock(const TMaltidsrad& mat) {
        const int forsta = rapport_.Nastarad();
        const int antal = static_cast<int>(valda_.size());
        (rad_ << QStringView(mat.Livsmedel).left(Etikettbredd)).Fyll(Etikettbredd);
        Radvarden(mat, 0, std::min(PerRad, antal));
        Mangdtext(mat).Fyll(Etikettbredd);
        Radvarden(mat, std::min(PerRad, antal), std::min(2 * PerRad, antal));
        for (int fran = 2 * PerRad; fran < antal; fran += PerRad) {
            rad_.Fyll(Etikettbredd);
            Radvarden(mat, fran, std::min(fran + PerRad, antal));
        }
        TRapportpost post = Livsmedelspost(mat, forsta);
        if (!val_.Pris && Antal(mat) > 0.01) {
            post.Antal = Antal(mat);
            post.Enhet = mat.Enhet;
        }
        for (const TValtAmne& amne : valda_) {
            const float per100 = mat.Naring[amne.Index];
            post.Varden.append(!(per100 >= -0.1f) ? std::nan("") : per100 * double(mat.Gram) / 100);
        }
        Post(std::move(post));
        Skriv({});
    }

    // "1.00 glas = 200 gram"; with prices only the grams, then the price.
    TRad& Mangdtext(const TMaltidsrad& mat) {
        const double antal = val_.Pris ? 0.0 : Antal(mat);
        if (antal > 0.01) rad_.Tal(antal, 0, 2) << u' ' << mat.Enhet << u" = ";
        rad_.Tal(mat.Gram, 0, 0) << u" gram";
        if (!val_.Pris || !HarPris(mat)) return rad_;
        return rad_.Fyll(Prisbredd) << Kronor(Radpris(mat)) << u" kr   (" << Kronor(mat.Kgpris) << u" kr/kg)";
    }

    void Maltidslista(int d, int m) {
        Skriv(val_.Pris ? ListrubrikMedPris : Listrubrik);
        Skriv({});
        for (int k = 1; k < AntalPlatser; ++k) {
            const TMaltidsrad& mat = t_.Dagbok.Berakning[d][m][k];
            if (ArTom(mat)) continue;
            (rad_ << QStringView(mat.Livsmedel).left(Etikettbredd)).Fyll(Etikettbredd);
            TRapportpost post = Livsmedelspost(mat, rapport_.Nastarad());
            if (val_.Pris) {
                rad_.Tal(mat.Gram, 6, 0);
                if (HarPris(mat)) rad_ << u"      " << Kronor(Radpris(mat)) << u"      " << Kronor(mat.Kgpris);
            } else {
                const double antal = Antal(mat);
                rad_.Tal(antal, 5, 2) << u"  ";
                const int sort = rad_.Langd() + Enhetsbredd;
                if (antal > 0.01) rad_ << mat.Enhet;
                rad_.Fyll(sort).Tal(mat.Gram, 6, 0);
                post.Antal = antal;
                if (antal > 0.01) post.Enhet = mat.Enhet;
            }
            SkrivRad();
            Post(std::move(post));
        }
        if (!val_.Pris) return;
        Skriv({});
        (rad_ << u"Pris: ").Tal(r_.Maltidspris[d][m], 0, 2) << u" kr";
        SkrivRad();
    }

    void KomprimeradMaltidslista(int d, int m) {
        Skriv(QStringLiteral("*** ") + Maltidsnamn9[m] + QStringLiteral(" ***"));
        for (int k = 1; k < AntalPlatser; ++k) {
            const TMaltidsrad& mat = t_.Dagbok.Berakning[d][m][k];
            if (mat.Livsmedel.isEmpty()) continue;
            Skriv(KomprimeradRad(mat));
            Post({.Slag = Postslag::Livsmedel, .Rad = rapport_.Nastarad() - 1,
                  .Namn = mat.Livsmedel.left(KomprimeratNamn), .Antal = Antal(mat), .Antalsdecimaler = 1,
                  .Enhet = mat.Enhet.left(KomprimeradEnhet), .Gram = double(mat.Gram)});
        }
        vantandeBlankrad_ = true;
    }

    QString KomprimeradRad(const TMaltidsrad& mat) {
        (rad_ << QStringView(mat.Livsmedel).left(KomprimeratNamn)).Fyll(KomprimeratNamn);
        rad_.Tal(Antal(mat), 8, 1) << u"  ";
        const int enhet = rad_.Langd() + KomprimeradEnhet;
        (rad_ << QStringView(mat.Enhet).left(KomprimeradEnhet)).Fyll(enhet);
        rad_.Tal(mat.Gram, 6, 0) << u" gram";
        return rad_.Ta();
    }

    // Bars, energy line and pie entry of a meal, a day or the period. The
    // percent is of `andel` of the need; a meal without a share has none.
    void Totaler(const QString& vad, const TNaringsvarden& v, const TNaringsvarden& procent, float andel,
                 const TEnergifordelning& energi, const TOkanda& okanda, const TBedomningar* bedomningar) {
        Staplar(vad, v, procent, andel, energi, okanda, bedomningar);
        Energirad(energi, okanda);
        rapport_.Cirkelposter.append({rubrik_, energi});
    }

    // A lower bound's amount and percent carry "≥"; a nutrient without any
    // known value has neither. A day's or the period's bar is measured
    // against its need or its limit, carries its limits' marks and ends with
    // its judgement; the key to the marks follows the bars.
    void Staplar(const QString& vad, const TNaringsvarden& v, const TNaringsvarden& procent, float andel,
                 const TEnergifordelning& energi, const TOkanda& okanda, const TBedomningar* bedomningar) {
        if (!val_.Stapeldiagram) return;
        InledandeBlankrad();
        Skriv({});
        Skriv(t_.Behov.Normtext + QStringLiteral("    ") + vad);
        Skriv({});
        Skriv(Skallinje);
        Skriv({});
        bool marken = false;
        for (int i = 0; i < static_cast<int>(valda_.size()); ++i) {
            const TValtAmne& amne = valda_[i];
            TStapelgranser matt;
            if (bedomningar) {
                matt = Stapelgranser(t_, amne.Index, v, (*bedomningar)[amne.Index], energi);
                marken |= AktuellaGranser(t_) != nullptr;
            } else if (andel > 0.001f) {
                matt.Skala = t_.Behov.Dagsbehov[amne.Index] * andel;
                matt.Langd = procent[amne.Index] / andel;
            }
            Stapel(amne, i, v, okanda, matt, bedomningar ? Bedomningstext(matt.Bedomning, okanda) : QString());
        }
        if (!marken) return;
        for (const QString& rad : Stapelnyckel) Skriv(rad);
    }

    void Stapel(const TValtAmne& amne, int i, const TNaringsvarden& v, const TOkanda& okanda,
                const TStapelgranser& matt, const QString& bedomning) {
        const bool saknas = okanda.SaknasHelt(amne.Index);
        const bool undre = okanda.ArUndre(amne.Index) && !saknas;
        const bool utanSkala = !(matt.Skala > 0.001f);
        TRapportpost post{.Slag = Postslag::Stapel, .Rad = rapport_.Nastarad(), .Namn = amne.Kortnamn,
                          .Varden = {saknas ? std::nan("") : double(v[amne.Index])},
                          .Undre = undre ? QList<bool>{true} : QList<bool>{}, .Amne = i};
        if (!utanSkala && !saknas) post.Procent = double(matt.Langd);
        if (!utanSkala && !matt.AvGrans) post.Rekommendation = double(matt.Skala);
        post.Granstext = matt.Granstext;
        post.Bedomning = bedomning;
        rad_ << Stapelmarke.unicode() << amne.Kortnamn << u' ';
        if (saknas) rad_ << u'-';
        else rad_.Tal(v[amne.Index], 0, amne.Decimaler, undre);
        rad_ << u' ' << amne.Enhet << u" ?";
        if (utanSkala || saknas) rad_ << u' ';
        else rad_.Tal(double(matt.Langd), 0, 0, undre);
        rad_ << u'&';
        if (utanSkala) rad_ << u' ';
        else if (matt.AvGrans) rad_ << matt.Granstext;
        // With the nutrient's decimals: B12's 4 µg a meal's share of reads 1.20, not 1.
        else rad_.Tal(double(matt.Skala), 0, amne.Decimaler);
        rad_ << u'@' << bedomning;
        if (!utanSkala) Marken(matt);
        SkrivRad();
        Post(std::move(post));
    }

    // "#AR;UL;from;to;g", the marks of a bar measured against its limits
    // in percent of its scale; nothing for a bar without any.
    void Marken(const TStapelgranser& m) {
        const float marken[] = {m.Ar, m.Ul, m.Fran, m.Till};
        if (!m.AvGrans && std::all_of(std::begin(marken), std::end(marken), ArOkant)) return;
        rad_ << u'#';
        for (const float v : marken) {
            if (!ArOkant(v)) rad_.Tal(v, 0, 1);
            rad_ << u';';
        }
        if (m.AvGrans) rad_ << u'g';
    }

    // The distribution is of the known values, with one decimal as the pies
    // and the judgement have it; what it lacks of the energy nutrients that
    // no column shows is noted under it.
    void Energirad(const TEnergifordelning& e, const TOkanda& okanda) {
        if (!val_.Fettsammansattning) return;
        InledandeBlankrad();
        (rad_ << u"Energifördelning: Protein ").Tal(VisadAndel(e.Prot), 4, 1) << u"%   Fett ";
        rad_.Tal(VisadAndel(e.Fett), 4, 1) << u"%   Kolhydrat ";
        rad_.Tal(VisadAndel(e.Kolh), 4, 1) << u"%   Fibrer ";
        rad_.Tal(VisadAndel(e.Fibr), 3, 1) << u'%';
        if (e.Alko > 1) (rad_ << u"   Alkohol ").Tal(VisadAndel(e.Alko), 3, 1) << u'%';
        SkrivRad();
        for (const int index : {Protein, Fett, Kolhydrater, Fibrer, Alkohol}) {
            if (!okanda.ArUndre(index)) continue;
            const bool vald = std::any_of(valda_.begin(), valda_.end(),
                                          [index](const TValtAmne& amne) { return amne.Index == index; });
            const QString namn = t_.Katalog.NamnEnhet[ForstaNaringsnummer + index].section(u' ', 0, 0);
            if (!vald) Okandanot(Okandatext(namn, okanda, index));
        }
    }

    const TTillstand& t_;
    const TResultat& r_;
    const TUtskriftsval& val_;
    TRapport& rapport_;
    std::vector<TValtAmne> valda_;
    std::vector<std::pair<int, int>> summagrupper_;
    QString rubrik_;
    TRad rad_;
    bool vantandeBlankrad_ = false;
};

}  // namespace

TRapport KomponeraRapport(const TTillstand& t, const TUtskriftsval& val, int dag, int maltid) {
    TRapport rapport;
    rapport.Kalla = Kallrad(t.Livsmedel.Utgava);
    rapport.Rapportbuffert.append({QStringLiteral("del1"), QStringLiteral("del2")});
    dag = std::clamp(dag, 0, AntalDagar - 1);
    maltid = std::clamp(maltid, 0, AntalMaltider - 1);
    TKompositor kompositor(t, val, rapport);
    switch (val.Omfattning) {
    case 0:
        kompositor.Maltidsavsnitt(dag, maltid);
        break;
    case 1:
        if (val.Komprimerad) kompositor.KomprimeratDagavsnitt(dag);
        else kompositor.Dagavsnitt(dag);
        break;
    default:
        if (!val.Komprimerad) {
            kompositor.Sammanstallning();
            break;
        }
        for (int d = 0; d < AntalDagar; ++d)
            if (t.Resultat.Dagssumma[d][EnergiKj] > 0.5f) kompositor.KomprimeratDagavsnitt(d);
        break;
    }
    return rapport;
}

QString VisadRubrik(const TRapport& rapport, int rad) {
    if (rad < 0 || rad >= rapport.Nastarad()) return rapport.ForstaRubrik;
    const QString& rubrik = rapport.Rapportbuffert[rad].del2;
    return rad == 0 || rubrik.isEmpty() ? rapport.ForstaRubrik : rubrik;
}

QList<TRapportavsnitt> Rapportavsnitt(const TRapport& rapport) {
    // Every day and meal is written once, so a title names one section.
    QHash<QString, TEnergifordelning> cirklar;
    for (const TCirkelpost& post : rapport.Cirkelposter) cirklar.insert(post.Rubrik, post.Fordelning);
    QList<TRapportavsnitt> avsnitt;
    for (int rad = 0; rad < rapport.Nastarad(); ++rad) {
        const QString rubrik = VisadRubrik(rapport, rad);
        if (avsnitt.isEmpty() || avsnitt.last().Rubrik != rubrik) {
            TRapportavsnitt nytt{rubrik, rad, 0, std::nullopt};
            if (const auto cirkel = cirklar.constFind(rubrik); cirkel != cirklar.cend()) nytt.Cirkel = *cirkel;
            avsnitt.append(nytt);
        }
        ++avsnitt.last().AntalRader;
    }
    return avsnitt;
}

TStapelrad LasStapelrad(const QString& rad) {
    const QString text = ArStapelrad(rad) ? rad.mid(1) : rad;
    const qsizetype fraga = text.indexOf(u'?');
    TStapelrad stapel;
    stapel.Etikett = text.left(fraga < 0 ? text.size() : fraga);
    if (fraga < 0) return stapel;
    const qsizetype och = text.indexOf(u'&', fraga + 1);
    const qsizetype vid = och < 0 ? -1 : text.indexOf(u'@', och + 1);
    stapel.Procenttext = text.mid(fraga + 1, och < 0 ? -1 : och - fraga - 1);
    if (och >= 0) stapel.Rekommendation = text.mid(och + 1, vid < 0 ? -1 : vid - och - 1);
    const qsizetype brad = vid < 0 ? -1 : text.indexOf(u'#', vid + 1);
    if (vid >= 0) stapel.Bedomning = text.mid(vid + 1, brad < 0 ? -1 : brad - vid - 1);
    if (brad >= 0) LasMarken(text.mid(brad + 1), stapel);
    // Far beyond the scale's end every percent draws the same.
    QString siffror = stapel.Procenttext.trimmed();
    if (siffror.startsWith(u'≥')) siffror.remove(0, 1);
    stapel.Procent = static_cast<int>(std::clamp(siffror.toLongLong(), -100000LL, 100000LL));
    return stapel;
}

QString Procentetikett(const TStapelrad& stapel) {
    if (stapel.Procent <= 0) return QStringLiteral("       -");
    const QString pil = stapel.Procent > StapelProcentMax ? QStringLiteral("-> ") : QStringLiteral("   ");
    return pil + stapel.Procenttext + u'%' + (stapel.AvGrans ? QStringLiteral(" av gränsen") : QString());
}

int Stapelbredd(const TStapelrad& stapel) {
    return std::clamp(StapelPixlarPerProcent * stapel.Procent, 0, StapelPixlarPerProcent * StapelProcentMax);
}

QList<TStapelform> Stapelformer(const TStapelrad& s) {
    constexpr double Hojd = 15, StapelY = 5, Stapelhojd = 6, Streck = 1.5;
    const auto x = [](float procent) { return double(StapelPixlarPerProcent) * procent; };
    const auto synlig = [](float procent) { return !ArOkant(procent) && procent <= StapelProcentMax; };
    QList<TStapelform> former;
    if (const int bredd = Stapelbredd(s); bredd > 0) former.append({QRectF(0, StapelY, bredd, Stapelhojd), true});
    if (synlig(s.Ar))
        for (const double y : {0.0, 6.0, 12.0}) former.append({QRectF(x(s.Ar) - Streck / 2, y, Streck, 3)});
    if (synlig(s.Ul)) former.append({QRectF(x(s.Ul) - 1.5, 0, 3, Hojd)});
    if (!ArOkant(s.Fran) || !ArOkant(s.Till)) {
        const double fran = ArOkant(s.Fran) ? 0.0 : std::min(x(s.Fran), x(StapelProcentMax));
        const double till = synlig(s.Till) ? x(s.Till) : x(StapelProcentMax);
        const double y = StapelY + Stapelhojd + 1.5;
        former.append({QRectF(fran, y, till - fran, 1)});
        if (synlig(s.Fran)) former.append({QRectF(fran, y - 3, 1, 3)});
        if (synlig(s.Till)) former.append({QRectF(till - 1, y - 3, 1, 3)});
    }
    return former;
}

QString MarktBedomning(const QString& bedomning) {
    const QString marke = Bedomningsmarke(bedomning);
    return marke.isEmpty() ? bedomning : marke + u' ' + bedomning;
}

}  // namespace matvarda
