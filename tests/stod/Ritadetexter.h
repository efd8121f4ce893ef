#pragma once

// What a chart really draws: the texts of its scene that are shown. The
// chart's own data can be right while the drawing still shows old labels.

#include "platform/QtDiagram.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

namespace matvarda::test {

// Every shown text but the empty ones, in the scene's order, with plain
// spaces for the chart's fixed and invisible ones.
inline QStringList RitadeTexter(const QtDiagram& diagram) {
    QStringList texter;
    for (const QGraphicsItem* item : diagram.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        const QString ren = text->toPlainText().remove(QChar(0x200B)).replace(QChar(0x00A0), ' ');
        if (!ren.isEmpty()) texter << ren;
    }
    return texter;
}

}  // namespace matvarda::test
