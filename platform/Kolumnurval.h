#pragma once

// A table's chosen columns in the order they are shown. A view that only
// moved and hid its header sections would still hand a screen reader every
// column in the table's own order; this model is what the view shows.

#include <QAbstractProxyModel>
#include <QVector>

namespace matvarda {

class TKolumnurval : public QAbstractProxyModel {
public:
    // `kolumner`: the source's columns, in the order shown.
    TKolumnurval(QVector<int> kolumner, QObject* foralder = nullptr);

    void setSourceModel(QAbstractItemModel* kalla) override;
    // The source column shown in `kolumn`; -1 outside.
    int Kallkolumn(int kolumn) const { return kolumner_.value(kolumn, -1); }
    // The shown column of a source column; -1 when it is not shown.
    int Kolumn(int kallkolumn) const { return static_cast<int>(kolumner_.indexOf(kallkolumn)); }

    QModelIndex index(int rad, int kolumn, const QModelIndex& foralder = {}) const override;
    QModelIndex parent(const QModelIndex& barn) const override;
    int rowCount(const QModelIndex& foralder = {}) const override;
    int columnCount(const QModelIndex& foralder = {}) const override;
    QModelIndex mapToSource(const QModelIndex& index) const override;
    QModelIndex mapFromSource(const QModelIndex& kalla) const override;
    QVariant headerData(int sektion, Qt::Orientation riktning, int roll = Qt::DisplayRole) const override;

private:
    QVector<int> kolumner_;
};

}  // namespace matvarda
