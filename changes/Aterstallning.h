#pragma once

// The recovery copies of a working folder. A running program keeps its own
// copy while its calculation has unsaved changes, and holds a lock beside
// it; a copy whose lock no running program holds was left by a crash and is
// offered on the next start.

#include "core/Tillstand.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

namespace matvarda {

// The folder of the working folder that copies are moved into.
inline const QString Aterstallningsmapp = QStringLiteral("Återställning");

class TAterstallningskopia {
public:
    // A change is written this long after it, and copies never more often.
    static constexpr int Intervall = 2000;  // ms

    // Names the program's copy in the folder and takes its lock.
    TAterstallningskopia(const QString& mapp, const TTillstand& t);
    // A clean exit: the copy and its lock go.
    ~TAterstallningskopia();
    TAterstallningskopia(const TAterstallningskopia&) = delete;
    TAterstallningskopia& operator=(const TAterstallningskopia&) = delete;

    // After every change: an unsaved calculation is written a moment
    // later, a saved, new or opened one has its copy removed at once.
    void Andrat();
    // Writes the copy now, or removes it when there is nothing to save;
    // true when the file holds the calculation, as read back.
    bool Skriv();
    const QString& Fil() const { return fil_; }

private:
    const TTillstand& t_;
    QString fil_;
    QLockFile las_;
    QTimer timer_;
};

// The copies in the folder whose program no longer runs, newest first. The
// caller holds their locks as long as the list lives.
class TOvergivnaKopior {
public:
    explicit TOvergivnaKopior(const QString& mapp);
    ~TOvergivnaKopior();
    TOvergivnaKopior(const TOvergivnaKopior&) = delete;
    TOvergivnaKopior& operator=(const TOvergivnaKopior&) = delete;

    const QStringList& Filer() const { return filer_; }
    // Removes a copy whose week is safe elsewhere, and its lock.
    void TaBort(const QString& kopia);

private:
    QStringList filer_;
    std::vector<std::unique_ptr<QLockFile>> las_;
};

// The restored week goes into the program's own copy, and the old copy goes
// only once the new one reads back; false, with the old copy kept, when the
// new one cannot be written (a full disk).
bool TaOverKopia(TAterstallningskopia& egen, TOvergivnaKopior& kopior, const QString& gammal);

// Moves the copy into the folder "Återställning" under a name with the
// date and time it was written; false when it could not be moved, and it
// stays where it was.
bool FlyttaTillAterstallning(const QString& mapp, const QString& kopia);

}  // namespace matvarda
