// The food agency's CSV export, as the importer reads it.

#include "fuzz/Fuzzutgava.h"

using namespace matvarda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storlek) {
    fuzz::ProvaUtgava(TolkaUtgava, fuzz::Indata(data, storlek), QStringLiteral("fuzz.csv"));
    return 0;
}
