#include "platform/QtTextrader.h"

#include <QPlainTextEdit>

namespace matvarda {

QStringList Textrader(const QPlainTextEdit& ruta) {
    const QString text = ruta.toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QChar::LineFeed);
}

QStringList Textboxrader(const QPlainTextEdit& ruta) {
    QStringList rader = Textrader(ruta);
    if (!rader.isEmpty() && rader.last().isEmpty()) rader.removeLast();
    return rader;
}

void VisaTextboxrader(QPlainTextEdit& ruta, const QStringList& rader) {
    QString text = rader.join(QChar::LineFeed);
    if (!rader.isEmpty() && rader.last().isEmpty()) text += QChar::LineFeed;
    ruta.setPlainText(text);
}

}  // namespace matvarda
