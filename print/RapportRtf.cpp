#include "print/RapportRtf.h"

#include <QHash>
#include <QList>
#include <array>

namespace matvarda {
namespace {

constexpr int TwipsPerPunkt = 15;  // a report pixel is 1/96 inch, a twip 1/1440

// The bar block's columns, from the line's left edge, in report pixels: the
// label, the bar on its scale (2 pixels a percent, as on the printed page),
// the percent and the recommendation.
constexpr int Stapelstart = 132;
constexpr int Skalbredd = 372;
constexpr int Stapelslut = Stapelstart + Skalbredd;
constexpr int Procentslut = 592;
constexpr int Rekommendationsslut = 652;
constexpr int Stapelradhojd = 15;
constexpr quint32 Bla = 0xff0000;  // as a metafile's colours: 0xBBGGRR
constexpr quint32 Svart = 0;
constexpr std::array<std::pair<int, const char*>, 3> Skalmarken{{{100, "50%"}, {200, "100%"}, {300, "150%"}}};

const QByteArray Dokumenthuvud =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
    "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
    "{\\info{\\title Matvarda utskrift}}\n"
    "\\paperw11906\\paperh16838\\margl720\\margr360\\margt360\\margb360\\headery360\n";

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

// The heading and the date in 9 pt at right on every page; the title in
// 16 pt bold opens the section, on its first page only.
QByteArray Sidhuvud(const QString& rubrik, const TLayoutval& val) {
    return "{\\header\\pard\\plain\\f0\\fs18\\qr " + Text(val.Rubrik) + "    " + Text(val.Datum) +
           "\\par}\n\\pard\\plain\\f0\\fs32\\b\\sa240 " + Text(rubrik) + "\\par\n";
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

// The bar of `bredd` pixels, 6 high, and the three marks, in tenths of a
// report pixel, as the printed page draws them on a line.
QByteArray Stapelbild(int bredd) {
    constexpr int Tiondel = 10;
    constexpr int Streckbredd = 15;  // 0.4 mm
    TMetafil bild(Skalbredd * Tiondel, Stapelradhojd * Tiondel);
    if (bredd > 0) bild.Rektangel(0, 5 * Tiondel, bredd * Tiondel, 6 * Tiondel, Bla);
    for (const auto& [x, text] : Skalmarken)
        bild.Rektangel(x * Tiondel - Streckbredd / 2, 0, Streckbredd, Stapelradhojd * Tiondel, Svart);
    return Bild("\\wmetafile8", bild.Data(), Skalbredd, Stapelradhojd);
}

struct TCell {
    int Slut;  // the cell's right edge, from the line's left edge
    QByteArray Innehall;
    const char* Justering = "";
};

// A row of cells without padding, so that the scale's labels and the bars'
// marks meet.
QByteArray Tabellrad(std::initializer_list<TCell> celler) {
    QByteArray rad = "\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddfr3";
    for (const TCell& cell : celler) rad += "\\cellx" + Twips(cell.Slut);
    rad += '\n';
    for (const TCell& cell : celler) rad += QByteArray("\\pard\\intbl") + cell.Justering + ' ' + cell.Innehall + "\\cell";
    return rad + "\\row\n";
}

// The bar's row: the label, the bar on its scale, the percent and the
// recommendation at right.
QByteArray Stapelrad(const TStapelrad& stapel, const QByteArray& bild) {
    return Tabellrad({{Stapelstart, Text(stapel.Etikett)},
                      {Stapelslut, bild},
                      {Procentslut, Text(Procentetikett(stapel)), "\\qr"},
                      {Rekommendationsslut, Text(stapel.Rekommendation), "\\qr"}});
}

// The scale's labels each centred over its mark, in a cell of its own, and
// the headings of the percent and the recommendation over their columns.
QByteArray Skalrad() {
    constexpr int Halv = 50;
    return Tabellrad({{Stapelstart + Skalmarken[0].first - Halv, {}},
                      {Stapelstart + Skalmarken[0].first + Halv, Skalmarken[0].second, "\\qc"},
                      {Stapelstart + Skalmarken[1].first + Halv, Skalmarken[1].second, "\\qc"},
                      {Stapelstart + Skalmarken[2].first + Halv, Skalmarken[2].second, "\\qc"},
                      {Stapelslut, {}},
                      {Procentslut, "%av rek.", "\\qr"},
                      {Rekommendationsslut, "Rek.", "\\qr"}});
}

}  // namespace

QByteArray RapportRtf(const TRapport& rapport, const TLayoutval& val, const TCirkelbild& cirkelbild) {
    QByteArray rtf = Dokumenthuvud;
    rtf.reserve(rapport.Nastarad() * 120);
    // The ideal pie is the same in every section, and bars of one width
    // alike: each made once.
    QHash<QString, QByteArray> bilder;
    const auto bild = [&](const TCirkeldiagram& cirkel) {
        QString nyckel = cirkel.Titel;
        for (const TCirkelbit& bit : cirkel.Bitar) nyckel += u'|' + bit.Markering + u'|' + QString::number(bit.Varde);
        auto plats = bilder.find(nyckel);
        if (plats == bilder.end()) plats = bilder.insert(nyckel, cirkelbild(cirkel));
        return *plats;
    };
    QHash<int, QByteArray> staplar;
    const auto stapel = [&](int bredd) {
        auto plats = staplar.find(bredd);
        if (plats == staplar.end()) plats = staplar.insert(bredd, Stapelbild(bredd));
        return *plats;
    };
    bool forsta = true;
    for (const TRapportavsnitt& avsnitt : Rapportavsnitt(rapport)) {
        if (!forsta) rtf += "\\sect";
        forsta = false;
        rtf += "\\sectd\\sbkpage\n" + Sidhuvud(avsnitt.Rubrik, val) + "\\plain\\f0\\fs18\n";
        for (int r = ForstaTextrad(avsnitt); r < avsnitt.ForstaRad + avsnitt.AntalRader; ++r) {
            const QString& rad = rapport.Rapportbuffert[r].del1;
            if (rad == Skallinje) {
                rtf += Skalrad();
            } else if (ArStapelrad(rad)) {
                const TStapelrad s = LasStapelrad(rad);
                rtf += Stapelrad(s, stapel(Stapelbredd(s)));
            } else {
                rtf += "\\pard " + Text(rad) + "\\par\n";
            }
        }
        if (!val.Cirkeldiagram || !cirkelbild) continue;
        rtf += "\\pard\\sb300 ";
        for (const TCirkeldiagram& cirkel : Cirkelpar(avsnitt, val.Idealfordelning))
            if (const QByteArray png = bild(cirkel); !png.isEmpty())
                rtf += Bild("\\pngblip", png, qRound(cirkel.Ruta.width()), qRound(cirkel.Ruta.height())) + ' ';
        rtf += "\\par\n";
    }
    return rtf + "}\n";
}

}  // namespace matvarda
