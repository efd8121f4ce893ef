#include "platform/Tabellmodell.h"

namespace matvarda {

TTabellmodell::TTabellmodell(QSqlDatabase databas, const QString& tabell) : QSqlTableModel(nullptr, databas) {
    setTable(tabell);
}

// The last page steps past the end, which finishes the statement.
bool TTabellmodell::select() {
    if (!QSqlTableModel::select()) return false;
    while (canFetchMore()) fetchMore();
    return true;
}

}  // namespace matvarda
