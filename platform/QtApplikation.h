#pragma once

// The application object with the program's one error path: a fault that no
// operation handles, thrown out of any event or slot, ends in a message box
// that says what failed, and the program goes on.

#include <QApplication>
#include <QTranslator>
#include <exception>

namespace matvarda {

class Dialoger;

// The Swedish text shown for a fault that escaped an operation.
QString Felmeddelande(std::exception_ptr fel);

// Qt's own Swedish texts. Debian ships Swedish as the older complete
// catalogue qt_sv, which keeps the standard buttons' texts ("&Ja", "Avbryt")
// under QDialogButtonBox, where Qt 6 asks for them under QPlatformTheme, and
// lacks a few texts of Qt 6's file dialog, which are given here.
class TQtSvenska : public QTranslator {
public:
    // False when the catalogue is not installed (qt6-translations-l10n).
    bool Las();
    QString translate(const char* sammanhang, const char* kalltext, const char* skiljetext = nullptr,
                      int antal = -1) const override;
};

// Sets Qt's own texts (message box buttons, file, printer and font dialogs)
// in Swedish; without the catalogue they stay English.
class TApplikation : public QApplication {
public:
    TApplikation(int& argc, char** argv);
    void SattDialoger(Dialoger* dialoger) { dialoger_ = dialoger; }
    bool notify(QObject* mottagare, QEvent* handelse) override;

private:
    Dialoger* dialoger_ = nullptr;
    TQtSvenska svenska_;
};

}  // namespace matvarda
