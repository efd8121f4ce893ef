#pragma once

// A bound grid's model of one table that reads every row whenever it reads
// the table. A model that reads a page at a time keeps its statement open
// between pages, and an open statement keeps SQLite's read lock on the
// file: no other process could write the table while the window exists.

#include <QSqlTableModel>

namespace matvarda {

class TTabellmodell : public QSqlTableModel {
public:
    TTabellmodell(QSqlDatabase databas, const QString& tabell);

    // Also the read after a stored row and after a change of order.
    bool select() override;
};

}  // namespace matvarda
