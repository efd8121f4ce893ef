#pragma once

// "Handbok": the user guide that comes with the program, with its sections
// listed beside the text.

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace matvarda {

class TFormHandbok : public QWidget {
    Q_OBJECT
public:
    explicit TFormHandbok(QWidget* foralder);

    // Scrolls the text to the section of that row of the list.
    void VisaAvsnitt(int rad);

    QListWidget* ListBoxAvsnitt = nullptr;
    QTextBrowser* TextHandbok = nullptr;
};

}  // namespace matvarda
