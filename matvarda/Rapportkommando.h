#pragma once

// Runs `matvarda rapport`: the working folder is read as the program reads
// it at its start, each calculation as "Hämta beräkning" reads it, and each
// report is written without any window.

#include "print/Rapportfil.h"

#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

namespace matvarda {

// The folders of a report: the folder it was started in, and the program's
// working folder with the delivered files that fill it.
struct TRapportmappar {
    QString Startmapp;
    QString Arbetsmapp;
    QString Leveransmapp;
};

// The arguments after "rapport". A start folder that holds a food table of
// its own (fodtab100.db) is the working folder, for batch work in a folder of
// its own; otherwise the program's working folder is, filled as at the
// program's start. `ut` names each report written, `fel` says what failed. Returns the exit status: 0 when every report was
// written, 1 when a calculation could not be read or its report written
// (the others still are), 2 for wrong arguments or a working folder the
// program cannot start in.
// The calculations are written side by side on `arbetare` threads (0: one
// per core), each file as one at a time would write it; what is printed
// comes in the order of the calculations. Whatever one calculation throws is
// said for it alone. `skriv` writes each report file.
using TRapportskrivare = std::function<bool(Rapportfiltyp, const TRapport&, const TLayoutval&, const QString&)>;
int KorRapport(const QStringList& argument, const TRapportmappar& mappar, QTextStream& ut, QTextStream& fel,
               int arbetare = 0, const TRapportskrivare& skriv = SkrivRapportfil);

// Without a display the reports are painted on Qt's offscreen platform;
// set before the application is made.
void ValjPlattformForRapport();

}  // namespace matvarda
