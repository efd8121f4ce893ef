#pragma once

// Where the program's files are: the files delivered with the program, and
// the user's working folder, which the program fills from them at every
// start.

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <optional>

namespace matvarda {

// In the working folder: the checksum of each delivered file as it was
// delivered, so that a file the user never changed can be brought up to date.
inline const QString Leveransregister = QStringLiteral("levererat.txt");

// The delivered files of a program that lies in `programmapp`:
// ../share/matvarda when installed (also when the install is moved), data/
// beside the program in the build tree.
QString HittaLeveransmapp(const QString& programmapp);

// MATVARDA_DIR when it is set, a relative folder counted from the folder the
// program was started in; otherwise Matvarda in the home folder.
QString ValjArbetsmapp(const QString& matvardaDir, const QString& hemmapp, const QString& startmapp);

// The checksums of the files as earlier versions of the program delivered
// them (name -> checksum), so that a folder filled before the record existed
// still gets the new version of a file the user never changed.
using TTidigareLeveranser = QMultiMap<QString, QByteArray>;

// Reads "checksum  name" lines, as sha256sum writes them; "#" starts a remark.
TTidigareLeveranser LasTidigareLeveranser(const QString& fil);

// Makes the working folder and copies into it each delivered file it lacks.
// A file that is still as it was delivered (by the record, or by the earlier
// deliveries when the record does not know it) is replaced by a newer
// delivered version; a file the user changed is left alone. Throws Fel,
// naming the folder or the file, when the folder cannot be made or a missing
// file cannot be copied.
void FyllArbetsmapp(const QString& leveransmapp, const QString& arbetsmapp, const TTidigareLeveranser& tidigare = {});

// The tables of the working folder (the norm table) and of the table folder
// its initdir.txt names (the food tables) brought to today's layout and to
// the delivered release and norms, with the user's work kept: a table still
// as an earlier delivery left it is replaced, a changed one merged. The
// messages for the user, empty when nothing was done; a table that cannot be
// changed (a full disk) is left as it was, and the message says so.
QString UppdateraTabellerna(const QString& leveransmapp, const QString& arbetsmapp, const TTidigareLeveranser& tidigare);

// The working folder of this start, from the environment, made and filled,
// its tables brought up to date (UppdateraTabellerna); throws Fel as
// FyllArbetsmapp does. `meddelande` gets what was done to the tables, if
// anything.
QString StartaArbetsmapp(const QString& programmapp, const QString& startmapp, QString& meddelande);

}  // namespace matvarda
