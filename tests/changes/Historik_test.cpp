#include "changes/Historik.h"
#include "core/Livsmedel.h"
#include "files/Recept.h"
#include "matvarda/Maltidsrader.h"
#include "need/Aktiviteter.h"
#include "need/Aktivitetsfil.h"
#include "need/Norm.h"
#include "platform/SkriptadeDialoger.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

// Everything a step may change, the cursor included.
struct TBild {
    TBerakning Berakning;
    TBehov Behov;
    TAktivitetslista Aktiviteter;
    QString Rubrik;
    int Dag, Maltid, Rad, Kolumn;
    QString Maltidsnamn;

    explicit TBild(const TTillstand& t)
        : Berakning(t.Dagbok.Berakning),
          Behov(t.Behov),
          Aktiviteter(t.Aktiviteter),
          Rubrik(t.Rubrik),
          Dag(t.Dagbok.AktuellDag),
          Maltid(t.Dagbok.AktuellMaltid),
          Rad(t.Dagbok.AktuellRad),
          Kolumn(t.Dagbok.AktuellKolumn),
          Maltidsnamn(t.Dagbok.Maltidsnamn) {}
    friend bool operator==(const TBild&, const TBild&) = default;
};

class HistorikTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        SkapaLivsmedelstabell(mapp.path(), "fodtab100",
                              {{"2001", "Äpple", "Frukt", "Frukt,bär", "st", 120, "25", {{0, 220}, {50, 0.5}},
                                {"dl", "skiva"}, {60, 10}},
                               {"4001", "Mjölk", "Mejeri", "Mjölk", "glas", 200, "12,50", {{0, 250}}},
                               {"9001", "Ölkorv", "Kött", "Korv", "st", 55, "", {{0, 300}}}});
        SkapaLivsmedelstabell(mapp.path(), "fodtab2005", {});
        SkapaNormtabell(mapp.path(), {{3, "Män 19-30 år", {{23, 2303}}}, {12, "Kvinnor 15-18 år", {{23, 2312}}}});
        OppnaLivsmedelstabeller(mapp.path(), tabeller, t->Livsmedel);
        t->Start.Berakningsmapp = mapp.path();
        t->Rubrik = QStringLiteral("Norm: start");
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void Markor(int dag, int maltid, int rad, int kolumn = KolumnAntal) {
        t->Dagbok.AktuellDag = dag;
        t->Dagbok.AktuellMaltid = maltid;
        t->Dagbok.Maltidsnamn = Maltidsnamnen[maltid];
        t->Dagbok.AktuellRad = rad;
        t->Dagbok.AktuellKolumn = kolumn;
    }

    // Every slot of every day holds a food, with grams of its own.
    void FyllDagboken() {
        const QString koder[] = {"2001", "4001", "9001"};
        for (int d = 0; d < AntalDagar; ++d)
            for (int m = 0; m < AntalMaltider; ++m) {
                Markor(d, m, 0);
                for (int k = 1; k < AntalPlatser; ++k) {
                    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, koder[(d + m + k) % 3], k, false));
                    t->Dagbok.AktuellaMaltiden()[k].Gram = 10.0f * k + d + 0.25f * m;
                }
            }
        t->Dagbok.Andrad = false;
    }

    bool Steg1(Steg steg, const std::function<bool()>& andring) { return historik.GorSteg(*t, steg, andring); }

    // An edit in "Dina aktiviteter", as that window makes it.
    bool Aktivitet(Steg steg, const std::function<bool(TAktivitetslista&)>& andring) {
        return Steg1(steg, [&] {
            if (!andring(t->Aktiviteter)) return false;
            t->Dagbok.Andrad = true;
            BeraknaAktiviteter(*t, normer);
            return true;
        });
    }

    bool Cell(int kolumn, const QString& text) {
        return RedigeraCell(*t, tabeller.Fodtab100, dialoger, kolumn, text);
    }

    QTemporaryDir mapp;
    TLivsmedelstabeller tabeller;
    Tabell normer{mapp.path(), QStringLiteral("normer")};
    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    SkriptadeDialoger dialoger;
    THistorik historik;
};

// Every kind of change, each from a cursor of its own, on a full week;
// undoing them one by one gives back each state before, the first one
// included, and redoing them each state after.
TEST_F(HistorikTest, VarjeSlagsAndringAngrasOchGorsOmExakt) {
    FyllDagboken();
    const QString receptfil = mapp.filePath("middag.recept");
    TMaltid recept{};
    recept[1] = t->Dagbok.Berakning[0][0][1];
    recept[2] = t->Dagbok.Berakning[0][0][2];
    recept[1].Kgpris = 77.5f;
    SkrivFil(receptfil, Receptfil(recept));
    const QString aktfil = mapp.filePath("dag.akt");
    TAktivitetslista sparad;
    ASSERT_TRUE(LaggTillAktivitet(sparad, {"Cykla", "4"}));
    ASSERT_TRUE(SparaAktivitetslista(aktfil, sparad));
    const TNormrad norm{"Vald norm", Naringar({{0, 900}})};
    historik.Borja(*t);

    struct Fall {
        Steg Steget;
        int Dag, Maltid, Rad;
        std::function<bool()> Andring;
    };
    const std::vector<Fall> fall{
        // The last slot of the last meal, moving the rows down: one falls off.
        {Steg::LaggTillLivsmedel, 6, 3, 29,
         [&] { return LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "9001", 1, true); }},
        {Steg::AndraAntal, 0, 0, 1, [&] { return Cell(KolumnAntal, "2,5"); }},
        {Steg::AndraGram, 0, 1, 29, [&] { return Cell(KolumnGram, "37"); }},
        {Steg::ValjEnhet, 1, 0, 3, [&] {
             ValjEnhet(t->Dagbok, 3, "60  g/dl");
             return true;
         }},
        {Steg::Oka, 2, 2, 5, [&] {
             Oka(*t);
             return true;
         }},
        {Steg::Minska, 3, 1, 7, [&] { return Minska(*t, dialoger); }},
        {Steg::TaBortRad, 4, 0, 1, [&] {
             TaBortRad(*t);
             return true;
         }},
        {Steg::KlistraInMaltid, 5, 3, 0, [&] {
             KopieraMaltid(t->Dagbok);
             t->Dagbok.AktuellMaltid = 2;
             t->Dagbok.Maltidsnamn = Maltidsnamnen[2];
             KlistraInMaltid(t->Dagbok);
             return true;
         }},
        // Into the slot the deleted row left empty.
        {Steg::HamtaRecept, 4, 0, 0, [&] {
             dialoger.SvaraText(receptfil);
             return HamtaRecept(*t, dialoger);
         }},
        {Steg::ValjNorm, 6, 0, 0, [&] {
             ValjNorm(norm, *t);
             return true;
         }},
    };
    const std::vector<std::pair<Steg, std::function<bool(TAktivitetslista&)>>> aktiviteter{
        {Steg::AndraAlder, [](TAktivitetslista& l) {
             l.Alder = "40";
             return true;
         }},
        {Steg::AndraVikt, [](TAktivitetslista& l) {
             l.Vikt = "81";
             return true;
         }},
        {Steg::AndraKon, [](TAktivitetslista& l) {
             l.Kon = Man;
             return true;
         }},
        {Steg::LaggTillAktivitet,
         [](TAktivitetslista& l) { return LaggTillAktivitet(l, {"Promenad", "1,5"}).has_value(); }},
        {Steg::AndraMinuter, [](TAktivitetslista& l) { return AndraMinuter(l, 1, 30); }},
        {Steg::TaBortAktivitet, [](TAktivitetslista& l) { return TaBortAktivitetsrad(l, 1); }},
        {Steg::HamtaAktivitetslista, [&](TAktivitetslista& l) { return LasAktivitetslista(aktfil, l); }},
    };

    std::vector<TBild> fore;
    std::vector<TBild> efter;
    std::vector<Steg> stegen;
    for (const Fall& f : fall) {
        Markor(f.Dag, f.Maltid, f.Rad);
        fore.emplace_back(*t);
        ASSERT_TRUE(Steg1(f.Steget, f.Andring)) << Stegnamn(f.Steget).toStdString();
        efter.emplace_back(*t);
        stegen.push_back(f.Steget);
    }
    for (const auto& [steg, andring] : aktiviteter) {
        Markor(stegen.size() % AntalDagar, 1, 2);
        fore.emplace_back(*t);
        ASSERT_TRUE(Aktivitet(steg, andring)) << Stegnamn(steg).toStdString();
        historik.AvslutaSammanslagning();
        efter.emplace_back(*t);
        stegen.push_back(steg);
    }
    ASSERT_EQ(historik.Antal(), static_cast<int>(stegen.size()));
    EXPECT_TRUE(t->Dagbok.Andrad);
    for (size_t i = 0; i < stegen.size(); ++i)
        EXPECT_FALSE(fore[i] == efter[i]) << "steget ändrade inget: " << Stegnamn(stegen[i]).toStdString();

    for (size_t i = stegen.size(); i-- > 0;) {
        ASSERT_EQ(historik.AttAngra(), stegen[i]);
        ASSERT_TRUE(historik.Angra(*t));
        EXPECT_TRUE(TBild(*t) == fore[i]) << "ångra " << Stegnamn(stegen[i]).toStdString();
    }
    EXPECT_FALSE(historik.Angra(*t));
    EXPECT_FALSE(t->Dagbok.Andrad);
    for (size_t i = 0; i < stegen.size(); ++i) {
        ASSERT_EQ(historik.AttGoraOm(), stegen[i]);
        ASSERT_TRUE(historik.GorOm(*t));
        EXPECT_TRUE(TBild(*t) == efter[i]) << "gör om " << Stegnamn(stegen[i]).toStdString();
    }
    EXPECT_FALSE(historik.GorOm(*t));
    EXPECT_TRUE(t->Dagbok.Andrad);
}

TEST_F(HistorikTest, AndringUtanVerkanArIngetSteg) {
    FyllDagboken();
    historik.Borja(*t);
    Markor(0, 0, 1);
    EXPECT_TRUE(Steg1(Steg::AndraAntal, [&] { return Cell(KolumnAntal, "abc"); }));  // refused
    EXPECT_FALSE(Steg1(Steg::Minska, [] { return false; }));
    EXPECT_EQ(historik.Antal(), 0);
    EXPECT_FALSE(t->Dagbok.Andrad);
}

// Save after two steps: going back to that point is the saved week, any
// other point is not, and a new step after undoing leaves it unreachable.
TEST_F(HistorikTest, SparadPunktStyrAndrad) {
    FyllDagboken();
    historik.Borja(*t);
    Markor(0, 0, 1);
    const auto oka = [&] {
        return Steg1(Steg::Oka, [&] {
            Oka(*t);
            return true;
        });
    };
    oka();
    oka();
    t->Dagbok.Andrad = false;
    historik.Sparad(*t);
    oka();
    EXPECT_TRUE(t->Dagbok.Andrad);
    historik.Angra(*t);
    EXPECT_FALSE(t->Dagbok.Andrad);
    historik.Angra(*t);
    EXPECT_TRUE(t->Dagbok.Andrad);
    historik.GorOm(*t);
    EXPECT_FALSE(t->Dagbok.Andrad);
    historik.Angra(*t);
    Steg1(Steg::TaBortRad, [&] {
        TaBortRad(*t);
        return true;
    });
    EXPECT_FALSE(historik.AttGoraOm());
    historik.Angra(*t);
    EXPECT_TRUE(t->Dagbok.Andrad);
}

// A restored week was never saved: no point of its history is clean.
TEST_F(HistorikTest, AndradVidBorjanHarIngenSparadPunkt) {
    t->Dagbok.Andrad = true;
    historik.Borja(*t);
    Markor(0, 0, 0);
    Steg1(Steg::LaggTillLivsmedel, [&] { return LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false); });
    historik.Angra(*t);
    EXPECT_TRUE(t->Dagbok.Andrad);
}

// The keystrokes in one field are one step until the field is left; typed
// back to where it began, the step goes.
TEST_F(HistorikTest, SkrivandeIEttFaltArEttSteg) {
    historik.Borja(*t);
    const auto skriv = [&](Steg steg, QString TAktivitetslista::*falt, const QString& text) {
        Aktivitet(steg, [&](TAktivitetslista& l) {
            l.*falt = text;
            return true;
        });
    };
    skriv(Steg::AndraAlder, &TAktivitetslista::Alder, "4");
    skriv(Steg::AndraAlder, &TAktivitetslista::Alder, "40");
    EXPECT_EQ(historik.Antal(), 1);
    skriv(Steg::AndraVikt, &TAktivitetslista::Vikt, "7");
    EXPECT_EQ(historik.Antal(), 2);
    historik.AvslutaSammanslagning();
    skriv(Steg::AndraVikt, &TAktivitetslista::Vikt, "70");
    EXPECT_EQ(historik.Antal(), 3);
    historik.Angra(*t);
    historik.Angra(*t);
    EXPECT_EQ(t->Aktiviteter.Vikt, "55");
    historik.Angra(*t);
    EXPECT_EQ(t->Aktiviteter.Alder, "15");
    EXPECT_FALSE(t->Dagbok.Andrad);

    BeraknaAktiviteter(*t, normer);
    historik.Borja(*t);
    skriv(Steg::AndraAlder, &TAktivitetslista::Alder, "1");
    skriv(Steg::AndraAlder, &TAktivitetslista::Alder, "15");
    EXPECT_EQ(historik.Antal(), 0);
    EXPECT_FALSE(t->Dagbok.Andrad);
}

// A typed price goes to the shared table: undoing or redoing the steps
// around it never brings the old price back.
TEST_F(HistorikTest, PrisAngrasInteAvAndraSteg) {
    historik.Borja(*t);
    Markor(0, 0, 0);
    Steg1(Steg::LaggTillLivsmedel, [&] { return LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false); });
    Steg1(Steg::Oka, [&] {
        Oka(*t);
        return true;
    });
    Markor(0, 0, 1, KolumnPris);
    ASSERT_TRUE(Cell(KolumnPris, "99"));
    historik.PrisAndrat(*t);
    EXPECT_EQ(historik.Antal(), 2);
    const TMaltidsrad& rad = t->Dagbok.Berakning[0][0][1];
    historik.Angra(*t);
    EXPECT_FLOAT_EQ(rad.Kgpris, 99);
    EXPECT_FLOAT_EQ(rad.Gram, 120);
    historik.Angra(*t);
    EXPECT_TRUE(ArTom(rad));
    historik.GorOm(*t);
    EXPECT_FLOAT_EQ(rad.Kgpris, 99);
}

// The oldest steps give way; the 200 newest can all be undone.
TEST_F(HistorikTest, TvaHundraStegFinnsKvar) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 1, false));
    historik.Borja(*t);
    Markor(0, 0, 1);
    std::vector<float> gram;
    for (int i = 0; i < THistorik::Djup + 5; ++i) {
        gram.push_back(t->Dagbok.Berakning[0][0][1].Gram);
        Steg1(Steg::Oka, [&] {
            Oka(*t);
            return true;
        });
    }
    EXPECT_EQ(historik.Antal(), THistorik::Djup);
    int angrade = 0;
    while (historik.Angra(*t)) ++angrade;
    EXPECT_EQ(angrade, THistorik::Djup);
    EXPECT_FLOAT_EQ(t->Dagbok.Berakning[0][0][1].Gram, gram[5]);
    EXPECT_TRUE(t->Dagbok.Andrad);  // the saved state is gone with the oldest steps
}

TEST(Stegnamn, VarjeStegHarEttEgetNamn) {
    QStringList namn;
    for (int s = 0; s <= static_cast<int>(Steg::HamtaAktivitetslista); ++s) namn << Stegnamn(static_cast<Steg>(s));
    EXPECT_FALSE(namn.contains(QString()));
    EXPECT_EQ(namn.removeDuplicates(), 0);
    EXPECT_EQ(Stegnamn(Steg::TaBortRad), "Ta bort rad");
    EXPECT_EQ(Stegnamn(Steg::KlistraInMaltid), "Klistra in måltid");
}

}  // namespace
