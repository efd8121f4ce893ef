#include "matvarda/Form1.h"

#include "calc/Diagram.h"
#include "calc/RaknaOm.h"
#include "core/Losenord.h"
#include "core/Naringsamnen.h"
#include "files/Recept.h"
#include "files/Sparadberakning.h"
#include "matvarda/FormBild.h"
#include "matvarda/FormDiagram.h"
#include "matvarda/FormTypfilter.h"
#include "matvarda/Maltidsrader.h"
#include "matvarda/Start.h"
#include "platform/QtDiagram.h"
#include "platform/QtTangentbord.h"
#include "platform/QtTextbredd.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

namespace matvarda {
namespace {

const QString Fonsterlagesnyckel = QStringLiteral("Huvudfonster/lage");

// The program's own settings in the working folder, beside the user's files.
std::unique_ptr<QSettings> Fonsterlage(const QString& arbetsmapp) {
    return std::make_unique<QSettings>(QDir(arbetsmapp).filePath(QStringLiteral("matvarda.ini")),
                                       QSettings::IniFormat);
}

const QString Anvandningsfil = QStringLiteral("anvandning.txt");
// The counts are written this long after the last food added, and at the
// close, so that adding a food never waits for the disk.
constexpr int AnvandningFordrojning = 2000;  // ms

const QString Ravarugruppstext = QStringLiteral("Livsmedelsgrupper, utökat");


// Enter in an open cell editor commits the text and reports the key; other
// ways of leaving the editor only keep the text in the cell.
class TEnterDelegat : public QStyledItemDelegate {
public:
    explicit TEnterDelegat(TMaltidsgrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // A screen reader names the open cell by its column: "Antal", "Gram".
    QWidget* createEditor(QWidget* foralder, const QStyleOptionViewItem& stil, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(foralder, stil, index);
        if (editor) editor->setAccessibleName(grid_->model()->headerData(index.column(), Qt::Horizontal).toString());
        return editor;
    }

    // A cell left with Tab, an arrow or a click takes its number as Enter
    // does, so that what the row shows is what it counts.
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override {
        const QString fore = index.data().toString();
        QStyledItemDelegate::setModelData(editor, modell, index);
        const QString text = index.data().toString();
        if (enter_ || text == fore) return;
        QMetaObject::invokeMethod(grid_, [g = grid_, rad = index.row(), kolumn = index.column(), text] {
            emit g->CellLamnad(rad, kolumn, text);
        }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override {
        if (handelse->type() == QEvent::KeyPress) {
            const int tangent = static_cast<QKeyEvent*>(handelse)->key();
            if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter) {
                auto* editor = static_cast<QWidget*>(objekt);
                enter_ = true;
                emit commitData(editor);
                enter_ = false;
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                const QModelIndex index = grid_->currentIndex();
                QMetaObject::invokeMethod(grid_, [g = grid_, index] {
                    emit g->EnterTryckt(index.row(), index.column(), index.data().toString());
                }, Qt::QueuedConnection);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objekt, handelse);
    }

private:
    TMaltidsgrid* grid_;
    mutable bool enter_ = false;
};

QPushButton* Knapp(const QString& text, QWidget* foralder) { return new QPushButton(text, foralder); }

// The right-hand column's width at the start size.
constexpr int HogerBredd = 260;

// One part of the window: a widget with a vertical layout without margins.
std::pair<QWidget*, QVBoxLayout*> NyDel(QWidget* foralder, int fastBredd = 0) {
    auto* del = new QWidget(foralder);
    if (fastBredd > 0) del->setFixedWidth(fastBredd);
    auto* lodrat = new QVBoxLayout(del);
    lodrat->setContentsMargins(0, 0, 0, 0);
    return {del, lodrat};
}

}  // namespace

const QString TLivsmedelslistbox::Mimetyp = QStringLiteral("application/x-matvarda-livsmedel");

QMimeData* TLivsmedelslistbox::mimeData(const QList<QListWidgetItem*>& rader) const {
    auto* data = new QMimeData;
    if (!rader.isEmpty()) data->setData(Mimetyp, QByteArray::number(row(rader.first())));
    return data;
}

// Enter adds the selected food, as "OK" does.
void TLivsmedelslistbox::keyPressEvent(QKeyEvent* handelse) {
    if (handelse->key() == Qt::Key_Return || handelse->key() == Qt::Key_Enter) {
        emit EnterTryckt();
        return;
    }
    QListWidget::keyPressEvent(handelse);
}

TMaltidsgrid::TMaltidsgrid(QWidget* foralder) : QTableWidget(SistaPlats, AntalKolumner, foralder) {
    setHorizontalHeaderLabels({QStringLiteral("Livsmedel"), QStringLiteral("Antal"), QStringLiteral("Enhet"),
                               QStringLiteral("Gram"), QStringLiteral("kr/kg")});
    // Each column as wide as its title and the widest text it shows: the
    // longest units of the delivered table, four-digit amounts and prices.
    // The food's name takes the rest.
    const QStringList innehall[AntalKolumner] = {
        {},
        {QStringLiteral("999.9")},
        {QStringLiteral("portion"), QStringLiteral("liten st"), QStringLiteral("stor burk")},
        {QStringLiteral("9999")},
        {QStringLiteral("999.99")}};
    for (int k = 0; k < AntalKolumner; ++k) setColumnWidth(k, Kolumnbredd(*this, k, innehall[k]));
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setItemDelegate(new TEnterDelegat(this));
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The arrows move between the cells; Tab and Shift+Tab leave the grid.
    setTabKeyNavigation(false);
    for (int r = 0; r < rowCount(); ++r)
        for (int k = 0; k < AntalKolumner; ++k) setItem(r, k, new QTableWidgetItem);
}

void TMaltidsgrid::keyPressEvent(QKeyEvent* handelse) {
    if ((handelse->key() == Qt::Key_Return || handelse->key() == Qt::Key_Enter) && currentItem()) {
        emit EnterTryckt(currentRow(), currentColumn(), currentItem()->text());
        return;
    }
    // The menu key and Shift+F10 open the unit list at the current row, as
    // the right button does where it points.
    const bool menytangent = handelse->key() == Qt::Key_Menu ||
                             (handelse->key() == Qt::Key_F10 && handelse->modifiers() == Qt::ShiftModifier);
    if (menytangent && currentItem()) {
        emit customContextMenuRequested(visualItemRect(currentItem()).center());
        return;
    }
    QTableWidget::keyPressEvent(handelse);
}

void TMaltidsgrid::dragEnterEvent(QDragEnterEvent* handelse) {
    if (handelse->mimeData()->hasFormat(TLivsmedelslistbox::Mimetyp)) handelse->acceptProposedAction();
}

void TMaltidsgrid::dragMoveEvent(QDragMoveEvent* handelse) {
    if (handelse->mimeData()->hasFormat(TLivsmedelslistbox::Mimetyp)) handelse->acceptProposedAction();
}

void TMaltidsgrid::dropEvent(QDropEvent* handelse) {
    if (!handelse->mimeData()->hasFormat(TLivsmedelslistbox::Mimetyp)) return;
    const int rad = rowAt(handelse->position().toPoint().y());
    handelse->setDropAction(Qt::CopyAction);
    handelse->accept();
    if (rad < 0) return;
    emit LivsmedelSlappt(handelse->mimeData()->data(TLivsmedelslistbox::Mimetyp).toInt(), rad + 1);
}

TForm1::TForm1(TTillstand& tillstand, TLivsmedelstabeller& tabeller, TOmgivning omgivning, THistorik& historik)
    : t_(tillstand),
      tabeller_(tabeller),
      omgivning_(std::move(omgivning)),
      historik_(historik),
      senaste_(omgivning_.Fil(QStringLiteral("senaste.txt"))),
      normer_(omgivning_.Arbetsmapp, QStringLiteral("normer")) {
    setWindowTitle(QString());
    SkapaKontroller();
    // The size, place and maximized state the window had when last closed;
    // Qt moves a place that no screen has any more onto one that does.
    restoreGeometry(Fonsterlage(omgivning_.Arbetsmapp)->value(Fonsterlagesnyckel).toByteArray());
    SkapaSokgenvag();
    SkapaTypfiltergenvag();

    t_.Start = TStartlage{};
    LasInitdir(omgivning_.Arbetsmapp, t_.Start);
    OppnaLivsmedelstabeller(t_.Start.Tabellmapp, tabeller_, t_.Livsmedel);
    anvandning_ = LasAnvandning(omgivning_.Fil(Anvandningsfil));
    ByggSokindex();
    anvandningTimer_ = new QTimer(this);
    anvandningTimer_->setSingleShot(true);
    anvandningTimer_->setInterval(AnvandningFordrojning);
    connect(anvandningTimer_, &QTimer::timeout, this, &TForm1::SparaAnvandningen);
    VisaGrupplistan();
    t_.Dagbok.Maltidsnamn = Maltidsnamnen[0];
    t_.Behov.Dagsbehov.fill(100.0f);
    LasNaringsnamn(omgivning_.Fil(QStringLiteral("nvnamn.txt")), t_.Katalog);
    NyBerakning1Click();
    t_.Dagbok.Visning = 0;
    t_.Behov.Normtyp = QStringLiteral("standardnorm");
    t_.Start.ForstaTillagg = true;
    t_.Losenord = LasLosenord(omgivning_.Fil(QStringLiteral("losenord.txt")));
}

TForm1::~TForm1() = default;

void TForm1::ByggSokindex() {
    mangdregler_ = Mangdregler(t_.Livsmedel);
    typfilterindex_ = ByggTypfilterindex(t_.Livsmedel, InbyggdaSynonymer());
    SattAnvandning(typfilterindex_, anvandning_);
}

void TForm1::VisaGrupplistan() {
    ComboBoxSLVgrupp->clear();
    ComboBoxSLVgrupp->addItems(t_.Livsmedel.Grupplista);
    ComboBoxSLVgrupp->setCurrentIndex(-1);
}

// The food table editor changed the table: a food added or renamed there is
// found from the next keystroke, and a list being typed shows it at once.
void TForm1::LasOmLivsmedel() {
    LasLivsmedelskatalog(tabeller_.Fodtab100, t_.Livsmedel);
    ByggSokindex();
    {
        // The list of groups is refilled, not chosen from.
        const QSignalBlocker tyst(ComboBoxSLVgrupp);
        const QString vald = ComboBoxSLVgrupp->currentText();
        VisaGrupplistan();
        ComboBoxSLVgrupp->setCurrentIndex(ComboBoxSLVgrupp->findText(vald));
    }
    if (!EditTypfilter->text().isEmpty()) EditTypfilterChange(EditTypfilter->text());
}

void TForm1::SkapaKontroller() {
    auto* central = new QWidget(this);
    auto* rutnat = new QGridLayout(central);
    rutnat->addWidget(SkapaMaltidsdel(), 0, 0);
    rutnat->addWidget(SkapaLivsmedelsdel(), 0, 1);
    rutnat->addWidget(SkapaDiagramdel(), 1, 0);
    rutnat->addWidget(SkapaBilddel(), 1, 1);
    // A wider window widens the food list too, so that long names show whole.
    rutnat->setColumnStretch(0, 2);
    rutnat->setColumnStretch(1, 1);
    rutnat->setRowStretch(1, 1);
    setCentralWidget(central);
    OrdnaTabbordning();

    resize(837, 600);
    if (const QScreen* skarm = QApplication::primaryScreen())
        move(skarm->availableGeometry().center() - rect().center());
}

QWidget* TForm1::SkapaMaltidsdel() {
    auto [del, lodrat] = NyDel(this);

    auto* vaxlar = new QHBoxLayout;
    Maltidsknappar = new QButtonGroup(this);
    for (int m = 0; m < AntalMaltider; ++m) {
        auto* knapp = new TVaxelknapp(Maltidsnamnen[m], del);
        Maltidsknappar->addButton(knapp, m);
        vaxlar->addWidget(knapp);
    }
    Maltidsknappar->button(0)->setChecked(true);
    connect(Maltidsknappar, &QButtonGroup::idClicked, this, &TForm1::ValjMaltid);
    ComboBoxDag = new QComboBox(del);
    ComboBoxDag->setAccessibleName(QStringLiteral("Dag"));
    // On Linux a drop-down is announced by its label, not by its own name.
    LabelDag = new QLabel(QStringLiteral("Dag"), del);
    LabelDag->setBuddy(ComboBoxDag);
    vaxlar->addWidget(LabelDag);
    for (int d = 1; d <= AntalDagar; ++d) ComboBoxDag->addItem(QStringLiteral("Dag%1").arg(d));
    connect(ComboBoxDag, &QComboBox::currentIndexChanged, this, [this](int dag) {
        if (!uppdaterar_ && dag >= 0) ValjDag(dag);
    });
    vaxlar->addWidget(ComboBoxDag);
    lodrat->addLayout(vaxlar);

    auto* gridyta = new QWidget(del);
    auto* gridlayout = new QVBoxLayout(gridyta);
    gridlayout->setContentsMargins(0, 0, 0, 0);
    StringGridMaltid = new TMaltidsgrid(gridyta);
    VisaAvkortadeTexter(*StringGridMaltid);
    StringGridMaltid->setAccessibleName(QStringLiteral("Måltiden"));
    gridlayout->addWidget(StringGridMaltid);
    connect(StringGridMaltid, &QTableWidget::currentCellChanged, this, [this](int rad, int kolumn) {
        if (rad < 0) return;
        t_.Dagbok.AktuellRad = rad + 1;
        t_.Dagbok.AktuellKolumn = kolumn;
    });
    connect(StringGridMaltid, &QTableWidget::cellClicked, this, [this] {
        ListBoxVikter->hide();
        RaknaOm();
    });
    connect(StringGridMaltid, &TMaltidsgrid::EnterTryckt, this, &TForm1::StringGridMaltidKeyPress);
    connect(StringGridMaltid, &TMaltidsgrid::CellLamnad, this, &TForm1::StringGridMaltidLamnad);
    connect(StringGridMaltid, &TMaltidsgrid::LivsmedelSlappt, this, [this](int listrad, int slot) {
        ListBoxLivs->setCurrentRow(listrad);
        LaggTillLivsmedel(slot, true);
    });
    connect(StringGridMaltid, &QWidget::customContextMenuRequested, this, &TForm1::StringGridMaltidHogerklick);

    ListBoxVikter = new QListWidget(gridyta);
    ListBoxVikter->setAccessibleName(QStringLiteral("Enheter"));
    ListBoxVikter->setFont(QFont(QStringLiteral("Courier New"), 8));
    ListBoxVikter->setStyleSheet(QStringLiteral("QListWidget { background: #c8e6ff; }"));
    ListBoxVikter->hide();
    ListBoxVikter->installEventFilter(this);
    connect(ListBoxVikter, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* rad) { ListBoxViktenClick(ListBoxVikter->row(rad)); });

    LabelHogerklick = new QLabel(QStringLiteral("Högerklick eller menytangenten (Skift+F10) på livsmedlet visar olika enheter"), gridyta);
    LabelHogerklick->setStyleSheet(QStringLiteral("color: red; background: white;"));
    LabelHogerklick->hide();
    hogerklickTimer_ = new QTimer(this);
    hogerklickTimer_->setSingleShot(true);
    hogerklickTimer_->setInterval(5000);
    connect(hogerklickTimer_, &QTimer::timeout, LabelHogerklick, &QWidget::hide);
    lodrat->addWidget(gridyta, 1);

    auto* knappar = new QHBoxLayout;
    const std::pair<QString, void (TForm1::*)()> radknappar[] = {{QStringLiteral("Öka"), &TForm1::ButtonOkaClick},
                                                                 {QStringLiteral("Minska"), &TForm1::ButtonMinskaClick},
                                                                 {QStringLiteral("Ta bort rad"), &TForm1::ButtonTaBortClick}};
    for (const auto& [text, hanterare] : radknappar) {
        auto* knapp = Knapp(text, del);
        connect(knapp, &QPushButton::clicked, this, hanterare);
        knappar->addWidget(knapp);
        Radknappar << knapp;
    }
    EditPris = new QLineEdit(QStringLiteral("Pris"), del);
    EditPris->setAccessibleName(QStringLiteral("Pris"));
    EditPris->setReadOnly(true);
    knappar->addWidget(EditPris, 1);
    lodrat->addLayout(knappar);
    return del;
}

QWidget* TForm1::SkapaLivsmedelsdel() {
    auto [del, lodrat] = NyDel(this, HogerBredd);
    // The food list grows with the window from that width; the picture keeps it.
    del->setMaximumWidth(QWIDGETSIZE_MAX);

    ComboBoxSLVgrupp = new QComboBox(del);
    ComboBoxSLVgrupp->setAccessibleName(Ravarugruppstext);
    ComboBoxSLVgrupp->setMaxVisibleItems(18);
    ComboBoxSLVgrupp->setPlaceholderText(QStringLiteral("Livsmedelsgrupper. utökat"));
    ComboBoxSLVgrupp->installEventFilter(this);
    connect(ComboBoxSLVgrupp, &QComboBox::activated, this, [this](int rad) {
        if (!bladdrar_) VisaUtokadGrupp(ComboBoxSLVgrupp->itemText(rad));
    });
    LabelSLVgrupp = new QLabel(Ravarugruppstext, del);
    LabelSLVgrupp->setBuddy(ComboBoxSLVgrupp);
    lodrat->addWidget(LabelSLVgrupp);
    lodrat->addWidget(ComboBoxSLVgrupp);

    auto* sok = new QHBoxLayout;
    auto* knappSok = Knapp(QStringLiteral("Sök på namn"), del);
    knappSok->setToolTip(QStringLiteral("Du kan också söka med Ctrl+S"));
    connect(knappSok, &QPushButton::clicked, this, &TForm1::SokPaNamn);
    auto* knappDrycker = Knapp(QStringLiteral("Drycker"), del);
    connect(knappDrycker, &QPushButton::clicked, this, [this] { VisaBildgrupp(QStringLiteral("Drycker")); });
    auto* knappDiverse = Knapp(QStringLiteral("Diverse"), del);
    connect(knappDiverse, &QPushButton::clicked, this, [this] { VisaBildgrupp(QStringLiteral("Övrigt")); });
    Sokknappar = {knappSok, knappDrycker, knappDiverse};
    for (QPushButton* knapp : Sokknappar) sok->addWidget(knapp);
    lodrat->addLayout(sok);

    ListBoxLivs = new TLivsmedelslistbox(del);
    VisaAvkortadeTexter(*ListBoxLivs);
    ListBoxLivs->setAccessibleName(QStringLiteral("Livsmedel"));
    ListBoxLivs->setDragEnabled(true);
    ListBoxLivs->setDragDropMode(QAbstractItemView::DragOnly);
    ListBoxLivs->setUniformItemSizes(true);
    connect(ListBoxLivs, &QListWidget::itemDoubleClicked, this, &TForm1::LaggTillValtLivsmedel);
    connect(ListBoxLivs, &TLivsmedelslistbox::EnterTryckt, this, &TForm1::LaggTillFranTangentbordet);
    EditTypfilter = new TTypfilterfalt(ListBoxLivs, del);
    connect(EditTypfilter, &QLineEdit::textEdited, this, &TForm1::EditTypfilterChange);
    connect(EditTypfilter, &QLineEdit::returnPressed, this, &TForm1::LaggTillFranTangentbordet);
    connect(EditTypfilter, &TTypfilterfalt::EscapeTryckt, this, &TForm1::EditTypfilterEscape);
    lodrat->addWidget(EditTypfilter);
    lodrat->addWidget(ListBoxLivs, 1);

    ButtonOk = Knapp(QStringLiteral("OK"), del);
    connect(ButtonOk, &QPushButton::clicked, this, &TForm1::LaggTillValtLivsmedel);
    lodrat->addWidget(ButtonOk);
    return del;
}

QWidget* TForm1::SkapaDiagramdel() {
    auto [del, lodrat] = NyDel(this);
    LayoutDiagramknappar = new QHBoxLayout;
    Visningsknappar = new QButtonGroup(this);
    const QString visningar[] = {QStringLiteral("Måltid"), QStringLiteral("Dag"), QStringLiteral("Dagar")};
    for (int v = 0; v < 3; ++v) {
        auto* knapp = new TVaxelknapp(visningar[v], del);
        knapp->setStyleSheet(QStringLiteral("color: green;"));
        Visningsknappar->addButton(knapp, v);
        LayoutDiagramknappar->addWidget(knapp);
    }
    Visningsknappar->button(0)->setChecked(true);
    connect(Visningsknappar, &QButtonGroup::idClicked, this, &TForm1::ValjVisning);
    LayoutDiagramknappar->addStretch(1);
    lodrat->addLayout(LayoutDiagramknappar);
    PanelDiagram = new QWidget(del);
    PanelDiagram->setMinimumHeight(180);
    auto* diagramlayout = new QVBoxLayout(PanelDiagram);
    diagramlayout->setContentsMargins(0, 0, 0, 0);
    lodrat->addWidget(PanelDiagram, 1);
    SkapaDiagram(del);
    return del;
}

// The charts in the panel, and their buttons in the row above it in the
// order "Staplar", "Energicirklar", "Näringen i siffror", views, "Salt".
void TForm1::SkapaDiagram(QWidget* del) {
    Diagram = new TDiagramyta(t_, PanelDiagram);
    PanelDiagram->layout()->addWidget(Diagram);
    ButtonSiffror = Knapp(QStringLiteral("Näringen i siffror"), del);
    ButtonSalt = Knapp(QStringLiteral("Salt"), del);
    LayoutDiagramknappar->insertWidget(0, Diagram->ButtonStaplar);
    LayoutDiagramknappar->insertWidget(1, Diagram->ButtonEnergicirklar);
    LayoutDiagramknappar->insertWidget(2, ButtonSiffror);
    LayoutDiagramknappar->insertWidget(6, ButtonSalt);
}

QWidget* TForm1::SkapaBilddel() {
    auto [del, lodrat] = NyDel(this, HogerBredd);
    Bild = new TBildgrupper(del);
    connect(Bild, &TBildgrupper::GruppKlickad, this, &TForm1::VisaBildgrupp);
    lodrat->addWidget(Bild, 1);
    auto* text = new QLabel(QStringLiteral("Klicka i bilden för att se olika llivsmedel"), del);
    text->setStyleSheet(QStringLiteral("color: red;"));
    text->setAlignment(Qt::AlignHCenter);
    lodrat->addWidget(text);
    ButtonVarifran = Knapp(QStringLiteral("Varifrån kommer näringen?"), del);
    ButtonGrupper = Knapp(QStringLiteral("Vilka grupper äter du av?"), del);
    lodrat->addWidget(ButtonVarifran);
    lodrat->addWidget(ButtonGrupper);
    return del;
}

// Not in the menu, but its shortcut works anywhere in the window.
void TForm1::SkapaSokgenvag() {
    auto* sok = new QAction(QStringLiteral("Sök livsmedel på namn"), this);
    sok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    sok->setShortcutContext(Qt::WindowShortcut);
    connect(sok, &QAction::triggered, this, &TForm1::SokPaNamn);
    addAction(sok);
}

// From anywhere in the window back to the type-ahead field.
void TForm1::SkapaTypfiltergenvag() {
    auto* sok = new QAction(QStringLiteral("Skriv för att söka"), this);
    sok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    sok->setShortcutContext(Qt::WindowShortcut);
    connect(sok, &QAction::triggered, EditTypfilter, [this] { EditTypfilter->setFocus(Qt::ShortcutFocusReason); });
    addAction(sok);
}

// Top left to bottom right, one part of the window after the other: the
// meal, the food picker, the charts with the buttons above them, the picture.
void TForm1::OrdnaTabbordning() {
    QList<QWidget*> kedja;
    for (QAbstractButton* knapp : Maltidsknappar->buttons()) kedja << knapp;
    kedja << ComboBoxDag << StringGridMaltid << ListBoxVikter;
    for (QPushButton* knapp : Radknappar) kedja << knapp;
    kedja << EditPris << ComboBoxSLVgrupp;
    for (QPushButton* knapp : Sokknappar) kedja << knapp;
    kedja << EditTypfilter << ListBoxLivs << ButtonOk;
    for (int i = 0; i < LayoutDiagramknappar->count(); ++i)
        if (QWidget* w = LayoutDiagramknappar->itemAt(i)->widget()) kedja << w;
    kedja << Diagram->ChartStapel << Diagram->ButtonForegaende << Diagram->ButtonNasta << Diagram->ChartEnergi
          << Diagram->ChartEnergiRek << Bild << ButtonVarifran << ButtonGrupper;
    for (qsizetype i = 1; i < kedja.size(); ++i) QWidget::setTabOrder(kedja[i - 1], kedja[i]);
}

void TForm1::RaknaOm() { omgivning_.RaknaOm(); }

void TForm1::VisaRubrik() {
    if (windowTitle() != t_.Rubrik) setWindowTitle(t_.Rubrik);
}

QString TForm1::OvanligMangd(int plats) const {
    const TMaltidsrad& rad = t_.Dagbok.AktuellaMaltiden()[plats];
    return matvarda::OvanligMangd(rad, mangdregler_, t_.Behov.Dagsbehov[EnergiKj]);
}

// The price line gives way to the first implausible amount of the meal.
void TForm1::VisaDiagramOchPris() {
    Diagram->Uppdatera();
    QString rad = Prisrad(t_);
    for (int k = 1; k < AntalPlatser; ++k)
        if (const QString varning = OvanligMangd(k); !varning.isEmpty()) {
            rad = varning;
            break;
        }
    // A line longer than the field shows its beginning, and whole as its tip.
    EditPris->setText(rad);
    EditPris->setCursorPosition(0);
    EditPris->setToolTip(rad);
}

// A row of an implausible amount is drawn bold on a light orange ground,
// marked without colour alone.
void TForm1::VisaMaltid() {
    const TMaltid& maltid = t_.Dagbok.AktuellaMaltiden();
    const bool fargat = t_.Dagbok.Visning == 0;
    for (int k = 1; k < AntalPlatser; ++k) {
        const auto celler = Radceller(maltid[k]);
        const QBrush farg(Qtfarg(fargat ? Radtextfarg(k) : Farg::Svart));
        const bool ovanlig = !OvanligMangd(k).isEmpty();
        const QBrush grund = ovanlig ? QBrush(QColor(255, 214, 170)) : QBrush();
        for (int kolumn = 0; kolumn < AntalKolumner; ++kolumn) {
            QTableWidgetItem* cell = StringGridMaltid->item(k - 1, kolumn);
            if (cell->text() != celler[kolumn]) cell->setText(celler[kolumn]);
            if (cell->foreground() != farg) cell->setForeground(farg);
            if (cell->background() != grund) cell->setBackground(grund);
            if (cell->font().bold() != ovanlig) {
                QFont typsnitt = cell->font();
                typsnitt.setBold(ovanlig);
                cell->setFont(typsnitt);
            }
        }
    }
}

void TForm1::UppdateraDaglista() {
    uppdaterar_ = true;
    for (int d = 0; d < AntalDagar; ++d) {
        const QString text = Dagtext(t_.Resultat, d);
        if (ComboBoxDag->itemText(d) != text) ComboBoxDag->setItemText(d, text);
    }
    ComboBoxDag->setCurrentIndex(t_.Dagbok.AktuellDag);
    uppdaterar_ = false;
}

void TForm1::UppdateraMaltidsknappar() {
    Maltidsknappar->button(t_.Dagbok.AktuellMaltid)->setChecked(true);
    for (int m = 0; m < AntalMaltider; ++m) {
        QAbstractButton* knapp = Maltidsknappar->button(m);
        QFont typsnitt = knapp->font();
        const bool fet = !ArTom(t_.Dagbok.Berakning[t_.Dagbok.AktuellDag][m][1]);
        if (typsnitt.bold() == fet) continue;
        typsnitt.setBold(fet);
        knapp->setFont(typsnitt);
    }
}

// Every other fill ends the typing: the field empties, nothing to bring back.
void TForm1::VisaListor(const TLivsmedelslistor& listor) {
    foreTypning_.reset();
    EditTypfilter->clear();
    FyllListor(listor);
}

void TForm1::FyllListor(const TLivsmedelslistor& listor) {
    ListBoxLivs->clear();
    ListBoxLivs->addItems(listor.Namn);
    Livsmedelsnycklar = listor.Nycklar;
}

void TForm1::GeListanFokus() {
    if (!t_.Start.Uppstart) ListBoxLivs->setFocus();
}

void TForm1::VisaBildgrupp(const QString& grupp) {
    ComboBoxSLVgrupp->setCurrentIndex(-1);
    ComboBoxSLVgrupp->setPlaceholderText(Ravarugruppstext);
    ListBoxVikter->hide();
    VisaListor(matvarda::VisaBildgrupp(t_.Livsmedel, grupp, !t_.Start.Uppstart && t_.EndastRavarugrupper));
    GeListanFokus();
}

void TForm1::VisaUtokadGrupp(const QString& grupp) {
    ListBoxVikter->hide();
    VisaListor(matvarda::VisaUtokadGrupp(t_.Livsmedel, grupp));
    GeListanFokus();
}

void TForm1::SokPaNamn() {
    const auto ord = omgivning_.Dialogerna.Inmatning(QStringLiteral("Skriv ett ord att söka på (t.ex. soppa)"),
                                                    QStringLiteral("Sökord+ENTER"), QString());
    if (!ord || ord->isEmpty()) return;
    VisaListor(matvarda::SokPaNamn(t_.Livsmedel, *ord, t_.EndastRavarugrupper));
    // The first food found is marked, so that the list shows where it stands.
    ListBoxLivs->setCurrentRow(0);
}

void TForm1::EditTypfilterChange(const QString& text) {
    if (text.isEmpty()) {
        EditTypfilterEscape();
        return;
    }
    if (!foreTypning_) {
        foreTypning_ = TLivsmedelslistor{{}, Livsmedelsnycklar};
        for (int i = 0; i < ListBoxLivs->count(); ++i) foreTypning_->Namn << ListBoxLivs->item(i)->text();
    }
    FyllListor(Typfilter(typfilterindex_, text, t_.EndastRavarugrupper));
    if (ListBoxLivs->count() == 0) {
        // Said in the list itself, as a line that cannot be chosen or added.
        auto* ingen = new QListWidgetItem(QStringLiteral("Inga träffar för \"%1\"").arg(text.trimmed()));
        ingen->setFlags(Qt::NoItemFlags);
        ListBoxLivs->addItem(ingen);
        return;
    }
    ListBoxLivs->setCurrentRow(0);
}

void TForm1::EditTypfilterEscape() {
    if (foreTypning_) VisaListor(*std::exchange(foreTypning_, std::nullopt));
    EditTypfilter->clear();
}

bool TForm1::LaggTillLivsmedel(int rad, bool infoga) {
    // After a group fill the list has a current row but nothing selected:
    // nothing is to be added then.
    const QList<QListWidgetItem*> valda = ListBoxLivs->selectedItems();
    if (valda.isEmpty()) return false;
    const int listrad = ListBoxLivs->row(valda.first());
    if (listrad < 0 || listrad >= Livsmedelsnycklar.size()) return false;
    if (t_.Start.ForstaTillagg) {
        LabelHogerklick->move(StringGridMaltid->pos() + QPoint(40, 40));
        LabelHogerklick->adjustSize();
        LabelHogerklick->raise();
        LabelHogerklick->show();
        hogerklickTimer_->start();
        t_.Start.ForstaTillagg = false;
    }
    const QString kod = KodAvNyckel(Livsmedelsnycklar[listrad]);
    const bool tillagd = historik_.GorSteg(t_, Steg::LaggTillLivsmedel, [&] {
        return matvarda::LaggTillLivsmedel(t_, tabeller_.Fodtab100, omgivning_.Dialogerna, kod, rad, infoga);
    });
    if (!tillagd) return false;
    matvarda::RaknaAnvandning(anvandning_, typfilterindex_, kod);
    anvandningTimer_->start();
    StringGridMaltid->setCurrentCell(t_.Dagbok.AktuellRad - 1, KolumnAntal);
    RaknaOm();
    return true;
}

void TForm1::SparaAnvandningen() {
    anvandningTimer_->stop();
    SparaAnvandning(omgivning_.Fil(Anvandningsfil), anvandning_);
}

bool TForm1::LaggTillFranTangentbordet() {
    if (!LaggTillLivsmedel(0, false)) return false;
    StringGridMaltid->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm1::StringGridMaltidKeyPress(int rad, int kolumn, const QString& text) {
    t_.Dagbok.AktuellRad = rad + 1;
    t_.Dagbok.AktuellKolumn = kolumn;
    const auto redigera = [&] { return RedigeraCell(t_, tabeller_.Fodtab100, omgivning_.Dialogerna, kolumn, text); };
    // A price goes to the shared food table and is no step.
    if (kolumn == KolumnPris) {
        const bool omrakna = redigera();
        historik_.PrisAndrat(t_);
        if (omrakna) RaknaOm();
        return;
    }
    Andra(kolumn == KolumnGram ? Steg::AndraGram : Steg::AndraAntal, redigera);
}

// Only the number cells act when left; the cursor stays where the user went.
void TForm1::StringGridMaltidLamnad(int rad, int kolumn, const QString& text) {
    if (kolumn != KolumnAntal && kolumn != KolumnGram && kolumn != KolumnPris) return;
    const int nyRad = StringGridMaltid->currentRow();
    const int nyKolumn = StringGridMaltid->currentColumn();
    StringGridMaltidKeyPress(rad, kolumn, text);
    if (nyRad < 0) return;
    t_.Dagbok.AktuellRad = nyRad + 1;
    t_.Dagbok.AktuellKolumn = nyKolumn;
}

void TForm1::StringGridMaltidHogerklick(const QPoint& punkt) {
    ListBoxVikter->clear();
    const int rad = StringGridMaltid->rowAt(punkt.y());
    if (rad < 0) return;
    StringGridMaltid->setCurrentCell(rad, StringGridMaltid->currentColumn() < 0 ? 0 : StringGridMaltid->currentColumn());
    ListBoxVikter->addItems(Enhetslista(t_.Dagbok.AktuellaMaltiden()[rad + 1]));
    const QPoint iGrid = StringGridMaltid->viewport()->mapTo(StringGridMaltid, punkt);
    // Every line whole, as far as the grid's part of the window reaches.
    const QPoint plats(StringGridMaltid->x() + 20, StringGridMaltid->y() + iGrid.y() + 36);
    const QSize storlek = Liststorlek(*ListBoxVikter);
    ListBoxVikter->setFixedSize(std::min(storlek.width(), ListBoxVikter->parentWidget()->width() - plats.x()),
                                storlek.height());
    ListBoxVikter->move(plats);
    ListBoxVikter->raise();
    ListBoxVikter->show();
    // The arrows move in the list at once, from the first unit.
    ListBoxVikter->setCurrentRow(ListBoxVikter->count() > 1 ? 1 : 0);
    ListBoxVikter->setFocus(Qt::PopupFocusReason);
}

void TForm1::ListBoxViktenClick(int rad) {
    StangEnhetslistan();
    const int gridrad = StringGridMaltid->currentRow();
    if (rad <= 0 || gridrad < 0) return;
    const QString enhet = ListBoxVikter->item(rad)->text();
    Andra(Steg::ValjEnhet, [&] {
        ValjEnhet(t_.Dagbok, gridrad + 1, enhet);
        return true;
    });
    StringGridMaltid->setCurrentCell(gridrad, KolumnAntal);
    StringGridMaltid->setFocus();
}

// Hidden, the list would leave the keyboard nowhere: the grid takes it back.
void TForm1::StangEnhetslistan() {
    const bool fokus = ListBoxVikter->hasFocus();
    ListBoxVikter->hide();
    if (fokus) StringGridMaltid->setFocus(Qt::OtherFocusReason);
}

// Enter takes the line, as a click does; Escape closes the list, and so
// does leaving it, so that it never covers the grid.
bool TForm1::EnhetslistaHandelse(QEvent* handelse) {
    if (handelse->type() == QEvent::FocusOut) {
        const auto orsak = static_cast<QFocusEvent*>(handelse)->reason();
        if (orsak != Qt::PopupFocusReason && orsak != Qt::ActiveWindowFocusReason) ListBoxVikter->hide();
        return false;
    }
    if (handelse->type() != QEvent::KeyPress) return false;
    const int tangent = static_cast<QKeyEvent*>(handelse)->key();
    if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter) {
        ListBoxViktenClick(ListBoxVikter->currentRow());
        return true;
    }
    if (tangent != Qt::Key_Escape) return false;
    StangEnhetslistan();
    return true;
}

// Browsing the closed list with the arrows or letters only moves its text;
// Enter lists the group, as picking it in the opened list does.
bool TForm1::UtokadGruppTangent(QKeyEvent* tangent) {
    if (bladdrar_) return false;
    if (tangent->key() == Qt::Key_Return || tangent->key() == Qt::Key_Enter) {
        if (ComboBoxSLVgrupp->currentIndex() >= 0) VisaUtokadGrupp(ComboBoxSLVgrupp->currentText());
        return true;
    }
    bladdrar_ = true;
    QApplication::sendEvent(ComboBoxSLVgrupp, tangent);
    bladdrar_ = false;
    return true;
}

bool TForm1::eventFilter(QObject* objekt, QEvent* handelse) {
    if (objekt == ComboBoxSLVgrupp && handelse->type() == QEvent::KeyPress)
        return UtokadGruppTangent(static_cast<QKeyEvent*>(handelse));
    if (objekt == ListBoxVikter) return EnhetslistaHandelse(handelse);
    return QMainWindow::eventFilter(objekt, handelse);
}

void TForm1::ButtonOkaClick() {
    if (t_.Dagbok.AktuellRad < 1) return;
    Andra(Steg::Oka, [this] {
        Oka(t_);
        return true;
    });
}

void TForm1::ButtonMinskaClick() {
    Andra(Steg::Minska, [this] { return Minska(t_, omgivning_.Dialogerna); });
}

void TForm1::ButtonTaBortClick() {
    if (t_.Dagbok.AktuellRad < 1) return;
    Andra(Steg::TaBortRad, [this] {
        TaBortRad(t_);
        return true;
    });
}

void TForm1::ValjMaltid(int maltid) {
    t_.Dagbok.AktuellMaltid = maltid;
    t_.Dagbok.Maltidsnamn = Maltidsnamnen[maltid];
    Maltidsknappar->button(maltid)->setChecked(true);
    RaknaOm();
}

void TForm1::ValjDag(int dag) {
    t_.Dagbok.AktuellDag = dag;
    RaknaOm();
}

void TForm1::ValjVisning(int visning) {
    t_.Dagbok.Visning = visning;
    Visningsknappar->button(visning)->setChecked(true);
    FargaMaltidsknappar();
    RaknaOm();
}

void TForm1::FargaMaltidsknappar() {
    for (int m = 0; m < AntalMaltider; ++m) {
        QAbstractButton* knapp = Maltidsknappar->button(m);
        QPalette palett = knapp->palette();
        // In the day view the meal buttons take the colours of the meals' segments.
        palett.setColor(QPalette::ButtonText, t_.Dagbok.Visning == 1 ? Qtfarg(Stapelfarg(m + 1))
                                                                     : QApplication::palette().color(QPalette::ButtonText));
        knapp->setPalette(palett);
    }
}

void TForm1::KopieraMaltid1Click() {
    matvarda::KopieraMaltid(t_.Dagbok);
    omgivning_.Dialogerna.Meddelande(QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
}

void TForm1::KlistraInMaltid1Click() {
    Andra(Steg::KlistraInMaltid, [this] {
        matvarda::KlistraInMaltid(t_.Dagbok);
        return true;
    });
}

bool TForm1::SparaBerkning1Click() {
    const bool sparad = matvarda::SparaBerakning(t_, omgivning_.Dialogerna);
    if (sparad) {
        historik_.Sparad(t_);
        senaste_.Lagg(t_.Berakningsfil);
    }
    VisaRubrik();
    return sparad;
}

void TForm1::Hmtaberkning1Click() {
    const auto spara = [this] { return SparaBerkning1Click(); };
    if (!matvarda::HamtaBerakning(t_, tabeller_, normer_, omgivning_.Dialogerna, spara)) return;
    NyHistorik();
    RaknaOm();
}

void TForm1::OppnaBerakning(const QString& fil) {
    if (!matvarda::OppnaBerakning(t_, tabeller_, normer_, omgivning_.Dialogerna, fil,
                                  [this] { return SparaBerkning1Click(); }))
        return;
    NyHistorik();
    RaknaOm();
}

void TForm1::OppnaSenaste(const QString& fil) {
    if (QFileInfo::exists(fil)) {
        OppnaBerakning(fil);
        return;
    }
    senaste_.TaBort(fil);
    omgivning_.Dialogerna.Meddelande(QStringLiteral("Beräkningen finns inte längre: ") + fil);
}

void TForm1::NyHistorik() {
    historik_.Borja(t_);
    if (!t_.Berakningsfil.isEmpty()) senaste_.Lagg(t_.Berakningsfil);
}

void TForm1::Angra1Click() {
    if (historik_.Angra(t_)) EfterHistorik();
}

void TForm1::GorOm1Click() {
    if (historik_.GorOm(t_)) EfterHistorik();
}

// The window shows the meal the step was made in, with its row current.
void TForm1::EfterHistorik() {
    RaknaOm();
    const TDagbok& d = t_.Dagbok;
    if (d.AktuellRad >= 1) StringGridMaltid->setCurrentCell(d.AktuellRad - 1, d.AktuellKolumn);
}

void TForm1::Andra(Steg steg, const std::function<bool()>& andring) {
    if (historik_.GorSteg(t_, steg, andring)) RaknaOm();
}

void TForm1::Sparadennamltidsomrecept1Click() { matvarda::SparaRecept(t_, omgivning_.Dialogerna); }

void TForm1::Hmtaettrecept1Click() {
    Andra(Steg::HamtaRecept, [this] { return matvarda::HamtaRecept(t_, omgivning_.Dialogerna); });
}

void TForm1::RaderaClick() { matvarda::RaderaBerakningar(t_.Start.Berakningsmapp, omgivning_.Dialogerna); }

void TForm1::NyBerakning1Click() {
    if (!matvarda::NyBerakning(t_.Dagbok, omgivning_.Dialogerna, [this] { return SparaBerkning1Click(); })) return;
    uppdaterar_ = true;
    Maltidsknappar->button(0)->setChecked(true);
    ComboBoxDag->setCurrentIndex(0);
    uppdaterar_ = false;
    t_.Rubrik = t_.Behov.Normtext;
    t_.Berakningsfil.clear();
    historik_.Borja(t_);
    // During start-up the windows that show results do not exist yet.
    if (!t_.Start.Uppstart) RaknaOm();
}

bool TForm1::SparaFore(const QString& fraga) {
    if (!t_.Dagbok.Andrad) return true;
    const Svar svar = omgivning_.Dialogerna.FragaJaNejAvbryt(fraga);
    if (svar == Svar::Avbryt) return false;
    // A save that did not happen keeps the window open, so nothing is lost.
    return svar == Svar::Nej || SparaBerkning1Click();
}

void TForm1::VisaSparadRapport(const QString& fil) {
    sparadRapport_ = fil;
    if (!ButtonOppnaRapport) {
        ButtonOppnaRapport = new QPushButton(QStringLiteral("Öppna rapporten"), this);
        ButtonOppnaRapport->setAccessibleName(ButtonOppnaRapport->text());
        connect(ButtonOppnaRapport, &QPushButton::clicked, this,
                [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(sparadRapport_)); });
        statusBar()->addPermanentWidget(ButtonOppnaRapport);
    }
    statusBar()->showMessage(QStringLiteral("Rapporten sparad: ") + QDir::toNativeSeparators(fil));
}

void TForm1::closeEvent(QCloseEvent* handelse) {
    if (!SparaFore(QStringLiteral("Vill du spara pågående beräkning?"))) {
        handelse->ignore();
        return;
    }
    tabeller_.Fodtab100.Stang();
    Fonsterlage(omgivning_.Arbetsmapp)->setValue(Fonsterlagesnyckel, saveGeometry());
    if (anvandningTimer_->isActive()) SparaAnvandningen();
    handelse->accept();
}

}  // namespace matvarda
