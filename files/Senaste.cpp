#include "files/Senaste.h"

#include "platform/Textfil.h"

#include <QFileInfo>

namespace matvarda {
namespace {

QString Sokvag(const QString& berakning) { return QFileInfo(berakning).absoluteFilePath(); }

}  // namespace

TSenaste::TSenaste(QString fil) : fil_(std::move(fil)) {
    const auto innehall = LasFil(fil_);
    if (!innehall) return;
    for (const QString& rad : DelaRader(QString::fromUtf8(*innehall))) {
        if (rad.isEmpty() || filer_.contains(rad)) continue;
        filer_ << rad;
        if (filer_.size() == Antal) break;
    }
}

void TSenaste::Lagg(const QString& berakning) {
    const QString sokvag = Sokvag(berakning);
    filer_.removeAll(sokvag);
    filer_.prepend(sokvag);
    if (filer_.size() > Antal) filer_.resize(Antal);
    Skriv();
}

void TSenaste::TaBort(const QString& berakning) {
    if (filer_.removeAll(Sokvag(berakning)) > 0) Skriv();
}

// A list that cannot be written is only not remembered.
void TSenaste::Skriv() const { SkrivUtf8rader(fil_, filer_); }

}  // namespace matvarda
