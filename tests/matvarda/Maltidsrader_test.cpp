#include "core/Livsmedel.h"
#include "matvarda/Maltidsrader.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Fixtur.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class MaltidsraderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        SkapaLivsmedelstabell(mapp.path(), "fodtab100",
                              {{"2001", "Äpple", "Frukt", "Frukt,bär", "st", 120, "25", {{0, 220}, {50, 0.5}},
                                {"dl", "skiva"}, {60, 10}},
                               {"4001", "Mjölk", "Mejeri", "Mjölk", "glas", 200, "12,50", {{0, 250}}}});
        SkapaLivsmedelstabell(mapp.path(), "fodtab2005", {});
        OppnaLivsmedelstabeller(mapp.path(), tabeller, t->Livsmedel);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    TMaltid& Maltid() { return t->Dagbok.AktuellaMaltiden(); }
    void Fyll(int fran, int till) {
        for (int k = fran; k <= till; ++k) Maltid()[k].Kod = QString::number(k);
    }
    QStringList Koder(int till) {
        QStringList koder;
        for (int k = 1; k <= till; ++k) koder << Maltid()[k].Kod;
        return koder;
    }

    QTemporaryDir mapp;
    TLivsmedelstabeller tabeller;
    std::unique_ptr<TTillstand> t = std::make_unique<TTillstand>();
    SkriptadeDialoger dialoger;
};

TEST_F(MaltidsraderTest, TillaggFyllerForstaTommaPlatsMedEnEnhet) {
    Fyll(1, 1);
    Fyll(3, 3);
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    const TMaltidsrad& rad = Maltid()[2];
    EXPECT_EQ(t->Dagbok.AktuellRad, 2);
    EXPECT_TRUE(t->Dagbok.Andrad);
    EXPECT_EQ(rad.Livsmedel, "Äpple");
    EXPECT_EQ(rad.Enhet, "st");
    EXPECT_FLOAT_EQ(rad.Portion, 120);
    EXPECT_FLOAT_EQ(rad.Gram, 120);
    EXPECT_FLOAT_EQ(rad.Kgpris, 25);
    EXPECT_EQ(rad.Enhet1, "dl");
    EXPECT_FLOAT_EQ(rad.Port1, 60);
    EXPECT_FLOAT_EQ(rad.Naring[0], 220);
    EXPECT_FLOAT_EQ(rad.Naring[50], 0.5f);
}

TEST_F(MaltidsraderTest, InfogningPaRad3FlyttarNerOchFullMaltidTappar29) {
    Fyll(1, 5);
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "4001", 3, true));
    EXPECT_EQ(Koder(6), QStringList({"1", "2", "4001", "3", "4", "5"}));

    Fyll(1, 29);
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "4001", 1, true));
    EXPECT_EQ(Maltid()[1].Kod, "4001");
    EXPECT_EQ(Maltid()[29].Kod, "28");

    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    EXPECT_EQ(Maltid()[29].Kod, "2001");  // a full meal: the food replaces slot 29
}

TEST_F(MaltidsraderTest, OkandKodRapporterasOchFlyttadeRaderGarTillbaka) {
    Fyll(1, 5);
    t->Dagbok.Andrad = false;
    EXPECT_FALSE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "9999", 2, true));
    EXPECT_EQ(dialoger.Meddelanden, QStringList({"Livsmedel med nr 9999 finns ej."}));
    EXPECT_EQ(Koder(6), QStringList({"1", "2", "3", "4", "5", "0"}));
    EXPECT_FALSE(t->Dagbok.Andrad);  // nothing changed: the close asks nothing
}

TEST_F(MaltidsraderTest, EnterIVarjeKolumn) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    TMaltidsrad& rad = Maltid()[1];
    t->Dagbok.Andrad = false;
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnAntal, "2"));
    EXPECT_FLOAT_EQ(rad.Gram, 240);
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnAntal, "2,5"));
    EXPECT_FLOAT_EQ(rad.Gram, 300);
    EXPECT_TRUE(t->Dagbok.Andrad);
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnGram, " 75"));
    EXPECT_FLOAT_EQ(rad.Gram, 75);
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnLivsmedel, "x"));
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnEnhet, "x"));
    EXPECT_EQ(dialoger.Meddelanden, QStringList(2, "Du kan inte ändra i denna kolumn"));
    rad.Portion = 0;
    RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnAntal, "3");
    EXPECT_EQ(rad.Gram, 0);
}

TEST_F(MaltidsraderTest, PrisetSkrivsTillTabellenMenInteNarDetArLast) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    t->Dagbok.Andrad = false;
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, "31,9"));
    EXPECT_FLOAT_EQ(Maltid()[1].Kgpris, 31.9f);
    EXPECT_FALSE(t->Dagbok.Andrad);
    ASSERT_TRUE(HamtaLivsmedel(tabeller.Fodtab100, "2001"));
    EXPECT_EQ(tabeller.Fodtab100.Text("kgpris"), "31.9");
    // The number read is stored as the delivered prices are, never the text typed.
    const std::pair<const char*, const char*> fall[] = {{" 12,5", "12.5"}, {"1e3", "1000"}, {"+12", "12"}, {"", "0"}};
    for (const auto& [text, lagrat] : fall) {
        EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, text));
        ASSERT_TRUE(HamtaLivsmedel(tabeller.Fodtab100, "2001"));
        EXPECT_EQ(tabeller.Fodtab100.Text("kgpris"), lagrat) << text;
        EXPECT_EQ(TextTillTal(tabeller.Fodtab100.Text("kgpris")), Maltid()[1].Kgpris) << text;
    }
    RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, "31,9");

    t->Installningar.PriserLasta = true;
    EXPECT_FALSE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, "50"));
    EXPECT_FLOAT_EQ(Maltid()[1].Kgpris, 31.9f);
    EXPECT_EQ(dialoger.Meddelanden, QStringList({"Du kan inte ändra i denna kolumn"}));
}

// A refused number leaves the row, the food table's price and Andrad as
// they were, and says which field refused it.
TEST_F(MaltidsraderTest, NekatTalAndrarIngentingOchNamngerFaltet) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    ASSERT_TRUE(HamtaLivsmedel(tabeller.Fodtab100, "2001"));
    const QString tabellpris = tabeller.Fodtab100.Text("kgpris");
    const TMaltidsrad fore = Maltid()[1];
    const struct {
        int kolumn;
        const char* text;
        const char* falt;
    } fall[] = {{KolumnGram, "-200", "Gram: "},       {KolumnAntal, "-200", "Antal: "},
                {KolumnAntal, "två", "Antal: "},      {KolumnGram, "100000,1", "Gram: "},
                {KolumnAntal, "834", "Antal: "},      {KolumnPris, "-5", "kr/kg: "},
                {KolumnPris, "abc", "kr/kg: "}};
    for (const auto& f : fall) {
        t->Dagbok.Andrad = false;
        dialoger.Meddelanden.clear();
        EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, f.kolumn, QString::fromUtf8(f.text)));
        ASSERT_EQ(dialoger.Meddelanden.size(), 1) << f.text;
        EXPECT_TRUE(dialoger.Meddelanden[0].startsWith(QString::fromUtf8(f.falt))) << dialoger.Meddelanden[0].toStdString();
        EXPECT_FLOAT_EQ(Maltid()[1].Gram, fore.Gram) << f.text;
        EXPECT_FLOAT_EQ(Maltid()[1].Kgpris, fore.Kgpris) << f.text;
        EXPECT_FALSE(t->Dagbok.Andrad) << f.text;
        ASSERT_TRUE(HamtaLivsmedel(tabeller.Fodtab100, "2001"));
        EXPECT_EQ(tabeller.Fodtab100.Text("kgpris"), tabellpris) << f.text;
    }
    // 833 units of 120 g stay below 100 kg; an empty cell is 0.
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnAntal, "833"));
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 99960);
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnGram, ""));
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 0);
    EXPECT_EQ(dialoger.Meddelanden.size(), 1);
}

// Grams are checked as grams and a count as that many of the row's unit,
// each up to 100 kg, for units of 1 g to 1 kg.
TEST(MaltidsraderMangd, GramOchAntalVidGransenForVarjeEnhetsvikt) {
    QTemporaryDir mapp;
    SkapaLivsmedelstabell(mapp.path(), "fodtab100",
                          {{"1", "Salt", "Övrigt", "Övrigt", "g", 1, "20", {{0, 0}}},
                           {"5", "Socker", "Övrigt", "Övrigt", "tsk", 5, "20", {{0, 1700}}},
                           {"300", "Ärtsoppa", "Rätter", "Övrigt", "portion", 300, "35", {{0, 400}}},
                           {"1000", "Mjölk", "Mejeri", "Mjölk", "liter", 1000, "12", {{0, 250}}}});
    SkapaLivsmedelstabell(mapp.path(), "fodtab2005", {});
    TLivsmedelstabeller tabeller;
    auto t = std::make_unique<TTillstand>();
    OppnaLivsmedelstabeller(mapp.path(), tabeller, t->Livsmedel);
    SkriptadeDialoger dialoger;
    const struct {
        const char* kod;
        int kolumn;
        const char* text;
        float gram;  // -1: refused
    } fall[] = {
        {"1", KolumnGram, "100000", 100000},   {"1", KolumnGram, "100000,5", -1},
        {"1", KolumnAntal, "100000", 100000},  {"1", KolumnAntal, "100000,5", -1},
        {"5", KolumnGram, "100000", 100000},   {"5", KolumnGram, "100001", -1},
        {"5", KolumnAntal, "20000", 100000},   {"5", KolumnAntal, "20000,5", -1},
        {"300", KolumnGram, "350", 350},       {"300", KolumnGram, "600", 600},
        {"300", KolumnGram, "100000", 100000}, {"300", KolumnGram, "100000,5", -1},
        {"300", KolumnAntal, "333,33", 99999}, {"300", KolumnAntal, "333,34", -1},
        {"1000", KolumnGram, "150", 150},      {"1000", KolumnGram, "100000", 100000},
        {"1000", KolumnGram, "100001", -1},    {"1000", KolumnAntal, "100", 100000},
        {"1000", KolumnAntal, "100,01", -1},
    };
    for (const auto& f : fall) {
        TomPlats(t->Dagbok.AktuellaMaltiden()[1]);
        ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, f.kod, 1, false));
        const float fore = t->Dagbok.AktuellaMaltiden()[1].Gram;
        dialoger.Meddelanden.clear();
        RedigeraCell(*t, tabeller.Fodtab100, dialoger, f.kolumn, QString::fromUtf8(f.text));
        const float gram = t->Dagbok.AktuellaMaltiden()[1].Gram;
        const QString fall = QStringLiteral("%1 g/enhet, %2 i %3").arg(f.kod, f.text).arg(f.kolumn);
        if (f.gram < 0) {
            EXPECT_EQ(gram, fore) << fall.toStdString();
            EXPECT_EQ(dialoger.Meddelanden.size(), 1) << fall.toStdString();
        } else {
            EXPECT_NEAR(gram, f.gram, 0.01) << fall.toStdString();
            EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << fall.toStdString();
        }
    }
}

TEST_F(MaltidsraderTest, MisslyckadPrisskrivningAndrarBaraTemporart) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    tabeller.Fodtab100.Stang();  // the table cannot take the write
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, "40"));
    EXPECT_TRUE(RedigeraCell(*t, tabeller.Fodtab100, dialoger, KolumnPris, "41"));
    EXPECT_EQ(dialoger.Meddelanden, QStringList({"Priserna ändras endast temporärt."}));
    EXPECT_FALSE(t->PrisTillTabell);
    EXPECT_FLOAT_EQ(Maltid()[1].Kgpris, 41);
}

TEST_F(MaltidsraderTest, OkaMinskaOchTaBort) {
    ASSERT_TRUE(LaggTillLivsmedel(*t, tabeller.Fodtab100, dialoger, "2001", 0, false));
    Oka(*t);
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 132);
    EXPECT_TRUE(Minska(*t, dialoger));
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 120);
    Maltid()[1].Gram = 300;
    Oka(*t);
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 312);  // a tenth of the unit, not of the grams

    Maltid()[1].Gram = 10;  // 10 g of a 120 g unit: a tenth is 12 g
    dialoger.Svara(Svar::Nej);
    EXPECT_FALSE(Minska(*t, dialoger));
    EXPECT_EQ(Maltid()[1].Kod, "2001");
    dialoger.Svara(Svar::Ja);
    EXPECT_TRUE(Minska(*t, dialoger));
    EXPECT_EQ(dialoger.Visat, QStringList(2, "Vill du ta bort denna rad?"));
    EXPECT_TRUE(ArTom(Maltid()[1]));

    Fyll(1, 29);
    t->Dagbok.AktuellRad = 1;
    TaBortRad(*t);
    EXPECT_EQ(Maltid()[1].Kod, "2");
    EXPECT_EQ(Maltid()[28].Kod, "29");
    EXPECT_TRUE(ArTom(Maltid()[29]));
}

TEST_F(MaltidsraderTest, RadknapparnaGorIngetInnanEnRadValts) {
    Fyll(1, 3);
    t->Dagbok.AktuellRad = 0;
    Oka(*t);
    EXPECT_FALSE(Minska(*t, dialoger));
    TaBortRad(*t);
    EXPECT_EQ(Koder(3), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(t->Dagbok.Andrad);
}

// Each rule on its own, at its limit: more than ten of the row's unit, more
// than 1000 g of a food that is not a drink, more energy than the day's need.
TEST(OvanligMangd, VarjeRegelVidSinGrans) {
    const auto rad = [](const QString& namn, float gram, float portion, float kjPer100, float kcalPer100) {
        TMaltidsrad r;
        r.Kod = namn;
        r.Livsmedel = namn;
        r.Gram = gram;
        r.Portion = portion;
        r.Naring[EnergiKj] = kjPer100;
        r.Naring[EnergiKcal] = kcalPer100;
        return r;
    };
    TMangdregler regler;
    regler.Drycker = {QStringLiteral("Mjölk")};
    // Grapes counted in "st" of 5 g, their default unit a portion of 150 g.
    regler.Standardportion = {{QStringLiteral("Vindruvor"), 150}};
    // Thousands grouped the Swedish way: "7 170".
    const auto kcal = [](int v) { return QLocale(QLocale::Swedish, QLocale::Sweden).toString(v) + " kcal)"; };
    const struct {
        TMaltidsrad rad;
        float behovKj;
        QString varning;
    } fall[] = {
        {rad("Smör", 1000, 10, 3000, 717), 9000, "Ovanligt stor mängd: 1000 g Smör (" + kcal(7170)},
        {rad("Äpple", 1001, 150, 220, 52), 0, "Ovanligt stor mängd: 1001 g Äpple (521 kcal)"},
        {rad("Äpple", 1000, 150, 220, 52), 0, ""},             // exactly a kilogram
        {rad("Mjölk", 2000, 200, 250, 60), 9000, ""},            // ten glasses of a drink
        {rad("Mjölk", 2001, 200, 250, 60), 9000, "Ovanligt stor mängd: 2001 g Mjölk (" + kcal(1201)},
        {rad("Vindruvor", 75, 5, 280, 67), 9000, ""},            // 15 grapes: the default unit counts
        {rad("Vindruvor", 1501, 5, 280, 67), 0, "Ovanligt stor mängd: 1501 g Vindruvor (" + kcal(1006)},
        {rad("Nötter", 300, 150, 2600, 0), 7799, "Ovanligt stor mängd: 300 g Nötter (" + kcal(1864)},
        {rad("Nötter", 300, 150, 2600, 0), 7800, ""},           // the day's need is not passed
        {rad("Nötter", 300, 150, Okant, Okant), 7800, ""},      // energy unknown: not judged by it
        {rad("Leverpastej", 50, 15, 1221, 294), 9000, ""},      // a normal breakfast row
        {TMaltidsrad{}, 9000, ""},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.rad.Livsmedel.toStdString() + " " + std::to_string(f.rad.Gram));
        EXPECT_EQ(OvanligMangd(f.rad, regler, f.behovKj), f.varning);
    }
}

TEST_F(MaltidsraderTest, EnhetslistanMedSkedarForDl) {
    TMaltidsrad rad;
    rad.Livsmedel = "Havregryn";
    rad.Enhet1 = "portion";
    rad.Port1 = 1234.4f;
    rad.Enhet2 = "dl";
    rad.Port2 = 60;
    rad.Enhet3 = "tom";
    rad.Port3 = 0.0005f;
    EXPECT_EQ(Enhetslista(rad),
              QStringList({"Havregryn", "1234 g/portion", "60  g/dl", "9   g/msk", "3   g/tsk"}));
    EXPECT_EQ(Enhetslista(TMaltidsrad{}), QStringList({""}));
    TMaltidsrad smor = rad;
    smor.Enhet3 = "tsk";  // 60 g a decilitre is also 3 g a teaspoon
    smor.Port3 = 3;
    EXPECT_EQ(Enhetslista(smor),
              QStringList({"Havregryn", "1234 g/portion", "60  g/dl", "9   g/msk", "3   g/tsk"}));

    Maltid()[1] = rad;
    ValjEnhet(t->Dagbok, 1, "9   g/msk");
    EXPECT_EQ(Maltid()[1].Enhet, "msk");
    EXPECT_FLOAT_EQ(Maltid()[1].Portion, 9);
    EXPECT_FLOAT_EQ(Maltid()[1].Gram, 9);
    EXPECT_TRUE(t->Dagbok.Andrad);
}

TEST_F(MaltidsraderTest, RadcellerMedSystemetsDecimaltecken) {
    TMaltidsrad rad;
    rad.Kod = "1";
    rad.Livsmedel = "Bröd";
    rad.Enhet = "skiva";
    rad.Portion = 100;
    rad.Gram = 250;
    rad.Kgpris = 0;
    EXPECT_EQ(Radceller(rad), (std::array<QString, 5>{"Bröd", "2,5", "skiva", "250", "-"}));
    rad.Gram = 0;
    rad.Kgpris = 1234.5f;
    EXPECT_EQ(Radceller(rad), (std::array<QString, 5>{"Bröd", "-", "skiva", "-", "1234,50"}));
    EXPECT_EQ(Radceller(TMaltidsrad{}), (std::array<QString, 5>{}));
}

TEST_F(MaltidsraderTest, KopieraOchKlistraInMellanDagar) {
    KlistraInMaltid(t->Dagbok);  // before any copy: an empty meal
    EXPECT_TRUE(ArTom(Maltid()[1]));

    t->Dagbok.AktuellMaltid = 1;
    Fyll(1, 2);
    Maltid()[2].Gram = 75;
    KopieraMaltid(t->Dagbok);
    t->Dagbok.AktuellDag = 2;
    t->Dagbok.AktuellMaltid = 2;
    KlistraInMaltid(t->Dagbok);
    EXPECT_EQ(Koder(3), QStringList({"1", "2", "0"}));
    EXPECT_FLOAT_EQ(Maltid()[2].Gram, 75);
    EXPECT_EQ(t->Dagbok.Berakning[0][1][2].Kod, "2");
    EXPECT_TRUE(t->Dagbok.Andrad);
}

}  // namespace
