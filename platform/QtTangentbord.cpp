#include "platform/QtTangentbord.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <functional>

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

// A plain widget made a window (or a tool window kept above the main
// window) would be announced as a "filler".
bool ArEgetFonster(QWidget* w) {
    const Qt::WindowType slag = w->windowType();
    return w->isWindow() && (slag == Qt::Window || slag == Qt::Tool) && !qobject_cast<QMainWindow*>(w) &&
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

// A text that the user reads and that can carry an Alt letter.
struct TSnabbtext {
    std::function<QString()> Las;
    std::function<void(const QString&)> Skriv;
};

// The letters of a text in the order they are tried: first letters of the
// words, then the others.
QList<qsizetype> Bokstavsordning(const QString& text) {
    QList<qsizetype> forst;
    QList<qsizetype> sedan;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber()) continue;
        (i == 0 || !text[i - 1].isLetterOrNumber() ? forst : sedan) << i;
    }
    return forst + sedan;
}

// As many texts as the letters allow get a letter of their own (a maximum
// matching), the earlier texts their preferred letters.
class TSnabbfordelning {
public:
    explicit TSnabbfordelning(QList<TSnabbtext> texter) : texter_(std::move(texter)) {
        for (const TSnabbtext& t : texter_) ordningar_ << Bokstavsordning(t.Las());
        val_.fill(-1, texter_.size());
        for (qsizetype i = 0; i < texter_.size(); ++i) {
            if (texter_[i].Las().contains(QLatin1Char('&'))) continue;
            QSet<QChar> sedda;
            Tilldela(i, sedda);
        }
        for (qsizetype i = 0; i < texter_.size(); ++i)
            if (val_[i] >= 0) texter_[i].Skriv(QString(texter_[i].Las()).insert(val_[i], QLatin1Char('&')));
    }

private:
    QChar Bokstav(qsizetype text, qsizetype plats) const { return texter_[text].Las()[plats].toLower(); }

    bool Tilldela(qsizetype i, QSet<QChar>& sedda) {
        for (const qsizetype plats : ordningar_[i]) {
            const QChar b = Bokstav(i, plats);
            if (sedda.contains(b)) continue;
            sedda.insert(b);
            const qsizetype agare = tagna_.value(b, -1);
            if (agare >= 0 && !Tilldela(agare, sedda)) continue;
            tagna_[b] = i;
            val_[i] = plats;
            return true;
        }
        return false;
    }

    QList<TSnabbtext> texter_;
    QList<QList<qsizetype>> ordningar_;
    QList<qsizetype> val_;
    QHash<QChar, qsizetype> tagna_;
};

TSnabbtext Atgardstext(QAction* atgard) {
    return {[atgard] { return atgard->text(); }, [atgard](const QString& t) { atgard->setText(t); }};
}

void GeMenynSnabbtangenter(QMenu* meny) {
    QList<TSnabbtext> texter;
    for (QAction* atgard : meny->actions())
        if (!atgard->isSeparator() && !atgard->text().isEmpty()) texter << Atgardstext(atgard);
    TSnabbfordelning{texter};
}

}  // namespace

void GeSnabbtangenter(QWidget* fonster) {
    QList<TSnabbtext> texter;
    for (QMenuBar* rad : fonster->findChildren<QMenuBar*>()) {
        if (rad->window() != fonster) continue;
        for (QAction* atgard : rad->actions()) {
            texter << Atgardstext(atgard);
            if (atgard->menu()) GeMenynSnabbtangenter(atgard->menu());
        }
    }
    // In the Tab order, so that the letters run out at the last controls.
    for (QWidget* w = fonster->nextInFocusChain(); w != fonster; w = w->nextInFocusChain()) {
        if (w->window() != fonster) continue;
        if (auto* etikett = qobject_cast<QLabel*>(w); etikett && etikett->buddy())
            texter << TSnabbtext{[etikett] { return etikett->text(); }, [etikett](const QString& t) { etikett->setText(t); }};
        auto* knapp = qobject_cast<QPushButton*>(w);
        if (!knapp || knapp->text().isEmpty()) continue;
        if (knapp->accessibleName().isEmpty()) knapp->setAccessibleName(knapp->text().remove(QLatin1Char('&')));
        texter << TSnabbtext{[knapp] { return knapp->text(); }, [knapp](const QString& t) { knapp->setText(t); }};
    }
    TSnabbfordelning{texter};
}

void BytKnapptext(QAbstractButton& knapp, QString text) {
    const qsizetype och = knapp.text().indexOf(QLatin1Char('&'));
    if (och >= 0 && och < text.size()) text.insert(och, QLatin1Char('&'));
    if (knapp.text() == text) return;
    knapp.setText(text);
    knapp.setAccessibleName(QString(text).remove(QLatin1Char('&')));
}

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
