// The first start after an update that delivers a newer release, on a
// working folder of version 1.2.0 whose food and norm tables the user
// changed: the layout, the merge of the release and the norms.

#include "matvarda/Arbetsmapp.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace matvarda {
namespace {

const QString Fixtur = QStringLiteral(MATVARDA_KALLKOD "/tests/data/arbetsmapp-1.2.0");

void Packa(const QString& mapp) {
    for (const QString& namn : QDir(Fixtur).entryList(QDir::Files)) {
        const QByteArray innehall = LasFil(QDir(Fixtur).filePath(namn)).value_or(QByteArray());
        if (namn == QLatin1String("fodtab100.db.z"))
            SkrivFil(QDir(mapp).filePath(QStringLiteral("fodtab100.db")), qUncompress(innehall));
        else
            SkrivFil(QDir(mapp).filePath(namn), innehall);
    }
}

void UppdateraTabellerna_ChangedFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir mapp;
        Packa(mapp.path());
        state.ResumeTiming();
        benchmark::DoNotOptimize(UppdateraTabellerna(QStringLiteral(MATVARDA_LEVERERAD_DATA), mapp.path(), {}));
    }
}
BENCHMARK(UppdateraTabellerna_ChangedFolder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace matvarda
