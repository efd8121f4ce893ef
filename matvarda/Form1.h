#pragma once

#include "changes/Historik.h"
#include "core/Livsmedel.h"
#include "core/Omgivning.h"
#include "core/Tillstand.h"
#include "files/Senaste.h"
#include "matvarda/Livsmedelsval.h"
#include "matvarda/Maltidsrader.h"

#include <QListWidget>
#include <QMainWindow>
#include <QSet>
#include <QTableWidget>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QHBoxLayout;

namespace matvarda {

class TBildgrupper;
class TDiagramyta;
class TTypfilterfalt;

// The food list; a dragged line carries its row, and only this list's
// lines are accepted by the meal grid.
class TLivsmedelslistbox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    static const QString Mimetyp;
    // A drag never moves a line out of the list: the codes behind the lines
    // would no longer match them.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

signals:
    void EnterTryckt();

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& rader) const override;
    void keyPressEvent(QKeyEvent* handelse) override;
};

// The meal grid: rows 0..28 of the widget are slots 1..29 of the meal.
class TMaltidsgrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TMaltidsgrid(QWidget* foralder);

signals:
    void EnterTryckt(int rad, int kolumn, const QString& text);
    // An edited cell was left other than by Enter.
    void CellLamnad(int rad, int kolumn, const QString& text);
    void LivsmedelSlappt(int listrad, int slot);

protected:
    void keyPressEvent(QKeyEvent* handelse) override;
    void dragEnterEvent(QDragEnterEvent* handelse) override;
    void dragMoveEvent(QDragMoveEvent* handelse) override;
    void dropEvent(QDropEvent* handelse) override;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(TTillstand& tillstand, TLivsmedelstabeller& tabeller, TOmgivning omgivning, THistorik& historik);
    ~TForm1() override;

    // The main window's steps of the refresh after every recalculation.
    void VisaMaltid();
    void VisaRubrik();
    void VisaDiagramOchPris();
    void UppdateraDaglista();
    void UppdateraMaltidsknappar();
    void VisaBildgrupp(const QString& grupp);
    void VisaUtokadGrupp(const QString& grupp);
    void SokPaNamn();
    // Narrows the food list at every keystroke; an emptied field, or Escape,
    // brings back the list shown before the typing began.
    void EditTypfilterChange(const QString& text);
    void EditTypfilterEscape();
    // Adds the selected food of the list; rad 0 means the first empty slot.
    bool LaggTillLivsmedel(int rad, bool infoga);
    // Double click and "OK": the first empty slot.
    void LaggTillValtLivsmedel() { LaggTillLivsmedel(0, false); }
    void StringGridMaltidKeyPress(int rad, int kolumn, const QString& text);
    void StringGridMaltidLamnad(int rad, int kolumn, const QString& text);
    void LasOmLivsmedel();
    void StringGridMaltidHogerklick(const QPoint& punkt);
    void ListBoxViktenClick(int rad);
    // Enter in the type-ahead field or the food list: the food is added and
    // the keyboard goes on in its "Antal" cell. True when it was added.
    bool LaggTillFranTangentbordet();
    void ButtonOkaClick();
    void ButtonMinskaClick();
    void ButtonTaBortClick();
    void ValjMaltid(int maltid);
    void ValjDag(int dag);
    void ValjVisning(int visning);
    void KopieraMaltid1Click();
    void KlistraInMaltid1Click();
    void NyBerakning1Click();
    void Hmtaberkning1Click();
    // "Hämta beräkning" of a file named on the command line or in
    // "Senaste beräkningar".
    void OppnaBerakning(const QString& fil);
    // "Rapporten sparad: …" in the status line, and its button that opens
    // the file in the desktop's program for it.
    void VisaSparadRapport(const QString& fil);
    // The warning of the current meal's slot when its amount is implausible.
    QString OvanligMangd(int plats) const;
    // A file of "Senaste beräkningar"; one that is gone leaves the list.
    void OppnaSenaste(const QString& fil);
    const QStringList& SenasteBerakningar() const { return senaste_.Filer(); }
    void Angra1Click();
    void GorOm1Click();
    // True when the calculation file was written.
    bool SparaBerkning1Click();
    void Hmtaettrecept1Click();
    void Sparadennamltidsomrecept1Click();
    void RaderaClick();

    // Controls named as the program's other windows and tests reach them.
    TMaltidsgrid* StringGridMaltid = nullptr;
    TLivsmedelslistbox* ListBoxLivs = nullptr;
    QPushButton* ButtonOk = nullptr;
    // In the status line once a report has been written to a file.
    QPushButton* ButtonOppnaRapport = nullptr;
    TTypfilterfalt* EditTypfilter = nullptr;
    QStringList Livsmedelsnycklar;
    QListWidget* ListBoxVikter = nullptr;
    QComboBox* ComboBoxSLVgrupp = nullptr;
    QLabel* LabelSLVgrupp = nullptr;
    QComboBox* ComboBoxDag = nullptr;
    QLabel* LabelDag = nullptr;
    QButtonGroup* Maltidsknappar = nullptr;
    QButtonGroup* Visningsknappar = nullptr;
    QLineEdit* EditPris = nullptr;
    QList<QPushButton*> Radknappar;  // "Öka", "Minska", "Ta bort rad"
    QList<QPushButton*> Sokknappar;  // "Sök på namn", "Drycker", "Diverse"
    QLabel* LabelHogerklick = nullptr;
    TBildgrupper* Bild = nullptr;
    QWidget* PanelDiagram = nullptr;
    QHBoxLayout* LayoutDiagramknappar = nullptr;
    TDiagramyta* Diagram = nullptr;
    QPushButton* ButtonSiffror = nullptr;
    QPushButton* ButtonSalt = nullptr;
    QPushButton* ButtonVarifran = nullptr;
    QPushButton* ButtonGrupper = nullptr;

protected:
    void closeEvent(QCloseEvent* handelse) override;
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void SkapaKontroller();
    QWidget* SkapaMaltidsdel();
    QWidget* SkapaLivsmedelsdel();
    QWidget* SkapaDiagramdel();
    void SkapaDiagram(QWidget* del);
    QWidget* SkapaBilddel();
    void SkapaSokgenvag();
    void SkapaTypfiltergenvag();
    void OrdnaTabbordning();
    // The keys of the extended-group list and of the unit list.
    bool UtokadGruppTangent(QKeyEvent* tangent);
    bool EnhetslistaHandelse(QEvent* handelse);
    void StangEnhetslistan();
    void VisaListor(const TLivsmedelslistor& listor);
    void FyllListor(const TLivsmedelslistor& listor);
    void GeListanFokus();
    // The use counts to their file; a count that cannot be saved costs only
    // the order of the next session's lists, so it is not worth a message.
    void SparaAnvandningen();
    void ByggSokindex();
    void VisaGrupplistan();
    void RaknaOm();
    // One change of the calculation as a step of the history, then the
    // recalculation when the change gave true.
    void Andra(Steg steg, const std::function<bool()>& andring);
    // After an open or "Ny beräkning": no steps, the file first in the list.
    void NyHistorik();
    void EfterHistorik();
    void FargaMaltidsknappar();
    // Asks to save a modified calculation; false when the user cancels.
    bool SparaFore(const QString& fraga);

    TTillstand& t_;
    TLivsmedelstabeller& tabeller_;
    TOmgivning omgivning_;
    THistorik& historik_;
    TSenaste senaste_;
    // An opened calculation with an activity-based need takes the norm row
    // of the person from here; opened at the first such opening.
    Tabell normer_;
    QTimer* hogerklickTimer_ = nullptr;
    QTimer* anvandningTimer_ = nullptr;
    bool uppdaterar_ = false;
    bool bladdrar_ = false;  // arrows in the extended-group list only browse
    TTypfilterindex typfilterindex_;
    TAnvandning anvandning_;
    std::optional<TLivsmedelslistor> foreTypning_;
    QString sparadRapport_;  // the report file written last
    TMangdregler mangdregler_;
};

}  // namespace matvarda
