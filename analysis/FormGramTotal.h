#pragma once

// The nutrient-sources window: one bar per food, the largest contribution to
// the chosen nutrient (or the most grams) at the top, for the current day or
// all days. Refilled after every recalculation, shown or not.

#include "core/Tillstand.h"

#include <QVector>
#include <QWidget>

class QButtonGroup;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace matvarda {

class QtDiagram;

class TFormGramTotal : public QWidget {
    Q_OBJECT
public:
    // A tool window of `foralder`, which window managers keep it above.
    TFormGramTotal(const TTillstand& t, QWidget* foralder);

    // Fills the chart for the choice and scope; also run by every
    // recalculation and by a click on either choice.
    void VisaNaringskallor();
    // Bars per page by the chart's height; run after every fill and resize.
    void SattKallsidstorlek();
    // After every recalculation: refills the chart while it is shown.
    void Uppdatera();

    QListWidget* ListBoxNv = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QRadioButton* RadioAktuellDag = nullptr;
    QRadioButton* RadioAllaDagar = nullptr;
    QtDiagram* ChartKallor = nullptr;
    // The spin button: up the previous page, down the next.
    QToolButton* ButtonUpp = nullptr;
    QToolButton* ButtonNer = nullptr;

    void setVisible(bool synlig) override;

private:
    void SkapaKontroller();
    QWidget* SkapaVal();
    QWidget* SkapaDiagram();
    void FyllVal();
    int Valt() const;

    const TTillstand& t_;
    QVector<int> val_;  // the nutrient number of each line, 0 for "Vikt"
    bool breddMatt_ = false;
};

}  // namespace matvarda
