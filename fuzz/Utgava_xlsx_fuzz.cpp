// The food agency's Excel export, as the importer reads it: the zip, the
// workbook's parts and the sheet's rows.

#include "fuzz/Fuzzutgava.h"

using namespace matvarda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storlek) {
    fuzz::ProvaUtgava(TolkaUtgavaArbetsbok, fuzz::Indata(data, storlek), QStringLiteral("fuzz.xlsx"));
    return 0;
}
