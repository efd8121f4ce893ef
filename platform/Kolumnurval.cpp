#include "platform/Kolumnurval.h"

namespace matvarda {

TKolumnurval::TKolumnurval(QVector<int> kolumner, QObject* foralder)
    : QAbstractProxyModel(foralder), kolumner_(std::move(kolumner)) {}

// The source's rows are the rows shown: its row signals pass on as they
// are, its cells' to the whole shown width.
void TKolumnurval::setSourceModel(QAbstractItemModel* kalla) {
    beginResetModel();
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(kalla);
    endResetModel();
    if (!kalla) return;
    using M = QAbstractItemModel;
    connect(kalla, &M::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(kalla, &M::modelReset, this, [this] { endResetModel(); });
    connect(kalla, &M::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(kalla, &M::layoutChanged, this, [this] { emit layoutChanged(); });
    connect(kalla, &M::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int forsta, int sista) { beginInsertRows({}, forsta, sista); });
    connect(kalla, &M::rowsInserted, this, [this] { endInsertRows(); });
    connect(kalla, &M::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int forsta, int sista) { beginRemoveRows({}, forsta, sista); });
    connect(kalla, &M::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(kalla, &M::dataChanged, this,
            [this](const QModelIndex& fran, const QModelIndex& till, const QList<int>& roller) {
                if (columnCount() > 0) emit dataChanged(index(fran.row(), 0), index(till.row(), columnCount() - 1), roller);
            });
    connect(kalla, &M::headerDataChanged, this, [this](Qt::Orientation riktning, int forsta, int sista) {
        if (riktning == Qt::Vertical) emit headerDataChanged(riktning, forsta, sista);
        else if (columnCount() > 0) emit headerDataChanged(riktning, 0, columnCount() - 1);
    });
}

QModelIndex TKolumnurval::index(int rad, int kolumn, const QModelIndex& foralder) const {
    if (foralder.isValid() || rad < 0 || rad >= rowCount() || kolumn < 0 || kolumn >= columnCount()) return {};
    return createIndex(rad, kolumn);
}

QModelIndex TKolumnurval::parent(const QModelIndex&) const { return {}; }

int TKolumnurval::rowCount(const QModelIndex& foralder) const {
    return foralder.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int TKolumnurval::columnCount(const QModelIndex& foralder) const {
    return foralder.isValid() ? 0 : static_cast<int>(kolumner_.size());
}

QModelIndex TKolumnurval::mapToSource(const QModelIndex& index) const {
    if (!index.isValid() || !sourceModel()) return {};
    return sourceModel()->index(index.row(), Kallkolumn(index.column()));
}

QModelIndex TKolumnurval::mapFromSource(const QModelIndex& kalla) const {
    if (!kalla.isValid()) return {};
    return index(kalla.row(), Kolumn(kalla.column()));
}

QVariant TKolumnurval::headerData(int sektion, Qt::Orientation riktning, int roll) const {
    if (!sourceModel()) return {};
    if (riktning == Qt::Vertical) return sourceModel()->headerData(sektion, riktning, roll);
    const int kolumn = Kallkolumn(sektion);
    return kolumn < 0 ? QVariant() : sourceModel()->headerData(kolumn, riktning, roll);
}

}  // namespace matvarda
