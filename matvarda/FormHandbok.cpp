#include "matvarda/FormHandbok.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>

namespace matvarda {
namespace {

// The title and the sections ("# " and "## " in the guide): the first row,
// current when the list gets the focus, is the top of the text.
constexpr int AvsnittsNiva = 2;
constexpr int Blockrad = Qt::UserRole;

QString Handboken() {
    QFile fil(QStringLiteral(":/matvarda/Handbok.md"));
    if (!fil.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(fil.readAll());
}

}  // namespace

TFormHandbok::TFormHandbok(QWidget* foralder) : QWidget(foralder, Qt::Window) {
    setWindowTitle(QStringLiteral("Handbok"));
    resize(900, 640);

    ListBoxAvsnitt = new QListWidget(this);
    ListBoxAvsnitt->setAccessibleName(QStringLiteral("Handbokens avsnitt"));
    TextHandbok = new QTextBrowser(this);
    TextHandbok->setAccessibleName(QStringLiteral("Handbok"));
    TextHandbok->setOpenExternalLinks(true);
    TextHandbok->setMarkdown(Handboken());

    for (QTextBlock block = TextHandbok->document()->begin(); block.isValid(); block = block.next()) {
        const int niva = block.blockFormat().headingLevel();
        if (niva == 0 || niva > AvsnittsNiva) continue;
        auto* rad = new QListWidgetItem(block.text(), ListBoxAvsnitt);
        rad->setData(Blockrad, block.blockNumber());
    }
    connect(ListBoxAvsnitt, &QListWidget::currentRowChanged, this, &TFormHandbok::VisaAvsnitt);

    auto* delare = new QSplitter(this);
    delare->addWidget(ListBoxAvsnitt);
    delare->addWidget(TextHandbok);
    delare->setStretchFactor(1, 1);
    delare->setSizes({220, 680});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(delare);
}

void TFormHandbok::VisaAvsnitt(int rad) {
    const QListWidgetItem* avsnitt = ListBoxAvsnitt->item(rad);
    if (!avsnitt) return;
    QTextDocument* dokument = TextHandbok->document();
    const QTextBlock block = dokument->findBlockByNumber(avsnitt->data(Blockrad).toInt());
    // With the document's margin above it, as the top of the text has.
    const qreal topp = dokument->documentLayout()->blockBoundingRect(block).top() - dokument->documentMargin();
    TextHandbok->verticalScrollBar()->setValue(static_cast<int>(topp));
}

}  // namespace matvarda
