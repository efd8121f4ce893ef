#include "admin/Arbetsbok.h"

#include "platform/Fel.h"
#include "stod/Arbetsboksfil.h"
#include "stod/Fixtur.h"

#include <gtest/gtest.h>

namespace matvarda {
namespace {

using test::Arbetsboksdelar;
using test::TDelar;
using test::Zip;

TDelar Ersatt(TDelar delar, const QString& namn, const QByteArray& innehall) {
    for (auto& del : delar)
        if (del.first == namn) del.second = innehall;
    return delar;
}

TDelar Utan(TDelar delar, const QString& namn) {
    delar.removeIf([&](const auto& del) { return del.first == namn; });
    return delar;
}

const QString Blad = QStringLiteral("xl/worksheets/sheet1.xml");

QByteArray Ark(const QByteArray& sheetData) { return "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"; }

// Every kind of cell the agency's export or a user's Excel may write, with
// cells and rows left out between them.
TEST(Arbetsblad, CellsOfEveryKindStandInTheirColumnsAndRows) {
    const QByteArray si = "<si><t>Livsmedelsnamn</t></si>"
                          "<si><r><rPr><b/></rPr><t>Jod, </t></r><r><t xml:space=\"preserve\">I (µg)</t></r></si>";
    const QByteArray sheetData =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>inline</t></is></c>"
        "<c r=\"D1\" t=\"str\"><f>A1&amp;\"x\"</f><v>formel</v></c><c r=\"F1\" s=\"3\"/></row>"
        "<row r=\"3\"><c r=\"B3\"><v>21.699999999999999</v></c><c t=\"b\"><v>1</v></c>"
        "<c r=\"E3\" t=\"b\"><v>0</v></c><c r=\"AB3\" t=\"s\"><v>1</v></c></row>"
        "<row><c t=\"inlineStr\"><is><r><t>Fol</t></r><r><t>at</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>ふ</t></rPh></is></c></row>";
    const TArbetsblad blad = LasArbetsblad(Zip(Arbetsboksdelar(sheetData, si)), "prov.xlsx");

    QStringList rad3(28);
    rad3[1] = "21.699999999999999";
    rad3[2] = "SANT";
    rad3[4] = "FALSKT";
    rad3[27] = "Jod, I (µg)";
    const TArbetsblad vantat{{"Livsmedelsnamn", "", "inline", "formel"}, {}, rad3, {"Folat"}};
    EXPECT_EQ(blad, vantat);
}

// The first sheet is the one the workbook names first, wherever its
// relationship puts it; a workbook without shared strings has none.
TEST(Arbetsblad, TheFirstSheetIsFoundThroughItsRelationship) {
    const TDelar delar{
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
                      xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
            <sheets><sheet name="B" sheetId="2" rel:id="rId7"/><sheet name="A" sheetId="1" rel:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
            <Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>
            <Relationship Id="rId7" Type="x/worksheet" Target="/xl/Ark/Blad7.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", Ark("<row><c t=\"inlineStr\"><is><t>fel blad</t></is></c></row>")},
        {"xl/ark/blad7.xml", Ark("<row><c t=\"inlineStr\"><is><t>rätt blad</t></is></c></row>")},
    };
    EXPECT_EQ(LasArbetsblad(Zip(delar), "prov.xlsx"), TArbetsblad{{"rätt blad"}});
}

TEST(Arbetsblad, DamagedOrForeignFilesAreRefusedByName) {
    const TDelar bra = Arbetsboksdelar("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", "");
    const auto medCell = [&](const QByteArray& cell) { return Zip(Ersatt(bra, Blad, Ark("<row r=\"1\">" + cell + "</row>"))); };
    const QByteArray helBok = Zip(Arbetsboksdelar(QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>") +
                                                      QByteArray(4000, 'x') + "</t></is></c></row>", ""));
    QByteArray skadadData = helBok;
    const qsizetype data = skadadData.indexOf("xl/worksheets/sheet1.xml") + 40;
    for (qsizetype i = data; i < data + 8; ++i) skadadData[i] = static_cast<char>(skadadData[i] ^ 0x5A);

    // A few bytes a row that would fill a million cells.
    QByteArray langtUt;
    for (int rad = 1; rad <= 62; ++rad) langtUt += QStringLiteral("<row><c r=\"XFD%1\"><v>1</v></c></row>").arg(rad).toUtf8();

    const struct {
        const char* vad;
        QByteArray fil;
        QString text;  // what the message says besides the file's name
    } fall[] = {
        {"CSV", "Livsmedelsnamn;Livsmedelsnummer\r\n", "ingen arbetsbok"},
        {"tom fil", "", "ingen arbetsbok"},
        {"halva zip-filen", helBok.left(helBok.size() / 2), "ingen arbetsbok"},
        {"skadade packade data", skadadData, "sheet1.xml i arbetsboken är skadad"},
        {"zip utan blad", Zip(Utan(bra, Blad)), "saknar xl/worksheets/sheet1.xml"},
        {"zip utan arbetsbok", Zip({{"[Content_Types].xml", "<Types/>"}}), "saknar xl/workbook.xml"},
        {"arbetsbok utan blad", Zip(Ersatt(bra, "xl/workbook.xml", "<workbook><sheets/></workbook>")), "inget blad"},
        {"bladets relation saknas", Zip(Ersatt(bra, "xl/_rels/workbook.xml.rels", "<Relationships/>")),
         "saknar sitt första blad"},
        {"avbruten XML", Zip(Ersatt(bra, Blad, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v>")),
         "sheet1.xml i arbetsboken är skadad ("},
        {"avbrutna delade texter", Zip(Ersatt(bra, "xl/sharedStrings.xml", "<sst><si><t>Livs")),
         "sharedStrings.xml i arbetsboken är skadad ("},
        {"kolumn efter XFD", medCell("<c r=\"XFE1\"><v>1</v></c>"), "\"XFE1\""},
        {"rad efter 1048576", medCell("<c r=\"A1048577\"><v>1</v></c>"), "\"A1048577\""},
        {"rad 0", medCell("<c r=\"A0\"><v>1</v></c>"), "\"A0\""},
        {"referens baklänges", medCell("<c r=\"1A\"><v>1</v></c>"), "\"1A\""},
        {"delad text som saknas", medCell("<c r=\"A1\" t=\"s\"><v>0</v></c>"), "delad text \"0\""},
        {"delad text utan nummer", medCell("<c r=\"A1\" t=\"s\"><v>x</v></c>"), "delad text \"x\""},
        {"en cell långt ut på varje rad", Zip(Ersatt(bra, Blad, Ark(langtUt))), "för stor"},
        {"cell utanför rad", Zip(Ersatt(bra, Blad, Ark("<c><v>1</v></c>"))), "utanför en rad"},
    };
    for (const auto& f : fall) {
        try {
            LasArbetsblad(f.fil, "prov.xlsx");
            ADD_FAILURE() << f.vad << ": läses";
        } catch (const Fel& fel) {
            EXPECT_TRUE(fel.Meddelande().startsWith("prov.xlsx") && fel.Meddelande().contains(f.text))
                << f.vad << ": " << fel.Meddelande().toStdString();
        }
    }
}

}  // namespace
}  // namespace matvarda
