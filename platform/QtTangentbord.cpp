#include "platform/QtTangentbord.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace matvarda {
namespace {

bool ArEnter(const QKeyEvent& tangent) {
    return (tangent.key() == Qt::Key_Return || tangent.key() == Qt::Key_Enter) &&
           (tangent.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool ArTabb(const QKeyEvent& tangent) {
    return (tangent.key() == Qt::Key_Tab || tangent.key() == Qt::Key_Backtab) &&
           !(tangent.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool TryckKnapp(QWidget* w) {
    auto* knapp = qobject_cast<QAbstractButton*>(w);
    if (!knapp || !(qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) || !knapp->isEnabled()) return false;
    knapp->click();
    return true;
}

// The grid whose open cell editor `w` is, or null.
QAbstractItemView* Redigerar(QWidget* w) {
    QWidget* yta = w->parentWidget();
    auto* vy = yta ? qobject_cast<QAbstractItemView*>(yta->parentWidget()) : nullptr;
    if (!vy || vy->viewport() != yta || vy->indexWidget(vy->currentIndex()) != w) return nullptr;
    return vy;
}

// Enter through the editor's own handling ends the edit as the grid does it;
// the Tab then moves on from the grid.
bool LamnaCellredigering(QWidget* editor, const QKeyEvent& tangent) {
    QAbstractItemView* vy = Redigerar(editor);
    if (!vy) return false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    vy->setFocus(Qt::OtherFocusReason);
    QKeyEvent tabb(QEvent::KeyPress, tangent.key(), tangent.modifiers());
    QApplication::sendEvent(vy, &tabb);
    return true;
}

class TTangentfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override {
        if (handelse->type() != QEvent::KeyPress || !objekt->isWidgetType()) return false;
        const auto& tangent = *static_cast<QKeyEvent*>(handelse);
        auto* w = static_cast<QWidget*>(objekt);
        if (ArEnter(tangent)) return TryckKnapp(w);
        if (ArTabb(tangent)) return LamnaCellredigering(w, tangent);
        return false;
    }
};

class TVaxelknappTillganglighet : public QAccessibleWidget {
public:
    explicit TVaxelknappTillganglighet(QAbstractButton* knapp) : QAccessibleWidget(knapp, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State tillstand = QAccessibleWidget::state();
        tillstand.checkable = true;
        tillstand.checked = Knapp()->isChecked();
        tillstand.pressed = Knapp()->isChecked();
        return tillstand;
    }

    QString text(QAccessible::Text slag) const override {
        if (slag != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(slag);
        return QString(Knapp()->text()).remove(QLatin1Char('&'));
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& namn) override {
        if (namn == pressAction())
            Knapp()->click();
        else
            QAccessibleWidget::doAction(namn);
    }

private:
    QAbstractButton* Knapp() const { return static_cast<QAbstractButton*>(widget()); }
};

// A plain widget made a window would be announced as a "filler".
bool ArEgetFonster(QWidget* w) {
    return w->isWindow() && w->windowType() == Qt::Window && !qobject_cast<QMainWindow*>(w) &&
           !qobject_cast<QDialog*>(w);
}

QAccessibleInterface* Tillganglighet(const QString&, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objekt);
    // Asked with the class's own name first, before Qt's factory knows it.
    if (auto* knapp = qobject_cast<TVaxelknapp*>(w)) return new TVaxelknappTillganglighet(knapp);
    if (ArEgetFonster(w)) return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

TVaxelknapp::TVaxelknapp(const QString& text, QWidget* foralder) : QPushButton(text, foralder) { setCheckable(true); }

void InstalleraTillganglighet() {
    static const bool installerad = [] {
        QAccessible::installFactory(Tillganglighet);
        return true;
    }();
    (void)installerad;
}

void InstalleraTangentbord(QObject* agare) { qApp->installEventFilter(new TTangentfilter(agare)); }

void StangMedEscape(QWidget* fonster) {
    auto* genvag = new QShortcut(QKeySequence(Qt::Key_Escape), fonster);
    genvag->setContext(Qt::WindowShortcut);
    QObject::connect(genvag, &QShortcut::activated, fonster, &QWidget::close);
}

void Tabbordning(std::initializer_list<QWidget*> kontroller) {
    QWidget* forra = nullptr;
    for (QWidget* w : kontroller) {
        if (forra) QWidget::setTabOrder(forra, w);
        forra = w;
    }
}

}  // namespace matvarda
