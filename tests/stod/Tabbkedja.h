#pragma once

// Walking a window with the keyboard alone, as a user without a mouse does:
// the window made active, then Tab or Shift+Tab pressed in whatever control
// has the focus, one key at a time.

#include <QAbstractItemView>
#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

namespace matvarda::test {

// Shows the window and makes it the active one: only the active window's
// controls take the keyboard focus, also offscreen.
inline bool Aktivera(QWidget* fonster) {
    fonster->show();
    fonster->raise();
    fonster->activateWindow();
    QApplication::setActiveWindow(fonster);
    return QTest::qWaitForWindowActive(fonster);
}

// The control a focused widget belongs to: an open cell editor belongs to
// its grid.
inline QWidget* Kontroll(QWidget* w) {
    for (QWidget* f = w ? w->parentWidget() : nullptr; f; f = f->parentWidget())
        if (auto* vy = qobject_cast<QAbstractItemView*>(f); vy && vy->viewport()->isAncestorOf(w)) return vy;
    return w;
}

inline void Tryck(Qt::Key tangent, Qt::KeyboardModifiers lagen = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tangent, lagen);
}

// The controls that Tab (or Shift+Tab) visits from the one that has the
// focus now, in order, until the focus comes back to it, each control once
// however many keys it takes inside it. A walk that never comes back ends
// after `hojst` keys; so does one that has lost the focus.
inline QList<QWidget*> Tabbvandring(bool framat = true, int hojst = 150) {
    QWidget* forsta = Kontroll(QApplication::focusWidget());
    QList<QWidget*> besokta{forsta};
    for (int i = 0; i < hojst && QApplication::focusWidget(); ++i) {
        framat ? Tryck(Qt::Key_Tab) : Tryck(Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* nu = Kontroll(QApplication::focusWidget());
        if (nu == forsta) return besokta;
        if (nu != besokta.last()) besokta << nu;
    }
    besokta << nullptr;  // the mark of a walk that did not come back
    return besokta;
}

// Names for a failure message: the accessible name, else the class.
inline QString Namn(const QList<QWidget*>& kontroller) {
    QStringList namn;
    for (QWidget* w : kontroller)
        namn << (!w ? QStringLiteral("<fastnade>")
                    : !w->accessibleName().isEmpty() ? w->accessibleName()
                                                     : QString::fromLatin1(w->metaObject()->className()));
    return namn.join(QStringLiteral(" | "));
}

}  // namespace matvarda::test
