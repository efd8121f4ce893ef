#pragma once

// The program's command line: `matvarda [BERÄKNING.dbok]`, `--version` and
// `--help`. `matvarda rapport ...` is read apart (Rapportkommando).

#include <QString>
#include <QStringList>

namespace matvarda {

struct TStartargument {
    enum class Typ { Starta, Version, Hjalp, Fel };
    Typ Atgard = Typ::Starta;
    QString Berakning;  // absolute; empty: start with a new calculation
    QString Fel;        // a Swedish message for Typ::Fel
};

// The arguments after the program's name; a relative calculation counts
// from the folder the program was started in.
TStartargument LasStartargument(const QStringList& argument, const QString& startmapp);

QString Starthjalp();
QString Versionstext();

}  // namespace matvarda
