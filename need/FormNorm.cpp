#include "need/FormNorm.h"

#include "core/Inmatning.h"
#include "core/Losenord.h"
#include "need/Norm.h"
#include "platform/Kolumnurval.h"
#include "platform/Tabellmodell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace matvarda {
namespace {

constexpr int NrKolumn = 0;
constexpr int NormKolumn = 1;
constexpr int KjKolumn = 14;
constexpr int KcalKolumn = 15;
constexpr int VattenKolumn = 16;
constexpr int ProtKolumn = 18;
constexpr int FettKolumn = 19;
constexpr int KolhKolumn = 20;
constexpr int SistaNormKolumn = 64;

// The shown columns in their order, the later nutrients last; Aska, the
// food-only fields and the alternative units stay hidden.
QVector<int> Kolumnordning(const TNaringsfalt& naringsfalt) {
    QVector<int> ordning{NrKolumn, NormKolumn, KjKolumn, KcalKolumn, ProtKolumn, FettKolumn, KolhKolumn};
    for (int k = KolhKolumn + 1; k <= SistaNormKolumn; ++k) ordning << k;
    ordning << VattenKolumn;
    for (int i = FastaNaringsamnen; i < AntalNaringsamnen; ++i)
        if (naringsfalt[i] >= 0) ordning << naringsfalt[i];
    return ordning;
}

// Numbers are typed as Swedish users type them ("12,5"); an emptied cell
// is a need of 0. A number the cell refuses leaves the stored one.
class TNormdelegat : public QStyledItemDelegate {
public:
    TNormdelegat(const TKolumnurval& kolumner, Dialoger& dialoger, QObject* foralder)
        : QStyledItemDelegate(foralder), kolumner_(kolumner), dialoger_(dialoger) {}

    QWidget* createEditor(QWidget* foralder, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* falt = new QLineEdit(foralder);
        if (Kolumn(index) == NormKolumn) falt->setMaxLength(100);
        return falt;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (Kolumn(index) == NormKolumn) {
            modell->setData(index, text, Qt::EditRole);
            return;
        }
        const TInmatning tal = Kolumn(index) == NrKolumn ? LasNormnummer(text, AndraRadersTal(*modell, index))
                                                         : LasInmatning(Inmatningsfalt::Normvarde, text, Rubrik(index));
        if (!tal.Varde) {
            dialoger_.Meddelande(tal.Meddelande);
            return;
        }
        const QVariant varde = Kolumn(index) == NrKolumn ? QVariant(qRound(*tal.Varde)) : QVariant(*tal.Varde);
        modell->setData(index, varde, Qt::EditRole);
    }

private:
    int Kolumn(const QModelIndex& index) const { return kolumner_.Kallkolumn(index.column()); }
    static QString Rubrik(const QModelIndex& index) {
        return index.model()->headerData(index.column(), Qt::Horizontal).toString();
    }
    static QList<int> AndraRadersTal(const QAbstractItemModel& modell, const QModelIndex& index) {
        QList<int> tal;
        for (int r = 0; r < modell.rowCount(); ++r)
            if (r != index.row()) tal << modell.index(r, index.column()).data().toInt();
        return tal;
    }

    const TKolumnurval& kolumner_;
    Dialoger& dialoger_;
};

QString Normfel(const Fel& fel, const QString& fil) {
    return QStringLiteral("Kan ej läsa normtabellen %1.\n%2\nDagsbehovet är 100 för alla näringsämnen.")
        .arg(fil, fel.Meddelande());
}

}  // namespace

TFormNorm::TFormNorm(TTillstand& t, TOmgivning omgivning, QWidget* foralder)
    : QWidget(foralder, Qt::Window),
      t_(t),
      omgivning_(std::move(omgivning)),
      normer_(omgivning_.Arbetsmapp, QStringLiteral("normer")) {
    setWindowTitle(QStringLiteral("Dagsbehovet av energi och näringsämnen"));
    SkapaKontroller();
    FormCreate();
}

TFormNorm::~TFormNorm() {
    // The model holds the table's connection, which closes with the table.
    DBISAMDBGridNorm->setModel(nullptr);
    if (Normkolumner) Normkolumner->setSourceModel(nullptr);
    delete DBISAMTableNorm;
}

void TFormNorm::SkapaKontroller() {
    resize(900, 520);
    auto* lodrat = new QVBoxLayout(this);
    LabelBla = new QLabel(QStringLiteral("Klicka på den grupp du tillhör.\n"
                                         "Aktiv innebär sport eller anna fysisk aktivitet 4-5 gånger per vecka "
                                         "omfattande minst 30 minuter."),
                          this);
    LabelBla->setStyleSheet(QStringLiteral("color: blue"));
    lodrat->addWidget(LabelBla);

    DBISAMDBGridNorm = new QTableView(this);
    DBISAMDBGridNorm->setAccessibleName(QStringLiteral("Normtabell"));
    DBISAMDBGridNorm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGridNorm->setSelectionMode(QAbstractItemView::SingleSelection);
    DBISAMDBGridNorm->setTabKeyNavigation(false);
    DBISAMDBGridNorm->installEventFilter(this);
    connect(DBISAMDBGridNorm, &QTableView::clicked, this, &TFormNorm::DBISAMDBGridNormCellClick);
    lodrat->addWidget(DBISAMDBGridNorm, 1);

    Button1 = new QPushButton(QStringLiteral("Klicka här för att ändra i normtabellen."), this);
    connect(Button1, &QPushButton::clicked, this, &TFormNorm::Button1Click);
    lodrat->addWidget(Button1, 0, Qt::AlignLeft);

    LabelRod = new QLabel(QStringLiteral("Ändringar sparas när man lämnar raden, så när du gjort ändringar eller "
                                         "tillägg ska\n"
                                         "du klicka på en annan rad, t.ex. raden ovan den där du ändrat."),
                          this);
    LabelRod->setStyleSheet(QStringLiteral("color: red"));
    LabelRod->hide();
    lodrat->addWidget(LabelRod);
}

// The default need: a table that cannot be read leaves the need at 100 and
// the program running.
void TFormNorm::FormCreate() {
    try {
        normer_.Oppna();
        KopplaGrid();
        SattStandardbehov(normer_, t_.Behov);
    } catch (const Fel& fel) {
        omgivning_.Dialogerna.Meddelande(Normfel(fel, normer_.Filsokvag()));
        return;
    }
    // The main window's caption names the need in use.
    t_.Rubrik = t_.Behov.Normtext;
}

void TFormNorm::KopplaGrid() {
    DBISAMTableNorm = new TTabellmodell(normer_.Databas(), normer_.Namn());
    DBISAMTableNorm->setEditStrategy(TTabellmodell::OnRowChange);
    DBISAMTableNorm->setSort(NrKolumn, Qt::AscendingOrder);
    if (!DBISAMTableNorm->select()) throw Fel(DBISAMTableNorm->lastError().text());
    const TNaringsfalt naringsfalt = Naringsfalt(DBISAMTableNorm->record());
    Normkolumner = new TKolumnurval(Kolumnordning(naringsfalt), this);
    Normkolumner->setSourceModel(DBISAMTableNorm);
    DBISAMDBGridNorm->setModel(Normkolumner);
    DBISAMDBGridNorm->setItemDelegate(new TNormdelegat(*Normkolumner, omgivning_.Dialogerna, DBISAMDBGridNorm));
    connect(DBISAMDBGridNorm->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFormNorm::LamnaRad);
    Namnge(naringsfalt);
}

void TFormNorm::Namnge(const TNaringsfalt& naringsfalt) {
    const std::pair<int, const char*> namn[]{{KjKolumn, "kJ"},     {KcalKolumn, "kcal"}, {ProtKolumn, "Prot g"},
                                             {FettKolumn, "Fett g"}, {KolhKolumn, "Kolh g"}};
    for (const auto& [kolumn, text] : namn)
        DBISAMTableNorm->setHeaderData(kolumn, Qt::Horizontal, QString::fromUtf8(text));
    for (int i = FastaNaringsamnen; i < AntalNaringsamnen; ++i)
        if (naringsfalt[i] >= 0)
            DBISAMTableNorm->setHeaderData(naringsfalt[i], Qt::Horizontal,
                                           t_.Katalog.NamnEnhet[ForstaNaringsnummer + i]);
    DBISAMDBGridNorm->setColumnWidth(Normkolumner->Kolumn(NrKolumn), 40);
    DBISAMDBGridNorm->setColumnWidth(Normkolumner->Kolumn(NormKolumn), 280);
}

void TFormNorm::DBISAMDBGridNormCellClick(const QModelIndex& index) {
    if (!DBISAMTableNorm || !index.isValid()) return;
    DBISAMDBGridNorm->setCurrentIndex(index);
    const TNormrad norm = LasNormrad(DBISAMTableNorm->record(index.row()));
    omgivning_.Andra(Steg::ValjNorm, [&] {
        ValjNorm(norm, t_);
        return true;
    });
    omgivning_.RaknaOm();
}

void TFormNorm::Button1Click() {
    if (!FragaLosenord(omgivning_.Dialogerna, t_.Losenord)) return;
    DBISAMDBGridNorm->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    LabelRod->show();
    Button1->hide();
}

// A changed row is stored when the user leaves it.
void TFormNorm::LamnaRad(const QModelIndex& nu, const QModelIndex& forra) {
    if (forra.isValid() && nu.row() != forra.row()) SparaRaden();
}

bool TFormNorm::SparaRaden() {
    if (!DBISAMTableNorm->isDirty() || DBISAMTableNorm->submitAll()) return true;
    omgivning_.Dialogerna.Meddelande(QStringLiteral("Kan ej spara raden i normtabellen: %1\n"
                                                  "Rätta raden (varje rad behöver ett eget Nr) och lämna den igen.")
                                       .arg(DBISAMTableNorm->lastError().text()));
    return false;
}

// Enter, and Space while the table cannot be typed into, picks the current
// row as a click does.
bool TFormNorm::ValjMedTangent(const QKeyEvent& tangent) {
    const bool last = DBISAMDBGridNorm->editTriggers() == QAbstractItemView::NoEditTriggers;
    const bool enter = tangent.key() == Qt::Key_Return || tangent.key() == Qt::Key_Enter;
    if (!enter && !(last && tangent.key() == Qt::Key_Space)) return false;
    DBISAMDBGridNormCellClick(DBISAMDBGridNorm->currentIndex());
    return true;
}

// As in a table grid: Insert, or arrow down from the last row, adds a row.
bool TFormNorm::eventFilter(QObject* objekt, QEvent* handelse) {
    if (objekt != DBISAMDBGridNorm || handelse->type() != QEvent::KeyPress || !DBISAMTableNorm) return false;
    if (ValjMedTangent(*static_cast<QKeyEvent*>(handelse))) return true;
    if (DBISAMDBGridNorm->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    const auto* tangent = static_cast<QKeyEvent*>(handelse);
    const bool sistaRaden = DBISAMDBGridNorm->currentIndex().row() == DBISAMTableNorm->rowCount() - 1;
    if (tangent->key() != Qt::Key_Insert && !(tangent->key() == Qt::Key_Down && sistaRaden)) return false;
    LaggTillRad();
    return true;
}

// The new row gets the next free number, so that it can be stored at once.
void TFormNorm::LaggTillRad() {
    if (!SparaRaden()) return;
    int storstaNr = 0;
    for (int r = 0; r < DBISAMTableNorm->rowCount(); ++r)
        storstaNr = std::max(storstaNr, DBISAMTableNorm->index(r, NrKolumn).data().toInt());
    const int rad = DBISAMTableNorm->rowCount();
    if (!DBISAMTableNorm->insertRow(rad)) return;
    DBISAMTableNorm->setData(DBISAMTableNorm->index(rad, NrKolumn), storstaNr + 1);
    DBISAMDBGridNorm->setCurrentIndex(Normkolumner->index(rad, Normkolumner->Kolumn(NormKolumn)));
}

}  // namespace matvarda
