#include "print/Rapportlayout.h"

#include "calc/RaknaOm.h"
#include "stod/Fixtur.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;

namespace {

constexpr double V = Vanstermarginal;
constexpr double Topp = Ovrigmarginal;

// A report of the given sections, `rader` lines each, with a pie entry for
// the sections named in `cirklar`.
TRapport Rapport(const QList<std::pair<QString, QStringList>>& avsnitt,
                 const QList<TCirkelpost>& cirklar = {}) {
    TRapport r;
    r.Rapportbuffert.append(TRapportrad{"del1", "del2"});
    for (const auto& [rubrik, rader] : avsnitt)
        for (const QString& rad : rader) r.Rapportbuffert.append(TRapportrad{rad, rubrik});
    r.ForstaRubrik = avsnitt.isEmpty() ? QString() : avsnitt.first().first;
    r.Cirkelposter = cirklar;
    return r;
}

QStringList Rader(int antal) {
    QStringList rader;
    for (int i = 1; i <= antal; ++i) rader << QStringLiteral("rad %1").arg(i);
    return rader;
}

const TTextpost* Text(const TRapportsida& sida, const QString& text) {
    for (const TTextpost& post : sida.Texter)
        if (post.Text == text) return &post;
    return nullptr;
}

TEST(RapportlayoutTest, HuvudetsRubrikUtskriftsrubrikOchDatum) {
    TLayoutval val;
    val.Rubrik = "Vecka 12";
    val.Datum = "2024-03-18";
    const TRapportlayout l = LayoutaRapport(Rapport({{"Dag 1", {"hej"}}}), val);
    ASSERT_EQ(l.Sidor.size(), 1);
    const TRapportsida& s = l.Sidor[0];
    const TTextpost* rubrik = Text(s, "Dag 1");
    ASSERT_TRUE(rubrik);
    EXPECT_EQ(rubrik->Typsnitt, Rapporttypsnitt::Rubrik);
    EXPECT_EQ(rubrik->Ruta.topLeft(), QPointF(V + 9, Topp + 34));
    const TTextpost* utskrift = Text(s, "Vecka 12");
    ASSERT_TRUE(utskrift);
    EXPECT_DOUBLE_EQ(utskrift->Ruta.right(), V + 579);  // right-aligned
    EXPECT_DOUBLE_EQ(utskrift->Ruta.width(), 8 * 7.2);
    EXPECT_EQ(Text(s, "2024-03-18")->Ruta.topLeft(), QPointF(V + 606, Topp + 9));
    // Row 0 is the first band, empty; the first line stands in the second.
    EXPECT_FALSE(Text(s, "del1"));
    EXPECT_EQ(Text(s, "hej")->Ruta.topLeft(), QPointF(V + 8, Topp + 71 + 15));
    EXPECT_EQ(l.Innehall.size(), 1);
}

// Under an English locale (LANG=C gives "12 Dec 2026") the date stays
// Swedish and numeric, zero-padded.
TEST(RapportlayoutTest, DatumetArSvensktIVarjeMiljo) {
    const QLocale forra;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Rapportdatum(QDate(2026, 12, 12)), "2026-12-12");
    EXPECT_EQ(Rapportdatum(QDate(2027, 1, 5)), "2027-01-05");
    QLocale::setDefault(forra);
}

// 66 bands fit under the header of an A4 page, 71 on a page without it.
TEST(RapportlayoutTest, SidbrytningPerAvsnittOchNarSidanArFull) {
    QStringList forsta = Rader(65);  // with row 0, 66 bands: one page
    const TRapportlayout l = LayoutaRapport(Rapport({{"Dag 1 Frukost  ", forsta}, {"Dag 1", Rader(66 + 71 + 1)}}), {});
    ASSERT_EQ(l.Sidor.size(), 4);
    EXPECT_EQ(l.Sidor[0].Avsnitt, 0);
    EXPECT_EQ(l.Sidor[1].Avsnitt, 1);
    EXPECT_EQ(l.Sidor[3].Avsnitt, 1);
    EXPECT_TRUE(Text(l.Sidor[1], "Dag 1"));
    EXPECT_TRUE(Text(l.Sidor[1], "rad 66"));
    EXPECT_FALSE(Text(l.Sidor[2], "Dag 1"));  // the header is not repeated
    EXPECT_EQ(Text(l.Sidor[2], "rad 67")->Ruta.top(), Topp);
    EXPECT_TRUE(Text(l.Sidor[2], "rad 137"));
    EXPECT_EQ(Text(l.Sidor[3], "rad 138")->Ruta.top(), Topp);
    ASSERT_EQ(l.Innehall.size(), 2);
    EXPECT_EQ(l.Innehall[1].Rubrik, "Dag 1");
    EXPECT_EQ(l.Innehall[1].Sida, 1);
}

TEST(RapportlayoutTest, Stapelraden) {
    struct Fall {
        QString rad;
        QString procent;
        double bredd;  // 0: no bar
    };
    const Fall fall[]{
        {"!Fett 80.0 g ?150&70@", "   150%", 300},
        {"!Fett 80.0 g ?186&70@", "-> 186%", 300},
        {"!Fett 80.0 g ?50&70@", "   50%", 100},
        {"!Fett 80.0 g ? & @", "       -", 0},
    };
    for (const Fall& f : fall) {
        const TRapportlayout l = LayoutaRapport(Rapport({{"Dag 1", {f.rad}}}), {});
        const TRapportsida& s = l.Sidor[0];
        const double y = Topp + 71 + 15;
        ASSERT_TRUE(Text(s, "Fett 80.0 g "));
        EXPECT_EQ(Text(s, "Fett 80.0 g ")->Ruta.topLeft(), QPointF(V + 8, y));
        ASSERT_TRUE(Text(s, f.procent)) << f.rad.toStdString();
        EXPECT_EQ(Text(s, f.procent)->Ruta.topLeft(), QPointF(V + 444, y));
        EXPECT_FALSE(Text(s, f.rad));
        QList<QRectF> bla;
        QList<QRectF> svarta;
        for (const TRutpost& r : s.Rutor) (r.Farg == Rapportfarg::Bla ? bla : svarta).append(r.Ruta);
        if (f.bredd > 0) {
            ASSERT_EQ(bla.size(), 1);
            EXPECT_EQ(bla[0], QRectF(V + 140, y + 5, f.bredd, 6));
        } else {
            EXPECT_TRUE(bla.isEmpty());
        }
        ASSERT_EQ(svarta.size(), 3);
        EXPECT_EQ(svarta[0].topLeft(), QPointF(V + 240, y));
        EXPECT_EQ(svarta[1].topLeft(), QPointF(V + 340, y));
        EXPECT_EQ(svarta[2].topLeft(), QPointF(V + 440, y));
        EXPECT_EQ(svarta[0].height(), 16);
        EXPECT_EQ(svarta[1].height(), 18);
        EXPECT_EQ(svarta[2].height(), 15);
        EXPECT_NEAR(svarta[0].width(), 1.51, 0.01);
    }
    const TRapportlayout l = LayoutaRapport(Rapport({{"Dag 1", {"!Fett 80.0 g ?50&70@"}}}), {});
    EXPECT_EQ(Text(l.Sidor[0], "70")->Ruta.x(), V + 578);
}

// A judged bar carries its limits' marks on the scale, its judgement's mark
// after the bar and the short judgement in the last column.
TEST(RapportlayoutTest, BedomdStapelMedMarken) {
    const TRapportlayout l = LayoutaRapport(
        Rapport({{"Dag 1", {"!Retin. 1260 ug ?115&högst 1100@över övre gränsen#;100.0;;;g"}}}), {});
    const TRapportsida& s = l.Sidor[0];
    const double y = Topp + 71 + 15;
    ASSERT_TRUE(Text(s, "   115% av gränsen"));
    ASSERT_TRUE(Text(s, "högst 1100"));
    EXPECT_EQ(Text(s, "över UL")->Ruta.x(), V + 661);
    ASSERT_TRUE(Text(s, "▲"));
    EXPECT_EQ(Text(s, "▲")->Ruta.x(), V + 140 + 230 + 3);
    const bool ul = std::any_of(s.Rutor.begin(), s.Rutor.end(), [&](const TRutpost& r) {
        return r.Farg == Rapportfarg::Svart && r.Ruta == QRectF(V + 140 + 200 - 1.5, y, 3, 15);
    });
    EXPECT_TRUE(ul);
}

TEST(RapportlayoutTest, CirklarnaVidAvsnittensSlut) {
    TLayoutval val;
    val.Cirkeldiagram = true;
    val.Idealfordelning.Protein = 20;
    val.Idealfordelning.Fett = 25;
    val.Idealfordelning.Kolhydrat = 55;
    val.Energiintervall = {"10-20", "", "45-60"};
    // "Dag 1" has no totals; "Dag 2" fills its first page up to where the
    // footer no longer fits.
    const TRapportlayout l =
        LayoutaRapport(Rapport({{"Dag 1", Rader(3)}, {"Dag 2", Rader(60)}, {"Dag 3", Rader(1)}},
                               {{"Dag 2", {15, 30, 55, 0, 0.5f}}, {"Dag 3", {10, 20, 40, 0, 30}}}),
                       val);
    ASSERT_EQ(l.Sidor.size(), 4);
    const TRapportsida& forsta = l.Sidor[0];
    ASSERT_EQ(forsta.Cirklar.size(), 2);
    const double fot = Topp + 71 + 4 * 15;
    EXPECT_EQ(forsta.Cirklar[0].Ruta, QRectF(V + 4, fot + 20, 293, 171));
    EXPECT_EQ(forsta.Cirklar[1].Ruta, QRectF(V + 334, fot + 20, 293, 171));
    EXPECT_EQ(forsta.Cirklar[0].Titel, "Energifördelning, VERKLIG");
    EXPECT_EQ(forsta.Cirklar[1].Titel, "Energifördelning, IDEAL");
    EXPECT_TRUE(forsta.Cirklar[0].Bitar.isEmpty());
    ASSERT_EQ(forsta.Cirklar[1].Bitar.size(), 3);
    EXPECT_EQ(forsta.Cirklar[1].Bitar[0].Markering, "Prot 20.0 %");
    EXPECT_EQ(forsta.Cirklar[1].Bitar[2].Markering, "Kolh 55.0 %");

    // The footer that does not fit under 60 lines goes to the next page.
    EXPECT_TRUE(l.Sidor[1].Cirklar.isEmpty());
    ASSERT_EQ(l.Sidor[2].Cirklar.size(), 2);
    EXPECT_EQ(l.Sidor[2].Avsnitt, 1);
    EXPECT_EQ(l.Sidor[2].Cirklar[0].Ruta.top(), Topp + 20);
    const auto& dag2 = l.Sidor[2].Cirklar[0].Bitar;
    ASSERT_EQ(dag2.size(), 3);  // half a percent of alcohol gets no slice
    // The actual slices are named with their ranges; the colours are the
    // screen's.
    EXPECT_EQ(dag2[0].Markering, "Prot (10-20) 15.0 %");
    EXPECT_EQ(dag2[0].Farg, Energifarg::Protein);
    EXPECT_EQ(dag2[1].Farg, Energifarg::Fett);
    EXPECT_EQ(dag2[2].Farg, Energifarg::Kolhydrat);
    EXPECT_EQ(dag2[1].Markering, "Fett 30.0 %");
    EXPECT_EQ(dag2[2].Markering, "Kolh (45-60) 55.0 %");

    const auto& dag3 = l.Sidor[3].Cirklar[0].Bitar;
    ASSERT_EQ(dag3.size(), 4);
    EXPECT_EQ(dag3[3].Farg, Energifarg::Alkohol);
    EXPECT_EQ(dag3[3].Markering, "Alko 30.0 %");
}

TEST(RapportlayoutTest, LiteEnergiGerTomCirkel) {
    TLayoutval val;
    val.Cirkeldiagram = true;
    const TRapportlayout l = LayoutaRapport(Rapport({{"Dag 1", {"a"}}, {"Dag 2", {"b"}}},
                                                    {{"Dag 1", {5, 5, 0, 0, 0}}, {"Dag 2", {5, 5, 0.5f, 0, 0}}}),
                                            val);
    EXPECT_TRUE(l.Sidor[0].Cirklar[0].Bitar.isEmpty());  // 10 is not above 10
    EXPECT_EQ(l.Sidor[1].Cirklar[0].Bitar.size(), 3);
    EXPECT_EQ(l.Sidor[1].Cirklar[0].Bitar[0].Markering, "Prot 5.0 %");
}

// The page's lines in the order they stand, header and page number left out.
QStringList Sidrader(const TRapportsida& sida) {
    const bool huvud = std::any_of(sida.Texter.begin(), sida.Texter.end(),
                                   [](const TTextpost& p) { return p.Typsnitt == Rapporttypsnitt::Rubrik; });
    const double topp = Topp + (huvud ? 71 : 0);
    QList<const TTextpost*> poster;
    for (const TTextpost& post : sida.Texter)
        if (post.Typsnitt == Rapporttypsnitt::Rad && post.Ruta.top() >= topp && post.Ruta.top() < Sidnederkant - 4)
            poster.append(&post);
    std::stable_sort(poster.begin(), poster.end(),
                     [](const TTextpost* a, const TTextpost* b) { return a->Ruta.top() < b->Ruta.top(); });
    QStringList rader;
    for (const TTextpost* post : poster) rader << post->Text;
    return rader;
}

// 66 bands fit under the header: row 0 and 64 lines leave the last band for
// a food's name, whose amount line goes with it to the next page; one line
// less and both fit.
TEST(RapportlayoutTest, LivsmedletsTvaRaderPaSammaSida) {
    for (const int fore : {63, 64}) {
        QStringList rader = Rader(fore);
        rader << "Mjölk" << "1.00 glas = 200 gram" << "";
        TRapport r = Rapport({{"Dag 1", rader}});
        r.Poster.append({.Slag = Postslag::Livsmedel, .Rad = fore + 1, .AntalRader = 2, .Namn = "Mjölk"});
        const TRapportlayout l = LayoutaRapport(r, {});
        if (fore == 63) {
            ASSERT_TRUE(Text(l.Sidor[0], "1.00 glas = 200 gram"));
            EXPECT_EQ(Text(l.Sidor[0], "1.00 glas = 200 gram")->Ruta.top(), Topp + 71 + 65 * 15);
            continue;
        }
        ASSERT_EQ(l.Sidor.size(), 2);
        EXPECT_FALSE(Text(l.Sidor[0], "Mjölk"));
        ASSERT_TRUE(Text(l.Sidor[1], "Mjölk"));
        EXPECT_EQ(Text(l.Sidor[1], "Mjölk")->Ruta.top(), Topp);
        EXPECT_EQ(Text(l.Sidor[1], "1.00 glas = 200 gram")->Ruta.top(), Topp + 15);
    }
}

// The pies go to the next page with the section's bar chart from its
// heading, which names the day; a chart too long to share a page with them
// leaves them with the last block only. 50 lines, the heading and two bars
// fill the first page past where the pies fit; with 66 bars the second page
// ends with the energy line where the pies no longer fit.
TEST(RapportlayoutTest, CirklarnaStannarMedAvsnittetsStapeldiagram) {
    TLayoutval val;
    val.Cirkeldiagram = true;
    for (const int staplar : {2, 66}) {
        QStringList rader = Rader(50);
        rader << "" << "" << "Norm    Dag 1" << "" << "skala" << "";
        const int forstaStapel = static_cast<int>(rader.size()) + 1;
        for (int i = 0; i < staplar; ++i) rader << QStringLiteral("!Fett%1 1.0 g ?50&70@").arg(i);
        rader << "" << "Energifördelning: Protein  20%";
        TRapport r = Rapport({{"Dag 1", rader}}, {{"Dag 1", {20, 30, 50, 0}}});
        for (int i = 0; i < staplar; ++i)
            r.Poster.append({.Slag = Postslag::Stapel, .Rad = forstaStapel + i, .Namn = "Fett"});
        const TRapportlayout l = LayoutaRapport(r, val);
        const TRapportsida& cirkelsida = l.Sidor.last();
        ASSERT_EQ(cirkelsida.Cirklar.size(), 2) << staplar;
        const QStringList pasidan = Sidrader(cirkelsida);
        if (staplar == 2) {
            ASSERT_EQ(l.Sidor.size(), 2);
            EXPECT_FALSE(Text(l.Sidor[0], "Norm    Dag 1"));
            ASSERT_TRUE(Text(cirkelsida, "Norm    Dag 1"));
            EXPECT_EQ(Text(cirkelsida, "Norm    Dag 1")->Ruta.top(), Topp);
            EXPECT_EQ(pasidan.last(), "Energifördelning: Protein  20%");
        } else {
            ASSERT_EQ(l.Sidor.size(), 3);
            EXPECT_EQ(pasidan, QStringList{"Energifördelning: Protein  20%"});
            ASSERT_TRUE(Text(cirkelsida, "Energifördelning: Protein  20%"));
            EXPECT_EQ(Text(cirkelsida, "Energifördelning: Protein  20%")->Ruta.top(), Topp);
        }
    }
}

// A full week: every meal in detail with bars and pies, 18 to 29 foods of
// three lines a meal, so that page ends fall inside a food's lines.
// No page begins with a line of a food after its name, each page of pies holds the
// section's last lines, and every page is numbered in its bottom margin.
TEST(RapportlayoutTest, VeckansSidorHallerIhopOchArNumrerade) {
    auto t = std::make_unique<TTillstand>();
    for (int n = 15; n <= 27; ++n) {
        t->Urval.Valda[n] = true;
        t->Katalog.Kortnamn[n] = QStringLiteral("N%1").arg(n);
        t->Katalog.NamnEnhet[n] = QStringLiteral("N%1 g").arg(n);
    }
    t->Behov.Normtext = "Kvinnor";
    for (int d = 0; d < AntalDagar; ++d)
        for (int m = 0; m < AntalMaltider; ++m)
            for (int k = 1; k <= 18 + (d + m) % 12; ++k)
                test::LaggIDagboken(*t, d, m, k, QStringLiteral("Mat %1-%2-%3").arg(d).arg(m).arg(k), 50 + k,
                                    {{0, 400}, {4, 5}, {5, 3}, {6, 10}}, 5, "tsk", 0);
    RaknaOm(*t);
    const TRapport r = KomponeraRapport(*t, {.Omfattning = 2}, 0, 0);
    // The lines after a food's name: the amount line and, with 13
    // nutrients, one more.
    QSet<QString> fortsattning;
    for (const TRapportpost& post : r.Poster)
        if (post.Slag == Postslag::Livsmedel)
            for (int rad = post.Rad + 1; rad < post.Rad + post.AntalRader; ++rad)
                fortsattning.insert(r.Rapportbuffert[rad].del1);
    ASSERT_FALSE(fortsattning.isEmpty());
    TLayoutval val;
    val.Cirkeldiagram = true;
    const TRapportlayout l = LayoutaRapport(r, val);
    const QList<TRapportavsnitt> avsnitten = Rapportavsnitt(r);
    ASSERT_GT(l.Sidor.size(), avsnitten.size());  // sections run over pages
    const auto antal = l.Sidor.size();
    for (qsizetype s = 0; s < antal; ++s) {
        const TRapportsida& sida = l.Sidor[s];
        const QString nummer = QStringLiteral("Sida %1 av %2").arg(s + 1).arg(antal);
        const TTextpost* post = Text(sida, nummer);
        ASSERT_TRUE(post) << nummer.toStdString();
        EXPECT_GE(post->Ruta.top(), Sidnederkant - 4);
        EXPECT_LE(post->Ruta.bottom(), Sidhojd);
        EXPECT_DOUBLE_EQ(post->Ruta.right(), Sidbredd - Ovrigmarginal);
        for (const TTextpost& annan : sida.Texter)
            if (&annan != post) {
                EXPECT_LT(annan.Ruta.bottom(), post->Ruta.top()) << annan.Text.toStdString();
            }
        const QStringList rader = Sidrader(sida);
        ASSERT_FALSE(rader.isEmpty()) << s;
        EXPECT_FALSE(fortsattning.contains(rader.first())) << s << ": " << rader.first().toStdString();
        if (sida.Cirklar.isEmpty()) continue;
        const TRapportavsnitt& avsnitt = avsnitten[sida.Avsnitt];
        const int sista = avsnitt.ForstaRad + avsnitt.AntalRader - 1;
        EXPECT_TRUE(Text(sida, r.Rapportbuffert[sista].del1)) << s;
        // The bar chart's heading names the meal, the day or the period.
        const QString namn = avsnitt.Rubrik == "Sammanställning" ? QStringLiteral("Perioden")
                             : avsnitt.Rubrik.size() > 5        ? avsnitt.Rubrik.mid(6)
                                                                : avsnitt.Rubrik;
        EXPECT_TRUE(rader.contains("Kvinnor    " + namn)) << s << ": " << namn.toStdString();
    }
}

TEST(RapportlayoutTest, SokningFinnerVarjeForekomstMedSinRuta) {
    const TRapportlayout l =
        LayoutaRapport(Rapport({{"Dag 1", {"Mjölk mjölk", "!Mjölk 5 g ?1&2@"}}, {"Dag 2", {"Ost"}}}), {});
    const QList<TTraff> traffar = SokIRapport(l, "MJÖLK");
    ASSERT_EQ(traffar.size(), 3);
    const double y = Topp + 71 + 15;
    EXPECT_EQ(traffar[0].Ruta.topLeft(), QPointF(V + 8, y));
    EXPECT_EQ(traffar[1].Ruta.topLeft(), QPointF(V + 8 + 6 * 7.2, y));
    EXPECT_DOUBLE_EQ(traffar[1].Ruta.width(), 5 * 7.2);
    EXPECT_EQ(traffar[2].Ruta.top(), y + 15);
    EXPECT_EQ(SokIRapport(l, "Dag 2").size(), 1);
    EXPECT_EQ(SokIRapport(l, "Dag 2")[0].Sida, 1);
    EXPECT_TRUE(SokIRapport(l, "").isEmpty());
}

}  // namespace
