// The recovery copy: the input as a whole file, and as the body behind a
// correct header, so that the body's reader is reached past the checksum.

#include "files/Aterstallningsfil.h"
#include "fuzz/Fuzzstod.h"

using namespace matvarda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storlek) {
    const QByteArray indata = fuzz::Indata(data, storlek);
    LasAterstallningsinnehall(indata);
    const auto kopia = LasAterstallningsinnehall(MedHuvud(indata));
    if (!kopia) return 0;
    auto t = std::make_unique<TTillstand>();
    Aterstall(*t, *kopia);
    if (!t->Dagbok.Andrad) fuzz::Fynd("en återställd vecka är inte ändrad");
    const auto igen = LasAterstallningsinnehall(Aterstallningsinnehall(*t));
    if (!igen) fuzz::Fynd("en läst kopia kunde inte läsas igen");
    if (!(igen->Berakning == kopia->Berakning) || !(igen->Behov == kopia->Behov) ||
        !(igen->Aktiviteter == kopia->Aktiviteter) || igen->Kalla != kopia->Kalla || igen->Dag != kopia->Dag ||
        igen->Maltid != kopia->Maltid)
        fuzz::Fynd("kopian ändrades av att skrivas och läsas igen");
    return 0;
}
