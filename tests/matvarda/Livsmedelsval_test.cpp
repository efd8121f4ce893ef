#include "matvarda/Livsmedelsval.h"
#include "matvarda/Synonymer.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace matvarda;
using namespace matvarda::test;

namespace {

TLivsmedelskatalog Katalog() {
    TLivsmedelskatalog k;
    const TLivsmedelspost poster[] = {
        {"4001", "Mjölk standard", "Mejeri", "Mjölk", "glas", "200"},
        {"4002", "Ost hård", "Mejeri", "Mjölk,ost", "skiva", "10"},
        {"A001", "Fisksoppa", "Rätter", "Övrigt", "portion", "300"},
        {"A002", "Soppa, ärt-", "Rätter", "Övrigt", "portion", "300"},
        {"1001", "Ärtor gröna", "Grönsaker", "Grönsaker", "dl", "65"},
        {"1002", "Örtsalt", "Öl", "", "tsk", "5"},
        {"B001", "RESERV", "Rätter", "Övrigt", "", ""},
        {"9001", "Öl ljus", "Öl och vin", "Drycker", "glas", "330"},
    };
    for (const auto& p : poster) k.Livsmedelslista.push_back(p);
    k.AntalLivsmedel = static_cast<int>(k.Livsmedelslista.size());
    return k;
}

TEST(Livsmedelsval, BildgruppTarDelarAvGruppenOchKanFiltrera) {
    const auto k = Katalog();
    EXPECT_EQ(VisaBildgrupp(k, "Mjölk,ost", false).Namn, QStringList({"Mjölk standard", "Ost hård"}));
    EXPECT_EQ(VisaBildgrupp(k, "Övrigt", false).Namn, QStringList({"Fisksoppa", "Soppa, ärt-", "RESERV"}));
    EXPECT_TRUE(VisaBildgrupp(k, "Övrigt", true).Namn.isEmpty());
    const auto drycker = VisaBildgrupp(k, "Drycker", false);
    EXPECT_EQ(drycker.Nycklar, QStringList({"9001;Öl ljus!330@glas"}));
    EXPECT_EQ(KodAvNyckel(drycker.Nycklar[0]), "9001");
}

TEST(Livsmedelsval, UtokadGruppKortaGrupperMasteStamma) {
    const auto k = Katalog();
    EXPECT_EQ(VisaUtokadGrupp(k, "öl").Namn, QStringList({"Örtsalt"}));
    EXPECT_EQ(VisaUtokadGrupp(k, "Öl och").Namn, QStringList({"Öl ljus"}));
    EXPECT_EQ(VisaUtokadGrupp(k, "rätter").Namn.size(), 3);  // no raw-material filter here
}

TEST(Livsmedelsval, NamnsokningBorjanForstUtanReservOchMedFilter) {
    const auto k = Katalog();
    EXPECT_EQ(SokPaNamn(k, "soppa", false).Namn, QStringList({"Soppa, ärt-", "Fisksoppa"}));
    EXPECT_EQ(SokPaNamn(k, "ÄRT", false).Namn, QStringList({"Ärtor gröna", "Soppa, ärt-"}));
    EXPECT_EQ(SokPaNamn(k, "ÖL", false).Namn, QStringList({"Öl ljus", "Mjölk standard"}));
    EXPECT_TRUE(SokPaNamn(k, "serv", false).Namn.isEmpty());
    EXPECT_EQ(SokPaNamn(k, "soppa", true).Namn, QStringList());
    EXPECT_EQ(SokPaNamn(k, "ärt", true).Namn, QStringList({"Ärtor gröna"}));
    EXPECT_EQ(SokPaNamn(k, "öl", true).Namn, QStringList({"Öl ljus", "Mjölk standard"}));  // 9 is a raw-material group
}

// The type-ahead's foods come from a table, so the order is the name
// index's; they are stored out of that order.
TTypfilterindex Typfilterindex(const QVector<Provlivsmedel>& livsmedel, const TSynonymer& synonymer) {
    QTemporaryDir mapp;
    SkapaLivsmedelstabell(mapp.path(), "fodtab100", livsmedel);
    SkapaLivsmedelstabell(mapp.path(), "fodtab2005", {});
    TLivsmedelstabeller tabeller;
    TLivsmedelskatalog katalog;
    OppnaLivsmedelstabeller(mapp.path(), tabeller, katalog);
    return ByggTypfilterindex(katalog, synonymer);
}

TTypfilterindex Typfilterindex() {
    return Typfilterindex({{"1001", "Zucchini stekt", "Grönsaker", "Grönsaker"},
                           {"8001", "Ål rökt", "Fisk", "Kött,fisk,ägg"},
                           {"4002", "Ost hård", "Mejeri", "Mjölk,ost", "skiva", 10},
                           {"A001", "Ostkaka med sylt", "Rätter", "Övrigt"},
                           {"8002", "Östersjösill inlagd", "Fisk", "Kött,fisk,ägg"},
                           {"8003", "Ägg kokt", "Ägg", "Kött,fisk,ägg"},
                           {"4003", "Crème fraîche", "Mejeri", "Mjölk,ost"},
                           {"6001", "Müsli med frukt", "Spannmål", "Bröd,spannmål"},
                           {"9001", "Alkoholfri öl", "Drycker", "Drycker"},
                           {"Z001", "RESERV", "", ""},
                           {"2001", "apelsin", "Frukt", "Frukt,bär"}},
                          {});
}

// All of them but the placeholder row, in Swedish order: case ignored, Å Ä Ö
// after Z.
const QStringList AllaTypfilter = {"Alkoholfri öl", "apelsin",        "Crème fraîche", "Müsli med frukt",
                                   "Ost hård",      "Ostkaka med sylt", "Zucchini stekt", "Ål rökt",
                                   "Ägg kokt",      "Östersjösill inlagd"};

TEST(Typfilter, AllaOrdIValfriOrdningUtanSkiftlageOchAccenterMenMedAAO) {
    const auto index = Typfilterindex();
    const struct {
        QString text;
        QStringList namn;
    } fall[] = {
        {"", AllaTypfilter},
        {"   ", AllaTypfilter},
        {"ost", {"Ost hård", "Ostkaka med sylt"}},
        {"ÓST", {"Ost hård", "Ostkaka med sylt"}},
        {"öst", {"Östersjösill inlagd"}},
        {"ÖST", {"Östersjösill inlagd"}},
        {"ägg", {"Ägg kokt"}},
        {"agg", {"Ägg kokt"}},  // found only without the dots: typed so, it finds them
        {"ål", {"Ål rökt"}},
        {"al", {"Alkoholfri öl"}},
        {"sylt ost", {"Ostkaka med sylt"}},
        {"  SYLT   kaka ", {"Ostkaka med sylt"}},
        {"creme FRAICHE", {"Crème fraîche"}},
        {"frukt MÜSLI", {"Müsli med frukt"}},
        {"musli", {"Müsli med frukt"}},
        {"ost xyz", {}},
        {"res", {}},  // placeholder rows are never listed
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(Typfilter(index, f.text, false).Namn, f.namn);
    }
}

TEST(Typfilter, RavarufiltretOchNycklarna) {
    const auto index = Typfilterindex();
    const auto listor = Typfilter(index, "ost", true);
    EXPECT_EQ(listor.Namn, QStringList({"Ost hård"}));
    EXPECT_EQ(listor.Nycklar, QStringList({"4002;Ost hård!10@skiva"}));
    QStringList ravaror = AllaTypfilter;
    ravaror.removeOne("Ostkaka med sylt");  // A001
    EXPECT_EQ(Typfilter(index, "", true).Namn, ravaror);
}

// Names that begin with the first word, then those a synonym reaches, then
// those that hold the word elsewhere: each part in Swedish order, each name
// once. "fil" is both a synonym and the beginning of names.
TEST(Typfilter, BorjanForstSedanSynonymerSedanResten) {
    const auto index = Typfilterindex({{"5001", "Abborre filé", "Fisk", ""},
                                       {"4001", "Filmjölk", "Mejeri", ""},
                                       {"4002", "Filbunke", "Mejeri", ""},
                                       {"4003", "Färskost m. filmjölk", "Mejeri", ""},
                                       {"5002", "Gris fläskfilé", "Kött", ""},
                                       {"6001", "Hårt bröd råg", "Bröd", ""},
                                       {"6002", "Knäckemacka", "Bröd", ""},
                                       {"9001", "Läsk cola", "Dryck", ""},
                                       {"A003", "Pytt i panna", "Rätter", ""},
                                       {"A001", "Soppa på ärtor", "Rätter", ""},
                                       {"1001", "Squash rå", "Grönsaker", ""},
                                       {"1002", "Zucchini stekt", "Grönsaker", ""},
                                       {"5003", "Ål rökt", "Fisk", ""},
                                       {"1003", "Ärtor gröna", "Grönsaker", ""},
                                       {"A002", "Ärtsoppa", "Rätter", ""},
                                       {"9002", "Öl ljus", "Dryck", ""},
                                       {"Z001", "RESERV", "", ""}},
                                      {{"fil", {"filmjölk"}},
                                       {"knäckebröd", {"hårt bröd"}},
                                       {"zucchini", {"squash"}},
                                       {"ärter", {"ärtor"}},
                                       {"läskedryck", {"läsk"}},
                                       {"veg", {"xyz", "squash rå"}},
                                       {"pyttipanna", {"panna i pytt"}}});
    const struct {
        QString text;
        QStringList namn;
    } fall[] = {
        {"", {"Abborre filé", "Filbunke", "Filmjölk", "Färskost m. filmjölk", "Gris fläskfilé", "Hårt bröd råg",
              "Knäckemacka", "Läsk cola", "Pytt i panna", "Soppa på ärtor", "Squash rå", "Zucchini stekt",
              "Ål rökt", "Ärtor gröna", "Ärtsoppa", "Öl ljus"}},
        {"fil", {"Filbunke", "Filmjölk", "Färskost m. filmjölk", "Abborre filé", "Gris fläskfilé"}},
        {"FIL", {"Filbunke", "Filmjölk", "Färskost m. filmjölk", "Abborre filé", "Gris fläskfilé"}},
        // A synonym is reached while it is being typed.
        {"knäck", {"Knäckemacka", "Hårt bröd råg"}},
        {"KNÄCKEBRÖD  råg", {"Hårt bröd råg"}},
        {"råg knäckebröd", {"Hårt bröd råg"}},  // any word may be a synonym
        {"knäckebröd fiber", {}},
        {"knäckebröden", {}},
        // Z before S: the name that begins with the word leads.
        {"zucchini", {"Zucchini stekt", "Squash rå"}},
        {"ärt", {"Ärtor gröna", "Ärtsoppa", "Soppa på ärtor"}},
        {"ärter", {"Ärtor gröna", "Soppa på ärtor"}},  // the name begins with another form of the word
        {"ART", {"Soppa på ärtor", "Ärtor gröna", "Ärtsoppa"}},  // nothing as typed
        // Ö first though it sorts last; Å before Ä before Ö within a part.
        {"ö", {"Öl ljus", "Filmjölk", "Färskost m. filmjölk", "Hårt bröd råg", "Ål rökt", "Ärtor gröna"}},
        {"å", {"Ål rökt", "Hårt bröd råg", "Soppa på ärtor", "Squash rå"}},
        // A synonym's words begin words: "läsk" is not in "fläskfilé".
        {"läskedryck", {"Läsk cola"}},
        {"läsk", {"Läsk cola", "Gris fläskfilé"}},
        {"veg", {"Squash rå"}},
        {"pyttipanna", {"Pytt i panna"}},
        {"res", {}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(Typfilter(index, f.text, false).Namn, f.namn);
    }
    const auto listor = Typfilter(index, "fil", false);
    EXPECT_EQ(listor.Nycklar.mid(0, 3), QStringList({"4002;Filbunke!100@st", "4001;Filmjölk!100@st",
                                                     "4003;Färskost m. filmjölk!100@st"}));
}

// A typed word found only inside a word of a name puts that name after
// every name where the words begin words: raw rice is not picked by mistake.
TEST(Typfilter, OrdInutiEttOrdKommerSist) {
    const auto index = Typfilterindex({{"1", "Okokt ris", "Spannmål", ""},
                                       {"2", "Ris basmati okokt", "Spannmål", ""},
                                       {"3", "Ris kokt", "Spannmål", ""},
                                       {"4", "Ris långkornigt kokt m. salt", "Spannmål", ""},
                                       {"5", "Risgrynsgröt", "Rätter", ""}},
                                      {});
    EXPECT_EQ(Typfilter(index, "ris kokt", false).Namn,
              QStringList({"Ris kokt", "Ris långkornigt kokt m. salt", "Okokt ris", "Ris basmati okokt"}));
    EXPECT_EQ(Typfilter(index, "kokt", false).Namn,
              QStringList({"Ris kokt", "Ris långkornigt kokt m. salt", "Okokt ris", "Ris basmati okokt"}));
    EXPECT_EQ(Typfilter(index, "gryn", false).Namn, QStringList({"Risgrynsgröt"}));
}

// A text typed without å, ä and ö that finds nothing as typed finds the
// names that have them; one that finds a name, or has those letters, does
// not look further.
TEST(Typfilter, UtanPrickarOchRingFinnsDeMedNarIngetAnnatPassar) {
    const auto index = Typfilterindex({{"1", "Köttbullar nöt stekta", "Rätter", ""},
                                       {"2", "Kotte tall", "Övrigt", ""},
                                       {"3", "Rödbeta kokt", "Grönsaker", ""},
                                       {"4", "Ärtor gröna", "Grönsaker", ""}},
                                      {});
    EXPECT_EQ(Typfilter(index, "kott", false).Namn, QStringList({"Kotte tall"}));
    EXPECT_EQ(Typfilter(index, "kottb", false).Namn, QStringList({"Köttbullar nöt stekta"}));
    EXPECT_EQ(Typfilter(index, "kottbullar not", false).Namn, QStringList({"Köttbullar nöt stekta"}));
    EXPECT_EQ(Typfilter(index, "rodbetor", false).Namn, QStringList({"Rödbeta kokt"}));
    EXPECT_EQ(Typfilter(index, "artor gr", false).Namn, QStringList({"Ärtor gröna"}));
    EXPECT_EQ(Typfilter(index, "kött", false).Namn, QStringList({"Köttbullar nöt stekta"}));
    EXPECT_EQ(Typfilter(index, "xyz", false).Namn, QStringList());
}

// The foods the user has added lead their own part, the most used first; a
// used food never leaves its part, and the unused keep name order.
TEST(Typfilter, AnvandaLivsmedelForstInomSinDel) {
    auto index = Typfilterindex({{"1", "Okokt ris", "Spannmål", ""},
                                 {"2", "Ris basmati okokt", "Spannmål", ""},
                                 {"3", "Ris kokt", "Spannmål", ""},
                                 {"4", "Ris långkornigt kokt m. salt", "Spannmål", ""},
                                 {"5", "Ris vildris kokt", "Spannmål", ""},
                                 {"6", "Vatten kokosvatten", "Drycker", ""},
                                 {"7", "Vatten kranvatten", "Drycker", ""}},
                                {});
    SattAnvandning(index, {{"2", 9}, {"5", 1}, {"4", 3}, {"7", 1}, {"99", 5}});
    EXPECT_EQ(Typfilter(index, "ris kokt", false).Namn,
              QStringList({"Ris långkornigt kokt m. salt", "Ris vildris kokt", "Ris kokt", "Ris basmati okokt",
                           "Okokt ris"}));
    EXPECT_EQ(Typfilter(index, "vatten", false).Namn, QStringList({"Vatten kranvatten", "Vatten kokosvatten"}));
    TAnvandning anvandning;
    SattAnvandning(index, anvandning);
    EXPECT_EQ(Typfilter(index, "vatten", false).Namn, QStringList({"Vatten kokosvatten", "Vatten kranvatten"}));
    RaknaAnvandning(anvandning, index, "7");
    EXPECT_EQ(anvandning, TAnvandning({{"7", 1}}));
    EXPECT_EQ(Typfilter(index, "vatten", false).Namn, QStringList({"Vatten kranvatten", "Vatten kokosvatten"}));
    // A count at the largest int stays there and keeps the food first.
    anvandning["6"] = std::numeric_limits<int>::max();
    RaknaAnvandning(anvandning, index, "6");
    EXPECT_EQ(anvandning["6"], std::numeric_limits<int>::max());
    EXPECT_EQ(Typfilter(index, "vatten", false).Namn, QStringList({"Vatten kokosvatten", "Vatten kranvatten"}));
}

TEST(Anvandning, SparasOchLasesOchFelaktigaRaderHoppasOver) {
    QTemporaryDir mapp;
    const QString fil = mapp.filePath("anvandning.txt");
    EXPECT_TRUE(LasAnvandning(fil).isEmpty());  // no file before the first use
    const TAnvandning anvandning{{"A001", 1}, {"1001", 250}, {"Ö12", 2}};
    ASSERT_TRUE(SparaAnvandning(fil, anvandning));
    EXPECT_EQ(LasAnvandning(fil), anvandning);
    ASSERT_TRUE(SkrivTextrader(fil, {"1001;3", "", "utan antal", "2001;0", "2002;-4", "2003;x", ";7", " 2004 ; 5 "}));
    EXPECT_EQ(LasAnvandning(fil), TAnvandning({{"1001", 3}, {"2004", 5}}));
}

TEST(Typfilter, RavarufiltretGallerVarjeDel) {
    const auto index = Typfilterindex({{"A001", "Filmjölk m. müsli", "Rätter", ""},
                                       {"4001", "Filmjölk", "Mejeri", ""},
                                       {"A002", "Färskost m. filmjölk", "Rätter", ""},
                                       {"4002", "Färskost m. filmjölk lätt", "Mejeri", ""},
                                       {"5001", "Abborre filé", "Fisk", ""},
                                       {"A003", "Torsk filé", "Rätter", ""}},
                                      {{"fil", {"filmjölk"}}});
    EXPECT_EQ(Typfilter(index, "fil", true).Namn,
              QStringList({"Filmjölk", "Färskost m. filmjölk lätt", "Abborre filé"}));
}

TEST(Synonymer, LasesRadForRad) {
    const struct {
        QString text;
        std::vector<std::pair<QString, QStringList>> synonymer;
    } fall[] = {
        {"", {}},
        {"knäckebröd\thårt bröd\n", {{"knäckebröd", {"hårt bröd"}}}},
        {"# kommentar\tmed tab\n\nfil\t\tfilmjölk\r\nrödvin\tvin rött\r\n",
         {{"fil", {"filmjölk"}}, {"rödvin", {"vin rött"}}}},
        {"godis\t karameller | skumgodis ||\n", {{"godis", {"karameller", "skumgodis"}}}},
        {"  pommes  \t  pommes   frites  \textra\n", {{"pommes", {"pommes frites"}}}},
        {"utan ord\nbara\t\nbara\t|\n\tbröd\n", {}},
        {"sist\tutan radslut", {{"sist", {"utan radslut"}}}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text.toStdString());
        const TSynonymer lasta = LasSynonymer(f.text);
        std::vector<std::pair<QString, QStringList>> par;
        for (const TSynonym& s : lasta) par.emplace_back(s.Ord, s.Alternativ);
        EXPECT_EQ(par, f.synonymer);
    }
}

}  // namespace
