#include "analysis/FormTips.h"

#include "analysis/Tips.h"
#include "platform/QtTextrader.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace matvarda {

TFormTips::TFormTips(const TTillstand& tillstand, Dialoger& dialoger, QWidget* foralder)
    : QWidget(foralder, Qt::Window), t_(tillstand), dialoger_(dialoger) {
    setWindowTitle(QStringLiteral("Goda råd"));
    SkapaKontroller();
}

void TFormTips::SkapaKontroller() {
    resize(640, 480);
    auto* lodrat = new QVBoxLayout(this);
    MemoKommentar = new QPlainTextEdit(this);
    MemoKommentar->setAccessibleName(QStringLiteral("Goda råd"));
    // Tab goes on to the button; the advice has no use for tab characters.
    MemoKommentar->setTabChangesFocus(true);
    MemoKommentar->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 225); color: black; }"));
    lodrat->addWidget(MemoKommentar, 1);
    UtskriftButton = new QPushButton(QStringLiteral("Till skrivare"), this);
    UtskriftButton->setAccessibleName(UtskriftButton->text());
    connect(UtskriftButton, &QPushButton::clicked, this, &TFormTips::UtskriftButtonClick);
    lodrat->addWidget(UtskriftButton, 0, Qt::AlignLeft);
}

void TFormTips::MatTips1Click() {
    if (!HarTips(t_.Resultat)) {
        dialoger_.Meddelande(TipsUtanIntag);
        return;
    }
    VisaTips();
    show();
    raise();
    activateWindow();
}

// The title says which day the advice judges, whatever the main view shows.
void TFormTips::VisaTips() {
    setWindowTitle(QStringLiteral("Goda råd – MatTips för dag %1").arg(t_.Dagbok.AktuellDag + 1));
    MemoKommentar->setPlainText(
        (GodaRad(t_, t_.Dagbok.AktuellDag) + Referensrader(t_)).join('\n'));
}

void TFormTips::UtskriftButtonClick() { Skrivartext.SkrivUt(dialoger_, Textrader(*MemoKommentar)); }

}  // namespace matvarda
