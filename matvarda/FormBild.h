#pragma once

#include <QWidget>

namespace matvarda {

// The food-group picture as a control: a click on an area lists the foods
// of its picture group; the picture scales with the control. From the
// keyboard the arrows and Tab move between the areas, Enter or Space lists
// the group of the area marked.
class TBildgrupper : public QWidget {
    Q_OBJECT
public:
    explicit TBildgrupper(QWidget* foralder = nullptr);
    QSize sizeHint() const override { return {212, 196}; }

    // The area under a point of the widget, or -1.
    int OmradeVid(const QPoint& punkt) const;
    // The area the keyboard is on.
    int ValtOmrade() const { return valt_; }

signals:
    void GruppKlickad(const QString& grupp);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* handelse) override;
    void keyPressEvent(QKeyEvent* handelse) override;
    bool focusNextPrevChild(bool framat) override;
    void focusInEvent(QFocusEvent* handelse) override;
    void focusOutEvent(QFocusEvent* handelse) override;
    bool event(QEvent* handelse) override;

private:
    QTransform Skala() const;
    void ValjOmrade(int omrade);

    int valt_ = 0;
};

}  // namespace matvarda
