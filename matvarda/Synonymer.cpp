#include "matvarda/Synonymer.h"

#include <QFile>

namespace matvarda {
namespace {

QStringList Alternativ(const QString& cell) {
    QStringList alternativ;
    for (const QString& a : cell.split(u'|')) {
        const QString ord = a.simplified();
        if (!ord.isEmpty()) alternativ << ord;
    }
    return alternativ;
}

}  // namespace

TSynonymer LasSynonymer(const QString& text) {
    TSynonymer synonymer;
    for (const QString& rad : text.split(u'\n')) {
        if (rad.startsWith(u'#')) continue;
        const QStringList celler = rad.trimmed().split(u'\t', Qt::SkipEmptyParts);
        if (celler.size() < 2) continue;
        TSynonym synonym{celler[0].simplified(), Alternativ(celler[1])};
        if (!synonym.Ord.isEmpty() && !synonym.Alternativ.isEmpty()) synonymer.push_back(std::move(synonym));
    }
    return synonymer;
}

const TSynonymer& InbyggdaSynonymer() {
    static const TSynonymer synonymer = [] {
        QFile fil(QStringLiteral(":/synonymer.tsv"));
        if (!fil.open(QIODevice::ReadOnly)) return TSynonymer{};
        return LasSynonymer(QString::fromUtf8(fil.readAll()));
    }();
    return synonymer;
}

}  // namespace matvarda
