#pragma once

// The salt window: the day's salt (or the period's daily average) on a gauge
// of 0..20 grams against the client's goal, or the ranges advised for women
// and men where the norm sets none.

#include "calc/Salt.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace matvarda {

class TFormSalt : public QWidget {
    Q_OBJECT
public:
    // A tool window of `foralder`, which window managers keep it above.
    TFormSalt(const TTillstand& t, QWidget* foralder);

    // Run by every recalculation, whether the window is shown or not.
    void FyllSalt();

    QProgressBar* ProgressBarSalt = nullptr;
    QPlainTextEdit* MemoSalt = nullptr;

private:
    void VisaSkalor(const QList<TSaltskala>& skalor);
    QLabel* BlaEtikett(const QString& text, int x, int y);

    const TTillstand& t_;
    QList<TSaltskala> skalor_;
    QList<QWidget*> skalfalt_;
};

}  // namespace matvarda
