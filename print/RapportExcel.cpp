#include "print/RapportExcel.h"

#include "platform/Textfil.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <cmath>
#include <deque>
#include <map>
#include <optional>

namespace matvarda {
namespace {

// The columns of a block of bars: the short name, the amount and its unit,
// the bar, the percent of the need and the need.
enum Stapelkolumn : lxw_col_t { SNamn, SMangd, SEnhet, SStapel, SProcent, SRekommendation, SBedomning };
constexpr double Stapelskala = StapelProcentMax / 100.0;  // the printed bar's end
constexpr lxw_col_t Cirkelkolumn = 1;  // a pie's slices, from column B

constexpr double Kolumnbredd = 9;
constexpr double Stapelbredd = 15;
constexpr double Namnbredd = 40;  // at most: a longer name runs on into the next column
constexpr double MinstaNamnbredd = 12;
// A column of width w is some 7 w + 5 pixels; A4 upright holds 722 of them
// within the margins.
constexpr double Staendebredd = 722;
constexpr uint8_t A4 = 9;
// A page header's or footer's text at right in 9 pt Courier New, as on the
// printed page.
const QString Sidtextformat = QStringLiteral("&R&\"Courier New\"&9");

lxw_color_t Excelfarg(TFarg farg) { return lxw_color_t(farg.Rod) << 16 | lxw_color_t(farg.Gron) << 8 | farg.Bla; }

// Excel's rules for a sheet name: at most 31 characters, none of []:*?/\.
QString Bladnamn(const QString& rubrik, QSet<QString>& tagna) {
    QString namn = rubrik.simplified();
    for (QChar& tecken : namn)
        if (QStringLiteral("[]:*?/\\").contains(tecken)) tecken = u' ';
    namn = namn.left(31).trimmed();
    if (namn.isEmpty()) namn = QStringLiteral("Rapport");
    const QString grund = namn.left(26);
    for (int n = 2; tagna.contains(namn.toLower()); ++n) namn = grund + QStringLiteral(" (%1)").arg(n);
    tagna.insert(namn.toLower());
    return namn;
}

// "&" starts a code in a page header.
QString Sidhuvudtext(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

// The columns of a sheet's food and sum rows: the name, then those of the
// portions, unit, grams, price and kilogram price that some row fills, then
// the nutrients when some row has them.
struct TKolumner {
    std::optional<lxw_col_t> Antal, Enhet, Gram, Pris, Kgpris, ForstaAmne;
    lxw_col_t Sista = 0;
};

using TPostspann = std::pair<QList<TRapportpost>::const_iterator, QList<TRapportpost>::const_iterator>;

bool ArListrubrik(const QString& rad) { return rad == Listrubrik || rad == ListrubrikMedPris; }

// The lines of a section that one sheet holds, the sheet's name, and
// whether the section's pies end it.
struct TBladdel {
    QString Namn;
    int Fran = 0;
    int Till = 0;
    bool Cirklar = false;
};

TKolumner Kolumner(const TPostspann& poster, int antalAmnen) {
    bool antal = false, enhet = false, gram = false, pris = false, kgpris = false, amnen = false;
    for (auto post = poster.first; post != poster.second; ++post) {
        if (post->Slag != Postslag::Livsmedel && post->Slag != Postslag::Summa) continue;
        antal |= post->Antal.has_value();
        enhet |= !post->Enhet.isEmpty();
        gram |= post->Gram.has_value();
        pris |= post->Pris.has_value();
        kgpris |= post->Kgpris.has_value();
        amnen |= !post->Varden.isEmpty();
    }
    TKolumner k;
    const auto ta = [&k](bool finns, lxw_col_t antal = 1) -> std::optional<lxw_col_t> {
        if (!finns || antal == 0) return std::nullopt;
        k.Sista += antal;
        return k.Sista - antal + 1;
    };
    k.Antal = ta(antal);
    k.Enhet = ta(enhet);
    k.Gram = ta(gram);
    k.Pris = ta(pris);
    k.Kgpris = ta(kgpris);
    k.ForstaAmne = ta(amnen, static_cast<lxw_col_t>(antalAmnen));
    return k;
}

class TExcelskrivare {
public:
    TExcelskrivare(const TRapport& rapport, const TLayoutval& val, lxw_workbook* bok)
        : rapport_(rapport), val_(val), bok_(bok) {
        rad_ = Format();
        format_set_font_name(rad_, "Courier New");
        format_set_font_size(rad_, 9);
        rubrik_ = Format();
        format_set_font_name(rubrik_, "Courier New");
        format_set_font_size(rubrik_, 16);
        format_set_bold(rubrik_);
        fet_ = Format();
        format_set_bold(fet_);
        kolumnrubrik_ = Kolumnrubrikformat(LXW_ALIGN_LEFT);
        talrubrik_ = Kolumnrubrikformat(LXW_ALIGN_RIGHT);
        procent_ = Format();
        format_set_num_format(procent_, "0%");
        procentUndre_ = Format();
        format_set_num_format(procentUndre_, "\"≥\"0%");
        enhet_ = Format();
        format_set_indent(enhet_, 1);
        dold_ = Format();
        format_set_num_format(dold_, ";;;");
    }

    bool Skriv() {
        QSet<QString> tagna;
        for (const TRapportavsnitt& avsnitt : Rapportavsnitt(rapport_))
            for (const TBladdel& del : Bladdelar(avsnitt))
                if (!Blad(avsnitt, del, Bladnamn(del.Namn, tagna))) return false;
        return true;
    }

private:
    const char* C(const QString& text) { return texter_.emplace_back(text.toUtf8()).constData(); }

    lxw_format* Format() { return workbook_add_format(bok_); }

    // Bold over a line, wrapped within the column.
    lxw_format* Kolumnrubrikformat(uint8_t justering) {
        lxw_format* format = Format();
        format_set_bold(format);
        format_set_text_wrap(format);
        format_set_align(format, justering);
        format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM);
        format_set_bottom(format, LXW_BORDER_THIN);
        return format;
    }

    // A lower bound stays a number that sums and charts take, shown with "≥".
    lxw_format* Talformat(int decimaler, bool undre = false) {
        decimaler = std::clamp(decimaler, 0, 9);
        auto [plats, ny] = talformat_.try_emplace(undre ? -1 - decimaler : decimaler, nullptr);
        if (ny) {
            plats->second = Format();
            const QString tal = decimaler == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimaler, u'0');
            format_set_num_format(plats->second, C(undre ? QStringLiteral("\"≥\"") + tal : tal));
        }
        return plats->second;
    }

    void Text(lxw_row_t rad, lxw_col_t kolumn, const QString& text, lxw_format* format = nullptr) {
        if (!text.trimmed().isEmpty()) worksheet_write_string(blad_, rad, kolumn, C(text), format);
    }

    // The number as the cell shows it, 6.6 and not the single's 6.599999904632568,
    // so that a sum in the sheet adds what the reader sees.
    void Tal(lxw_row_t rad, std::optional<lxw_col_t> kolumn, std::optional<double> tal, int decimaler,
             bool undre = false) {
        if (!tal || !kolumn) return;
        if (std::isnan(*tal)) {
            worksheet_write_string(blad_, rad, *kolumn, "-", nullptr);
            return;
        }
        const double skala = std::pow(10.0, decimaler);
        worksheet_write_number(blad_, rad, *kolumn, std::round(*tal * skala) / skala, Talformat(decimaler, undre));
    }

    // A sheet repeats one range of rows on its printed pages: a section
    // whose figures have a header row of their own gets a second sheet for
    // its bars, from their heading, so that every header row repeats over
    // its own columns.
    QList<TBladdel> Bladdelar(const TRapportavsnitt& avsnitt) const {
        const int fran = ForstaTextrad(avsnitt);
        const int till = avsnitt.ForstaRad + avsnitt.AntalRader;
        const auto staplar = Stapelrubrik(rapport_, avsnitt);
        if (!staplar || !HarRubrikrad(fran, *staplar)) return {{avsnitt.Rubrik, fran, till, val_.Cirkeldiagram}};
        return {{avsnitt.Rubrik, fran, *staplar, false},
                {avsnitt.Rubrik.trimmed() + QStringLiteral(", staplar"), *staplar, till, val_.Cirkeldiagram}};
    }

    bool HarRubrikrad(int fran, int till) const {
        for (const TRapportpost& post : rapport_.Poster)
            if (post.Slag == Postslag::Kolumnrubrik && post.Rad >= fran && post.Rad < till) return true;
        for (int r = fran; r < till; ++r)
            if (ArListrubrik(rapport_.Rapportbuffert[r].del1)) return true;
        return false;
    }

    bool Blad(const TRapportavsnitt& avsnitt, const TBladdel& del, const QString& namn) {
        blad_ = workbook_add_worksheet(bok_, C(namn));
        if (!blad_) return false;
        bladnamn_ = namn;
        const auto ordning = [](const TRapportpost& p, int rad) { return p.Rad < rad; };
        const TPostspann poster{
            std::lower_bound(rapport_.Poster.cbegin(), rapport_.Poster.cend(), del.Fran, ordning),
            std::lower_bound(rapport_.Poster.cbegin(), rapport_.Poster.cend(), del.Till, ordning)};
        kolumner_ = Kolumner(poster, static_cast<int>(rapport_.Amnen.size()));
        bedomda_ =
            std::any_of(poster.first, poster.second, [](const TRapportpost& p) { return !p.Bedomning.isEmpty(); });
        upprepad_ = false;
        Utskrift(Kolumnbredder(poster));
        Text(0, 0, avsnitt.Rubrik, rubrik_);
        lxw_row_t ut = 2;
        auto post = poster.first;
        lxw_row_t staplarFran = 0;
        for (int r = del.Fran; r < del.Till; ++ut) {
            if (post != poster.second && post->Rad == r) {
                if (post->Slag == Postslag::Stapel && staplarFran == 0) staplarFran = ut;
                Post(ut, *post);
                r += std::max(post->AntalRader, 1);
                ++post;
                continue;
            }
            Databar(staplarFran, ut);
            staplarFran = 0;
            Textrad(ut, rapport_.Rapportbuffert[r].del1);
            ++r;
        }
        Databar(staplarFran, ut);
        if (del.Cirklar) Cirklar(avsnitt, ut + 1);
        return true;
    }

    // The meal list's and the bars' header lines are written as the header
    // rows of their columns.
    void Textrad(lxw_row_t rad, const QString& text) {
        if (ArListrubrik(text)) Rubrikrad(rad, QStringLiteral("Livsmedel"));
        else if (text == Skallinje) Stapelkolumner(rad);
        else Text(rad, 0, text, rad_);
    }

    // The name column as wide as the longest name, the bar's column wide
    // enough to compare; the sheet's width in pixels.
    double Kolumnbredder(const TPostspann& poster) {
        qsizetype namn = 0;
        bool staplar = false;
        for (auto post = poster.first; post != poster.second; ++post) {
            namn = std::max(namn, post->Namn.trimmed().size());
            staplar |= post->Slag == Postslag::Stapel;
        }
        const lxw_col_t stapelslut = bedomda_ ? SBedomning : SRekommendation;
        const lxw_col_t sista = std::max(kolumner_.Sista, staplar ? stapelslut : lxw_col_t{0});
        double bredd = 0;
        for (lxw_col_t k = 0; k <= sista; ++k) {
            const double tecken = k == 0                          ? std::clamp(namn + 1.0, MinstaNamnbredd, Namnbredd)
                                  : staplar && k == SStapel ? Stapelbredd
                                                            : Kolumnbredd;
            worksheet_set_column(blad_, k, k, tecken, nullptr);
            bredd += 7 * tecken + 5;
        }
        return bredd;
    }

    // A4, the heading and the date at right on every page and "Sida 3 av
    // 35" under it, as wide as one page: upright, or on its side when the
    // columns need it. The header and the footer stand in margins of their
    // own above and below the rows.
    void Utskrift(double bredd) {
        worksheet_set_paper(blad_, A4);
        worksheet_set_margins(blad_, 0.5, 0.25, 0.6, 0.6);
        if (bredd > Staendebredd) worksheet_set_landscape(blad_);
        const QString huvud = Sidtextformat + Sidhuvudtext(val_.Rubrik).left(100) + QStringLiteral("  ") +
                              Sidhuvudtext(val_.Datum).left(20);
        worksheet_set_header(blad_, C(huvud));
        const QString kalla =
            rapport_.Kalla.isEmpty() ? QString() : QStringLiteral("&L&\"Courier New\"&9") + Sidhuvudtext(rapport_.Kalla);
        worksheet_set_footer(blad_, C(kalla + Sidtextformat + QStringLiteral("Sida &P av &N")));
        worksheet_fit_to_pages(blad_, 1, 0);
    }

    void Post(lxw_row_t rad, const TRapportpost& post) {
        switch (post.Slag) {
        case Postslag::Kolumnrubrik:
            Rubrikrad(rad, post.Namn.trimmed());
            break;
        case Postslag::Stapel:
            Stapel(rad, post);
            break;
        default:
            Text(rad, 0, post.Namn);
            Tal(rad, kolumner_.Antal, post.Antal, post.Antalsdecimaler);
            if (kolumner_.Enhet) Text(rad, *kolumner_.Enhet, post.Enhet, enhet_);
            Tal(rad, kolumner_.Gram, post.Gram, 0);
            Tal(rad, kolumner_.Pris, post.Pris, 2);
            Tal(rad, kolumner_.Kgpris, post.Kgpris, 2);
            if (!kolumner_.ForstaAmne) break;
            for (int i = 0; i < post.Varden.size() && i < rapport_.Amnen.size(); ++i)
                Tal(rad, *kolumner_.ForstaAmne + i, post.Varden[i], rapport_.Amnen[i].Decimaler, post.Undre.value(i));
        }
    }

    // One cell over each column, naming it with its unit; a sheet's header
    // row is printed on every page of the sheet.
    void Rubrikrad(lxw_row_t rad, const QString& namn) {
        QList<std::pair<lxw_col_t, QString>> celler{{0, namn}};
        const auto lagg = [&celler](std::optional<lxw_col_t> kolumn, const QString& text) {
            if (kolumn) celler.append({*kolumn, text});
        };
        lagg(kolumner_.Antal, QStringLiteral("Antal"));
        lagg(kolumner_.Enhet, QStringLiteral("Enhet"));
        lagg(kolumner_.Gram, QStringLiteral("Gram"));
        lagg(kolumner_.Pris, QStringLiteral("Pris (kr)"));
        lagg(kolumner_.Kgpris, QStringLiteral("Kilopris (kr/kg)"));
        for (int i = 0; kolumner_.ForstaAmne && i < rapport_.Amnen.size(); ++i) {
            const TRapportamne& amne = rapport_.Amnen[i];
            const QString enhet = amne.Enhet.trimmed();
            lagg(*kolumner_.ForstaAmne + i, enhet.isEmpty() ? amne.Kortnamn : amne.Kortnamn + QStringLiteral(" (") + enhet + u')');
        }
        Rubriker(rad, celler);
    }

    // The judgement's column only on a sheet whose bars are judged.
    void Stapelkolumner(lxw_row_t rad) {
        QList<std::pair<lxw_col_t, QString>> celler{{SNamn, QStringLiteral("Näringsämne")},
                                                   {SMangd, QStringLiteral("Mängd")},
                                                   {SEnhet, QStringLiteral("Enhet")},
                                                   {SStapel, QStringLiteral("Stapel 0–%1 %").arg(StapelProcentMax)},
                                                   {SProcent, QStringLiteral("% av rek./gräns")},
                                                   {SRekommendation, QStringLiteral("Rek./gräns")}};
        if (bedomda_) celler.append({SBedomning, QStringLiteral("Bedömning")});
        Rubriker(rad, celler);
    }

    void Rubriker(lxw_row_t rad, const QList<std::pair<lxw_col_t, QString>>& celler) {
        bool tvaRader = false;
        for (const auto& [kolumn, text] : celler) {
            const bool tal = kolumn != 0 && text != u"Enhet";
            worksheet_write_string(blad_, rad, kolumn, C(text), tal ? talrubrik_ : kolumnrubrik_);
            tvaRader |= kolumn != 0 && text.size() > Kolumnbredd;
        }
        if (tvaRader) worksheet_set_row(blad_, rad, 2 * LXW_DEF_ROW_HEIGHT, nullptr);
        if (upprepad_) return;
        worksheet_repeat_rows(blad_, rad, rad);
        upprepad_ = true;
    }

    // The percent beside its bar, so that the bar never hides it.
    void Stapel(lxw_row_t rad, const TRapportpost& post) {
        const bool amne = post.Amne >= 0 && post.Amne < rapport_.Amnen.size();
        Text(rad, SNamn, post.Namn);
        if (!post.Varden.isEmpty())
            Tal(rad, SMangd, post.Varden.first(), amne ? rapport_.Amnen[post.Amne].Decimaler : 0, post.Undre.value(0));
        if (amne) Text(rad, SEnhet, rapport_.Amnen[post.Amne].Enhet, enhet_);
        if (post.Procent) {
            // Whole percent, as the cell shows it: 0.26, not 0.2607291030883789.
            const double andel = std::round(*post.Procent) / 100;
            worksheet_write_number(blad_, rad, SStapel, andel, dold_);
            worksheet_write_number(blad_, rad, SProcent, andel, post.Undre.value(0) ? procentUndre_ : procent_);
        } else {
            worksheet_write_string(blad_, rad, SProcent, "-", nullptr);
        }
        if (!post.Granstext.isEmpty()) Text(rad, SRekommendation, post.Granstext);
        else Tal(rad, SRekommendation, post.Rekommendation, amne ? rapport_.Amnen[post.Amne].Decimaler : 0);
        if (!post.Bedomning.isEmpty()) Text(rad, SBedomning, MarktBedomning(post.Bedomning));
    }

    // The bars of rows `fran` to before `till`, on the printed scale, the
    // bar alone in its cell.
    void Databar(lxw_row_t fran, lxw_row_t till) {
        if (fran == 0 || till <= fran) return;
        lxw_conditional_format villkor{};
        villkor.type = LXW_CONDITIONAL_DATA_BAR;
        villkor.bar_color = 0x0000FF;
        villkor.bar_solid = LXW_TRUE;
        villkor.bar_only = LXW_TRUE;
        villkor.min_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        villkor.min_value = 0;
        villkor.max_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        villkor.max_value = Stapelskala;
        worksheet_conditional_format_range(blad_, fran, SStapel, till - 1, SStapel, &villkor);
    }

    // Each pie's figures as a small table, and the pie drawn from them.
    void Cirklar(const TRapportavsnitt& avsnitt, lxw_row_t rad) {
        const auto cirklar = Cirkelpar(avsnitt, val_);
        for (std::size_t c = 0; c < cirklar.size(); ++c) {
            const TCirkeldiagram& cirkel = cirklar[c];
            // The title on a row of its own, where nothing cuts it.
            const lxw_row_t titel = rad + static_cast<lxw_row_t>(4 * c);
            const lxw_row_t tabell = titel + 1;
            Text(titel, 0, cirkel.Titel, fet_);
            for (int i = 0; i < cirkel.Bitar.size(); ++i) {
                Text(tabell, Cirkelkolumn + i, cirkel.Bitar[i].Etikett);
                Tal(tabell + 1, lxw_col_t(Cirkelkolumn + i), cirkel.Bitar[i].Varde, 0);
            }
            if (!cirkel.Bitar.isEmpty()) Cirkel(cirkel, tabell, rad + 8, static_cast<int>(c));
        }
    }

    QString Omrade(lxw_row_t rad, int antal) const {
        QString blad = bladnamn_;
        blad.replace(u'\'', QStringLiteral("''"));
        const auto cell = [](lxw_row_t r, lxw_col_t k) {
            return QStringLiteral("$%1$%2").arg(QChar(u'A' + k)).arg(r + 1);
        };
        return QStringLiteral("='%1'!%2:%3").arg(blad, cell(rad, Cirkelkolumn), cell(rad, Cirkelkolumn + antal - 1));
    }

    void Cirkel(const TCirkeldiagram& cirkel, lxw_row_t tabell, lxw_row_t plats, int vilken) {
        lxw_chart* diagram = workbook_add_chart(bok_, LXW_CHART_PIE);
        const int antal = static_cast<int>(cirkel.Bitar.size());
        lxw_chart_series* serie = chart_add_series(diagram, C(Omrade(tabell, antal)), C(Omrade(tabell + 1, antal)));
        chart_title_set_name(diagram, C(cirkel.Titel));
        chart_legend_set_position(diagram, LXW_CHART_LEGEND_NONE);
        chart_series_set_labels_options(serie, LXW_FALSE, LXW_TRUE, LXW_FALSE);
        chart_series_set_labels_percentage(serie);
        fyllningar_.resize(fyllningar_.size() + cirkel.Bitar.size());
        std::vector<lxw_chart_point> punkter(cirkel.Bitar.size());
        std::vector<lxw_chart_point*> pekare;
        for (std::size_t i = 0; i < punkter.size(); ++i) {
            lxw_chart_fill& fyllning = fyllningar_[fyllningar_.size() - punkter.size() + i];
            fyllning.color = Excelfarg(cirkel.Bitar[static_cast<int>(i)].Farg);
            punkter[i].fill = &fyllning;
            pekare.push_back(&punkter[i]);
        }
        pekare.push_back(nullptr);
        chart_series_set_points(serie, pekare.data());
        lxw_chart_options val{};
        val.x_offset = vilken * 310;
        val.x_scale = 293.0 / 480;
        val.y_scale = 220.0 / 288;
        worksheet_insert_chart_opt(blad_, plats, 0, diagram, &val);
    }

    const TRapport& rapport_;
    const TLayoutval& val_;
    lxw_workbook* bok_;
    lxw_worksheet* blad_ = nullptr;
    QString bladnamn_;
    lxw_format* rad_ = nullptr;
    lxw_format* rubrik_ = nullptr;
    lxw_format* fet_ = nullptr;
    lxw_format* kolumnrubrik_ = nullptr;
    lxw_format* talrubrik_ = nullptr;
    lxw_format* procent_ = nullptr;
    lxw_format* procentUndre_ = nullptr;
    lxw_format* enhet_ = nullptr;  // a unit, set off from the number before it
    lxw_format* dold_ = nullptr;
    TKolumner kolumner_;
    bool bedomda_ = false;  // the sheet's bars carry judgements
    bool upprepad_ = false;
    std::map<int, lxw_format*> talformat_;
    // The texts handed to the library live until the workbook is closed.
    std::deque<QByteArray> texter_;
    std::deque<lxw_chart_fill> fyllningar_;
};

}  // namespace

bool SkrivRapportExcel(const TRapport& rapport, const TLayoutval& val, const QString& fil) {
    // The library writes only to a name: the workbook is made in a folder of
    // its own and its bytes then go through the one file writer.
    const QTemporaryDir mapp;
    if (!mapp.isValid()) return false;
    const QByteArray namn = QFile::encodeName(mapp.filePath(QStringLiteral("rapport.xlsx")));
    lxw_workbook* bok = workbook_new(namn.constData());
    if (!bok) return false;
    const bool skrivet = TExcelskrivare(rapport, val, bok).Skriv();
    if (workbook_close(bok) != LXW_NO_ERROR || !skrivet) return false;
    const auto innehall = LasFil(QFile::decodeName(namn));
    return innehall && SkrivFil(fil, *innehall);
}

}  // namespace matvarda
