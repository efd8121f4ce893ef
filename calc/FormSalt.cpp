#include "calc/FormSalt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace matvarda {
namespace {

constexpr int Falthojd = 21;
constexpr int NollX = 61;        // the gauge's 0 g
constexpr int PixlarPerGram = 25;
constexpr int SkalY[] = {80, 144};  // over and under the gauge

int X(float gram) { return NollX + static_cast<int>(std::lround(PixlarPerGram * gram)); }

}  // namespace

TFormSalt::TFormSalt(const TTillstand& t, QWidget* foralder) : QWidget(foralder, Qt::Tool), t_(t) {
    setWindowTitle(QStringLiteral("Salt (NaCl) i förhållande till behovet"));
    setFixedSize(600, 236);
    BlaEtikett(QStringLiteral("Du"), 8, 112);
    ProgressBarSalt = new QProgressBar(this);
    ProgressBarSalt->setAccessibleName(QStringLiteral("Salt i gram"));
    ProgressBarSalt->setGeometry(62, 112, 500, 17);
    ProgressBarSalt->setRange(0, SaltmatareMax);
    ProgressBarSalt->setValue(0);
    ProgressBarSalt->setTextVisible(false);
    VisaSkalor(Saltskalor(t_));

    MemoSalt = new QPlainTextEdit(this);
    MemoSalt->setAccessibleName(QStringLiteral("Saltmängd"));
    MemoSalt->setGeometry(61, 172, 500, 58);
    MemoSalt->setReadOnly(true);
    MemoSalt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoSalt->setStyleSheet(QStringLiteral("color: blue;"));
    MemoSalt->setPlainText(SaltStarttext.join('\n'));
}

QLabel* TFormSalt::BlaEtikett(const QString& text, int x, int y) {
    auto* etikett = new QLabel(text, this);
    etikett->setStyleSheet(QStringLiteral("color: blue;"));
    etikett->move(x, y);
    return etikett;
}

// Rows of read-only coloured fields whose edges line up with the gauge's
// grams (25 pixels to the gram), made anew when the norm's goal changes.
void TFormSalt::VisaSkalor(const QList<TSaltskala>& skalor) {
    if (skalor == skalor_ && !skalfalt_.isEmpty()) return;
    qDeleteAll(skalfalt_);
    skalfalt_.clear();
    skalor_ = skalor;
    for (qsizetype s = 0; s < skalor.size() && s < qsizetype(std::size(SkalY)); ++s) {
        const int y = SkalY[s];
        QLabel* namn = BlaEtikett(skalor[s].Namn, 8, y);
        namn->show();
        skalfalt_ << namn;
        for (const TSaltband& band : skalor[s].Band) {
            auto* ruta = new QLineEdit(band.Text, this);
            ruta->setReadOnly(true);
            ruta->setAccessibleName(skalor[s].Namn + ' ' + band.Text);
            ruta->setFocusPolicy(Qt::NoFocus);
            ruta->setFrame(false);
            ruta->setGeometry(X(band.Fran), y - 2, X(band.Till) - X(band.Fran), Falthojd);
            ruta->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3); color: black;")
                                    .arg(band.Farg.Rod)
                                    .arg(band.Farg.Gron)
                                    .arg(band.Farg.Bla));
            ruta->show();
            skalfalt_ << ruta;
        }
    }
}

void TFormSalt::FyllSalt() {
    VisaSkalor(Saltskalor(t_));
    ProgressBarSalt->setValue(Saltmatare(t_.Resultat.Saltgram));
    const QString text = Salttext(t_).join('\n');
    if (MemoSalt->toPlainText() != text) MemoSalt->setPlainText(text);
}

}  // namespace matvarda
