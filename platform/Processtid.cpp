#include "platform/Processtid.h"

#include <QFile>
#include <unistd.h>

namespace matvarda {
namespace {

std::optional<QByteArray> Las(const QString& fil) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

// The boot time in whole seconds, rounded down.
std::optional<qint64> Starttid() {
    const auto stat = Las(QStringLiteral("/proc/stat"));
    if (!stat) return std::nullopt;
    for (const QByteArray& rad : stat->split('\n'))
        if (rad.startsWith("btime ")) return rad.mid(6).trimmed().toLongLong();
    return std::nullopt;
}

// Clock ticks after the boot: the 22nd field of /proc/<pid>/stat, the 20th
// after the name in parentheses, which may itself hold blanks.
std::optional<qint64> Startticks(qint64 pid) {
    const auto stat = Las(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat) return std::nullopt;
    const qsizetype slut = stat->lastIndexOf(')');
    if (slut < 0) return std::nullopt;
    const QList<QByteArray> falt = stat->mid(slut + 2).split(' ');
    if (falt.size() < 20) return std::nullopt;
    bool ok = false;
    const qint64 ticks = falt[19].toLongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

}  // namespace

std::optional<QDateTime> Processtart(qint64 pid) {
    const long perSekund = sysconf(_SC_CLK_TCK);
    const auto uppstart = Starttid();
    const auto ticks = Startticks(pid);
    if (!uppstart || !ticks || perSekund <= 0) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*uppstart).addMSecs(*ticks * 1000 / perSekund);
}

}  // namespace matvarda
