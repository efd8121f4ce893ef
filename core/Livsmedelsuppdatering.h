#pragma once

// Food tables in use brought to a newer release of the agency's database,
// with what the user made of them kept. One merge serves both the importer's
// update from a release and the program's first start after an update that
// delivers a newer release.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace matvarda {

// A row of a food table in field order (Livsmedelsfalt).
using TTabellrad = QVariantList;

constexpr int AntalReservrader = 100;

// Reserve rows are "Z0001", "Z0002", ...: after every food code.
QString Reservkod(int lopnummer);

// A row with every text empty and every number 0; a reserve row has its
// nutrients unknown, since an own food's values are unknown until typed.
TTabellrad TomLivsmedelsrad();
TTabellrad Reservrad(const QString& kod);
void SattFalt(TTabellrad& rad, const QString& falt, const QVariant& varde);
QVariant Faltvarde(const TTabellrad& rad, const QString& falt);
// The agency's number in "Res1"; 0 for the user's own rows.
int Agencynummer(const TTabellrad& rad);
// Adds unused reserve rows until there are AntalReservrader of them; gives
// their number.
int FyllReserv(QVector<TTabellrad>& rader, QSet<QString>& upptagna);

// The rows of a food table of today's layout, its fields found by name;
// none when the table is missing. Throws Fel when a field is missing.
QVector<TTabellrad> LasLivsmedelsrader(const QString& mapp, const QString& namn);
void SkrivLivsmedelsrader(const QString& mapp, const QString& namn, const QVector<TTabellrad>& rader);

struct TSammanslagning {
    QVector<TTabellrad> Fodtab100;
    QVector<TTabellrad> Fodtab2005;
    int Livsmedel = 0;    // the release's foods, now in fodtab100
    int Nya = 0;          // foods the tables did not have before
    int Flyttade = 0;     // foods that left the release, now in fodtab2005
    int Omdopta = 0;      // foods the release gave another name
    int Reservrader = 0;  // unused reserve rows in fodtab100
};

// `utgavan` holds the release's foods as rows, each with the code, units,
// price and picture group a food new to the tables gets. A food the tables
// have (in fodtab100, or back from fodtab2005) keeps its code and what the
// user or the project set (units, prices, picture group) and takes its
// name, grouping and nutrients from the release; a new food gets a code no
// row uses; a food that left the release moves to fodtab2005; the user's own
// rows stay and the reserve is filled up again.
TSammanslagning SlaSamman(const QVector<TTabellrad>& gamla100, const QVector<TTabellrad>& gamla2005,
                          const QVector<TTabellrad>& utgavan);

// Writes the merged tables beside the old ones and swaps them in; the old
// tables stay as backups under the next free names (fodtab100.db.bak, then
// fodtab100.db.bak2, ...), whose paths it gives. Throws Fel with the old
// tables as they were.
QStringList ErsattLivsmedelstabeller(const QString& mapp, const TSammanslagning& ny);

// The release a food table holds: the newest "Datum" of the agency's rows,
// "2025-10-29"; empty without such rows or without the table.
QString Utgavan(const QString& mapp);

// For a report that uses the tables as they are: says that they hold an
// older release than the delivered one, else nullopt.
std::optional<QString> AldreUtgava(const QString& tabellmapp, const QString& leveransmapp);

// At the first start of a program that delivers a newer release than the
// changed tables of `tabellmapp` hold: the tables are merged with the
// delivered release and swapped in after their backups. The message for
// the user, naming what was done and where the old tables are, or why
// nothing was done (the old tables are then as they were); nullopt when the
// tables hold the delivered release already.
std::optional<QString> UppdateraTillLeveransen(const QString& tabellmapp, const QString& leveransmapp);

}  // namespace matvarda
