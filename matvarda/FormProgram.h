#pragma once

// The running program: the state, the open tables, the dialogs, the windows
// created once in a fixed order, and the refresh list that follows every
// recalculation. Only this shell knows every window; the windows get what
// they read or write and a way to ask for the recalculation.

#include "changes/Aterstallning.h"
#include "changes/Historik.h"
#include "core/Livsmedel.h"
#include "core/Omgivning.h"
#include "core/Tillstand.h"
#include "files/Aterstallningsfil.h"
#include "matvarda/Uppdatering.h"
#include "platform/Dialoger.h"

#include <QString>
#include <memory>

class QAction;

namespace matvarda {

class TForm1;
class TFormNorm;
class Tformnvval;
class TFormTab;
class TFormAktskapa;
class TFormAktiv;
class TFormUt;
class TFormUtskriftsval2;
class TFormForhandsvisning;
class TFormTips;
class TFormInfotext;
class TFormToppen;
class TFormLivsmedelsgrupper;
class TFormInst;
class TFormSalt;
class TFormGramTotal;
class TFormsiffror;
class TFormHandbok;

struct TProgram {
    TProgram(QString arbetsmapp, Dialoger& dialoger);
    ~TProgram();

    // The recalculation and the refresh of every window that exists.
    void RaknaOm();
    TOmgivning Omgivning();

    QString Arbetsmapp;
    Dialoger& Dialogerna;
    std::unique_ptr<TTillstand> Tillstand = std::make_unique<TTillstand>();
    TLivsmedelstabeller Tabeller;
    TUppdateringslista Uppdateringar;
    THistorik Historik;
    // The program's recovery copy, from the moment the window is shown.
    std::unique_ptr<TAterstallningskopia> Kopia;
    QAction* Angra = nullptr;
    QAction* GorOm = nullptr;

    // The windows in creation order; a window not created yet is null. The
    // secondary windows are children of the main window, which deletes them.
    std::unique_ptr<TForm1> Form1;
    TFormNorm* FormNorm = nullptr;
    Tformnvval* Formnvval = nullptr;
    TFormTab* FormTab = nullptr;
    TFormAktskapa* FormAktskapa = nullptr;
    TFormAktiv* FormAktiv = nullptr;
    TFormTips* FormTips = nullptr;
    TFormInfotext* FormInfotext = nullptr;
    TFormToppen* FormToppen = nullptr;
    TFormUt* FormUt = nullptr;
    TFormUtskriftsval2* FormUtskriftsval2 = nullptr;
    TFormForhandsvisning* FormForhandsvisning = nullptr;  // the report renderer's preview
    TFormLivsmedelsgrupper* FormLivsmedelsgrupper = nullptr;
    TFormInst* FormInst = nullptr;
    TFormSalt* FormSalt = nullptr;
    TFormGramTotal* FormGramTotal = nullptr;
    TFormsiffror* Formsiffror = nullptr;
    TFormHandbok* FormHandbok = nullptr;
};

// Creates the windows in their order, each running its start-up work before
// the next is created, then the menu. Throws Fel when the start cannot
// go on.
void SkapaFonstren(TProgram& program);

// What the start found of a calculation a crash left unsaved.
struct TStartkopia {
    std::unique_ptr<TOvergivnaKopior> Kopior;
    std::unique_ptr<TAterstallning> Kopia;  // the week the user chose to get back
    QString Fil;                            // and its copy, removed once the program has its own
};

// Before anything else: a copy that a crashed program left is offered
// ("Ja" reads it, "Nej" moves it into "Återställning"); with several, the
// newest, and the others wait for the next start. A copy that cannot be
// read is moved aside with a message.
TStartkopia FragaOmAterstallning(const QString& arbetsmapp, Dialoger& dialoger);

// Shows the main window, starts the program's own recovery copy and puts
// back the week the user chose to get back, or opens the calculation named
// on the command line (none when empty) as "Hämta beräkning" does; the
// latter only when no week was put back. Once every window exists, so that
// the need set during the start does not replace the opened one.
void VisaProgrammet(TProgram& program, const QString& berakning, TStartkopia start = {});

}  // namespace matvarda
