#include "need/FormAktiv.h"

#include "core/Filval.h"
#include "core/Inmatning.h"
#include "need/Aktiviteter.h"
#include "need/Aktivitetsfil.h"
#include "need/Aktivitetskatalog.h"
#include "platform/QtDiagram.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace matvarda {
namespace {

const QStringList Instruktion{
    QStringLiteral("Fyll i ålder, vikt, kön. Dubbelklicka på de aktiviteter du utför under ett dygn. För varje "
                   "aktivitet anger du hur många minuter den "),
    QStringLiteral("pågår, t.ex. ARBETE 360 min (6 tim). Grundförbrukning är den energi som går åt om du vilar hela "
                   "dygnet. Om du inte fyller"),
    QStringLiteral("i alla dygnets timmar (=1440 minuter) så räknar programmet med att du vilar under resten av tiden. "
                   "Den röda stapeln visar energin i "),
    QStringLiteral("maten du ätit. Den mörkgröna stapeln visar energiförbrukningen i vila och den ljusgröna visar den "
                   "energi som går åt för aktiviterna."),
};

constexpr int Minutsteg[]{5, 15, 30, -5, -15, -30};

QLineEdit* Falt(const QString& namn, QWidget* foralder, bool lasbart) {
    auto* falt = new QLineEdit(foralder);
    falt->setAccessibleName(namn);
    falt->setReadOnly(lasbart);
    falt->setMaximumWidth(70);
    return falt;
}

QGroupBox* Radiogrupp(const QString& namn, const QString& forsta, const QString& andra, QRadioButton*& knapp0,
                      QRadioButton*& knapp1, QWidget* foralder) {
    auto* grupp = new QGroupBox(foralder);
    grupp->setAccessibleName(namn);
    auto* rad = new QHBoxLayout(grupp);
    knapp0 = new QRadioButton(forsta, grupp);
    knapp1 = new QRadioButton(andra, grupp);
    for (QRadioButton* knapp : {knapp0, knapp1}) {
        knapp->setAccessibleName(knapp->text());
        rad->addWidget(knapp);
    }
    return grupp;
}

template <typename Falt>
void SattText(Falt* falt, const QString& text) {
    if (falt->text() != text) falt->setText(text);
}

}  // namespace

TFormAktiv::TFormAktiv(TTillstand& t, TOmgivning omgivning, std::function<void(const QStringList&)> visaUtskrift,
                       std::function<void()> visaAktivitetstabell, QWidget* foralder)
    : QWidget(foralder, Qt::Window),
      t_(t),
      lista_(t.Aktiviteter),
      omgivning_(std::move(omgivning)),
      normer_(omgivning_.Arbetsmapp, QStringLiteral("normer")),
      visaUtskrift_(std::move(visaUtskrift)),
      visaAktivitetstabell_(std::move(visaAktivitetstabell)),
      valbara_(Valbaraaktiviteter(t.Aktivitetskatalog)) {
    setWindowTitle(QStringLiteral("Dina aktiviteter"));
    resize(900, 640);
    SkapaKontroller();
    for (const TAktivitetspost& post : valbara_) ListBoxAktiv->addItem(post.Namn);
    // The fields show the person's basal metabolism from the start; the
    // need stays as it is until the user changes something here.
    BeraknaGrundforbrukning(lista_);
    Visa();
    VisaEnergidiagram();
}

void TFormAktiv::SkapaKontroller() {
    auto* lodrat = new QVBoxLayout(this);
    SkapaMeny();
    lodrat->setMenuBar(Meny);

    LabelInstruktion = new QLabel(Instruktion.join('\n'), this);
    LabelInstruktion->setAccessibleName(QStringLiteral("Instruktion"));
    LabelInstruktion->setStyleSheet(QStringLiteral("color: blue;"));
    lodrat->addWidget(LabelInstruktion);

    auto* overst = new QHBoxLayout;
    overst->addWidget(SkapaPerson());
    overst->addWidget(SkapaSummor());
    overst->addStretch();
    lodrat->addLayout(overst);

    ChartAktiv = new QtDiagram(Diagramslag::Staplar, 2, this);
    ChartAktiv->setAccessibleName(QStringLiteral("Energidiagram"));
    ChartAktiv->SattRubrik(Energidiagramrubrik);
    ChartAktiv->SattForklaring(false);
    ChartAktiv->setFixedHeight(150);
    lodrat->addWidget(ChartAktiv);

    auto* mitten = new QHBoxLayout;
    mitten->addWidget(SkapaTabeller(), 1);
    mitten->addWidget(SkapaKatalog());
    lodrat->addLayout(mitten, 1);
    lodrat->addWidget(SkapaMinutknappar());
}

void TFormAktiv::SkapaMeny() {
    Meny = new QMenuBar(this);
    Meny->setAccessibleName(QStringLiteral("Meny"));
    QMenu* arkiv = Meny->addMenu(QStringLiteral("Arkiv"));
    arkiv->addAction(QStringLiteral("Hämta aktivitetslista"), this, &TFormAktiv::HamtaAktivitetslistaClick);
    arkiv->addAction(QStringLiteral("Spara aktivitetslista"), this, &TFormAktiv::SparaAktivitetslistaClick);
    arkiv->addSeparator();
    arkiv->addAction(QStringLiteral("Utskrift"), this, &TFormAktiv::UtskriftClick);
    Meny->addAction(QStringLiteral("Aktivitetstabell"), this, &TFormAktiv::AktivitetstabellClick);
}

QWidget* TFormAktiv::SkapaPerson() {
    auto* person = new QWidget(this);
    auto* rad = new QHBoxLayout(person);
    rad->addWidget(new QLabel(QStringLiteral("Ålder"), person));
    EditAge = Falt(QStringLiteral("Ålder"), person, false);
    alder_ = {EditAge, Inmatningsfalt::Alder, Steg::AndraAlder, &lista_.Alder};
    KopplaTalfalt(alder_);
    rad->addWidget(EditAge);
    rad->addWidget(new QLabel(QStringLiteral("vikt"), person));
    Editkg = Falt(QStringLiteral("vikt"), person, false);
    vikt_ = {Editkg, Inmatningsfalt::Vikt, Steg::AndraVikt, &lista_.Vikt};
    KopplaTalfalt(vikt_);
    rad->addWidget(Editkg);

    rad->addWidget(Radiogrupp(QStringLiteral("Kön"), QStringLiteral("Kvinna"), QStringLiteral("Man"), RadioKvinna,
                              RadioMan, person));
    auto* kon = new QButtonGroup(person);
    kon->addButton(RadioKvinna, Kvinna);
    kon->addButton(RadioMan, Man);
    connect(kon, &QButtonGroup::idClicked, this, &TFormAktiv::RadioGroupSexClick);

    rad->addWidget(Radiogrupp(QStringLiteral("Enhet"), QStringLiteral("kcal"), QStringLiteral("kJ"), RadioKcal, RadioKj,
                              person));
    auto* enhet = new QButtonGroup(person);
    enhet->addButton(RadioKcal, EnhetKcal);
    enhet->addButton(RadioKj, EnhetKj);
    connect(enhet, &QButtonGroup::idClicked, this, &TFormAktiv::RadioGroupKcalClick);
    return person;
}

QWidget* TFormAktiv::SkapaSummor() {
    auto* summor = new QWidget(this);
    auto* rutnat = new QGridLayout(summor);
    LabelBMR = new QLabel(summor);
    EditBMR = Falt(QStringLiteral("Grundförbrukning"), summor, true);
    LabelTot = new QLabel(summor);
    EditTot = Falt(QStringLiteral("Aktivitet"), summor, true);
    EditTot->setStyleSheet(QStringLiteral("background: lime;"));
    EditMinKvar = Falt(QStringLiteral("Minuter kvar av dygnet"), summor, true);
    rutnat->addWidget(LabelBMR, 0, 0);
    rutnat->addWidget(EditBMR, 0, 1);
    rutnat->addWidget(LabelTot, 1, 0);
    rutnat->addWidget(EditTot, 1, 1);
    rutnat->addWidget(new QLabel(QStringLiteral("Minuter kvar av dygnet"), summor), 2, 0);
    rutnat->addWidget(EditMinKvar, 2, 1);
    return summor;
}

QTableWidget* TFormAktiv::SkapaTabell(const QString& namn, const QStringList& rubriker) {
    auto* tabell = new QTableWidget(AntalAktivitetsrader, 4, this);
    tabell->setAccessibleName(namn);
    tabell->setHorizontalHeaderLabels(rubriker);
    tabell->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabell->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabell->setSelectionMode(QAbstractItemView::SingleSelection);
    tabell->setTabKeyNavigation(false);
    tabell->verticalHeader()->hide();
    tabell->setColumnWidth(0, 260);
    for (int r = 0; r < AntalAktivitetsrader; ++r)
        for (int k = 0; k < 4; ++k) {
            auto* cell = new QTableWidgetItem;
            if (k > 0) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabell->setItem(r, k, cell);
        }
    connect(tabell, &QTableWidget::currentCellChanged, this, [this](int rad) { ValjRad(rad + 1); });
    return tabell;
}

QWidget* TFormAktiv::SkapaTabeller() {
    auto* tabeller = new QWidget(this);
    auto* lodrat = new QVBoxLayout(tabeller);
    lodrat->setContentsMargins(0, 0, 0, 0);
    StringGridAktiv = SkapaTabell(QStringLiteral("Aktiviteter i kcal"),
                                  {QStringLiteral("Aktivitet"), QStringLiteral("+kcal/min"), QStringLiteral("Minuter"),
                                   QStringLiteral("+kcal")});
    StringGridAktivKj = SkapaTabell(QStringLiteral("Aktiviteter i kJ"),
                                    {QStringLiteral("Aktivitet"), QStringLiteral("+kJ/min"), QStringLiteral("Minuter"),
                                     QStringLiteral("+kJ")});
    lodrat->addWidget(StringGridAktiv);
    lodrat->addWidget(StringGridAktivKj);
    return tabeller;
}

QWidget* TFormAktiv::SkapaKatalog() {
    auto* katalog = new QWidget(this);
    auto* lodrat = new QVBoxLayout(katalog);
    lodrat->setContentsMargins(0, 0, 0, 0);
    ListBoxAktiv = new QListWidget(katalog);
    ListBoxAktiv->setAccessibleName(QStringLiteral("Aktivitetskatalog"));
    ListBoxAktiv->setMinimumWidth(260);
    connect(ListBoxAktiv, &QListWidget::itemDoubleClicked, this, &TFormAktiv::LaggTillAktivitetClick);
    // Enter adds the activity as a double click does.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), ListBoxAktiv, nullptr, nullptr, Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, &TFormAktiv::LaggTillAktivitetClick);
    lodrat->addWidget(ListBoxAktiv, 1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), katalog);
    ButtonOK->setAccessibleName(ButtonOK->text());
    connect(ButtonOK, &QPushButton::clicked, this, &TFormAktiv::LaggTillAktivitetClick);
    lodrat->addWidget(ButtonOK);
    return katalog;
}

QWidget* TFormAktiv::SkapaMinutknappar() {
    auto* knappar = new QWidget(this);
    auto* rad = new QHBoxLayout(knappar);
    rad->setContentsMargins(0, 0, 0, 0);
    for (const int minuter : Minutsteg) {
        auto* knapp = new QPushButton(QStringLiteral("%1%2min").arg(minuter > 0 ? QStringLiteral("+") : QString()).arg(minuter), knappar);
        knapp->setAccessibleName(knapp->text());
        connect(knapp, &QPushButton::clicked, this, [this, minuter] { AndraMinuterClick(minuter); });
        MinutKnappar.push_back(knapp);
        rad->addWidget(knapp);
    }
    ButtonTaBort = new QPushButton(QStringLiteral("Tabort rad"), knappar);
    ButtonTaBort->setAccessibleName(ButtonTaBort->text());
    connect(ButtonTaBort, &QPushButton::clicked, this, &TFormAktiv::TaBortRadClick);
    rad->addWidget(ButtonTaBort);
    rad->addStretch();
    return knappar;
}

void TFormAktiv::Andra(Steg steg, const std::function<bool()>& andring) {
    const bool andrat = omgivning_.Andra(steg, [&] {
        if (!andring()) return false;
        t_.Dagbok.Andrad = true;
        BeraknaAktiviteter(t_, normer_);
        return true;
    });
    if (andrat) VisaBeraknat();
}

void TFormAktiv::VisaBeraknat() {
    omgivning_.RaknaOm();
    VisaEnergidiagram();
    Visa();
}

// A hidden window catches up when it is shown.
void TFormAktiv::Uppdatera() {
    if (isVisible()) Visa();
    VisaEnergidiagram();
}

void TFormAktiv::showEvent(QShowEvent* handelse) {
    QWidget::showEvent(handelse);
    Visa();
}

void TFormAktiv::Visa() {
    VisaTalfalt(alder_);
    VisaTalfalt(vikt_);
    (lista_.Kon == Man ? RadioMan : RadioKvinna)->setChecked(true);
    const bool kj = lista_.Energienhet == EnhetKj;
    (kj ? RadioKj : RadioKcal)->setChecked(true);
    SattText(LabelBMR, Grundforbrukningsetikett(lista_.Energienhet));
    SattText(LabelTot, Aktivitetsetikett(lista_.Energienhet));
    SattText(EditBMR, Grundforbrukningstext(lista_));
    SattText(EditTot, Aktivitetsenergitext(lista_));
    SattText(EditMinKvar, MinuterKvarText(lista_));
    VisaTabell(StringGridAktiv, false);
    VisaTabell(StringGridAktivKj, true);
    StringGridAktiv->setVisible(!kj);
    StringGridAktivKj->setVisible(kj);
    ValjRad(aktuellRad_);
}

void TFormAktiv::VisaTabell(QTableWidget* tabell, bool kj) {
    for (int r = 1; r <= AntalAktivitetsrader; ++r) {
        const TAktivitetsrad& rad = lista_.Rader[r];
        const QString celler[]{rad.Namn, kj ? KjText(rad.PerMinut) : rad.PerMinut, rad.Minuter,
                               kj ? KjText(rad.Energi) : rad.Energi};
        for (int k = 0; k < 4; ++k) {
            QTableWidgetItem* cell = tabell->item(r - 1, k);
            if (cell->text() != celler[k]) cell->setText(celler[k]);
        }
    }
}

void TFormAktiv::ValjRad(int rad) {
    if (rad < 1 || rad > AntalAktivitetsrader) return;
    aktuellRad_ = rad;
    for (QTableWidget* tabell : {StringGridAktiv, StringGridAktivKj})
        if (tabell->currentRow() != rad - 1) tabell->setCurrentCell(rad - 1, 0);
}

void TFormAktiv::VisaEnergidiagram() {
    const auto serier = Energidiagram(lista_, t_.Resultat, t_.Dagbok.AktuellDag);
    ChartAktiv->RensaAlla();
    double storsta = 0;
    for (int s = 0; s < static_cast<int>(serier.size()); ++s)
        for (const TPunkt& punkt : serier[s]) ChartAktiv->LaggTill(s, punkt.Varde, punkt.Etikett, punkt.Farg);
    for (qsizetype k = 0; k < serier[0].size(); ++k) storsta = std::max(storsta, serier[0][k].Varde + serier[1][k].Varde);
    ChartAktiv->SattVardeaxel(0, std::max(storsta * 1.1, 100.0));
}

void TFormAktiv::KopplaTalfalt(TTalfalt& falt) {
    connect(falt.Falt, &QLineEdit::textEdited, this, [this, &falt](const QString& text) { Skrivet(falt, text); });
    connect(falt.Falt, &QLineEdit::editingFinished, this, [this, &falt] { Lamnat(falt); });
}

// Every keystroke that leaves a number the field takes recalculates; a
// half-typed text waits for the field to be left.
void TFormAktiv::Skrivet(TTalfalt& falt, const QString& text) {
    const TInmatning tal = LasInmatning(falt.Slag, text);
    if (!tal.Varde) return;
    // The number read is kept, so "45 " is 45 years wherever it is read.
    const QString lagrat = Taltext(*tal.Varde);
    Andra(falt.Steget, [&] {
        if (*falt.Varde == lagrat) return false;
        *falt.Varde = lagrat;
        return true;
    });
}

// Left with a text it refuses, the field goes back to the value it had
// when it was last left, and only then says why: the focus the message
// takes finds nothing more to refuse. The typing, undone so, leaves no step.
void TFormAktiv::Lamnat(TTalfalt& falt) {
    const TInmatning tal = LasInmatning(falt.Slag, falt.Falt->text());
    if (!tal.Varde && falt.Lamnat != *falt.Varde)
        Andra(falt.Steget, [&] {
            *falt.Varde = falt.Lamnat;
            return true;
        });
    // A number taken shows as it is kept: "70 " becomes "70".
    SattText(falt.Falt, *falt.Varde);
    if (!tal.Varde) omgivning_.Dialogerna.Meddelande(tal.Meddelande);
    falt.Lamnat = *falt.Varde;
    omgivning_.Avsluta();
}

// A value that comes from elsewhere (an opened calculation) is where a
// refused typing goes back to.
void TFormAktiv::VisaTalfalt(TTalfalt& falt) {
    // A field being typed in keeps its text while it reads as the value.
    const auto skrivet = LasInmatning(falt.Slag, falt.Falt->text()).Varde;
    if (falt.Falt->text() == *falt.Varde || (skrivet && Taltext(*skrivet) == *falt.Varde)) return;
    falt.Falt->setText(*falt.Varde);
    falt.Lamnat = *falt.Varde;
}

void TFormAktiv::RadioGroupSexClick(int kon) {
    Andra(Steg::AndraKon, [&] {
        lista_.Kon = kon;
        return true;
    });
}

// The unit is only how the window shows energy, but choosing it computes the
// need again, which replaces a standard norm: then, and only then, it is a
// step. The caption the computation sets is no change of its own.
void TFormAktiv::RadioGroupKcalClick(int enhet) {
    const TBehov behov = t_.Behov;
    const QString rubrik = t_.Rubrik;
    const TAktivitetslista lista = lista_;
    lista_.Energienhet = enhet;
    BeraknaAktiviteter(t_, normer_);
    if (t_.Behov == behov) {
        VisaBeraknat();
        return;
    }
    // The step starts from the state before the click.
    t_.Behov = behov;
    t_.Rubrik = rubrik;
    lista_ = lista;
    Andra(Steg::Energienhet, [&] {
        lista_.Energienhet = enhet;
        return true;
    });
}

void TFormAktiv::LaggTillAktivitetClick() {
    const int vald = ListBoxAktiv->currentRow();
    if (vald < 0 || vald >= static_cast<int>(valbara_.size())) return;
    Andra(Steg::LaggTillAktivitet, [&] {
        const auto rad = LaggTillAktivitet(lista_, valbara_[vald]);
        if (!rad) {
            omgivning_.Dialogerna.Meddelande(QStringLiteral("Tabellen är full: alla %1 rader används.\n"
                                                "Ta bort en rad innan du lägger till en ny aktivitet.")
                                     .arg(AntalAktivitetsrader));
            return false;
        }
        aktuellRad_ = *rad;
        return true;
    });
}

void TFormAktiv::AndraMinuterClick(int minuter) {
    Andra(Steg::AndraMinuter, [&] { return AndraMinuter(lista_, aktuellRad_, minuter); });
}

void TFormAktiv::TaBortRadClick() {
    Andra(Steg::TaBortAktivitet, [&] { return TaBortAktivitetsrad(lista_, aktuellRad_); });
}

void TFormAktiv::HamtaAktivitetslistaClick() {
    const auto fil = omgivning_.Dialogerna.OppnaFil(QStringLiteral("Hämta aktivitetslista"), t_.Start.Berakningsmapp,
                                        QStringLiteral("Aktiviteter|*.akt"));
    if (!fil) return;
    Andra(Steg::HamtaAktivitetslista, [&] {
        if (LasAktivitetslista(*fil, lista_)) return true;
        omgivning_.Dialogerna.Meddelande(KanEjOppnaAktivitetslistan);
        return false;
    });
}

void TFormAktiv::SparaAktivitetslistaClick() {
    const auto fil = ValjSparfil(omgivning_.Dialogerna, QStringLiteral("Spara aktivitetslista"), t_.Start.Berakningsmapp,
                                 QStringLiteral("aktivitet|*.akt"), Aktivitetstillagg);
    if (fil && !SparaAktivitetslista(*fil, lista_)) omgivning_.Dialogerna.Meddelande(KanEjSparaAktiviteterna);
}

void TFormAktiv::UtskriftClick() {
    const auto rubrik = omgivning_.Dialogerna.Inmatning(QStringLiteral("Rubrik till utskriften"),
                                            QStringLiteral("Ange en rubrik till din utskrift "), QString());
    if (!rubrik) return;
    const QString datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    visaUtskrift_(Aktivitetsutskrift(lista_, *rubrik, datum));
}

void TFormAktiv::AktivitetstabellClick() { visaAktivitetstabell_(); }

}  // namespace matvarda
