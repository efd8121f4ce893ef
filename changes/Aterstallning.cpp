#include "changes/Aterstallning.h"

#include "files/Aterstallningsfil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
void TAterstallningskopia::Skriv() {
    if (t_.Dagbok.Andrad)
        SkrivAterstallning(fil_, t_);
    else if (QFileInfo::exists(fil_))
        QFile::remove(fil_);
}

TOvergivnaKopior::TOvergivnaKopior(const QString& mapp) {
    const QDir dir(mapp);
    const QStringList namn =
        dir.entryList({QStringLiteral("aterstallning-*") + Kopiatillagg}, QDir::Files, QDir::Time);
    for (const QString& n : namn) {
        const QString kopia = dir.filePath(n);
        auto las = std::make_unique<QLockFile>(Lasfil(kopia));
        las->setStaleLockTime(0);
        if (!las->tryLock(0)) continue;  // its program is running
        filer_ << kopia;
        las_.push_back(std::move(las));
    }
}

TOvergivnaKopior::~TOvergivnaKopior() = default;

void TOvergivnaKopior::TaBort(const QString& kopia) { QFile::remove(kopia); }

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
