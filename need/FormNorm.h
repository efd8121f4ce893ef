#pragma once

// The norm window: the user picks a person group from the norm table, and
// behind the password edits the table.

#include "core/Omgivning.h"
#include "core/Tabellayout.h"
#include "core/Tillstand.h"
#include "platform/Tabell.h"
#include "platform/Tabellmodell.h"

#include <QWidget>
#include <memory>

class QKeyEvent;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace matvarda {
class TKolumnurval;
}

namespace matvarda {

class TFormNorm : public QWidget {
    Q_OBJECT
public:
    // Sets the need and the caption; the password guards the table's editing.
    TFormNorm(TTillstand& t, TOmgivning omgivning, QWidget* foralder);
    ~TFormNorm() override;

    void DBISAMDBGridNormCellClick(const QModelIndex& index);
    void Button1Click();

    QLabel* LabelBla = nullptr;
    QTableView* DBISAMDBGridNorm = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelRod = nullptr;
    // Null when the norm table could not be opened.
    TTabellmodell* DBISAMTableNorm = nullptr;
    // The table's shown columns in their order: the grid's model.
    TKolumnurval* Normkolumner = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void SkapaKontroller();
    void FormCreate();
    void KopplaGrid();
    void Namnge(const TNaringsfalt& naringsfalt);
    void LamnaRad(const QModelIndex& nu, const QModelIndex& forra);
    // Stores a changed row; false, after a message, when the store refuses it.
    bool SparaRaden();
    void LaggTillRad();
    bool ValjMedTangent(const QKeyEvent& tangent);

    TTillstand& t_;
    TOmgivning omgivning_;
    Tabell normer_;
};

}  // namespace matvarda
