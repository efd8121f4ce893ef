#include "matvarda/FormProgram.h"

#include "admin/FormInst.h"
#include "admin/FormTab.h"
#include "analysis/FormGramTotal.h"
#include "analysis/FormInfotext.h"
#include "analysis/FormLivsmedelsgrupper.h"
#include "analysis/FormTips.h"
#include "analysis/FormToppen.h"
#include "analysis/Livsmedelsgrupper.h"
#include "calc/FormSalt.h"
#include "calc/Formsiffror.h"
#include "calc/RaknaOm.h"
#include "core/Bildgrupper.h"
#include "core/Granser.h"
#include "files/Sparadberakning.h"
#include "matvarda/Form1.h"
#include "matvarda/FormHandbok.h"
#include "matvarda/Start.h"
#include "need/Aktiviteter.h"
#include "need/FormAktiv.h"
#include "need/FormAktskapa.h"
#include "need/FormNorm.h"
#include "need/Formnvval.h"
#include "need/Norm.h"
#include "platform/QtTangentbord.h"
#include "platform/QtTillganglighet.h"
#include "print/FormForhandsvisning.h"
#include "print/FormUt.h"
#include "print/FormUtskriftsval2.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>

namespace matvarda {
namespace {

// Secondary windows keep their content between showings.
void Visa(QWidget* fonster) {
    fonster->show();
    fonster->raise();
    fonster->activateWindow();
}

// The eight calculations last opened or saved, each with its number as
// its key and its full path as its tooltip.
void FyllSenaste(TForm1* f, QMenu* meny) {
    meny->clear();
    const QStringList& filer = f->SenasteBerakningar();
    for (qsizetype i = 0; i < filer.size(); ++i) {
        const QString fil = filer[i];
        const QString namn = QFileInfo(fil).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(namn);
        QAction* val = meny->addAction(text, f, [f, fil] { f->OppnaSenaste(fil); });
        val->setToolTip(QDir::toNativeSeparators(fil));
    }
    meny->menuAction()->setEnabled(!filer.isEmpty());
}

// The undo entries name their step; the letter stays when the text changes.
void VisaStegtext(QAction* atgard, const QString& text, std::optional<Steg> steg) {
    atgard->setText(steg ? text + QStringLiteral(": ") + Stegnamn(*steg) : text);
    atgard->setEnabled(steg.has_value());
}

void VisaHistorik(TProgram& p) {
    if (p.Angra) VisaStegtext(p.Angra, QStringLiteral("&Ångra"), p.Historik.AttAngra());
    if (p.GorOm) VisaStegtext(p.GorOm, QStringLiteral("&Gör om"), p.Historik.AttGoraOm());
    if (p.Kopia) p.Kopia->Andrat();
}

const QString Prisnotis = QStringLiteral("Ett ändrat pris ångras inte: det skrivs i livsmedelstabellen och gäller "
                                         "alla beräkningar.");

void SkapaRedigera(TProgram& p, QMenuBar* rad) {
    TForm1* f = p.Form1.get();
    QMenu* redigera = rad->addMenu(QStringLiteral("Redigera"));
    redigera->setToolTipsVisible(true);
    p.Angra = redigera->addAction(QStringLiteral("&Ångra"), f, &TForm1::Angra1Click);
    p.Angra->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    p.GorOm = redigera->addAction(QStringLiteral("&Gör om"), f, &TForm1::GorOm1Click);
    p.GorOm->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Also from the activity window; a text field with the keyboard takes
    // the keys for its own text first.
    for (QAction* atgard : {p.Angra, p.GorOm}) {
        atgard->setShortcutContext(Qt::ApplicationShortcut);
        atgard->setToolTip(Prisnotis);
    }
    VisaHistorik(p);
}

void SkapaMeny(TProgram& p) {
    TForm1* f = p.Form1.get();
    QMenuBar* rad = f->menuBar();
    QMenu* arkiv = rad->addMenu(QStringLiteral("Arkiv"));
    arkiv->addAction(QStringLiteral("Ny beräkning"), f, &TForm1::NyBerakning1Click);
    arkiv->addAction(QStringLiteral("Hämta beräkning"), f, &TForm1::Hmtaberkning1Click);
    arkiv->addAction(QStringLiteral("Spara Beräkning"), f, &TForm1::SparaBerkning1Click);
    QMenu* senaste = arkiv->addMenu(QStringLiteral("Senaste beräkningar"));
    senaste->setToolTipsVisible(true);
    FyllSenaste(f, senaste);
    QObject::connect(arkiv, &QMenu::aboutToShow, senaste, [f, senaste] { FyllSenaste(f, senaste); });
    arkiv->addSeparator();
    arkiv->addAction(QStringLiteral("Utskrift"), f, [&p] { Visa(p.FormUtskriftsval2); });
    arkiv->addSeparator();
    arkiv->addAction(QStringLiteral("Kopiera denna måltid"), f, &TForm1::KopieraMaltid1Click);
    arkiv->addAction(QStringLiteral("Klistra in måltid"), f, &TForm1::KlistraInMaltid1Click);
    arkiv->addSeparator();
    arkiv->addAction(QStringLiteral("Hämta ett recept"), f, &TForm1::Hmtaettrecept1Click);
    arkiv->addAction(QStringLiteral("Spara denna måltid som recept"), f, &TForm1::Sparadennamltidsomrecept1Click);
    arkiv->addSeparator();
    arkiv->addAction(QStringLiteral("Inställningar"), f, [&p] { Visa(p.FormInst); });
    arkiv->addAction(QStringLiteral("Radera beräkningar"), f, &TForm1::RaderaClick);
    arkiv->addAction(QStringLiteral("Tipstexter"), f, [&p] { p.FormInfotext->Tipstexter1Click(); });
    SkapaRedigera(p, rad);

    QMenu* vem = rad->addMenu(QStringLiteral("Vem är du?"));
    vem->addAction(QStringLiteral("Standardnormer"), f, [&p] { Visa(p.FormNorm); });
    vem->addAction(QStringLiteral("Aktiviteter"), f, [&p] { Visa(p.FormAktiv); });
    rad->addAction(QStringLiteral("Välj näringsämnen"), f, [&p] { Visa(p.Formnvval); });
    rad->addAction(QStringLiteral("Näringstoppen"), f, [&p] { Visa(p.FormToppen); });
    rad->addAction(QStringLiteral("Livsmedelstabell"), f, [&p] { Visa(p.FormTab); });
    rad->addAction(QStringLiteral("MatTips"), f, [&p] { p.FormTips->MatTips1Click(); });
    rad->addAction(QStringLiteral("Copyright"), f, [&p] { p.Dialogerna.Meddelande(Omtext(p.Tillstand->Livsmedel.Utgava)); });

    QMenu* hjalp = rad->addMenu(QStringLiteral("Hjälp"));
    hjalp->addAction(QStringLiteral("Handbok"), f, [&p] { Visa(p.FormHandbok); });
    hjalp->addAction(QStringLiteral("Om Matvarda"), f, [&p] { p.Dialogerna.Meddelande(OmMatvarda(p.Tillstand->Livsmedel.Utgava)); });
}

void KopplaKnappar(TProgram& p) {
    TForm1* f = p.Form1.get();
    QObject::connect(f->ButtonSalt, &QPushButton::clicked, f, [&p] { Visa(p.FormSalt); });
    QObject::connect(f->ButtonSiffror, &QPushButton::clicked, f, [&p] {
        Visa(p.Formsiffror);
        p.RaknaOm();
    });
    QObject::connect(f->ButtonVarifran, &QPushButton::clicked, f, [&p] { Visa(p.FormGramTotal); });
    QObject::connect(f->ButtonGrupper, &QPushButton::clicked, f, [&p] { Visa(p.FormLivsmedelsgrupper); });
}

// Every window gets its Alt letters; every secondary window, and the
// report preview, closes on Escape as on its close box: hidden, with its
// content kept.
void OrdnaTangentbordet(TProgram& p) {
    GeSnabbtangenter(p.Form1.get());
    for (QWidget* fonster : std::initializer_list<QWidget*>{
             p.FormNorm, p.Formnvval, p.FormTab, p.FormAktskapa, p.FormAktiv, p.FormTips, p.FormInfotext,
             p.FormToppen, p.FormUt, p.FormUtskriftsval2, p.FormForhandsvisning, p.FormLivsmedelsgrupper, p.FormInst,
             p.FormSalt, p.FormGramTotal, p.Formsiffror, p.FormHandbok}) {
        GeSnabbtangenter(fonster);
        StangMedEscape(fonster);
    }
    InstalleraTangentbord(p.Form1.get());
}

// The report preview, created after some of the windows that show in it.
TForhandsvisning Forhandsvisning(TProgram& program) {
    return [&program](const TRapportlayout& layout) { program.FormForhandsvisning->VisaRapport(layout); };
}

// The recovery copy keeps the need but not its norm row: found again as an
// opened calculation finds it.
void HittaNormrad(TProgram& program) {
    TBehov& behov = program.Tillstand->Behov;
    if (behov.NormNr > 0) return;
    const TAktivitetslista& lista = program.Tillstand->Aktiviteter;
    if (behov.Normtyp == QLatin1String("aktivnorm")) {
        behov.NormNr = Aktivnormnummer(lista.Kon, AvrundadAlder(lista.Alder)).value_or(0);
        return;
    }
    Tabell normer(program.Arbetsmapp, QStringLiteral("normer"));
    behov.NormNr = NormNrForNormtext(normer, behov.Normtext);
}

}  // namespace

TProgram::TProgram(QString arbetsmapp, Dialoger& dialoger)
    : Arbetsmapp(std::move(arbetsmapp)), Dialogerna(dialoger) {}

TProgram::~TProgram() = default;

void TProgram::RaknaOm() {
    matvarda::RaknaOm(*Tillstand);
    Uppdateringar.Uppdatera();
}

TOmgivning TProgram::Omgivning() {
    return {Dialogerna, Arbetsmapp, [this] { RaknaOm(); },
            [this](Steg steg, const std::function<bool()>& andring) {
                return Historik.GorSteg(*Tillstand, steg, andring);
            },
            [this] { Historik.AvslutaSammanslagning(); },
            [this](const QString& fil) {
                if (Form1) Form1->VisaSparadRapport(fil);
            },
            [this] {
                if (Form1) Form1->LasOmLivsmedel();
            }};
}

void SkapaFonstren(TProgram& program) {
    TTillstand& t = *program.Tillstand;
    TUppdateringslista& u = program.Uppdateringar;
    if (const auto fel = LasGranserIMapp(program.Arbetsmapp, t.Granser)) program.Dialogerna.Meddelande(*fel);

    InstalleraTillganglighet();
    program.Form1 = std::make_unique<TForm1>(t, program.Tabeller, program.Omgivning(), program.Historik);
    TForm1* f = program.Form1.get();
    u.Fyll(Uppdateringssteg::Maltidsgrid, [f] {
        f->VisaRubrik();
        f->VisaMaltid();
    });
    u.Fyll(Uppdateringssteg::Diagram, [f] { f->VisaDiagramOchPris(); });
    u.Fyll(Uppdateringssteg::Daglista, [f] { f->UppdateraDaglista(); });
    u.Fyll(Uppdateringssteg::Maltidsknappar, [f] { f->UppdateraMaltidsknappar(); });

    program.FormNorm = new TFormNorm(t, program.Omgivning(), f);
    program.Formnvval = new Tformnvval(t.Urval, program.Omgivning(), f);

    // The food table window lists the vegetables, once the diary and the
    // catalogues exist, and ends the start-up phase.
    program.FormTab = new TFormTab(
        t.Start, t.Losenord, [f] { f->VisaBildgrupp(Bildgruppnamn(Bildgrupp::Gronsaker)); }, Forhandsvisning(program),
        program.Omgivning(), f);

    program.FormAktskapa = new TFormAktskapa(t.Aktivitetskatalog, program.Dialogerna, program.Arbetsmapp, f);
    // The preview is created later; the activity printout finds it when
    // the user asks for it.
    program.FormAktiv = new TFormAktiv(
        t, program.Omgivning(), [&program](const QStringList& rader) { program.FormUt->VisaUtskrift(rader); },
        [&program] { Visa(program.FormAktskapa); }, f);
    u.Fyll(Uppdateringssteg::Aktiviteter, [a = program.FormAktiv] { a->Uppdatera(); });
    program.FormTips = new TFormTips(t, program.Dialogerna, f);
    program.FormInfotext = new TFormInfotext(t.Infotexter, program.Dialogerna, program.Arbetsmapp, f);
    program.FormToppen = new TFormToppen(t.Katalog, program.Tabeller.Fodtab100, program.Dialogerna, f);
    program.FormUt = new TFormUt(program.Dialogerna, f);
    program.FormForhandsvisning = new TFormForhandsvisning(program.Dialogerna, t.Start.Berakningsmapp, f);
    program.FormUtskriftsval2 = new TFormUtskriftsval2(t, program.Omgivning(), Forhandsvisning(program), f);
    program.FormLivsmedelsgrupper = new TFormLivsmedelsgrupper(
        t.Dagbok, t.EndastRavarugrupper, [&program] { program.RaknaOm(); }, f);
    u.Fyll(Uppdateringssteg::Livsmedelsgrupper, [g = program.FormLivsmedelsgrupper, f, &t] {
        g->BeraknaLivsmedelsgrupper();
        BytKnapptext(*f->ButtonGrupper, Gruppknapptext(t.EndastRavarugrupper));
    });

    program.FormInst = new TFormInst(t.Installningar, t.Losenord, program.Omgivning(), f);
    program.FormSalt = new TFormSalt(t, f);
    u.Fyll(Uppdateringssteg::Salt, [s = program.FormSalt] { s->FyllSalt(); });
    program.FormGramTotal = new TFormGramTotal(t, f);
    u.Fyll(Uppdateringssteg::Naringskallor, [g = program.FormGramTotal] { g->Uppdatera(); });
    program.Formsiffror = new TFormsiffror(t, f);
    u.Fyll(Uppdateringssteg::Siffror, [s = program.Formsiffror] {
        if (s->isVisible()) s->FyllSiffror();
    });

    program.FormHandbok = new TFormHandbok(f);

    SkapaMeny(program);
    KopplaKnappar(program);
    NamngeKnappar(f);
    OrdnaTangentbordet(program);
    // The norm window named the need; without a recalculation during the
    // start the caption shows it from here.
    f->VisaRubrik();
    program.Historik.VidAndring = [&program] { VisaHistorik(program); };
    // The history starts from the need the start chose.
    program.Historik.Borja(t);
}

TStartkopia FragaOmAterstallning(const QString& arbetsmapp, Dialoger& dialoger) {
    TStartkopia start;
    start.Kopior = std::make_unique<TOvergivnaKopior>(arbetsmapp);
    if (start.Kopior->Filer().isEmpty()) return start;
    const QString fil = start.Kopior->Filer().first();
    auto kopia = LasAterstallning(fil);
    if (!kopia) {
        dialoger.Meddelande(
            FlyttaTillAterstallning(arbetsmapp, fil)
                ? QStringLiteral("Återställningskopian kunde inte läsas och har flyttats till mappen Återställning.")
                : QStringLiteral("Återställningskopian kunde inte läsas: ") + QDir::toNativeSeparators(fil));
        return start;
    }
    const Svar svar = dialoger.FragaJaNej(
        QStringLiteral("Matvarda avslutades oväntat innan beräkningen sparades. Vill du återställa den?"));
    if (svar != Svar::Ja) {
        FlyttaTillAterstallning(arbetsmapp, fil);
        return start;
    }
    start.Kopia = std::move(kopia);
    start.Fil = fil;
    return start;
}

void VisaProgrammet(TProgram& program, const QString& berakning, TStartkopia start) {
    program.Form1->show();
    program.Kopia = std::make_unique<TAterstallningskopia>(program.Arbetsmapp, *program.Tillstand);
    if (start.Kopia) {
        TTillstand& t = *program.Tillstand;
        Aterstall(t, *start.Kopia);
        HittaNormrad(program);
        if (start.Kopia->Naringar < AntalNaringsamnen)
            FyllSenareNaringar(t.Dagbok.Berakning, program.Tabeller, start.Kopia->Naringar);
        program.Historik.Borja(t);
        program.RaknaOm();
        if (!TaOverKopia(*program.Kopia, *start.Kopior, start.Fil))
            program.Dialogerna.Meddelande(
                QStringLiteral("Den återställda beräkningen kunde inte skrivas till en ny återställningskopia. "
                               "Den gamla kopian finns kvar: %1\nSpara beräkningen så snart du kan.")
                    .arg(QDir::toNativeSeparators(start.Fil)));
        return;
    }
    if (!berakning.isEmpty()) program.Form1->OppnaBerakning(berakning);
}

}  // namespace matvarda
