#include "print/RapportRtf.h"

#include "core/Avvikelser.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <array>

namespace matvarda {
namespace {

constexpr int TwipsPerPunkt = 15;  // a report pixel is 1/96 inch, a twip 1/1440

// The bar block's columns, from the line's left edge, in report pixels: the
// label, the bar on its scale (2 pixels a percent, as on the printed page),
// the percent ("93% av gränsen" beside a limit), the recommendation or
// limit, and the judgement with its mark, within the page's 722.
constexpr int Stapelstart = 132;
constexpr int Skalbredd = 304;
constexpr int Stapelslut = Stapelstart + Skalbredd;
constexpr int Procentslut = 554;
constexpr int Rekommendationsslut = 636;
constexpr int Bedomningsslut = 722;
constexpr int Stapelradhojd = 15;
constexpr quint32 Bla = 0xff0000;  // as a metafile's colours: 0xBBGGRR
constexpr quint32 Svart = 0;
constexpr std::array<std::pair<int, const char*>, 3> Skalmarken{{{100, "50%"}, {200, "100%"}, {300, "150%"}}};

const QByteArray Dokumenthuvud =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
    "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
    "{\\info{\\title Matvarda utskrift}}\n"
    "\\paperw11906\\paperh16838\\margl720\\margr360\\margt360\\margb360\n";

// ASCII as it stands, Latin-1 as a code page escape, the rest as Unicode.
QByteArray Text(QStringView text) {
    QByteArray ut;
    ut.reserve(text.size() + 8);
    for (const QChar tecken : text) {
        const char16_t c = tecken.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') ut += '\\' + QByteArray(1, static_cast<char>(c));
        else if (c >= 0x20 && c < 0x7f) ut += static_cast<char>(c);
        else if (c >= 0xa0 && c <= 0xff) ut += "\\'" + QByteArray::number(c, 16).rightJustified(2, '0');
        else if (c >= 0x80) ut += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        else ut += ' ';
    }
    return ut;
}

QByteArray Twips(int punkter) { return QByteArray::number(punkter * TwipsPerPunkt); }

// A field that Word and Writer fill in as they lay out the pages; the
// result written is only what a reader that cannot shows.
QByteArray Falt(const char* instruktion) {
    return QByteArray("{\\field{\\*\\fldinst ") + instruktion + "}{\\fldrslt 1}}";
}

// A new page for the section, the heading and the date in 9 pt at right on
// every page, "Sida 3 av 35" at right under every page, counted through the
// whole document; the title in 16 pt bold opens the section, on its first
// page only. Header and footer belong to the section, so each repeats them.
QByteArray Avsnittsborjan(const QString& rubrik, const TLayoutval& val, const QString& kalla) {
    const QByteArray kallrad = kalla.isEmpty() ? QByteArray() : "\\pard\\plain\\f0\\fs18\\ql " + Text(kalla) + "\\par";
    return "\\sectd\\sbkpage\\headery360\\footery360\n{\\header\\pard\\plain\\f0\\fs18\\qr " + Text(val.Rubrik) +
           "    " + Text(val.Datum) + "\\par}\n{\\footer" + kallrad + "\\pard\\plain\\f0\\fs18\\qr Sida " + Falt("PAGE") +
           " av " + Falt("NUMPAGES") + "\\par}\n\\pard\\plain\\f0\\fs32\\b\\sa240 " + Text(rubrik) + "\\par\n";
}

// A small Windows metafile, the picture format that Word and Writer both
// draw as lines, sharp at any zoom: solid rectangles without outline.
class TMetafil {
public:
    TMetafil(int bredd, int hojd) {
        Post(0x020B, {0, 0});                            // window origin
        Post(0x020C, {Ord(hojd), Ord(bredd)});           // window extent
        Post(0x02FA, {5, 0, 0, 0, 0});                   // a null pen
        Post(0x012D, {0});
    }

    // A solid rectangle; `farg` is 0xBBGGRR, and each colour's brush is
    // made once.
    void Rektangel(int x, int y, int bredd, int hojd, quint32 farg) {
        qsizetype borste = farger_.indexOf(farg);
        if (borste < 0) {
            Post(0x02FC, {0, Ord(farg & 0xffff), Ord(farg >> 16), 0});
            farger_.append(farg);
            borste = farger_.size() - 1;
        }
        Post(0x012D, {Ord(1 + borste)});
        Post(0x041B, {Ord(y + hojd), Ord(x + bredd), Ord(y), Ord(x)});
    }

    QByteArray Data() const {
        QByteArray fil;
        const auto ord = [&fil](quint16 varde) { fil.append(char(varde & 0xff)).append(char(varde >> 8)); };
        const quint32 storlek = 9 + static_cast<quint32>(poster_.size() / 2) + 3;
        for (const quint16 varde : {quint16(1), quint16(9), quint16(0x0300), quint16(storlek & 0xffff),
                                    quint16(storlek >> 16), quint16(1 + farger_.size()), quint16(8), quint16(0), quint16(0)})
            ord(varde);
        fil += poster_;
        for (const quint16 varde : {quint16(3), quint16(0), quint16(0)}) ord(varde);  // end of file
        return fil;
    }

private:
    static quint16 Ord(int varde) { return static_cast<quint16>(varde); }

    void Post(quint16 funktion, std::initializer_list<quint16> parametrar) {
        const auto ord = [this](quint16 varde) { poster_.append(char(varde & 0xff)).append(char(varde >> 8)); };
        const quint32 storlek = 3 + static_cast<quint32>(parametrar.size());
        ord(static_cast<quint16>(storlek));
        ord(static_cast<quint16>(storlek >> 16));
        ord(funktion);
        for (const quint16 parameter : parametrar) ord(parameter);
    }

    QByteArray poster_;
    QList<quint32> farger_;
};

QByteArray Hex(const QByteArray& data) {
    QByteArray hex = data.toHex();
    for (qsizetype i = 128; i < hex.size(); i += 129) hex.insert(i, '\n');
    return hex;
}

// A picture of `bredd` by `hojd` report pixels on the page.
QByteArray Bild(const char* typ, const QByteArray& data, int bredd, int hojd) {
    constexpr double HimetricPerPunkt = 2540.0 / 96;
    return QByteArray("{\\pict") + typ + "\\picw" + QByteArray::number(qRound(bredd * HimetricPerPunkt)) + "\\pich" +
           QByteArray::number(qRound(hojd * HimetricPerPunkt)) + "\\picwgoal" + Twips(bredd) + "\\pichgoal" +
           Twips(hojd) + '\n' + Hex(data) + '}';
}

// The bar and its limits' marks, and the scale's three marks, in tenths of
// a report pixel, as the printed page draws them on a line.
QByteArray Stapelbild(const QList<TStapelform>& former) {
    constexpr int Tiondel = 10;
    constexpr int Streckbredd = 15;  // 0.4 mm
    TMetafil bild(Skalbredd * Tiondel, Stapelradhojd * Tiondel);
    for (const TStapelform& form : former) {
        const QRect r = QRectF(form.Ruta.topLeft() * Tiondel, form.Ruta.size() * Tiondel).toRect();
        bild.Rektangel(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1), form.Stapel ? Bla : Svart);
    }
    for (const auto& [x, text] : Skalmarken)
        bild.Rektangel(x * Tiondel - Streckbredd / 2, 0, Streckbredd, Stapelradhojd * Tiondel, Svart);
    return Bild("\\wmetafile8", bild.Data(), Skalbredd, Stapelradhojd);
}

struct TCell {
    int Slut;  // the cell's right edge, from the line's left edge
    QByteArray Innehall;
    const char* Justering = "";
};

// Keeps a line on the page of the line after it; in a table row each
// cell's paragraph carries it, so that Word and Writer both keep the row.
const char* Hall(bool medNasta) { return medNasta ? "\\keepn" : ""; }

// A row of cells without padding, so that the scale's labels and the bars'
// marks meet.
QByteArray Tabellrad(const QList<TCell>& celler, bool medNasta) {
    QByteArray rad = "\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddfr3";
    if (medNasta) rad += "\\trkeepfollow";
    for (const TCell& cell : celler) rad += "\\cellx" + Twips(cell.Slut);
    rad += '\n';
    for (const TCell& cell : celler)
        rad += QByteArray("\\pard\\intbl") + Hall(medNasta) + cell.Justering + ' ' + cell.Innehall + "\\cell";
    return rad + "\\row\n";
}

// The bar's row: the label, the bar on its scale, the percent and the
// recommendation at right, and a judged bar's judgement in a cell of its own.
QByteArray Stapelrad(const TStapelrad& stapel, const QByteArray& bild, bool medNasta) {
    QList<TCell> celler{{Stapelstart, Text(stapel.Etikett)},
                        {Stapelslut, bild},
                        {Procentslut, Text(Procentetikett(stapel)), "\\qr"},
                        {Rekommendationsslut, Text(stapel.Rekommendation), "\\qr"}};
    if (!stapel.Bedomning.isEmpty()) {
        const QString marke = Bedomningsmarke(stapel.Bedomning);
        const QString kort = Kortbedomning(stapel.Bedomning);
        celler.append({Bedomningsslut, Text(marke.isEmpty() ? kort : marke + u' ' + kort)});
    }
    return Tabellrad(celler, medNasta);
}

// The scale's labels each centred over its mark, in a cell of its own, and
// the headings of the percent and the recommendation over their columns.
QByteArray Skalrad(bool medNasta) {
    constexpr int Halv = 50;
    return Tabellrad({{Stapelstart + Skalmarken[0].first - Halv, {}},
                      {Stapelstart + Skalmarken[0].first + Halv, Skalmarken[0].second, "\\qc"},
                      {Stapelstart + Skalmarken[1].first + Halv, Skalmarken[1].second, "\\qc"},
                      {Stapelstart + Skalmarken[2].first + Halv, Skalmarken[2].second, "\\qc"},
                      {Stapelslut, {}},
                      {Procentslut, Text(QStringLiteral("% av rek./gräns")), "\\qr"},
                      {Rekommendationsslut, Text(QStringLiteral("Rek./gräns")), "\\qr"}},
                     medNasta);
}

// Every line of a block but its last stays with the next one, as on the
// printed page.
QSet<int> BlockensRader(const TRapport& rapport) {
    QSet<int> rader;
    for (const auto& [forsta, antal] : Radblock(rapport).asKeyValueRange())
        for (int r = forsta; r < forsta + antal - 1; ++r) rader.insert(r);
    return rader;
}

class TRtfskrivare {
public:
    TRtfskrivare(const TRapport& rapport, const TLayoutval& val, const TCirkelbild& cirkelbild)
        : rapport_(rapport), val_(val), cirkelbild_(val.Cirkeldiagram ? cirkelbild : TCirkelbild()),
          blockrader_(BlockensRader(rapport)) {}

    QByteArray Skriv() {
        rtf_ = Dokumenthuvud;
        rtf_.reserve(rapport_.Nastarad() * 120);
        bool forsta = true;
        for (const TRapportavsnitt& avsnitt : Rapportavsnitt(rapport_)) {
            if (!forsta) rtf_ += "\\sect";
            forsta = false;
            Avsnitt(avsnitt);
        }
        return rtf_ + "}\n";
    }

private:
    // With pies, the section's last lines stay with them, as on the printed
    // page.
    void Avsnitt(const TRapportavsnitt& avsnitt) {
        rtf_ += Avsnittsborjan(avsnitt.Rubrik, val_, rapport_.Kalla) + "\\plain\\f0\\fs18\n";
        const int slut = avsnitt.ForstaRad + avsnitt.AntalRader;
        const int svans = cirkelbild_ ? Cirkelsvans(rapport_, avsnitt) : slut;
        for (int r = ForstaTextrad(avsnitt); r < slut; ++r)
            Rad(rapport_.Rapportbuffert[r].del1, r >= svans || blockrader_.contains(r));
        if (cirkelbild_) Cirklar(avsnitt);
    }

    void Rad(const QString& rad, bool medNasta) {
        if (rad == Skallinje) {
            rtf_ += Skalrad(medNasta);
        } else if (ArStapelrad(rad)) {
            const TStapelrad s = LasStapelrad(rad);
            rtf_ += Stapelrad(s, Stapel(Stapelformer(s)), medNasta);
        } else {
            rtf_ += QByteArray("\\pard") + Hall(medNasta) + ' ' + Text(rad) + "\\par\n";
        }
    }

    void Cirklar(const TRapportavsnitt& avsnitt) {
        rtf_ += "\\pard\\sb300 ";
        for (const TCirkeldiagram& cirkel : Cirkelpar(avsnitt, val_))
            if (const QByteArray png = Cirkel(cirkel); !png.isEmpty())
                rtf_ += Bild("\\pngblip", png, qRound(cirkel.Ruta.width()), qRound(cirkel.Ruta.height())) + ' ';
        rtf_ += "\\par\n";
    }

    // The ideal pie is the same in every section, and bars of one width
    // alike: each made once.
    QByteArray Cirkel(const TCirkeldiagram& cirkel) {
        QString nyckel = cirkel.Titel;
        for (const TCirkelbit& bit : cirkel.Bitar) nyckel += u'|' + bit.Markering + u'|' + QString::number(bit.Varde);
        auto plats = cirklar_.find(nyckel);
        if (plats == cirklar_.end()) plats = cirklar_.insert(nyckel, cirkelbild_(cirkel));
        return *plats;
    }

    QByteArray Stapel(const QList<TStapelform>& former) {
        QString nyckel;
        for (const TStapelform& form : former)
            nyckel += QStringLiteral("%1,%2,%3,%4,%5;")
                          .arg(form.Ruta.x())
                          .arg(form.Ruta.y())
                          .arg(form.Ruta.width())
                          .arg(form.Ruta.height())
                          .arg(form.Stapel);
        auto plats = staplar_.find(nyckel);
        if (plats == staplar_.end()) plats = staplar_.insert(nyckel, Stapelbild(former));
        return *plats;
    }

    const TRapport& rapport_;
    const TLayoutval& val_;
    const TCirkelbild cirkelbild_;  // empty without pies
    const QSet<int> blockrader_;
    QByteArray rtf_;
    QHash<QString, QByteArray> cirklar_;
    QHash<QString, QByteArray> staplar_;
};

}  // namespace

QByteArray RapportRtf(const TRapport& rapport, const TLayoutval& val, const TCirkelbild& cirkelbild) {
    return TRtfskrivare(rapport, val, cirkelbild).Skriv();
}

}  // namespace matvarda
