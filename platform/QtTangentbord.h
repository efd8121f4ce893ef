#pragma once

// The keyboard everywhere: what a user who cannot use a mouse, or who works
// with a screen reader, needs of every window, done once for the program.

#include <QPushButton>
#include <initializer_list>

namespace matvarda {

// A push button with two states, as the meal and view buttons: announced as
// a button, pressed or not (Qt would announce it as a check box).
class TVaxelknapp : public QPushButton {
    Q_OBJECT
public:
    explicit TVaxelknapp(const QString& text, QWidget* foralder = nullptr);
};

// Secondary windows are announced as windows with their caption, and each
// TVaxelknapp as a button, pressed or not. Before the first window is made:
// Qt keeps what it was told of a control from the first time it asked.
void InstalleraTillganglighet();

// Installed on the application, living as long as `agare`:
// - Enter presses the focused push or tool button, as Space does;
// - Tab and Shift+Tab in an open cell editor end the edit as Enter does and
//   leave the grid, which keeps its arrows for moving between cells.
void InstalleraTangentbord(QObject* agare);

// Escape closes the window as its close box does.
void StangMedEscape(QWidget* fonster);

// Gives the menu titles, the push buttons and the labels of the window an Alt
// letter each, underlined, unique within the window (the entries of each
// menu unique within their menu), where a letter of their text is free:
// first letters of words first. Texts that carry a "&" keep theirs. The
// texts the user reads and the accessible names stay as they were.
void GeSnabbtangenter(QWidget* fonster);

// A button's new text keeps the Alt letter the button was given, at the
// same place, and its accessible name follows the text.
void BytKnapptext(QAbstractButton& knapp, QString text);

// Tab visits the controls in the order given, Shift+Tab the other way.
void Tabbordning(std::initializer_list<QWidget*> kontroller);

}  // namespace matvarda
