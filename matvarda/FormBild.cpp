#include "matvarda/FormBild.h"

#include "matvarda/Bildritning.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace matvarda {

TBildgrupper::TBildgrupper(QWidget* foralder) : QWidget(foralder) {
    setMinimumSize(BildBredd, BildHojd);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Livsmedelsgrupper, bild"));
    setAccessibleDescription(Bildomraden()[valt_].Tips);
}

QTransform TBildgrupper::Skala() const {
    const double skala = std::min(width() / double(BildBredd), height() / double(BildHojd));
    QTransform t;
    t.translate((width() - BildBredd * skala) / 2, (height() - BildHojd * skala) / 2);
    t.scale(skala, skala);
    return t;
}

int TBildgrupper::OmradeVid(const QPoint& punkt) const {
    const QPoint iBilden = Skala().inverted().map(punkt);
    const auto& omraden = Bildomraden();
    for (int i = 0; i < omraden.size(); ++i)
        if (omraden[i].Ruta.contains(iBilden)) return i;
    return -1;
}

void TBildgrupper::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setTransform(Skala());
    RitaBildgrupper(p);
    if (!hasFocus()) return;
    p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Bildomraden()[valt_].Ruta);
}

// The hint of the area is what a screen reader tells of it.
void TBildgrupper::ValjOmrade(int omrade) {
    const int antal = static_cast<int>(Bildomraden().size());
    valt_ = (omrade + antal) % antal;
    setAccessibleDescription(Bildomraden()[valt_].Tips);
    update();
}

void TBildgrupper::keyPressEvent(QKeyEvent* handelse) {
    switch (handelse->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        ValjOmrade(valt_ + 1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        ValjOmrade(valt_ - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit GruppKlickad(Bildgruppnamn(Bildomraden()[valt_].Grupp));
        return;
    default:
        QWidget::keyPressEvent(handelse);
    }
}

// Tab goes through the seven areas before it leaves the picture.
bool TBildgrupper::focusNextPrevChild(bool framat) {
    const int sista = static_cast<int>(Bildomraden().size()) - 1;
    if (!hasFocus() || (framat ? valt_ == sista : valt_ == 0)) return QWidget::focusNextPrevChild(framat);
    ValjOmrade(valt_ + (framat ? 1 : -1));
    return true;
}

// Tab comes in at the first area, Shift+Tab at the last.
void TBildgrupper::focusInEvent(QFocusEvent* handelse) {
    if (handelse->reason() == Qt::TabFocusReason) ValjOmrade(0);
    if (handelse->reason() == Qt::BacktabFocusReason) ValjOmrade(static_cast<int>(Bildomraden().size()) - 1);
    QWidget::focusInEvent(handelse);
    update();
}

void TBildgrupper::focusOutEvent(QFocusEvent* handelse) {
    QWidget::focusOutEvent(handelse);
    update();
}

void TBildgrupper::mouseReleaseEvent(QMouseEvent* handelse) {
    if (handelse->button() != Qt::LeftButton) return;
    const int omrade = OmradeVid(handelse->position().toPoint());
    if (omrade >= 0) emit GruppKlickad(Bildgruppnamn(Bildomraden()[omrade].Grupp));
}

bool TBildgrupper::event(QEvent* handelse) {
    if (handelse->type() != QEvent::ToolTip) return QWidget::event(handelse);
    auto* hjalp = static_cast<QHelpEvent*>(handelse);
    const int omrade = OmradeVid(hjalp->pos());
    if (omrade < 0) {
        QToolTip::hideText();
        handelse->ignore();
        return true;
    }
    QToolTip::showText(hjalp->globalPos(), Bildomraden()[omrade].Tips, this);
    return true;
}

}  // namespace matvarda
