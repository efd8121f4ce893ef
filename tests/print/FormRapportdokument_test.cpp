// The RTF, Excel and HTML reports read back with programs of their own
// (unrtf, openpyxl, tidy and Python's HTML parser): every line of the
// composed report must be found in each.

#include "print/Rapportfil.h"

#include "calc/RaknaOm.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

// Cell texts as Excel shows them, a sheet's title before its rows.
const char* const ExcelLasare = R"(
import sys, zipfile, openpyxl
from decimal import Decimal, ROUND_HALF_UP
def visa(c):
    v = c.value
    if isinstance(v, (int, float)):
        f = c.number_format
        if f.endswith('%'):
            return str(Decimal(repr(v * 100)).quantize(Decimal(1), ROUND_HALF_UP)) + '%'
        d = len(f.split('.')[1]) if '.' in f else 0
        return str(Decimal(repr(v)).quantize(Decimal(1).scaleb(-d), ROUND_HALF_UP))
    return str(v)
bok = openpyxl.load_workbook(sys.argv[1])
for blad in bok.worksheets:
    print('#BLAD', blad.title)
    print('#PAPPER', blad.page_setup.paperSize, blad.page_setup.orientation)
    print('#TITELRADER', blad.print_title_rows)
    print('#HUVUD', blad.oddHeader.left.text or '', '|', blad.oddHeader.right.text or '')
    m = blad.page_margins
    print('#FOT', blad.oddFooter.right.text, blad.oddFooter.right.font, blad.oddFooter.right.size,
          'under raderna' if m.footer < m.bottom else 'i raderna')
    print('#STAPLAR', sum(1 for r in blad.conditional_formatting for x in r.rules if x.type == 'dataBar'))
    for r in blad.conditional_formatting:
        for x in r.rules:
            if x.type != 'dataBar': continue
            for cell in (c for omrade in r.sqref.ranges for rad in blad[omrade.coord] for c in rad):
                if x.dataBar.showValue is not False or cell.number_format.endswith('%'):
                    print('#SYNLIGT_UNDER_STAPEL', cell.coordinate)
    for rad in blad.iter_rows():
        # A cell whose format hides it shows nothing.
        celler = [c for c in rad if c.value is not None and c.number_format != ';;;']
        for c in celler:
            # A number holds what its cell shows: 6.6, not 6.599999904632568.
            if isinstance(c.value, float) and not c.number_format.endswith('%') and Decimal(repr(c.value)) != Decimal(visa(c)):
                print('#OAVRUNDAT', c.coordinate, repr(c.value))
        print('\t'.join(('N' if isinstance(c.value, (int, float)) else 'T') + visa(c) for c in celler))
print('#DIAGRAM', sum(1 for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith('xl/charts/chart')))
)";

// Each header row (bold, ruled below) with its cells, then every header
// cell over no value and every number under no header cell, until the next
// header row; each sheet's header rows and the rows it repeats on every
// printed page.
const char* const ExcelRubriker = R"(
import sys, openpyxl
bok = openpyxl.load_workbook(sys.argv[1])
for blad in bok.worksheets:
    rader = list(blad.iter_rows())
    rubriker = [i for i, rad in enumerate(rader)
                if any(c.value is not None and c.font.b and c.border.bottom.style == 'thin' for c in rad)]
    print('#UPPREPAS', blad.title, '|'.join(str(rader[i][0].row) for i in rubriker), '|', blad.print_title_rows)
    for n, i in enumerate(rubriker):
        celler = {c.column: c.value for c in rader[i] if c.value is not None}
        print('#RUBRIK', blad.title, '|'.join(celler[k] for k in sorted(celler)))
        under = rader[i + 1:rubriker[n + 1] if n + 1 < len(rubriker) else len(rader)]
        for k, text in celler.items():
            if k > 1 and not any(rad[k - 1].value is not None for rad in under if len(rad) >= k):
                print('#TOM', blad.title, text)
        for rad in under:
            for c in rad:
                if isinstance(c.value, (int, float)) and c.column not in celler:
                    print('#UTAN', blad.title, c.coordinate)
)";

// Each table row's text on a line, each heading marked.
const char* const HtmlLasare = R"(
import sys
from html.parser import HTMLParser
class Lasare(HTMLParser):
    def __init__(self):
        super().__init__(); self.text = None; self.celler = 0; self.svg = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in ('tr', 'h2'): self.text = ''; self.celler = 0
        if tag == 'td':
            if self.celler: self.text += '|'
            self.celler += 1
        if tag == 'svg' and a.get('class') in ('skala', 'stapel'):
            self.svg = [a['class'], 'kolumn %d' % self.celler, a['viewbox']]
        if self.svg and tag == 'text': self.svg.append(a['x'])
        if self.svg and tag == 'line': self.svg.append(a['x1'])
    def handle_endtag(self, tag):
        if tag == 'svg' and self.svg:
            print('#SVG ' + ' '.join(self.svg)); self.svg = None
        if tag in ('tr', 'h2') and self.text is not None:
            print(('#RUBRIK ' if tag == 'h2' else '') + self.text.replace('\n', ' ')); self.text = None
    def handle_data(self, data):
        if self.text is not None: self.text += data
Lasare().feed(open(sys.argv[1], encoding='utf-8').read())
)";

struct TUtdata {
    int Status = -1;
    QString Ut;
    QString Fel;
};

// A reader that is missing fails the test, saying which package brings it.
TUtdata Kor(const QString& program, const QStringList& argument, const QString& paket, bool latin1 = false,
            const QString& mapp = {}) {
    const QString sokvag = QStandardPaths::findExecutable(program);
    if (sokvag.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " saknas: installera paketet " << paket.toStdString()
                      << " (./run test installerar det)";
        return {};
    }
    QProcess process;
    process.setWorkingDirectory(mapp);
    process.start(sokvag, argument);
    process.waitForFinished(60000);
    const QByteArray ut = process.readAllStandardOutput();
    return {process.exitCode(), latin1 ? QString::fromLatin1(ut) : QString::fromUtf8(ut),
            QString::fromUtf8(process.readAllStandardError())};
}

// The document's text as unrtf reads it (Latin-1), run in the file's
// folder, without its remarks on the pictures it skips.
TUtdata Unrtf(const QString& fil) {
    TUtdata last = Kor("unrtf", {"--nopict", "--text", fil}, "unrtf", true, QFileInfo(fil).path());
    last.Ut.remove(QRegularExpression("### picture data found[^\n]*\n"));
    return last;
}

// Debian's own Python, where its packages are installed.
TUtdata Python(const char* skript, const QString& fil, const QString& paket) {
    return Kor(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), fil}, paket);
}

class RapportdokumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
            t->Katalog.Kortnamn[n] = QStringLiteral("N%1").arg(n);
            t->Katalog.NamnEnhet[n] = QStringLiteral("N%1 mg").arg(n);
            t->Katalog.Decimaler[n] = 2;
        }
        t->Katalog.Kortnamn[15] = "Energi";
        t->Katalog.NamnEnhet[15] = "Energi kJ";
        t->Katalog.Decimaler[15] = 0;
        t->Katalog.Kortnamn[19] = "Protein";
        t->Katalog.NamnEnhet[19] = "Protein g";
        t->Katalog.Decimaler[19] = 1;
        // Eight nutrients: the food blocks get a third line, the sums a second.
        t->Urval.Valda.fill(false);
        for (int n : {15, 19, 20, 21, 22, 30, 40, 65}) t->Urval.Valda[n] = true;
        t->Behov.Normtext = QStringLiteral("Kvinnor 31-60 år");
        for (int i = 0; i < AntalNaringsamnen; ++i) t->Behov.Dagsbehov[i] = 10;
        t->Behov.Dagsbehov[0] = 8640;
        Lagg(0, 0, 1, "Mjölk & <fil>", 200, {{0, 270}, {4, 3.5}, {5, -1}, {50, 0.125}}, 200, "glas", 12.5);
        Lagg(0, 0, 29, "Äpple, rå", 150, {{0, 220}, {4, 0.4}}, 150, "st", 20);
        Lagg(0, 2, 1, "Öl", 330, {{0, 180}, {4, 0.4}}, 330, "flaska", 30);
        Lagg(6, 3, 1, "Ost", 30, {{0, 1500}, {4, 27}, {6, 30}}, 10, "skiva", 120);
        RaknaOm(*t);
    }

    void Lagg(int dag, int maltid, int plats, const QString& namn, float gram, std::map<int, double> naring,
              float portion, const QString& enhet, float kgpris) {
        test::LaggIDagboken(*t, dag, maltid, plats, namn, gram, std::move(naring), portion, enhet, kgpris);
    }

    QString Skriv(Rapportfiltyp typ, const TUtskriftsval& val) {
        rapport = KomponeraRapport(*t, val, 0, 0);
        const QString fil = mapp.filePath(QStringLiteral("rapport.") + Filtypsinfo(typ).Andelse);
        EXPECT_TRUE(SkrivRapportfil(typ, rapport, layoutval, fil));
        return fil;
    }

    // Every line of the report in order: the scale line as `skala`, a bar
    // line as its label, bar, percent and recommendation columns with
    // `mellan` between them.
    QStringList Vantade(const QString& skala, const QString& mellan) const {
        QStringList rader;
        for (const TRapportavsnitt& avsnitt : Rapportavsnitt(rapport)) {
            rader << QStringLiteral("#RUBRIK ") + avsnitt.Rubrik;
            for (int r = ForstaTextrad(avsnitt); r < avsnitt.ForstaRad + avsnitt.AntalRader; ++r) {
                const QString& rad = rapport.Rapportbuffert[r].del1;
                if (rad == Skallinje) {
                    rader << skala;
                } else if (ArStapelrad(rad)) {
                    const TStapelrad stapel = LasStapelrad(rad);
                    rader << stapel.Etikett + mellan + mellan + Procentetikett(stapel) + mellan + stapel.Rekommendation;
                } else {
                    rader << rad;
                }
            }
        }
        return rader;
    }

    // `vantade` found in `lasta` in the same order, compared without
    // trailing spaces; the first missing one is named.
    static void ISammaOrdning(const QStringList& vantade, const QStringList& lasta, bool trimma) {
        qsizetype i = 0;
        for (const QString& vantad : vantade) {
            const QString v = trimma ? vantad.trimmed() : vantad;
            if (v.trimmed().isEmpty()) continue;
            while (i < lasta.size() && (trimma ? lasta[i].trimmed() : lasta[i]) != v) ++i;
            ASSERT_LT(i, lasta.size()) << "saknas: [" << v.toStdString() << "]";
        }
    }

    // unrtf finds every line of the report in the RTF file, in order, and
    // leaves no pictures behind.
    void LasesRadForRad(const QString& fil) const {
        const TUtdata last = Unrtf(fil);
        ASSERT_EQ(last.Status, 0) << last.Fel.toStdString();
        QStringList vantade;
        for (const QString& rad : Vantade(Skallinje, QStringLiteral(" ")))
            vantade << (rad.startsWith("#RUBRIK ") ? rad.mid(8) : QString(rad).simplified());
        QStringList rader = last.Ut.split('\n');
        for (QString& rad : rader) rad = rad.simplified();
        ISammaOrdning(vantade, rader, true);
        EXPECT_EQ(QDir(QFileInfo(fil).path()).entryList({"pict*"}), QStringList());
    }

    bool ArKolumnrubrik(int rad) const {
        return std::any_of(rapport.Poster.cbegin(), rapport.Poster.cend(), [rad](const TRapportpost& p) {
            return p.Slag == Postslag::Kolumnrubrik && rad >= p.Rad && rad < p.Rad + p.AntalRader;
        });
    }

    QString Kortnamnen() const {
        QStringList namn;
        for (const TRapportamne& amne : rapport.Amnen) namn << amne.Kortnamn;
        return namn.join(u' ');
    }

    // A week as a client's: four foods in every meal of seven days, twelve
    // nutrients, each meal its own energy distribution.
    void FyllVeckan() {
        t->Urval.Valda.fill(false);
        for (int n : {15, 16, 19, 20, 21, 24, 25, 28, 33, 34, 36, 48}) t->Urval.Valda[n] = true;
        for (int d = 0; d < AntalDagar; ++d)
            for (int m = 0; m < AntalMaltider; ++m)
                for (int k = 1; k <= 4; ++k) {
                    const double v = 1 + d + 3 * m + 7 * k;
                    Lagg(d, m, k, QStringLiteral("Livsmedel %1").arg(v), 50 + 10 * k,
                         {{0, 40 * v}, {1, 10 * v}, {4, v / 2}, {5, 30 - v / 2}, {6, 2 * v}, {9, 3 * k}}, 100,
                         "portion", 20);
                }
        RaknaOm(*t);
    }

    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    TRapport rapport;
    TLayoutval layoutval{true, QStringLiteral("Anna & Co"), QStringLiteral("2024-03-18"), {}};
    QTemporaryDir mapp;
};

const TUtskriftsval AllaMedPris{.Omfattning = 2, .Pris = true};

// A table row of the RTF: its cells' right edges in twips and their texts.
struct TRtfrad {
    QList<int> Kanter;
    QList<QByteArray> Celler;
};

QList<TRtfrad> Tabellrader(const QByteArray& rtf) {
    QList<TRtfrad> rader;
    for (qsizetype i = rtf.indexOf("\\trowd"); i >= 0; i = rtf.indexOf("\\trowd", i + 1)) {
        const QByteArray rad = rtf.mid(i, rtf.indexOf("\\row\n", i) - i);
        const qsizetype radslut = rad.indexOf('\n');
        TRtfrad r;
        static const QRegularExpression cellx("\\\\cellx(\\d+)");
        for (const auto& m : cellx.globalMatch(QString::fromLatin1(rad.left(radslut)))) r.Kanter << m.captured(1).toInt();
        const QByteArray celler = rad.mid(radslut + 1);
        for (qsizetype fran = 0, slut; (slut = celler.indexOf("\\cell", fran)) >= 0; fran = slut + 5)
            r.Celler << celler.mid(fran, slut - fran);
        rader << r;
    }
    return rader;
}

// The rectangles of a Windows metafile that makes no object twice, with
// their brush's colour (0xBBGGRR), in the picture's units, and the units
// across and down.
struct TWmfruta {
    quint32 Farg;
    int Vanster, Over, Hoger, Under;
};
struct TWmf {
    int Bredd = 0, Hojd = 0;
    QList<TWmfruta> Rutor;
};

TWmf LasWmf(const QByteArray& data) {
    const auto ord = [&data](qsizetype i) {
        return static_cast<qint16>(static_cast<quint8>(data[i]) | static_cast<quint8>(data[i + 1]) << 8);
    };
    TWmf wmf;
    QList<std::optional<quint32>> objekt;
    quint32 borste = 0;
    for (qsizetype i = 18; i + 6 <= data.size();) {
        const qsizetype storlek = 2 * (static_cast<quint16>(ord(i)) | static_cast<quint16>(ord(i + 2)) << 16);
        const quint16 funktion = static_cast<quint16>(ord(i + 4));
        const qsizetype p = i + 6;
        if (funktion == 0 || storlek <= 0) break;
        if (funktion == 0x020C) wmf.Hojd = ord(p), wmf.Bredd = ord(p + 2);
        // Objects are numbered as made (none is deleted); a pen has no colour here.
        if (funktion == 0x02FA) objekt << std::nullopt;
        if (funktion == 0x02FC)
            objekt << (static_cast<quint16>(ord(p + 2)) | static_cast<quint32>(static_cast<quint16>(ord(p + 4))) << 16);
        if (funktion == 0x012D && objekt.value(ord(p))) borste = *objekt[ord(p)];
        if (funktion == 0x041B) wmf.Rutor << TWmfruta{borste, ord(p + 6), ord(p + 4), ord(p + 2), ord(p)};
        i += storlek;
    }
    return wmf;
}

TEST_F(RapportdokumentTest, HtmlArGiltigtOchHarVarjeRad) {
    for (const TUtskriftsval& val : {AllaMedPris, TUtskriftsval{.Omfattning = 2, .Detaljniva = 1},
                                     TUtskriftsval{.Omfattning = 2, .Komprimerad = true}}) {
        // The last case without a heading, as the print choice window starts.
        if (val.Komprimerad) layoutval.Rubrik.clear();
        const QString fil = Skriv(Rapportfiltyp::Html, val);
        const TUtdata tidy = Kor("tidy", {"-q", "-e", fil}, "tidy");
        EXPECT_EQ(tidy.Status, 0) << tidy.Fel.toStdString();
        const TUtdata last = Python(HtmlLasare, fil, "python3");
        ASSERT_EQ(last.Status, 0) << last.Fel.toStdString();
        QStringList rader = last.Ut.split('\n');
        for (QString& rad : rader) rad.replace(QChar(0xa0), u' ');
        QStringList vantade = Vantade(QStringLiteral("|50%100%150%|% av rek./gräns|Rek./gräns"), QStringLiteral("|"));
        for (QString& rad : vantade)
            if (!rad.startsWith("#RUBRIK")) rad = rad.trimmed().isEmpty() ? QString() : rad;
        ISammaOrdning(vantade, rader, false);
        // Each scale's labels stand at the x of the marks of every bar below
        // it, in the same column and on the same scale.
        const QStringList svg = rader.filter(QRegularExpression("^#SVG "));
        EXPECT_EQ(svg.filter(QRegularExpression("^#SVG skala ")).size(),
                  std::count_if(rapport.Rapportbuffert.cbegin(), rapport.Rapportbuffert.cend(),
                                [](const TRapportrad& r) { return r.del1 == Skallinje; }));
        EXPECT_EQ(svg.filter(QRegularExpression("^#SVG stapel ")).size(),
                  std::count_if(rapport.Rapportbuffert.cbegin(), rapport.Rapportbuffert.cend(),
                                [](const TRapportrad& r) { return ArStapelrad(r.del1); }));
        for (const QString& rad : svg)
            EXPECT_EQ(rad.section(' ', 2), "kolumn 2 0 0 372 15 100 200 300") << rad.toStdString();
        const QByteArray html = *LasFil(fil);
        EXPECT_TRUE(html.contains("<html lang=\"sv\">"));
        EXPECT_EQ(html.count("<section>"), Rapportavsnitt(rapport).size());
        EXPECT_EQ(html.count("<svg viewBox"), 2 * Rapportavsnitt(rapport).size()) << "två cirklar per avsnitt";
        EXPECT_FALSE(html.contains("src=") || html.contains("href=")) << "inga yttre filer";
    }
}

TEST_F(RapportdokumentTest, RtfArAsciiMedSidbrytningPerAvsnittOchHarVarjeRad) {
    for (const TUtskriftsval& val : {AllaMedPris, TUtskriftsval{.Omfattning = 1, .Komprimerad = true}}) {
        const QString fil = Skriv(Rapportfiltyp::Rtf, val);
        const QByteArray rtf = *LasFil(fil);
        EXPECT_TRUE(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
        const auto avsnitt = Rapportavsnitt(rapport).size();
        EXPECT_EQ(rtf.count("\\sbkpage"), avsnitt);
        EXPECT_EQ(rtf.count("\\sect\\sectd"), avsnitt - 1);
        EXPECT_EQ(rtf.count("\\pngblip"), 2 * avsnitt);
        LasesRadForRad(fil);
    }
}

// Each bar as the preview draws it, a picture in its own column: 6 pixels
// high, 2 pixels a percent up to 150 %, the marks of 50, 100 and 150 % under
// the scale's labels; the percent under its heading.
TEST_F(RapportdokumentTest, RtfStaplarMedSkalstreckUnderSkalansEtiketter) {
    const QByteArray rtf = *LasFil(Skriv(Rapportfiltyp::Rtf, AllaMedPris));
    QList<TStapelrad> staplar;
    for (const TRapportrad& rad : rapport.Rapportbuffert)
        if (ArStapelrad(rad.del1)) staplar << LasStapelrad(rad.del1);
    // The milk's share of the need: past the scale's end, and none at all.
    ASSERT_TRUE(std::any_of(staplar.cbegin(), staplar.cend(), [](const TStapelrad& s) { return s.Procent > 185; }));
    ASSERT_TRUE(std::any_of(staplar.cbegin(), staplar.cend(), [](const TStapelrad& s) { return s.Procent == 0; }));
    QList<double> etiketter;  // the labels' centres, in twips from the margin
    int procentkant = 0;
    qsizetype stapel = 0;
    for (const TRtfrad& rad : Tabellrader(rtf)) {
        if (rad.Celler.size() != rad.Kanter.size()) continue;
        if (rad.Celler.last().endsWith(" Rek./gr\\'e4ns")) {
            etiketter.clear();
            for (int c = 1; c < rad.Celler.size(); ++c)
                if (rad.Celler[c].endsWith("0%")) etiketter << (rad.Kanter[c - 1] + rad.Kanter[c]) / 2.0;
            ASSERT_EQ(etiketter.size(), 3);
            ASSERT_TRUE(rad.Celler[rad.Celler.size() - 2].endsWith(" % av rek./gr\\'e4ns"));
            procentkant = rad.Kanter[rad.Kanter.size() - 2];
            continue;
        }
        const QByteArray& bild = rad.Celler.value(1);
        if (!bild.contains("\\wmetafile8")) continue;
        ASSERT_LT(stapel, staplar.size());
        const TStapelrad& s = staplar[stapel++];
        static const QRegularExpression mal("\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)");
        const auto storlek = mal.match(QString::fromLatin1(bild));
        ASSERT_TRUE(storlek.hasMatch());
        QByteArray hex = bild.mid(bild.indexOf('\n') + 1);
        const TWmf wmf = LasWmf(QByteArray::fromHex(hex.replace('\n', "").replace('}', "")));
        ASSERT_GT(wmf.Bredd, 0);
        const double x = storlek.captured(1).toDouble() / wmf.Bredd / 15;  // report pixels a unit
        const double y = storlek.captured(2).toDouble() / wmf.Hojd / 15;
        QList<double> streck;
        int bla = 0;
        for (const TWmfruta& ruta : wmf.Rutor) {
            if (ruta.Farg == 0) {
                streck << rad.Kanter[0] + 15 * x * (ruta.Vanster + ruta.Hoger) / 2;
                continue;
            }
            ++bla;
            EXPECT_EQ(ruta.Farg, 0xff0000u);
            EXPECT_NEAR(x * (ruta.Hoger - ruta.Vanster), std::min(2 * s.Procent, 300), 0.1) << s.Procenttext.toStdString();
            EXPECT_NEAR(y * ruta.Over, 5, 0.1);
            EXPECT_NEAR(y * (ruta.Under - ruta.Over), 6, 0.1);
        }
        EXPECT_EQ(bla, s.Procent > 0 ? 1 : 0) << s.Procenttext.toStdString();
        ASSERT_EQ(streck.size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(streck[i], etiketter.value(i), 1.5);
        EXPECT_TRUE(rad.Celler[2].endsWith(Procentetikett(s).toLatin1()));
        EXPECT_EQ(rad.Kanter[2], procentkant);
    }
    EXPECT_EQ(stapel, staplar.size());
}

// The RTF of each section from its \sectd on.
QList<QByteArray> RtfAvsnitt(const QByteArray& rtf) {
    QList<QByteArray> avsnitt;
    for (qsizetype i = rtf.indexOf("\\sectd"); i >= 0;) {
        const qsizetype nasta = rtf.indexOf("\\sectd", i + 1);
        avsnitt << rtf.mid(i, nasta < 0 ? -1 : nasta - i);
        i = nasta;
    }
    return avsnitt;
}

// A header's or footer's group as a reader shows it: each field as its
// instruction in brackets, control words and braces left out.
QString Sidtext(const QByteArray& avsnitt, const char* grupp) {
    const qsizetype borjan = avsnitt.indexOf(grupp);
    if (borjan < 0) return {};
    qsizetype slut = borjan;
    for (int djup = 0; slut < avsnitt.size(); ++slut) {
        djup += avsnitt[slut] == '{' ? 1 : avsnitt[slut] == '}' ? -1 : 0;
        if (djup == 0) break;
    }
    QString text = QString::fromLatin1(avsnitt.mid(borjan, slut + 1 - borjan));
    static const QRegularExpression falt(R"(\{\\field\{\\\*\\fldinst\s+(\w+)\s*\}\{\\fldrslt[^{}]*\}\})");
    static const QRegularExpression styrord(R"(\\[a-z]+-?\d* ?|[{}])");
    return text.replace(falt, "[\\1]").remove(styrord).trimmed();
}

// "Sida n av m" at the foot of every page: each section, which starts a new
// page, has the footer with the page's number and the document's count of
// pages as fields that Word and Writer fill in.
TEST_F(RapportdokumentTest, RtfHarSidnummerIFotenPaVarjeSida) {
    const QByteArray rtf = *LasFil(Skriv(Rapportfiltyp::Rtf, AllaMedPris));
    const QList<QByteArray> avsnitt = RtfAvsnitt(rtf);
    ASSERT_EQ(avsnitt.size(), Rapportavsnitt(rapport).size());
    for (const QByteArray& a : avsnitt) {
        EXPECT_EQ(Sidtext(a, "{\\footer"), "Sida [PAGE] av [NUMPAGES]");
        EXPECT_EQ(Sidtext(a, "{\\header"), "Anna & Co    2024-03-18");
    }
}

// Whether each line of a section's RTF stays with the next one, in the
// order of the report's lines: a paragraph by its \keepn, a table row by
// \trkeepfollow and \keepn in every cell, both or neither.
QList<bool> Hallflaggor(const QByteArray& avsnitt) {
    const QByteArray radernasBorjan = "\\plain\\f0\\fs18\n";  // after the title
    QList<bool> flaggor;
    qsizetype i = avsnitt.indexOf(radernasBorjan);
    if (i < 0) return flaggor;
    for (i += radernasBorjan.size(); i < avsnitt.size();) {
        const QByteArrayView resten = QByteArrayView(avsnitt).sliced(i);
        // The pies, the next section or the document's end.
        if (resten.startsWith("\\pard\\sb300") || resten.startsWith("\\sect") || resten.startsWith("}")) break;
        if (resten.startsWith("\\trowd")) {
            const QByteArray rad = resten.first(resten.indexOf("\\row\n")).toByteArray();
            const bool foljer = rad.contains("\\trkeepfollow");
            EXPECT_EQ(rad.count("\\pard\\intbl\\keepn"), foljer ? rad.count("\\pard\\intbl") : 0) << rad.data();
            flaggor << foljer;
            i += rad.size() + 5;
            continue;
        }
        EXPECT_TRUE(resten.startsWith("\\pard")) << resten.first(std::min<qsizetype>(80, resten.size())).toByteArray().data();
        flaggor << resten.startsWith("\\pard\\keepn");
        i = avsnitt.indexOf("\\par\n", i) + 5;
        if (i < 5) break;
    }
    return flaggor;
}

// As on the printed page: a food's lines and a sum's stay together, and with
// pies the bar chart from its heading stays with them; without pies the
// chart may break.
TEST_F(RapportdokumentTest, RtfHallerIhopBlockOchCirklarnasStaplar) {
    for (const bool cirklar : {true, false}) {
        layoutval.Cirkeldiagram = cirklar;
        const QByteArray rtf = *LasFil(Skriv(Rapportfiltyp::Rtf, AllaMedPris));
        const QList<QByteArray> avsnittRtf = RtfAvsnitt(rtf);
        const QList<TRapportavsnitt> avsnitten = Rapportavsnitt(rapport);
        ASSERT_EQ(avsnittRtf.size(), avsnitten.size());
        for (qsizetype a = 0; a < avsnitten.size(); ++a) {
            const TRapportavsnitt& avsnitt = avsnitten[a];
            const int forsta = ForstaTextrad(avsnitt);
            const int slut = avsnitt.ForstaRad + avsnitt.AntalRader;
            int diagram = slut;  // the chart's heading names the need
            for (int r = forsta; r < slut && diagram == slut; ++r)
                if (rapport.Rapportbuffert[r].del1.startsWith(t->Behov.Normtext)) diagram = r;
            ASSERT_LT(diagram, slut) << avsnitt.Rubrik.toStdString();
            QList<bool> vantat(slut - forsta, false);
            for (const TRapportpost& post : rapport.Poster)
                for (int r = post.Rad; r < post.Rad + post.AntalRader - 1; ++r)
                    if (r >= forsta && r < slut) vantat[r - forsta] = true;
            if (cirklar)
                for (int r = diagram; r < slut; ++r) vantat[r - forsta] = true;
            EXPECT_EQ(Hallflaggor(avsnittRtf[a]), vantat) << avsnitt.Rubrik.toStdString() << (cirklar ? " med cirklar" : "");
        }
    }
}

// A week mailed as RTF: within 1 MB with its 72 pies, read back line for line.
TEST_F(RapportdokumentTest, RtfForEnVeckaRymsIEnMegabyte) {
    FyllVeckan();
    const QString fil = Skriv(Rapportfiltyp::Rtf, TUtskriftsval{.Omfattning = 2});
    ASSERT_EQ(Rapportavsnitt(rapport).size(), 36);
    EXPECT_LE(QFileInfo(fil).size(), 1 << 20);
    LasesRadForRad(fil);
}

// One header row over each table, every cell naming the column below it
// with its unit; price columns only with prices; the sheets printed on
// their side when the columns need it, every header row repeated on the
// pages it heads, a page number under every page, and no percent under a
// bar.
TEST_F(RapportdokumentTest, ExcelRubrikerOverSinaKolumnerOchUtskriftEfterBredden) {
    const QString amnen = "Energi (kJ)|Protein (g)|N20 (mg)|N21 (mg)|N22 (mg)|N30 (mg)|N40 (mg)|N65 (mg)";
    for (const bool pris : {false, true}) {
        const QString fil = Skriv(Rapportfiltyp::Excel, TUtskriftsval{.Omfattning = 2, .Pris = pris});
        const TUtdata rubriker = Python(ExcelRubriker, fil, "python3-openpyxl");
        ASSERT_EQ(rubriker.Status, 0) << rubriker.Fel.toStdString();
        const QString& ut = rubriker.Ut;
        EXPECT_FALSE(ut.contains("#TOM") || ut.contains("#UTAN")) << ut.toStdString();
        EXPECT_TRUE(ut.contains(QStringLiteral("#RUBRIK Dag 1 Frukost ") +
                                (pris ? "Livsmedel|Gram|Pris (kr)|Kilopris (kr/kg)|" : "Livsmedel|Antal|Enhet|Gram|") +
                                amnen + '\n'))
            << ut.toStdString();
        EXPECT_TRUE(ut.contains("#RUBRIK Dag 1 Frukost, staplar Näringsämne|Mängd|Enhet|Stapel 0–150 %|% av rek./gräns|Rek./gräns\n"))
            << ut.toStdString();
        EXPECT_TRUE(ut.contains("#RUBRIK Sammanställning " + (pris ? "Pris (kr)|" : QString()) + amnen + '\n'))
            << ut.toStdString();
        EXPECT_EQ(ut.contains("kr"), pris);
        const TUtdata last = Python(ExcelLasare, fil, "python3-openpyxl");
        ASSERT_EQ(last.Status, 0) << last.Fel.toStdString();
        EXPECT_FALSE(last.Ut.contains("#SYNLIGT_UNDER_STAPEL")) << last.Ut.toStdString();
        EXPECT_FALSE(last.Ut.contains("#OAVRUNDAT")) << last.Ut.toStdString();
        for (const QString& blad : last.Ut.split("#BLAD ", Qt::SkipEmptyParts)) {
            EXPECT_TRUE(blad.contains("#FOT Sida &P av &N Courier New 9 under raderna\n")) << blad.toStdString();
            if (blad.startsWith("Dag 1 Frukost\n")) {
                EXPECT_TRUE(blad.contains("#PAPPER 9 landscape\n"));
            }
            // A name, a price and eight nutrients fit the page upright, the
            // bars' wider column being on a sheet of its own.
            if (blad.startsWith("Sammanställning\n")) {
                EXPECT_TRUE(blad.contains("#PAPPER 9 portrait\n")) << blad.toStdString();
            }
        }
    }
}

// A sheet repeats one range of rows on its printed pages: each header row
// is the only one of its sheet and the one it repeats, whether a section has
// a table of figures (a food list, or the meal lists' header line) and bars,
// on two sheets, or bars alone, on one.
TEST_F(RapportdokumentTest, ExcelUpprepasVarjeRubrikradPaSinaSidor) {
    struct TFall {
        TUtskriftsval Val;
        int BladPerAvsnitt;
    };
    for (const auto& [val, bladPerAvsnitt] : {TFall{{.Omfattning = 2}, 2}, TFall{{.Omfattning = 2, .Detaljniva = 1}, 2},
                                              TFall{{.Omfattning = 1, .Komprimerad = true}, 1}}) {
        const TUtdata last = Python(ExcelRubriker, Skriv(Rapportfiltyp::Excel, val), "python3-openpyxl");
        ASSERT_EQ(last.Status, 0) << last.Fel.toStdString();
        const QStringList upprepas = last.Ut.split('\n').filter(QRegularExpression("^#UPPREPAS "));
        EXPECT_EQ(upprepas.size(), bladPerAvsnitt * Rapportavsnitt(rapport).size()) << last.Ut.toStdString();
        for (const QString& rad : upprepas) {
            static const QRegularExpression enRad("^#UPPREPAS .* (\\d+) \\| \\$?(\\d+):\\$?(\\d+)$");
            const auto m = enRad.match(rad);
            EXPECT_TRUE(m.hasMatch() && m.captured(1) == m.captured(2) && m.captured(2) == m.captured(3))
                << rad.toStdString();
        }
    }
}

TEST_F(RapportdokumentTest, ExcelHarTalSomTalOchVarjeRadsText) {
    const QString fil = Skriv(Rapportfiltyp::Excel, AllaMedPris);
    const TUtdata last = Python(ExcelLasare, fil, "python3-openpyxl");
    ASSERT_EQ(last.Status, 0) << last.Fel.toStdString();
    const QList<TRapportavsnitt> avsnitten = Rapportavsnitt(rapport);
    // Every section has a table of figures and bars: a sheet for each.
    const QStringList blad = last.Ut.split("#BLAD ", Qt::SkipEmptyParts);
    ASSERT_EQ(blad.size(), 2 * avsnitten.size());
    EXPECT_TRUE(last.Ut.contains(QStringLiteral("#DIAGRAM %1").arg(2 * avsnitten.size())));
    const QSet<QString> bort{"=", "gram", "kr", "kr/kg", "->"};
    for (int a = 0; a < avsnitten.size(); ++a) {
        const TRapportavsnitt& avsnitt = avsnitten[a];
        const QString& tal = blad[2 * a];
        const QString& staplar = blad[2 * a + 1];
        EXPECT_TRUE(tal.startsWith(avsnitt.Rubrik.trimmed() + '\n')) << tal.toStdString();
        EXPECT_TRUE(staplar.startsWith(avsnitt.Rubrik.trimmed() + ", staplar\n")) << staplar.toStdString();
        for (const QString& b : {tal, staplar}) {
            EXPECT_TRUE(b.contains("#PAPPER 9"));
            // The title once, in the sheet; the heading and the date on every page.
            // ("&" doubled: a single one starts a code in a page header.)
            EXPECT_TRUE(b.contains("#HUVUD  | Anna && Co  " + layoutval.Datum)) << b.toStdString();
        }
        const QString innehall = tal + staplar;
        QSet<QString> ord;
        for (const QString& cell : innehall.split(QRegularExpression("[\t\n]")))
            for (const QString& o : cell.mid(1).split(' ', Qt::SkipEmptyParts)) ord.insert(o);
        for (int r = ForstaTextrad(avsnitt); r < avsnitt.ForstaRad + avsnitt.AntalRader; ++r) {
            QString rad = rapport.Rapportbuffert[r].del1;
            // A short name of seven characters joins the one before it.
            if (ArKolumnrubrik(r)) rad = rad.left(50) + u' ' + Kortnamnen();
            // The scale is the bar column's heading; its two last words head theirs.
            if (rad == Skallinje) rad = QStringLiteral("% av rek./gräns Rek./gräns");
            if (ArStapelrad(rad)) {
                const TStapelrad stapel = LasStapelrad(rad);
                rad = stapel.Etikett + (stapel.Procent > 0 ? Procentetikett(stapel) : QString()) + u' ' +
                      stapel.Rekommendation;
            }
            for (QString o : rad.split(' ', Qt::SkipEmptyParts)) {
                o.remove('(').remove(')');
                if (bort.contains(o)) continue;
                EXPECT_TRUE(ord.contains(o)) << avsnitt.Rubrik.toStdString() << ": " << o.toStdString();
            }
        }
    }
    // The milk: its figures are numbers, the missing value a hyphen; with
    // prices the amount line has grams only.
    const QStringList rader = blad[0].split('\n');
    EXPECT_TRUE(rader.contains("TMjölk & <fil>\tN200\tN2.50\tN12.50\tN540\tN7.0\tT-\tN0.00\tN0.00\tN0.00\tN0.00\tN0.25"))
        << blad[0].toStdString();
    // Energy of the meal: 540 + 330 kJ, 870 / (8640 × 0.25) = 40 % of its share.
    EXPECT_TRUE(blad[1].split('\n').contains("TEnergi\tN870\tTkJ\tN40%\tN2160")) << blad[1].toStdString();
    // Without prices the portions and the unit get their cells.
    Skriv(Rapportfiltyp::Excel, TUtskriftsval{.Omfattning = 0});
    const TUtdata utanPris = Python(ExcelLasare, mapp.filePath("rapport.xlsx"), "python3-openpyxl");
    EXPECT_TRUE(utanPris.Ut.contains("TÄpple, rå\tN1.00\tTst\tN150\tN330\tN0.6\t")) << utanPris.Ut.toStdString();
    EXPECT_FALSE(blad[1].contains("#STAPLAR 0"));
}

// A file that cannot be written leaves the old one whole.
TEST_F(RapportdokumentTest, MisslyckadSkrivningLamnarGamlaFilen) {
    for (const Rapportfiltyp typ : {Rapportfiltyp::Rtf, Rapportfiltyp::Excel, Rapportfiltyp::Html}) {
        rapport = KomponeraRapport(*t, AllaMedPris, 0, 0);
        const QString fil = mapp.filePath("saknad/rapport." + Filtypsinfo(typ).Andelse);
        EXPECT_FALSE(SkrivRapportfil(typ, rapport, layoutval, fil));
        // Over a folder: nothing can be renamed over it.
        const QString katalog = mapp.filePath("mapp." + Filtypsinfo(typ).Andelse);
        ASSERT_TRUE(QDir().mkpath(katalog + "/inne"));
        EXPECT_FALSE(SkrivRapportfil(typ, rapport, layoutval, katalog));
        EXPECT_TRUE(QFileInfo::exists(katalog + "/inne"));
        EXPECT_EQ(QDir(mapp.path()).entryList({"mapp.*.*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

}  // namespace
