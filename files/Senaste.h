#pragma once

// "Senaste beräkningar": the calculations last opened or saved, newest
// first, kept in a small UTF-8 file of the working folder, since a path may
// hold letters the program's other files cannot.

#include <QString>
#include <QStringList>

namespace matvarda {

class TSenaste {
public:
    static constexpr int Antal = 8;

    // Reads the list; a missing or unreadable file gives an empty one.
    explicit TSenaste(QString fil);

    const QStringList& Filer() const { return filer_; }
    // First in the list, once; the file is written at once, so that
    // another start finds it.
    void Lagg(const QString& berakning);
    void TaBort(const QString& berakning);

private:
    void Skriv() const;

    QString fil_;
    QStringList filer_;
};

}  // namespace matvarda
