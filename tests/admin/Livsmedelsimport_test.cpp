#include "admin/Livsmedelsimport.h"

#include "core/Tabellayout.h"
#include "platform/Textfil.h"
#include "platform/Tabell.h"
#include "stod/Arbetsboksfil.h"
#include "stod/Fixtur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace matvarda {
namespace {

// A food of a fixture release: number, name, agency group, kJ, folate.
struct TProv {
    int Nummer;
    QString Namn;
    QString Grupp;
    QString Kj = QStringLiteral("100");
    QString Folat;
    QString Jod;
};

QStringList Rubriker() {
    QStringList rubriker{QStringLiteral("Livsmedelsnamn"), QStringLiteral("Livsmedelsnummer"),
                         QStringLiteral("Gruppering")};
    for (const TNaring& naring : Naringslista)
        if (*naring.Kallrubrik) rubriker.append(QString::fromUtf8(naring.Kallrubrik));
    rubriker.append(QStringLiteral("Avfall (skal etc.) (%)"));
    return rubriker;
}

// The rows of a release as the agency exports it: title with the version,
// subtitle, headings, a food a row, values with a decimal comma. Folate goes
// to the column of either of its names.
QVector<QStringList> Utgaverader(const QString& version, const QVector<TProv>& livsmedel,
                                 const QStringList& rubriker = Rubriker()) {
    QVector<QStringList> rader{{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version %1").arg(version)},
                               {QStringLiteral("Näringsinnehåll per 100 gram livsmedel")},
                               rubriker};
    for (const TProv& l : livsmedel) {
        QStringList falt(rubriker.size());
        // A test may leave a heading out.
        const auto satt = [&](const QString& rubrik, const QString& varde) {
            for (int i = 0; i < rubriker.size(); ++i)
                if (rubriker[i].startsWith(rubrik)) falt[i] = varde;
        };
        satt(QStringLiteral("Livsmedelsnamn"), l.Namn);
        satt(QStringLiteral("Livsmedelsnummer"), QString::number(l.Nummer));
        satt(QStringLiteral("Gruppering"), l.Grupp);
        satt(QStringLiteral("Energi (kJ)"), l.Kj);
        satt(QStringLiteral("Folat"), l.Folat);
        satt(QStringLiteral("Jod"), l.Jod);
        rader.append(falt);
    }
    return rader;
}

// As CSV: BOM, CR LF, ";" and decimal comma.
QByteArray Csv(const QVector<QStringList>& rader) {
    QStringList rad;
    for (const QStringList& falt : rader) rad.append(falt.join(';'));
    return "\xEF\xBB\xBF" + rad.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QByteArray Utgava(const QString& version, const QVector<TProv>& livsmedel) {
    return Csv(Utgaverader(version, livsmedel));
}

// The CSV's lines split into their fields, as a workbook holds them.
QVector<QStringList> CsvRader(const QByteArray& csv) {
    QVector<QStringList> rader;
    for (QString rad : QString::fromUtf8(csv).remove(QChar(0xFEFF)).split('\n', Qt::SkipEmptyParts))
        if (!rad.remove('\r').isEmpty()) rader.append(rad.split(';'));
    return rader;
}

void Skriv(const QString& fil, const QString& text) {
    QFile f(fil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Small rule tables: fruit gets 2, everything else A; bananas have their own unit.
void SkrivRegler(const QString& mapp, const QString& undantag = QString()) {
    QDir().mkpath(mapp);
    Skriv(mapp + "/grupper.tsv", "# grupper\nFrukt, bär\t*\t2\tFrukt,bär\n*\t*\tA\tÖvrigt\n");
    Skriv(mapp + "/enheter.tsv", "Frukt, bär\t^banan\tst=120; dl=60\n*\t*\tportion=100\n");
    Skriv(mapp + "/priser.tsv", "*\t*\t25\n");
    Skriv(mapp + "/undantag.tsv", "# nummer namn enheter pris kod bild\n" + undantag);
}

struct TRad {
    QString Kod, Livsmedel, Kgpris, Enhet, Grupp2, Res1;
    double Kj = 0;
};

std::map<QString, TRad> LasRader(const QString& mapp, const QString& namn) {
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    std::map<QString, TRad> rader;
    for (tabell.Forsta(); !tabell.Slut(); tabell.Nasta()) {
        TRad r{tabell.Text("Kod"),   tabell.Text("Livsmedel"), tabell.Text("kgpris"), tabell.Text("Enhet"),
               tabell.Text("Grupp2"), tabell.Text("Res1"),     tabell.Flyttal(ForstaNaringsfalt)};
        rader[r.Kod] = r;
    }
    return rader;
}

void SattFalt(const QString& mapp, const QString& kod, const QString& falt, const QString& varde) {
    Tabell tabell(mapp, QStringLiteral("fodtab100"));
    tabell.Oppna();
    ASSERT_TRUE(tabell.HittaNyckel(kod));
    tabell.Redigera();
    tabell.SattFalt(falt, varde);
    tabell.Posta();
}

class LivsmedelsimportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Regler() const { return dir.filePath("regler"); }
    QString Tabeller() const { return dir.filePath("tabeller"); }
    TUtgava Las(const QString& version, const QVector<TProv>& livsmedel) {
        return TolkaUtgava(Utgava(version, livsmedel), QStringLiteral("prov.csv"));
    }
};

const QString LangtNamn = QStringLiteral(
    "Wrap vetetortilla enchilada m. köttfärs majschips ost sallad paprika tomat tomatsås extra");

TEST_F(LivsmedelsimportTest, ReadsTheAgencysExport) {
    const QByteArray csv = Utgava("2022-05-24", {{7, "  Banan   torkad ", "Frukt, bär", "1234,5"}});
    const TUtgava u = TolkaUtgava(csv, "prov.csv");
    ASSERT_EQ(u.Livsmedel.size(), 1);
    EXPECT_EQ(u.Version, "2022-05-24");
    EXPECT_EQ(u.Livsmedel[0].Nummer, 7);
    EXPECT_EQ(u.Livsmedel[0].Namn, "Banan torkad");
    EXPECT_DOUBLE_EQ(u.Livsmedel[0].Naring[EnergiKj], 1234.5);
    EXPECT_TRUE(std::isnan(u.Livsmedel[0].Naring[EnergiKcal]));  // an empty field is unknown, not 0
}

// The tables hold Windows-1252: signs and letters it lacks get a form it has,
// so that the text export gives every name back.
TEST(Windows1252Form, SignsAndLettersWithoutAFormAreWrittenWithOnesItHas) {
    const struct {
        QString text, form, saknade;
    } fall[] = {
        {"Mörk choklad kakao ≥ 70%", "Mörk choklad kakao >= 70%", ""},
        {"Fett ≤ 3%", "Fett <= 3%", ""},
        {"β-karoten, α-tokoferol", "beta-karoten, alfa-tokoferol", ""},
        {"10 μg", "10 µg", ""},  // Greek mu as the micro sign
        {"CO₂ ﬁsk Dvořák", "CO2 fisk Dvorák", ""},
        {"Crème brûlée ½ € – “µ” ÅÄÖåäö", "Crème brûlée ½ € – “µ” ÅÄÖåäö", ""},
        {"Kyckling ł 😀", "Kyckling ? ?", "ł😀"},
        {"", "", ""},
    };
    for (const auto& f : fall) {
        QString saknade;
        EXPECT_EQ(Windows1252Form(f.text, saknade), f.form);
        EXPECT_EQ(saknade, f.saknade) << f.text.toStdString();
    }
}

TEST_F(LivsmedelsimportTest, NamesWithoutAWindows1252FormAreMappedOrNamed) {
    SkrivRegler(Regler());
    const TUtgava u = Las("1", {{2052, "Mörk choklad kakao ≥ 70%", "Godis"}, {7, "Kyckling ł", "Kött"}});
    EXPECT_EQ(u.Livsmedel[0].Namn, "Mörk choklad kakao >= 70%");
    EXPECT_EQ(u.Livsmedel[1].Namn, "Kyckling ?");
    ASSERT_EQ(u.Varningar.size(), 1);
    EXPECT_TRUE(u.Varningar[0].startsWith("prov.csv rad 5: tecknen \"ł\"")) << u.Varningar[0].toStdString();
    // Such a name stops the delivered build, as the importer's warnings do.
    EXPECT_EQ(ByggLivsmedelstabeller(u, TLivsmedelsregler::Las(Regler()), Tabeller()).Varningar, u.Varningar);
}

TEST_F(LivsmedelsimportTest, RejectsBrokenReleases) {
    const QByteArray bra = Utgava("1", {{1, "Äpple", "Frukt, bär"}});
    const QByteArray utanKolumn = QByteArray(bra).replace("Zink, Zn (mg)", "Zink");
    const QByteArray dubbel = Utgava("1", {{1, "Äpple", "Frukt, bär"}, {1, "Päron", "Frukt, bär"}});
    const QByteArray ejTal = Utgava("1", {{1, "Äpple", "Frukt, bär", "12,x"}});
    const QByteArray inteAndligt = Utgava("1", {{1, "Äpple", "Frukt, bär", "nan"}});
    const QByteArray oandligt = Utgava("1", {{1, "Äpple", "Frukt, bär", "-inf"}});
    const QByteArray kortRad = bra + "Päron;2\r\n";
    for (const QByteArray& csv : {utanKolumn, dubbel, ejTal, inteAndligt, oandligt, kortRad})
        EXPECT_THROW(TolkaUtgava(csv, "prov.csv"), Fel);
}

// A workbook may write the food number with decimals; it is still a whole
// number above 0.
TEST(Livsmedelsnummer, AWholeNumberReadsWithOrWithoutDecimals) {
    const struct {
        const char* falt;
        int nummer;  // 0: refused
    } fall[] = {{"7", 7}, {"7,0", 7}, {"7.0", 7}, {"7E2", 700}, {" 7 ", 7}, {"7,5", 0}, {"0", 0},
                {"-7", 0}, {"3000000000", 0}, {"nan", 0}, {"", 0}, {"sju", 0}};
    for (const auto& f : fall) {
        const QByteArray csv =
            Utgava("1", {{7, "Äpple", "Frukt, bär"}}).replace("Äpple;7;", QByteArray("Äpple;") + f.falt + ";");
        if (f.nummer == 0) {
            EXPECT_THROW(TolkaUtgava(csv, "prov.csv"), Fel) << f.falt;
        } else {
            EXPECT_EQ(TolkaUtgava(csv, "prov.csv").Livsmedel.value(0).Nummer, f.nummer) << f.falt;
        }
    }
}

TEST(Namnvillkor, MatchesWordsAnywhereStartAndFirstWord) {
    struct Fall {
        const char* villkor;
        const char* namn;
        bool passar;
    };
    const Fall fall[] = {
        {"ost", "Ost hårdost fett 28%", true},       {"ost", "Nöt rostbiff rå", false},
        {"*ost", "Nöt rostbiff rå", true},           {"^potatis", "Bakad potatis", false},
        {"potatis", "Bakad potatis", true},          {"~sås", "Brunsås m. grädde", true},
        {"~sås", "Spagetti m. köttfärssås", false},  {"kotlett & !stekt", "Lamm kotlett stekt", false},
        {"kotlett & !stekt", "Lamm kotlett rå", true}, {"fett 3", "Mjölk fett 3% berikad", true},
        {"lax | sill", "Sill inlagd", true},          {"", "Vad som helst", true},
        {"KÖTT", "köttbullar", true},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(TNamnvillkor::Tolka(QString::fromUtf8(f.villkor)).Passar(QString::fromUtf8(f.namn)), f.passar)
            << f.villkor << " / " << f.namn;
}

TEST(Enheter, AcceptOneToFourNamedUnitsWithGrams) {
    EXPECT_EQ(TolkaEnheter("st=120; dl=60").size(), 2);
    for (const char* fel : {"", "st", "st=0", "=12", "st=1; dl=2; msk=3; tsk=4; krm=5", "portionsstorlek=10",
                            "st=1; en mycket lång enhet=2"})
        EXPECT_THROW(TolkaEnheter(QString::fromUtf8(fel)), Fel) << fel;
}

TEST_F(LivsmedelsimportTest, ExceptionReplacesTheRulesOnlyWhileItsNameFits) {
    SkrivRegler(Regler(), "5\tBanan\tklase=600\t40\t-\t-\n6\tGammalt namn\tst=1\t1\t-\t-\n");
    const TLivsmedelsregler regler = TLivsmedelsregler::Las(Regler());
    QStringList varningar;
    const THarledning banan = Harled(regler, {5, "Banan", "Frukt, bär"}, varningar);
    EXPECT_EQ(SkrivEnheter(banan.Enheter), "klase=600");
    EXPECT_EQ(banan.Kgpris, "40");
    EXPECT_EQ(banan.Kodtecken, '2');
    EXPECT_TRUE(varningar.isEmpty());

    const THarledning nytt = Harled(regler, {6, "Nytt namn", "Frukt, bär"}, varningar);
    EXPECT_EQ(SkrivEnheter(nytt.Enheter), "portion=100");
    EXPECT_EQ(varningar.size(), 1);
}

// A food without a grouping, or one no rule of its grouping fits, never
// stops an import: it takes the first rule of any grouping whose name
// condition fits, else the fallback, and a warning names it and what it got;
// an exception that gives all four values leaves no warning.
TEST_F(LivsmedelsimportTest, FoodWithoutAGroupingTakesARuleByNameOrTheFallback) {
    QDir().mkpath(Regler());
    Skriv(Regler() + "/grupper.tsv", "Frukt, bär\t*\t2\tFrukt,bär\nRätter\t^pannkaka\tA\tBröd,spannmål\nRätter\t*\tA\tGrönsaker\n");
    Skriv(Regler() + "/enheter.tsv", "Rätter\t^pannkaka\tst=60\nFrukt, bär\t*\tst=100\nRätter\t*\tportion=300\n");
    Skriv(Regler() + "/priser.tsv", "Rätter\t^pannkaka\t30\nFrukt, bär\t*\t25\nRätter\t*\t60\n");
    Skriv(Regler() + "/undantag.tsv", "");
    const TUtgava utgava = Las("2025-10-29", {{5, "Banan", "Frukt, bär"},
                                              {2769, "Pannkaka tunn hemlagad", ""},
                                              {7207, "Knäck", ""},
                                              {9, "Gröt", "Flingor"}});
    const TImportresultat r = ByggLivsmedelstabeller(utgava, TLivsmedelsregler::Las(Regler()), Tabeller());
    EXPECT_EQ(r.Varningar,
              QStringList({"Livsmedel 2769 \"Pannkaka tunn hemlagad\" (utan gruppering) passar ingen regel för sin "
                           "gruppering och fick A, Bröd,spannmål, st=60, 30 kr/kg.",
                           "Livsmedel 7207 \"Knäck\" (utan gruppering) passar ingen regel för sin gruppering och fick "
                           "S, Övrigt, portion=100, 100 kr/kg.",
                           "Livsmedel 9 \"Gröt\" (gruppering Flingor) passar ingen regel för sin gruppering och fick "
                           "S, Övrigt, portion=100, 100 kr/kg."}));
    const auto rader = LasRader(Tabeller(), "fodtab100");
    EXPECT_EQ(rader.at("A2769").Grupp2, "Bröd,spannmål");
    EXPECT_EQ(rader.at("A2769").Enhet, "st");
    EXPECT_EQ(rader.at("S7207").Grupp2, "Övrigt");
    EXPECT_EQ(rader.at("S7207").Kgpris, "100");

    Skriv(Regler() + "/undantag.tsv", "7207\tKnäck\tst=8\t130\t8\tÖvrigt\n");
    const TImportresultat u = UppdateraLivsmedelstabeller(utgava, TLivsmedelsregler::Las(Regler()), Tabeller());
    EXPECT_EQ(u.Varningar.size(), 2);
    EXPECT_FALSE(u.Varningar.join('\n').contains("Knäck"));
}

TEST_F(LivsmedelsimportTest, RuleFilesWithErrorsNameTheLine) {
    SkrivRegler(Regler());
    Skriv(Regler() + "/grupper.tsv", "*\t*\tZ\tÖvrigt\n");
    EXPECT_THROW(TLivsmedelsregler::Las(Regler()), Fel);
    Skriv(Regler() + "/grupper.tsv", "*\t*\tA\tKött\n");  // a part of "Kött,fisk,ägg" is found too
    EXPECT_NO_THROW(TLivsmedelsregler::Las(Regler()));
    Skriv(Regler() + "/grupper.tsv", "*\t*\tA\tKorv\n");
    EXPECT_THROW(TLivsmedelsregler::Las(Regler()), Fel);
    Skriv(Regler() + "/grupper.tsv", "*\t(a | b)\tA\tÖvrigt\n");
    EXPECT_THROW(TLivsmedelsregler::Las(Regler()), Fel);
}

TEST_F(LivsmedelsimportTest, FreshTablesHoldTheReleaseAndTheReserve) {
    SkrivRegler(Regler());
    const TImportresultat r = ByggLivsmedelstabeller(
        Las("2022-05-24", {{5, "Banan", "Frukt, bär"}, {1234, LangtNamn, "Rätter"}}),
        TLivsmedelsregler::Las(Regler()), Tabeller());
    EXPECT_EQ(r.Livsmedel, 2);
    EXPECT_EQ(r.Reservrader, AntalReservrader);

    const auto rader = LasRader(Tabeller(), "fodtab100");
    ASSERT_EQ(rader.size(), 2u + AntalReservrader);
    EXPECT_EQ(rader.at("20005").Livsmedel, "Banan");
    EXPECT_EQ(rader.at("20005").Enhet, "st");
    EXPECT_EQ(rader.at("20005").Grupp2, "Frukt,bär");
    EXPECT_EQ(rader.at("A1234").Livsmedel, LangtNamn);  // longer than the 80 the list keeps
    EXPECT_EQ(rader.at("Z0001").Livsmedel, Reservnamn);
    EXPECT_EQ(rader.rbegin()->first, "Z0100");  // the reserve comes after every food
    {
        // An own food's values are unknown until the user types them.
        Tabell fodtab100(Tabeller(), "fodtab100");
        fodtab100.Oppna();
        ASSERT_TRUE(fodtab100.HittaNyckel(QString("Z0100")));
        for (const int position : Naringsfalt(fodtab100)) EXPECT_TRUE(fodtab100.Varde(position).isNull()) << position;
    }  // the reserve comes after every food
    EXPECT_TRUE(LasRader(Tabeller(), "fodtab2005").empty());
}

TEST_F(LivsmedelsimportTest, UpdateKeepsCodesAndEditsMovesRetiredAndAddsNew) {
    SkrivRegler(Regler());
    const TLivsmedelsregler regler = TLivsmedelsregler::Las(Regler());
    ByggLivsmedelstabeller(Las("2021", {{5, "Banan", "Frukt, bär"}, {6, "Kiwi", "Frukt, bär"}, {9, "Gröt", "Rätter"}}),
                           regler, Tabeller());
    SattFalt(Tabeller(), "20005", "kgpris", "31.50");
    SattFalt(Tabeller(), "Z0001", "Livsmedel", "Mormors bullar");  // the user fills a reserve row
    // The user's price, unit and picture group of the kiwi, which leaves and comes back.
    SattFalt(Tabeller(), "20006", "kgpris", "44");
    SattFalt(Tabeller(), "20006", "Enhet", "st");
    SattFalt(Tabeller(), "20006", "Grupp2", "Övrigt");

    // The next release renames the banana and moves it to another group,
    // drops the kiwi and brings a new food.
    const TImportresultat r = UppdateraLivsmedelstabeller(
        Las("2022", {{5, "Banan mogen", "Rätter", "95"}, {9, "Gröt", "Rätter"}, {12, "Mango", "Frukt, bär"}}),
        regler, Tabeller());
    EXPECT_EQ(r.Nya, 1);
    EXPECT_EQ(r.Flyttade, 1);
    EXPECT_EQ(r.Reservrader, AntalReservrader);

    const auto nya = LasRader(Tabeller(), "fodtab100");
    EXPECT_EQ(nya.at("20005").Livsmedel, "Banan mogen");  // code kept although the group changed
    EXPECT_EQ(nya.at("20005").Kgpris, "31.50");           // the user's price kept
    EXPECT_DOUBLE_EQ(nya.at("20005").Kj, 95.0);           // values from the new release
    EXPECT_EQ(nya.at("20012").Livsmedel, "Mango");
    EXPECT_EQ(nya.at("Z0001").Livsmedel, "Mormors bullar");
    EXPECT_EQ(nya.count("20006"), 0u);
    EXPECT_EQ(nya.at("Z0101").Livsmedel, Reservnamn);  // the reserve is filled up again

    const auto utgangna = LasRader(Tabeller(), "fodtab2005");
    ASSERT_EQ(utgangna.size(), 1u);
    EXPECT_EQ(utgangna.at("20006").Livsmedel, "Kiwi");
    EXPECT_TRUE(QFile::exists(Tabeller() + "/fodtab100.db.bak"));

    // The kiwi comes back in a later release: same code, out of fodtab2005.
    UppdateraLivsmedelstabeller(Las("2023", {{6, "Kiwi", "Frukt, bär"}}), regler, Tabeller());
    const TRad kiwi = LasRader(Tabeller(), "fodtab100").at("20006");
    EXPECT_EQ(kiwi.Livsmedel, "Kiwi");
    EXPECT_EQ(kiwi.Kgpris, "44");  // not the rules' 25
    EXPECT_EQ(kiwi.Enhet, "st");
    EXPECT_EQ(kiwi.Grupp2, "Övrigt");
    const auto senare2005 = LasRader(Tabeller(), "fodtab2005");
    EXPECT_EQ(senare2005.count("20006"), 0u);
    EXPECT_EQ(senare2005.count("20005"), 1u);
}

TEST_F(LivsmedelsimportTest, UpdateWithoutTablesFails) {
    SkrivRegler(Regler());
    EXPECT_THROW(UppdateraLivsmedelstabeller(Las("1", {{1, "Äpple", "Frukt, bär"}}), TLivsmedelsregler::Las(Regler()),
                                             Tabeller()),
                 Fel);
}

QVector<QVariantList> AllaRader(const QString& mapp, const QString& namn) {
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    QVector<QVariantList> rader;
    for (tabell.Forsta(); !tabell.Slut(); tabell.Nasta()) {
        QVariantList rad;
        for (int i = 0; i < tabell.AntalFalt(); ++i) rad.append(tabell.Varde(i));
        rader.append(rad);
    }
    return rader;
}

// The delivered release, written as the workbook the agency now exports,
// reads to the same foods, value for value: the workbook's numbers have a
// decimal point and 17 digits where the CSV has a decimal comma.
TEST(Utgavearbetsbok, The2022ReleaseReadsAsItsCsv) {
    const auto csv = LasFil(QStringLiteral(MATVARDA_DATAKALLOR "/source/LivsmedelsDB_2022-05-24.csv"));
    ASSERT_TRUE(csv);
    const QString namn = QStringLiteral("LivsmedelsDB_2022-05-24");
    const TUtgava franCsv = TolkaUtgava(*csv, namn);
    const TUtgava franBok = TolkaUtgavaArbetsbok(test::Arbetsbok(CsvRader(*csv)), namn);

    EXPECT_EQ(franBok.Version, "2022-05-24");
    EXPECT_EQ(franBok.Version, franCsv.Version);
    ASSERT_EQ(franBok.Livsmedel.size(), 2333);
    ASSERT_EQ(franBok.Livsmedel.size(), franCsv.Livsmedel.size());
    for (int i = 0; i < franCsv.Livsmedel.size(); ++i) {
        const TKallivsmedel& b = franBok.Livsmedel[i];
        const TKallivsmedel& c = franCsv.Livsmedel[i];
        // Unknown values (NaN) must be unknown in both.
        const bool lika = std::equal(b.Naring.begin(), b.Naring.end(), c.Naring.begin(), [](double x, double y) {
            return x == y || (std::isnan(x) && std::isnan(y));
        });
        EXPECT_TRUE(b.Nummer == c.Nummer && b.Namn == c.Namn && b.Gruppering == c.Gruppering && b.Avfall == c.Avfall &&
                    lika)
            << "livsmedel " << c.Nummer;
    }
    EXPECT_EQ(franBok.Varningar, franCsv.Varningar);
    // Every column is read now (salt is computed from sodium); the agency
    // leaves iodine empty for 405 foods and vitamin K for 1,482, sucrose for all.
    EXPECT_EQ(franBok.OkandaRubriker, QStringList());
    EXPECT_EQ(franCsv.OkandaRubriker, QStringList());
    const auto antalOkanda = [&](int i) {
        return std::count_if(franCsv.Livsmedel.begin(), franCsv.Livsmedel.end(),
                             [i](const TKallivsmedel& l) { return std::isnan(l.Naring[i]); });
    };
    EXPECT_EQ(antalOkanda(51), 405);   // Jod
    EXPECT_EQ(antalOkanda(52), 1482);  // Vitamin K
    EXPECT_EQ(antalOkanda(32), 2333);  // Sackaros
    EXPECT_EQ(antalOkanda(30), 2);     // Monosackarider

    // And the two give the same tables, field for field, unknowns included.
    QTemporaryDir dir;
    const TLivsmedelsregler regler = TLivsmedelsregler::Las(QStringLiteral(MATVARDA_DATAKALLOR "/regler"));
    ByggLivsmedelstabeller(franCsv, regler, dir.filePath("csv"));
    ByggLivsmedelstabeller(franBok, regler, dir.filePath("bok"));
    const QVector<QVariantList> tabell = AllaRader(dir.filePath("csv"), "fodtab100");
    EXPECT_EQ(AllaRader(dir.filePath("bok"), "fodtab100"), tabell);
    EXPECT_EQ(tabell.size(), 2333 + 100);
}


// The agency's own workbooks as it ships them: every food read, every name
// whole and without the blanks at its ends, the five foods without a
// grouping among them, every heading read (salt is computed from sodium).
TEST(Utgavearbetsbok, TheAgencysWorkbooksReadWhole) {
    const struct {
        const char* fil;
        const char* version;
        int livsmedel;
    } fall[] = {{"/source/LivsmedelsDB_202602111823.xlsx", "2025-10-29", 2575},
                {"/../../shared/data/livsmedelsdb-2025-06-09/Raw_Data_Livsmedelsverket.xlsx", "2025-06-09", 2569}};
    for (const auto& f : fall) {
        const QString fil = QStringLiteral(MATVARDA_DATAKALLOR) + QString::fromUtf8(f.fil);
        if (!QFile::exists(fil)) continue;  // the earlier workbook lies beside the project only
        const TUtgava utgava = LasUtgava(fil);
        EXPECT_EQ(utgava.Version, f.version);
        ASSERT_EQ(utgava.Livsmedel.size(), f.livsmedel);
        EXPECT_EQ(utgava.OkandaRubriker, QStringList());
        EXPECT_EQ(utgava.Varningar, QStringList());
        std::map<int, const TKallivsmedel*> nummer;
        QStringList utanGrupp;
        for (const TKallivsmedel& l : utgava.Livsmedel) {
            nummer[l.Nummer] = &l;
            EXPECT_EQ(l.Namn, l.Namn.trimmed()) << l.Nummer;
            if (l.Gruppering.isEmpty()) utanGrupp << QString::number(l.Nummer);
        }
        EXPECT_EQ(utanGrupp, QStringList({"2769", "2886", "5574", "7207", "7254"})) << f.version;
        EXPECT_EQ(nummer.at(2774)->Namn.size(), 88);
        EXPECT_EQ(nummer.at(787)->Namn.size(), 83);
        EXPECT_DOUBLE_EQ(nummer.at(2205)->Naring[AntalNaringsamnen - 1], 2.51);  // Ägg kokt, vitamin D with 25-OH-D3
        EXPECT_DOUBLE_EQ(nummer.at(2205)->Naring[10], 1.29);                     // its vitamin D
    }
}

// A later release, made up: columns in another order, folate under its new
// name, a column the importer does not know; kiwi and apple gone, three new
// foods. As a workbook, with an empty row above the headings, and as CSV it
// brings a folder of tables to the same state.
TEST_F(LivsmedelsimportTest, ALaterReleaseAsWorkbookUpdatesAsItsCsvDoes) {
    SkrivRegler(Regler());
    const TLivsmedelsregler regler = TLivsmedelsregler::Las(Regler());
    QStringList rubriker = Rubriker();
    std::reverse(rubriker.begin(), rubriker.end());
    rubriker.replace(rubriker.indexOf("Folat (µg)"), "Folat, totalt (µg)");
    rubriker.insert(7, "Vitamin Q (mg)");
    QVector<QStringList> rader = Utgaverader("2025-06-09",
                                             {{5, "Banan mogen", "Frukt, bär", "95", "21,5", "3,5"},
                                              {9, "Gröt", "Rätter"},
                                              {12, "Mango", "Frukt, bär"},
                                              {13, "Papaya", "Frukt, bär", "180,25"},
                                              {14, "Gröt havre", "Rätter"}},
                                             rubriker);
    const QByteArray csv = Csv(rader);
    rader.insert(2, QStringList());
    const QByteArray arbetsbok = test::Arbetsbok(rader);

    for (const auto& [fil, innehall] : {std::pair{"senare.csv", csv}, std::pair{"senare.xlsx", arbetsbok}}) {
        const QString mapp = dir.filePath(fil);
        ByggLivsmedelstabeller(
            Las("2022-05-24",
                {{5, "Banan", "Frukt, bär"}, {6, "Kiwi", "Frukt, bär"}, {9, "Gröt", "Rätter"}, {11, "Äpple", "Frukt, bär"}}),
            regler, mapp);
        test::SkrivBytes(dir.filePath(fil + QStringLiteral(".fil")), innehall);
        const TUtgava u = LasUtgava(dir.filePath(fil + QStringLiteral(".fil")));
        EXPECT_EQ(u.Version, "2025-06-09") << fil;
        EXPECT_EQ(u.OkandaRubriker, QStringList{"Vitamin Q (mg)"}) << fil;
        const TImportresultat r = UppdateraLivsmedelstabeller(u, regler, mapp);
        EXPECT_EQ(r.Nya, 3) << fil;
        EXPECT_EQ(r.Flyttade, 2) << fil;
    }
    const QString franCsv = dir.filePath("senare.csv"), franBok = dir.filePath("senare.xlsx");
    EXPECT_EQ(AllaRader(franBok, "fodtab100"), AllaRader(franCsv, "fodtab100"));
    EXPECT_EQ(AllaRader(franBok, "fodtab2005"), AllaRader(franCsv, "fodtab2005"));

    const auto folatkolumn = std::find_if(Naringslista.begin(), Naringslista.end(),
                                          [](const TNaring& n) { return QString::fromUtf8(n.Kallrubrik) == "Folat (µg)"; });
    const int folat = ForstaNaringsfalt + static_cast<int>(folatkolumn - Naringslista.begin());
    Tabell tabell(franBok, "fodtab100");
    tabell.Oppna();
    ASSERT_TRUE(tabell.HittaNyckel("20005"));
    EXPECT_DOUBLE_EQ(tabell.Flyttal(folat), 21.5);
    EXPECT_DOUBLE_EQ(tabell.Flyttal(EnergiKj + ForstaNaringsfalt), 95.0);
    const int jod = Naringsfalt(tabell)[51];
    EXPECT_DOUBLE_EQ(tabell.Flyttal(jod), 3.5);
    ASSERT_TRUE(tabell.HittaNyckel("20013"));
    EXPECT_DOUBLE_EQ(tabell.Flyttal(EnergiKj + ForstaNaringsfalt), 180.25);
    EXPECT_TRUE(tabell.Varde(jod).isNull());  // an empty value is unknown in the table too
}

// A heading the tables need stops the import in either format, the message
// naming it; so does a column under both its names.
TEST_F(LivsmedelsimportTest, AMissingOrDoubleHeadingStopsEitherFormatAndIsNamed) {
    const struct {
        QString bort, till, namnges;
    } fall[] = {
        {"Zink, Zn (mg)", "", "\"Zink, Zn (mg)\""},
        {"Livsmedelsnummer", "", "\"Livsmedelsnummer\""},
        {"Folat (µg)", "", "\"Folat (µg)\""},
        {"Livsmedelsnamn", "", "\"Livsmedelsnamn\""},
        {"", "Folat, totalt (µg)", "\"Folat (µg)\" finns mer än en gång"},
    };
    for (const auto& f : fall) {
        QStringList rubriker = Rubriker();
        rubriker.removeOne(f.bort);
        if (!f.till.isEmpty()) rubriker.append(f.till);
        const QVector<QStringList> rader = Utgaverader("1", {{1, "Äpple", "Frukt, bär"}}, rubriker);
        for (const auto& [fil, innehall] :
             {std::pair{"utgava.csv", Csv(rader)}, std::pair{"utgava.xlsx", test::Arbetsbok(rader)}}) {
            test::SkrivBytes(dir.filePath(fil), innehall);
            try {
                LasUtgava(dir.filePath(fil));
                ADD_FAILURE() << fil << " utan " << f.bort.toStdString() << " lästes";
            } catch (const Fel& fel) {
                EXPECT_TRUE(fel.Meddelande().contains(f.namnges)) << fel.Meddelande().toStdString();
            }
        }
    }
}

// The content decides the reader, the suffix only for a file that is no zip.
TEST_F(LivsmedelsimportTest, AWorkbookIsToldByItsZipAndAWorkbookNameIsHeldToIt) {
    const QVector<QStringList> rader = Utgaverader("3", {{1, "Äpple", "Frukt, bär", "210,5"}});
    test::SkrivBytes(dir.filePath("bok.csv"), test::Arbetsbok(rader));
    EXPECT_DOUBLE_EQ(LasUtgava(dir.filePath("bok.csv")).Livsmedel.value(0).Naring[EnergiKj], 210.5);
    test::SkrivBytes(dir.filePath("text.XLSX"), Csv(rader));
    EXPECT_THROW(LasUtgava(dir.filePath("text.XLSX")), Fel);
}

// Text beyond the last heading has no column to go to; without a title above
// the headings there is no version.
TEST(Utgavearbetsbok, TextBeyondTheHeadingsOrNoTitleIsRefused) {
    const QVector<QStringList> rader = Utgaverader("3", {{1, "Äpple", "Frukt, bär"}});
    QVector<QStringList> bredare = rader;
    bredare[3].append("överbliven");
    EXPECT_THROW(TolkaUtgavaArbetsbok(test::Arbetsbok(bredare), "bok.xlsx"), Fel);
    EXPECT_THROW(TolkaUtgavaArbetsbok(test::Arbetsbok(rader.mid(2)), "bok.xlsx"), Fel);
}

}  // namespace
}  // namespace matvarda
