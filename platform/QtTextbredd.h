#pragma once

// Widths that show texts whole, measured as the style draws them in the
// control's own font: a table column's and a list's.

#include <QSize>
#include <QStringList>

class QListWidget;
class QTableView;

namespace matvarda {

// The width a column needs for its title (when the titles show) and for
// every one of `texter`; never less than `minst`.
int Kolumnbredd(const QTableView& vy, int kolumn, const QStringList& texter, int minst = 0);

// The size at which a list shows every line whole without scrolling.
QSize Liststorlek(const QListWidget& lista);

}  // namespace matvarda
