#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace matvarda {

// The text of a text box as lines, empty lines kept; an empty text has none.
QStringList Textrader(const QPlainTextEdit& ruta);

// The lines of a text box that holds a text of lines, as a file keeps them:
// a line break at the very end ends the last line and starts no empty one.
QStringList Textboxrader(const QPlainTextEdit& ruta);

// Shows the lines so that Textboxrader gives them back, a last empty line
// too.
void VisaTextboxrader(QPlainTextEdit& ruta, const QStringList& rader);

}  // namespace matvarda
