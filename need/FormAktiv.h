#pragma once

// The activity window "Dina aktiviteter": age, weight, sex and the day's
// activities give the energy need, which becomes the need in use.

#include "core/Inmatning.h"
#include "core/Omgivning.h"
#include "core/Tillstand.h"
#include "platform/Dialoger.h"
#include "platform/Tabell.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace matvarda {

class QtDiagram;

class TFormAktiv : public QWidget {
    Q_OBJECT
public:
    // Builds the picking list from t.Aktivitetskatalog, so the catalogue
    // editor has loaded it first. `visaUtskrift` puts the lines in the
    // preview window; `visaAktivitetstabell` shows the catalogue editor.
    TFormAktiv(TTillstand& t, TOmgivning omgivning, std::function<void(const QStringList&)> visaUtskrift,
               std::function<void()> visaAktivitetstabell, QWidget* foralder);

    // The refresh after every recalculation: the person and the list the
    // state holds (an opened calculation brings its own), and the current
    // day's intake against the expenditure.
    void Uppdatera();
    void VisaEnergidiagram();

    // The user's actions.
    void RadioGroupSexClick(int kon);
    void RadioGroupKcalClick(int enhet);
    void LaggTillAktivitetClick();
    void AndraMinuterClick(int minuter);
    void TaBortRadClick();
    void HamtaAktivitetslistaClick();
    void SparaAktivitetslistaClick();
    void UtskriftClick();
    void AktivitetstabellClick();

    // The current row, 1..39, shared by both presentations.
    int AktuellRad() const { return aktuellRad_; }
    void ValjRad(int rad);

    QMenuBar* Meny = nullptr;
    QLabel* LabelInstruktion = nullptr;
    QLineEdit* EditAge = nullptr;
    QLineEdit* Editkg = nullptr;
    QRadioButton* RadioKvinna = nullptr;
    QRadioButton* RadioMan = nullptr;
    QRadioButton* RadioKcal = nullptr;
    QRadioButton* RadioKj = nullptr;
    QLabel* LabelBMR = nullptr;
    QLineEdit* EditBMR = nullptr;
    QLabel* LabelTot = nullptr;
    QLineEdit* EditTot = nullptr;
    QLineEdit* EditMinKvar = nullptr;
    QtDiagram* ChartAktiv = nullptr;
    QTableWidget* StringGridAktiv = nullptr;
    QTableWidget* StringGridAktivKj = nullptr;
    QListWidget* ListBoxAktiv = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonTaBort = nullptr;
    std::vector<QPushButton*> MinutKnappar;  // +5, +15, +30, -5, -15, -30

protected:
    void showEvent(QShowEvent* handelse) override;

private:
    void SkapaKontroller();
    void SkapaMeny();
    QWidget* SkapaPerson();
    QWidget* SkapaSummor();
    QWidget* SkapaTabeller();
    QWidget* SkapaKatalog();
    QWidget* SkapaMinutknappar();
    QTableWidget* SkapaTabell(const QString& namn, const QStringList& rubriker);
    void VisaBeraknat();
    // The same after a change of the person or the list, which a save
    // writes: the calculation is changed, one step that can be undone. The
    // energy unit is only shown. `andring` gives false when it did nothing.
    void Andra(Steg steg, const std::function<bool()>& andring);
    // Age and weight: the field, its rule and step, the text of the list it
    // sets, and that text as it was when the field was last left.
    struct TTalfalt {
        QLineEdit* Falt = nullptr;
        Inmatningsfalt Slag{};
        Steg Steget{};
        QString* Varde = nullptr;
        QString Lamnat;
    };
    void KopplaTalfalt(TTalfalt& falt);
    void Skrivet(TTalfalt& falt, const QString& text);
    void Lamnat(TTalfalt& falt);
    void VisaTalfalt(TTalfalt& falt);
    void Visa();
    void VisaTabell(QTableWidget* tabell, bool kj);

    TTillstand& t_;
    TAktivitetslista& lista_;
    TOmgivning omgivning_;
    Tabell normer_;
    std::function<void(const QStringList&)> visaUtskrift_;
    std::function<void()> visaAktivitetstabell_;
    std::vector<TAktivitetspost> valbara_;
    int aktuellRad_ = 1;
    TTalfalt alder_;
    TTalfalt vikt_;
};

}  // namespace matvarda
