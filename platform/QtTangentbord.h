#pragma once

// The keyboard everywhere: what a user who cannot use a mouse, or who works
// with a screen reader, needs of every window, done once for the program.

#include <initializer_list>

class QObject;
class QWidget;

namespace matvarda {

// Installed once on the application, living as long as `agare`:
// - Enter presses the focused push or tool button, as Space does;
// - Tab and Shift+Tab in an open cell editor end the edit as Enter does and
//   leave the grid, which keeps its arrows for moving between cells;
// - secondary windows are announced as windows with their caption, and
//   two-state buttons as buttons, pressed or not.
void InstalleraTangentbord(QObject* agare);

// Escape closes the window as its close box does.
void StangMedEscape(QWidget* fonster);

// Tab visits the controls in the order given, Shift+Tab the other way.
void Tabbordning(std::initializer_list<QWidget*> kontroller);

}  // namespace matvarda
