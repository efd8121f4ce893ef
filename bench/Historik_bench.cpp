#include "Levererat.h"
#include "calc/RaknaOm.h"
#include "changes/Historik.h"
#include "core/Livsmedel.h"
#include "files/Aterstallningsfil.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>

using namespace matvarda;

namespace {

struct TFullVecka {
    bench::TLevereradMapp mapp;
    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    TLivsmedelstabeller tabeller;
    THistorik historik;

    TFullVecka() {
        OppnaLivsmedelstabeller(mapp.Sokvag(), tabeller, t->Livsmedel);
        bench::FyllDagboken(*t, tabeller.Fodtab100);
        for (int n = 15; n <= 65; ++n) t->Urval.Valda[n] = true;
        t->Dagbok.Andrad = false;
        historik.Borja(*t);
    }
};

// Undoing and redoing a row change on a full diary, each followed by the
// recalculation of the whole week.
void Angra_FullDiary(benchmark::State& state) {
    TFullVecka vecka;
    TTillstand& t = *vecka.t;
    THistorik& historik = vecka.historik;
    t.Dagbok.AktuellDag = 6;
    t.Dagbok.AktuellMaltid = 3;
    t.Dagbok.AktuellRad = 15;
    historik.GorSteg(t, Steg::TaBortRad, [&] {
        TaBortRad(t);
        return true;
    });
    RaknaOm(t);
    for (auto _ : state) {
        historik.Angra(t);
        RaknaOm(t);
        historik.GorOm(t);
        RaknaOm(t);
        benchmark::DoNotOptimize(t.Resultat.PeriodMedel[0]);
    }
}
BENCHMARK(Angra_FullDiary)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// What a change pays for being a step: the history finds the meal it
// changed in a full week and keeps it.
void GorSteg_FullDiary(benchmark::State& state) {
    TFullVecka vecka;
    TTillstand& t = *vecka.t;
    THistorik& historik = vecka.historik;
    t.Dagbok.AktuellRad = 1;
    for (auto _ : state)
        historik.GorSteg(t, Steg::Oka, [&] {
            Oka(t);
            return true;
        });
}
BENCHMARK(GorSteg_FullDiary)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The recovery copy of a full week written through the file writer.
void Aterstallningskopia_FullDiary(benchmark::State& state) {
    TFullVecka vecka;
    vecka.t->Dagbok.Andrad = true;
    const QString fil = QDir(vecka.mapp.Sokvag()).filePath(QStringLiteral("kopia.mvkopia"));
    for (auto _ : state) benchmark::DoNotOptimize(SkrivAterstallning(fil, *vecka.t));
    state.counters["byte"] = static_cast<double>(QFileInfo(fil).size());
}
BENCHMARK(Aterstallningskopia_FullDiary)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
