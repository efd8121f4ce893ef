// The food agency's Excel export, as the importer reads it. A zip is read as
// it is: the zip, the workbook's parts and the sheet. Any other input is
// taken for the <sheetData> of a workbook zipped here, whose shared strings
// are the title and the headings of a release, so that mutations of the
// sheet's XML reach the reader past the zip's checksums.

#include "admin/Arbetsbok.h"
#include "fuzz/Fuzzutgava.h"
#include "stod/Arbetsboksfil.h"

using namespace matvarda;

namespace {

// Shared string 0 is the title, 1-4 name, number, group and waste, 5-54 the
// nutrients' headings, then the renamed folate, a food's name and its group.
QByteArray DeladeTexter() {
    QStringList texter{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"),
                       QStringLiteral("Livsmedelsnamn"), QStringLiteral("Livsmedelsnummer"),
                       QStringLiteral("Gruppering"), QStringLiteral("Avfall (skal etc.) (%)")};
    for (const TNaring& naring : Naringslista)
        if (*naring.Kallrubrik) texter << QString::fromUtf8(naring.Kallrubrik);
    texter << QStringLiteral("Folat, totalt (µg)") << QStringLiteral("Nöt talg") << QStringLiteral("Fett, olja");
    return test::DeladeTexter(texter);
}

QByteArray Arbetsbok(const QByteArray& indata) {
    if (ArZip(indata)) return indata;
    static const QByteArray delade = DeladeTexter();
    return test::Zip(test::Arbetsboksdelar(indata, delade));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storlek) {
    fuzz::ProvaUtgava(TolkaUtgavaArbetsbok, Arbetsbok(fuzz::Indata(data, storlek)), QStringLiteral("fuzz.xlsx"));
    return 0;
}
