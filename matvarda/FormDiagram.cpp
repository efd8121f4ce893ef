#include "matvarda/FormDiagram.h"

#include "calc/Diagram.h"
#include "platform/QtTangentbord.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace matvarda {
namespace {

constexpr int Knappbredd = 18;
constexpr int Cirkelavstand = 8;

void Fyll(QtDiagram& diagram, int serie, const TSerie& punkter) {
    diagram.Rensa(serie);
    for (const TPunkt& p : punkter) diagram.LaggTill(serie, p.Varde, p.Etikett, p.Farg);
}

// A text in the bar's row at the plot's right edge, on a white ground so
// that the bar under it never hides it.
void TextVidKanten(QPainter& malare, const QRectF& rityta, double mitt, const QString& text) {
    const QFontMetricsF matt(malare.font());
    QRectF ruta(0, 0, matt.horizontalAdvance(text) + 4, matt.height());
    ruta.moveCenter(QPointF(rityta.right() - 6 - ruta.width() / 2, mitt));
    malare.fillRect(ruta, Qt::white);
    malare.setPen(Qt::black);
    malare.drawText(ruta, Qt::AlignCenter, text);
}

}  // namespace

TDiagramyta::TDiagramyta(const TTillstand& tillstand, QWidget* foralder) : QWidget(foralder), t_(tillstand) {
    ChartStapel = new QtDiagram(Diagramslag::Staplar, AntalStapelserier, this);
    ChartStapel->SattRubrik(Startrubrik);
    ChartStapel->SattVardeaxel(0, StapelaxelMax);
    ChartStapel->SattPunkterPerSida(StartSidstorlek);
    ChartStapel->setAccessibleName(QStringLiteral("Stapeldiagram, procent av behovet"));
    ChartStapel->SattVardeenhet(QStringLiteral(" %"));
    ChartStapel->EfterRitning = [this](QPainter& malare, const QRectF& rityta) {
        RitaHundraprocent(malare, rityta);
        RitaGranser(malare, rityta);
    };
    ChartEnergi = SkapaCirkel(QStringLiteral("Energifördelning VERKLIG"));
    ChartEnergiRek = SkapaCirkel(QStringLiteral("Energifördelning IDEAL"));
    connect(ChartEnergi, &QtDiagram::StorlekAndrad, this, &TDiagramyta::PlaceraIdealcirkeln);
    // The chart's own resize, not the window's: the window is resized before
    // its layout has given the chart its new height.
    connect(ChartStapel, &QtDiagram::StorlekAndrad, this, &TDiagramyta::SattSidstorlek);
    SkapaKnappar();
}

QtDiagram* TDiagramyta::SkapaCirkel(const QString& rubrik) {
    auto* cirkel = new QtDiagram(Diagramslag::Cirkel, 1, this);
    cirkel->SattRubrik(rubrik);
    cirkel->setAccessibleName(rubrik);
    cirkel->hide();
    return cirkel;
}

void TDiagramyta::SkapaKnappar() {
    ButtonForegaende = new QToolButton(this);
    ButtonForegaende->setArrowType(Qt::UpArrow);
    ButtonForegaende->setAccessibleName(QStringLiteral("Föregående sida"));
    connect(ButtonForegaende, &QToolButton::clicked, ChartStapel, &QtDiagram::ForegaendeSida);
    ButtonNasta = new QToolButton(this);
    ButtonNasta->setArrowType(Qt::DownArrow);
    ButtonNasta->setAccessibleName(QStringLiteral("Nästa sida"));
    connect(ButtonNasta, &QToolButton::clicked, ChartStapel, &QtDiagram::NastaSida);

    ButtonStaplar = new TVaxelknapp(QStringLiteral("Staplar"), this);
    ButtonEnergicirklar = new TVaxelknapp(QStringLiteral("Energicirklar"), this);
    auto* grupp = new QButtonGroup(this);
    for (QPushButton* knapp : {ButtonStaplar, ButtonEnergicirklar}) grupp->addButton(knapp);
    ButtonStaplar->setChecked(true);
    connect(ButtonStaplar, &QPushButton::clicked, this, &TDiagramyta::VisaStaplar);
    connect(ButtonEnergicirklar, &QPushButton::clicked, this, &TDiagramyta::VisaCirklar);
}

void TDiagramyta::resizeEvent(QResizeEvent*) {
    const int bredd = width() - Knappbredd;
    ChartStapel->setGeometry(0, 0, bredd, height());
    ButtonForegaende->setGeometry(bredd, height() / 2 - Knappbredd, Knappbredd, Knappbredd);
    ButtonNasta->setGeometry(bredd, height() / 2, Knappbredd, Knappbredd);
    ChartEnergi->setGeometry(0, 0, (width() - Cirkelavstand) / 2, height());
}

void TDiagramyta::PlaceraIdealcirkeln() {
    const QRect forsta = ChartEnergi->geometry();
    ChartEnergiRek->setGeometry(forsta.right() + 1 + Cirkelavstand, forsta.top(), forsta.width(), forsta.height());
}

void TDiagramyta::Uppdatera() {
    // A changed nutrient selection changes the number of bars: page anew.
    if (t_.Urval.AntalValda != sidindeladeStaplar_) SattSidstorlek();
    SattRubrik();
    RitaStapel();
}

void TDiagramyta::SattRubrik() { ChartStapel->SattRubrik(Stapelrubrik(t_)); }

void TDiagramyta::RitaStapel() {
    const QString tips = t_.Dagbok.Visning != 0 && AktuellaGranser(t_) ? Gransforklaring : QString();
    if (ChartStapel->toolTip() != tips) ChartStapel->setToolTip(tips);
    const TStapelserier serier = Staplar(t_);
    for (int s = 0; s < AntalStapelserier; ++s) Fyll(*ChartStapel, s, serier[s]);
    Fyll(*ChartEnergi, 0, VerkligCirkel(t_));
    Fyll(*ChartEnergiRek, 0, IdealCirkel(t_));
    // The refresh is complete when it returns; hidden charts follow when shown.
    for (QtDiagram* diagram : {ChartStapel, ChartEnergi, ChartEnergiRek}) diagram->Uppdatera();
}

void TDiagramyta::SattSidstorlek() {
    const int antal = t_.Urval.AntalValda;
    sidindeladeStaplar_ = antal;
    const int sidstorlek = Sidstorlek(ChartStapel->height(), antal);
    ChartStapel->SattPunkterPerSida(sidstorlek);
    SattSidknappar(VisaSidknappar(sidstorlek, antal));
}

void TDiagramyta::SattSidknappar(bool synliga) {
    sidknapparna_ = synliga;
    const bool staplar = !ChartStapel->isHidden();
    ButtonForegaende->setVisible(staplar && synliga);
    ButtonNasta->setVisible(staplar && synliga);
}

void TDiagramyta::VisaStaplar() {
    ButtonStaplar->setChecked(true);
    ChartEnergi->hide();
    ChartEnergiRek->hide();
    ChartStapel->show();
    SattSidknappar(sidknapparna_);
}

void TDiagramyta::VisaCirklar() {
    ButtonEnergicirklar->setChecked(true);
    ChartStapel->hide();
    SattSidknappar(sidknapparna_);
    ChartEnergi->show();
    ChartEnergiRek->show();
}

namespace {

// Over hatched, under the average requirement or the range dotted, under
// the recommendation sparsely dotted; a share without its energy plain.
std::optional<Qt::BrushStyle> Stapelmonster(const QString& marke) {
    if (marke.startsWith(u'▲')) return Qt::BDiagPattern;
    if (marke.startsWith(u'▼')) return Qt::Dense6Pattern;
    if (marke.startsWith(u'▽')) return Qt::Dense7Pattern;
    return std::nullopt;
}

}  // namespace

// On each bar of a day or the period: the average requirement as a dashed
// line, the upper level as a heavy one (at the axis's end, with its value,
// when it lies beyond), the range as a bracket under the bar, and the
// judgement as a pattern and an arrow, so that print and colour-blind eyes
// read it without colour.
void TDiagramyta::RitaGranser(QPainter& malare, const QRectF& rityta) {
    const std::vector<TStapelgranser> granser = Stapelgranser(t_);
    const auto platser = ChartStapel->VisadeKategorier().size();
    if (granser.empty() || platser == 0) return;
    const int forsta = ChartStapel->AntalSidor() > 1 ? ChartStapel->Sida() * ChartStapel->PunkterPerSida() : 0;
    const double hojd = rityta.height() / double(platser);
    const auto x = [&](float procent) {
        return rityta.left() + rityta.width() * std::clamp<double>(procent, 0, StapelaxelMax) / StapelaxelMax;
    };
    malare.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype j = 0; j < platser && forsta + j < qsizetype(granser.size()); ++j) {
        const TStapelgranser& g = granser[forsta + j];
        const double mitt = rityta.top() + (j + 0.5) * hojd;
        const double halv = 0.35 * hojd;  // the bars take 0.7 of their category
        const QRectF stapel(rityta.left(), mitt - halv, x(g.Langd) - rityta.left(), 2 * halv);
        if (const QString marke = Bedomningsmarke(Bedomningstext(g.Bedomning)); !marke.isEmpty()) {
            if (const auto monster = Stapelmonster(marke)) malare.fillRect(stapel, QBrush(Qt::black, *monster));
            malare.setPen(Qt::black);
            malare.drawText(QPointF(stapel.right() + 3, mitt + halv), marke);
        }
        if (!ArOkant(g.Ar) && g.Ar <= StapelaxelMax) {
            malare.setPen(QPen(Qt::darkGray, 2, Qt::DashLine));
            malare.drawLine(QLineF(x(g.Ar), mitt - 1.3 * halv, x(g.Ar), mitt + 1.3 * halv));
        }
        if (!ArOkant(g.Fran) || !ArOkant(g.Till)) {
            const double fran = ArOkant(g.Fran) ? rityta.left() : x(g.Fran);
            const double till = ArOkant(g.Till) ? rityta.right() : x(g.Till);
            const double y = mitt + halv + 2;
            malare.setPen(QPen(Qt::black, 2));
            malare.drawLine(QLineF(fran, y, till, y));
            if (!ArOkant(g.Fran)) malare.drawLine(QLineF(fran, y - 4, fran, y));
            if (!ArOkant(g.Till) && g.Till <= StapelaxelMax) malare.drawLine(QLineF(till, y - 4, till, y));
        }
        if (!ArOkant(g.Ul)) {
            malare.setPen(QPen(Qt::black, 3));
            malare.drawLine(QLineF(x(g.Ul), mitt - 1.3 * halv, x(g.Ul), mitt + 1.3 * halv));
        }
        QStringList bortom;
        if (g.Langd > StapelaxelMax) bortom << Gransetikett({}, g.Langd);
        if (g.Ul > StapelaxelMax) bortom << Gransetikett(QStringLiteral("övre gräns"), g.Ul);
        if (!bortom.isEmpty()) TextVidKanten(malare, rityta, mitt, bortom.join(QStringLiteral("; ")));
    }
}

void TDiagramyta::RitaHundraprocent(QPainter& malare, const QRectF& rityta) {
    const int x = HundraprocentX(rityta.left(), rityta.width());
    malare.setRenderHint(QPainter::Antialiasing, false);
    malare.setPen(QPen(Qt::black, 1));
    malare.drawLine(QLineF(x, rityta.top(), x, rityta.bottom()));
}

}  // namespace matvarda
