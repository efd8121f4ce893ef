#include "changes/Aterstallning.h"

#include "files/Aterstallningsfil.h"
#include "platform/Processtid.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace matvarda {
namespace {

const QString Kopiatillagg = QStringLiteral(".mvkopia");
const QString Lastillagg = QStringLiteral(".lock");

QString Lasfil(const QString& kopia) { return kopia + Lastillagg; }

// The start time and the process id: a crashed program's copy may carry
// the same id as the next, in a container even at every start.
QString NyKopia(const QString& mapp) {
    return QDir(mapp).filePath(QStringLiteral("aterstallning-%1-%2%3")
                                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")))
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(Kopiatillagg));
}

// A lock names its program by the process id, which a later program may
// get again (a container's restart hands out the same small ids): a
// process that started after the lock was written is not its program.
bool AnnanProcessMedSammaId(const QLockFile& las, const QString& lasfil) {
    qint64 pid = 0;
    QString dator;
    QString program;
    if (!las.getLockInfo(&pid, &dator, &program) || dator != QSysInfo::machineHostName()) return false;
    const auto start = Processtart(pid);
    return start && *start > QFileInfo(lasfil).lastModified();
}

bool TaLas(QLockFile& las, const QString& lasfil) {
    if (las.tryLock(0)) return true;
    if (!AnnanProcessMedSammaId(las, lasfil)) return false;
    las.removeStaleLockFile();
    return las.tryLock(0);
}

}  // namespace

TAterstallningskopia::TAterstallningskopia(const QString& mapp, const TTillstand& t)
    : t_(t), fil_(NyKopia(mapp)), las_(Lasfil(fil_)) {
    // Only a lock whose program is gone is taken over, however old.
    las_.setStaleLockTime(0);
    las_.tryLock(0);
    timer_.setSingleShot(true);
    timer_.setInterval(Intervall);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Skriv(); });
}

TAterstallningskopia::~TAterstallningskopia() {
    QFile::remove(fil_);
    las_.unlock();
}

void TAterstallningskopia::Andrat() {
    if (!t_.Dagbok.Andrad) {
        timer_.stop();
        Skriv();
        return;
    }
    if (!timer_.isActive()) timer_.start();
}

// A copy that cannot be written is tried again at the next change.
bool TAterstallningskopia::Skriv() {
    if (t_.Dagbok.Andrad) return SkrivAterstallning(fil_, t_) && LasAterstallning(fil_);
    if (QFileInfo::exists(fil_)) QFile::remove(fil_);
    return true;
}

TOvergivnaKopior::TOvergivnaKopior(const QString& mapp) {
    const QDir dir(mapp);
    const QStringList namn =
        dir.entryList({QStringLiteral("aterstallning-*") + Kopiatillagg}, QDir::Files, QDir::Time);
    for (const QString& n : namn) {
        const QString kopia = dir.filePath(n);
        auto las = std::make_unique<QLockFile>(Lasfil(kopia));
        las->setStaleLockTime(0);
        if (!TaLas(*las, Lasfil(kopia))) continue;  // its program is running
        filer_ << kopia;
        las_.push_back(std::move(las));
    }
}

TOvergivnaKopior::~TOvergivnaKopior() = default;

void TOvergivnaKopior::TaBort(const QString& kopia) { QFile::remove(kopia); }

bool TaOverKopia(TAterstallningskopia& egen, TOvergivnaKopior& kopior, const QString& gammal) {
    if (!egen.Skriv()) return false;
    kopior.TaBort(gammal);
    return true;
}

bool FlyttaTillAterstallning(const QString& mapp, const QString& kopia) {
    const QDir dir(mapp);
    if (!dir.mkpath(Aterstallningsmapp)) return false;
    const QString tid = QFileInfo(kopia).lastModified().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const QString bas = dir.filePath(Aterstallningsmapp + QStringLiteral("/Beräkning ") + tid);
    QString mal = bas + Kopiatillagg;
    for (int n = 2; QFileInfo::exists(mal); ++n) mal = bas + QStringLiteral(" (%1)").arg(n) + Kopiatillagg;
    return QFile::rename(kopia, mal);
}

}  // namespace matvarda
