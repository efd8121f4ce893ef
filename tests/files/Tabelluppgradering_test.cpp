#include "files/Tabelluppgradering.h"

#include "core/Livsmedel.h"
#include "core/Tabellayout.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

constexpr int Sackaros = 32;
constexpr int Jod = 51;
constexpr int Fullkorn = 56;

// A table as the program of the 51 nutrients wrote it: the later fields
// missing, every empty agency value a 0.
void SkapaAldreTabell(const QString& mapp, const QString& namn, const QList<QVariantList>& rader) {
    QVector<Faltdefinition> falt = namn == "normer" ? Normfalt() : Livsmedelsfalt();
    falt.resize(falt.size() - (AntalNaringsamnen - FastaNaringsamnen));
    Tabell::Skapa(mapp, namn, falt, falt[0].Namn, {});
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    tabell.BorjaTransaktion();
    for (const QVariantList& rad : rader) {
        QVariantList alla(falt.size(), QVariant(0.0));
        for (int i = 0; i < rad.size(); ++i) alla[i] = rad[i];
        tabell.LaggTillRad(alla);
    }
    tabell.Bekrafta();
}

class TabelluppgraderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The delivery: food 7 with iodine and whole grain, no sucrose.
        SkapaLivsmedelstabell(leverans.path(), "fodtab100",
                              {{"A0007", "Mjölk", "", "", "glas", 200, "", {{0, 270}, {Jod, 15}, {Fullkorn, 0},
                                                                             {Sackaros, std::nan("")}}}});
        Tabell levererad(leverans.path(), "fodtab100");
        levererad.Oppna();
        levererad.HittaNyckel(QString("A0007"));
        levererad.Redigera();
        levererad.SattFalt("Res1", "7");
        levererad.Posta();
    }

    QVariant Varde(const QString& namn, const QString& kod, int naring) {
        Tabell tabell(mapp.path(), namn);
        tabell.Oppna();
        EXPECT_TRUE(tabell.HittaNyckel(kod));
        return tabell.Varde(Naringsfalt(tabell)[naring]);
    }

    QTemporaryDir mapp;
    QTemporaryDir leverans;
};

// Posted names and values stand at the old positions: Kod, Livsmedel, ...,
// kgpris at 6, Res1 at 11.
QVariantList Rad(const QString& kod, const QString& namn, const QString& kgpris, const QString& res1) {
    return {kod, namn, 200.0, "glas", "", "", kgpris, "", "", "", "", res1};
}

TEST_F(TabelluppgraderingTest, AldreArbetsmappFarFaltenEnGangMedKopiaOchMeddelande) {
    SkapaAldreTabell(mapp.path(), "fodtab100", {Rad("A0007", "Mjölk", "12.5", "7"), Rad("Z0001", "Egen gröt", "", "")});
    SkapaAldreTabell(mapp.path(), "fodtab2005", {Rad("B0001", "Gammal", "", "1")});
    SkapaAldreTabell(mapp.path(), "normer", {{1, "Kvinnor"}});
    const auto fore = LasFil(QDir(mapp.path()).filePath("fodtab100.db"));

    const auto meddelande = UppgraderaTabeller(mapp.path(), mapp.path(), leverans.path());
    ASSERT_TRUE(meddelande);
    EXPECT_TRUE(meddelande->contains(QDir::toNativeSeparators(QDir(mapp.path()).filePath("fodtab100.db.bak"))));
    EXPECT_TRUE(meddelande->contains("Normtabellen"));
    EXPECT_EQ(LasFil(QDir(mapp.path()).filePath("fodtab100.db.bak")), fore);

    EXPECT_EQ(Varde("fodtab100", "A0007", Jod).toDouble(), 15);
    EXPECT_EQ(Varde("fodtab100", "A0007", Fullkorn).toDouble(), 0);
    EXPECT_FALSE(Varde("fodtab100", "A0007", Fullkorn).isNull());
    EXPECT_TRUE(Varde("fodtab100", "A0007", Sackaros).isNull());  // the agency's empty value
    EXPECT_EQ(Varde("fodtab100", "A0007", 0).toDouble(), 0);       // a 0 the agency gives a value for stays
    EXPECT_TRUE(Varde("fodtab100", "Z0001", Jod).isNull());
    EXPECT_EQ(Varde("fodtab100", "Z0001", Sackaros).toDouble(), 0);  // an own row keeps its values
    EXPECT_TRUE(Varde("fodtab2005", "B0001", Jod).isNull());
    EXPECT_EQ(Varde("normer", "1", Fullkorn).toDouble(), 0);
    EXPECT_FALSE(Varde("normer", "1", Fullkorn).isNull());

    Tabell fodtab100(mapp.path(), "fodtab100");
    fodtab100.Oppna();
    ASSERT_TRUE(fodtab100.HittaNyckel(QString("A0007")));
    EXPECT_EQ(fodtab100.Text("kgpris"), "12.5");  // the user's price stays
    EXPECT_FALSE(HarAldreLayout(fodtab100));
    fodtab100.Stang();

    EXPECT_EQ(UppgraderaTabeller(mapp.path(), mapp.path(), leverans.path()), std::nullopt);  // once
}

// A reserve row written with 0 in every nutrient becomes unknown; a row
// the user named keeps its 0s, and a folder already mended is not written.
TEST_F(TabelluppgraderingTest, OanvandaReservraderFarOkandaVarden) {
    SkapaLivsmedelstabell(mapp.path(), "fodtab100",
                          {{"Z0001", "Egen gröt", "", "", "", 0, ""}, {"Z0002", "RESERV", "", "", "", 0, ""}});
    EXPECT_EQ(UppgraderaTabeller(mapp.path(), mapp.path(), leverans.path()), std::nullopt);
    for (const int naring : {0, Jod, AntalNaringsamnen - 1}) {
        EXPECT_TRUE(Varde("fodtab100", "Z0002", naring).isNull()) << naring;
        EXPECT_EQ(Varde("fodtab100", "Z0001", naring), QVariant(0.0)) << naring;
    }
    const auto fore = LasFil(QDir(mapp.path()).filePath("fodtab100.db"));
    UppgraderaTabeller(mapp.path(), mapp.path(), leverans.path());
    EXPECT_EQ(LasFil(QDir(mapp.path()).filePath("fodtab100.db")), fore);
}

TEST_F(TabelluppgraderingTest, NyArbetsmappLamnasOrord) {
    SkapaLivsmedelstabell(mapp.path(), "fodtab100", {});
    SkapaNormtabell(mapp.path(), {});
    const auto fore = LasFil(QDir(mapp.path()).filePath("fodtab100.db"));
    EXPECT_EQ(UppgraderaTabeller(mapp.path(), mapp.path(), leverans.path()), std::nullopt);
    EXPECT_EQ(LasFil(QDir(mapp.path()).filePath("fodtab100.db")), fore);
    EXPECT_FALSE(QFile::exists(QDir(mapp.path()).filePath("fodtab100.db.bak")));
}

}  // namespace
