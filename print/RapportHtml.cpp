#include "print/RapportHtml.h"

#include "core/Avvikelser.h"

#include <QtMath>
#include <array>
#include <utility>

namespace matvarda {
namespace {

const QString Huvud = QStringLiteral(
    "<!DOCTYPE html>\n"
    "<html lang=\"sv\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Matvarda utskrift</title>\n"
    "<style>\n"
    "body{margin:1em;color:#000;background:#fff;font-family:\"Courier New\",\"Liberation Mono\",monospace}\n"
    ".huvud{display:flex;justify-content:flex-end;gap:2em;font-size:.8em}\n"
    ".kalla{font-size:.8em;margin-top:0}\n"
    "h2{font-size:1.4em;margin:.2em 0 .6em}\n"
    ".rulla{overflow-x:auto}\n"
    "table{border-collapse:collapse;font-size:.8em}\n"
    "td{white-space:pre;padding:0;height:1.25em}\n"
    ".staplar svg{display:block;width:31em;height:1.25em}\n"
    ".staplar td+td+td{text-align:right;padding-left:1ch}\n"
    ".cirklar{display:flex;flex-wrap:wrap;gap:1em;margin-top:1em;font-family:Arial,sans-serif}\n"
    ".cirklar svg{width:293px;max-width:100%;height:auto}\n"
    "@page{size:A4;margin:6.35mm 6.35mm 6.35mm 12.7mm}\n"
    "@media print{body{margin:0}.rulla{overflow:visible}section+section{break-before:page}}\n"
    "</style>\n"
    "</head>\n"
    "<body>\n");

// The pies' slice colours, as the printed page has them.
QString Fargkod(TFarg farg) {
    return QStringLiteral("#%1%2%3")
        .arg(farg.Rod, 2, 16, QChar(u'0'))
        .arg(farg.Gron, 2, 16, QChar(u'0'))
        .arg(farg.Bla, 2, 16, QChar(u'0'));
}

QString Tal(double x) { return QString::number(x, 'f', 1); }

// A block of bars is a table of its own: the label, the bar on its scale,
// the percent and the recommendation each in a column, the scale's labels
// over the bars' column. The scale is drawn in the printed page's pixels, 2
// a percent, and is 31 em wide, so that 12 of its units are the text's em
// and its labels have the text's size at any zoom.
constexpr int Skalbredd = 372;
constexpr int Radhojd = 15;
constexpr int Stapelhojd = 6;
constexpr std::array<std::pair<int, const char16_t*>, 3> Skalmarken{
    {{100, u"50%"}, {200, u"100%"}, {300, u"150%"}}};

QString Svg(const char16_t* klass, const QString& innehall) {
    return QStringLiteral("<svg class=\"%1\" viewBox=\"0 0 %2 %3\" aria-hidden=\"true\">")
               .arg(QStringView(klass))
               .arg(Skalbredd)
               .arg(Radhojd) +
           innehall + QStringLiteral("</svg>");
}

// The marks of 50, 100 and 150 %, the height of the line.
QString Markstreck() {
    QString streck = QStringLiteral("<g stroke=\"#000\" stroke-width=\"1.5\">");
    for (const auto& [x, text] : Skalmarken)
        streck += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"%2\"/>").arg(x).arg(Radhojd);
    return streck + QStringLiteral("</g>");
}

QString Skalrad() {
    QString etiketter = QStringLiteral("<g font-size=\"12\" text-anchor=\"middle\">");
    for (const auto& [x, text] : Skalmarken)
        etiketter += QStringLiteral("<text x=\"%1\" y=\"11\">%2</text>").arg(x).arg(QStringView(text));
    etiketter += QStringLiteral("</g>");
    return QStringLiteral("<tr><td></td><td>") + Svg(u"skala", etiketter) +
           QStringLiteral("</td><td>% av rek./gräns</td><td>Rek./gräns</td></tr>\n");
}

QString Stapelrad(const QString& rad) {
    const TStapelrad stapel = LasStapelrad(rad);
    QString svg;
    for (const TStapelform& form : Stapelformer(stapel))
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                   .arg(Tal(form.Ruta.x()), Tal(form.Ruta.y()), Tal(form.Ruta.width()), Tal(form.Ruta.height()),
                        form.Stapel ? QStringLiteral("#0000ff") : QStringLiteral("#000"));
    if (const QString marke = Bedomningsmarke(stapel.Bedomning); !marke.isEmpty())
        svg += QStringLiteral("<text x=\"%1\" y=\"12\" font-size=\"12\">%2</text>")
                   .arg(Stapelbredd(stapel) + 3)
                   .arg(marke.toHtmlEscaped());
    return QStringLiteral("<tr><td>") + stapel.Etikett.toHtmlEscaped() + QStringLiteral("</td><td>") +
           Svg(u"stapel", svg + Markstreck()) + QStringLiteral("</td><td>") + Procentetikett(stapel).toHtmlEscaped() +
           QStringLiteral("</td><td>") + stapel.Rekommendation.toHtmlEscaped() + QStringLiteral("</td>") +
           (stapel.Bedomning.isEmpty() ? QString()
                                       : QStringLiteral("<td>") + MarktBedomning(stapel.Bedomning).toHtmlEscaped() +
                                             QStringLiteral("</td>")) +
           QStringLiteral("</tr>\n");
}

QString Cirkelsvg(const TCirkeldiagram& cirkel) {
    const double bredd = cirkel.Ruta.width();
    const double hojd = cirkel.Ruta.height();
    QString svg = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">")
                      .arg(Tal(bredd), Tal(hojd), cirkel.Titel.toHtmlEscaped());
    svg += QStringLiteral("<text x=\"%1\" y=\"15\" text-anchor=\"middle\" font-size=\"13\">%2</text>")
               .arg(Tal(bredd / 2), cirkel.Titel.toHtmlEscaped());
    double summa = 0;
    for (const TCirkelbit& bit : cirkel.Bitar) summa += bit.Varde;
    if (!(summa > 0)) return svg + QStringLiteral("</svg>");
    const double radie = (hojd - 30) / 2;
    const double mx = radie + 10;
    const double my = 22 + radie;
    double start = 0;
    for (int i = 0; i < cirkel.Bitar.size(); ++i) {
        const TCirkelbit& bit = cirkel.Bitar[i];
        const double spann = 2 * M_PI * bit.Varde / summa;
        const QString farg = Fargkod(bit.Farg);
        if (spann >= 2 * M_PI - 1e-9) {
            svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"#000\"/>")
                       .arg(Tal(mx), Tal(my), Tal(radie), farg);
        } else if (spann > 0) {
            // Counter-clockwise from three o'clock, as the printed pie.
            const double x1 = mx + radie * std::cos(start), y1 = my - radie * std::sin(start);
            const double x2 = mx + radie * std::cos(start + spann), y2 = my - radie * std::sin(start + spann);
            svg += QStringLiteral("<path d=\"M%1 %2L%3 %4A%5 %5 0 %6 0 %7 %8Z\" fill=\"%9\" stroke=\"#000\" "
                                  "stroke-width=\"0.5\"/>")
                       .arg(Tal(mx), Tal(my), Tal(x1), Tal(y1), Tal(radie), spann > M_PI ? u"1" : u"0", Tal(x2),
                            Tal(y2), farg);
        }
        start += spann;
        const double y = 40 + 20 * i;
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"12\" height=\"12\" fill=\"%3\" stroke=\"#000\"/>"
                              "<text x=\"%4\" y=\"%5\" font-size=\"12\">%6</text>")
                   .arg(Tal(2 * mx + 10), Tal(y), farg, Tal(2 * mx + 28), Tal(y + 11), bit.Markering.toHtmlEscaped());
    }
    return svg + QStringLiteral("</svg>");
}

// The heading and the date; an empty heading leaves no empty element.
QString Sidhuvud(const TLayoutval& val) {
    const QString datum = QStringLiteral("<span>") + val.Datum.toHtmlEscaped() + QStringLiteral("</span>");
    if (val.Rubrik.isEmpty()) return datum;
    return QStringLiteral("<span>") + val.Rubrik.toHtmlEscaped() + QStringLiteral("</span>") + datum;
}

// The section's lines: text lines in one table, each block of bars from
// its scale line on in a table of its own.
void Rader(QString& html, const TRapport& rapport, const TRapportavsnitt& avsnitt) {
    enum class Tabell { Ingen, Text, Staplar } oppen = Tabell::Ingen;
    const auto tabell = [&](Tabell ny) {
        if (oppen == ny) return;
        if (oppen != Tabell::Ingen) html += QStringLiteral("</table>\n");
        html += ny == Tabell::Staplar ? QStringLiteral("<table class=\"staplar\">\n") : QStringLiteral("<table>\n");
        oppen = ny;
    };
    for (int r = ForstaTextrad(avsnitt); r < avsnitt.ForstaRad + avsnitt.AntalRader; ++r) {
        const QString& rad = rapport.Rapportbuffert[r].del1;
        if (rad == Skallinje) {
            tabell(Tabell::Staplar);
            html += Skalrad();
        } else if (ArStapelrad(rad)) {
            tabell(Tabell::Staplar);
            html += Stapelrad(rad);
        } else if (rad.isEmpty() && oppen == Tabell::Staplar) {
            html += QStringLiteral("<tr><td colspan=\"4\"></td></tr>\n");
        } else {
            tabell(Tabell::Text);
            html += QStringLiteral("<tr><td>") + rad.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
        }
    }
    if (oppen != Tabell::Ingen) html += QStringLiteral("</table>\n");
}

}  // namespace

QByteArray RapportHtml(const TRapport& rapport, const TLayoutval& val) {
    QString html = Huvud;
    html.reserve(rapport.Nastarad() * 120);
    for (const TRapportavsnitt& avsnitt : Rapportavsnitt(rapport)) {
        html += QStringLiteral("<section>\n<div class=\"huvud\">") + Sidhuvud(val) + QStringLiteral("</div>\n<h2>") +
                avsnitt.Rubrik.toHtmlEscaped() + QStringLiteral("</h2>\n");
        if (!rapport.Kalla.isEmpty())
            html += QStringLiteral("<p class=\"kalla\">") + rapport.Kalla.toHtmlEscaped() + QStringLiteral("</p>\n");
        html += QStringLiteral("<div class=\"rulla\">\n");
        Rader(html, rapport, avsnitt);
        html += QStringLiteral("</div>\n");
        if (val.Cirkeldiagram) {
            html += QStringLiteral("<div class=\"cirklar\">");
            for (const TCirkeldiagram& cirkel : Cirkelpar(avsnitt, val)) html += Cirkelsvg(cirkel);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</section>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

}  // namespace matvarda
