#include "platform/QtTextbredd.h"

#include <QHeaderView>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace matvarda {

int Kolumnbredd(const QTableView& vy, int kolumn, const QStringList& texter, int minst) {
    int bredd = minst;
    const QHeaderView* rubriker = vy.horizontalHeader();
    if (!rubriker->isHidden()) bredd = std::max(bredd, rubriker->sectionSizeHint(kolumn));
    QStyleOptionViewItem cell;
    cell.initFrom(&vy);
    cell.font = vy.font();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The grid line takes a pixel of the column.
    const int linje = vy.showGrid() ? 1 : 0;
    for (const QString& text : texter) {
        cell.text = text;
        const QSize behov = vy.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), &vy);
        bredd = std::max(bredd, behov.width() + linje);
    }
    return bredd;
}

QSize Liststorlek(const QListWidget& lista) {
    const int ram = 2 * lista.frameWidth();
    const int rader = lista.count() > 0 ? lista.sizeHintForRow(0) * lista.count() : 0;
    return {lista.sizeHintForColumn(0) + ram, rader + ram};
}

}  // namespace matvarda
