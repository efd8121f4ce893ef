#include "platform/QtDialoger.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

// Every dialog opened while a secondary window is active has that window as
// its parent, not the main window, so the focus returns to it.
TEST(QtDialogerForalder, DialogenTillhorDetAktivaFonstret) {
    QWidget huvudfonster;
    huvudfonster.show();
    QWidget fonster(&huvudfonster, Qt::Window);
    fonster.show();
    QtDialoger dialoger;
    dialoger.SattForalder(&huvudfonster);

    const std::pair<const char*, std::function<void()>> dialogerna[] = {
        {"Meddelande", [&] { dialoger.Meddelande(QStringLiteral("Kan ej spara aktiviteterna.")); }},
        {"FragaJaNej", [&] { dialoger.FragaJaNej(QStringLiteral("Vill du ta bort denna rad?")); }},
        {"Inmatning", [&] { dialoger.Inmatning(QStringLiteral("Rubrik"), QStringLiteral("Ange"), QString()); }},
        {"OppnaFil", [&] { dialoger.OppnaFil(QStringLiteral("Hämta aktivitetslista"), QString(), "Aktiviteter|*.akt"); }},
        {"SparaFil", [&] { dialoger.SparaFil(QStringLiteral("Spara"), QString(), "aktivitet|*.akt", QString()); }},
    };
    for (const auto& [namn, visa] : dialogerna) {
        // The user works in the window again; bringing the focus back after
        // a dialog is the window manager's part, which offscreen has none of.
        fonster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fonster)) << namn;
        QWidget* foralder = nullptr;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            foralder = dialog->parentWidget();
            dialog->reject();
        });
        visa();
        EXPECT_EQ(foralder, &fonster) << namn;
    }
}

}  // namespace
