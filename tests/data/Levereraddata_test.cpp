// Checks over the working folder the build delivers (build/data).

#include "admin/Livsmedelsregler.h"
#include "admin/Livsmedelstabell.h"
#include "core/Livsmedel.h"
#include "core/Naringsamnen.h"
#include "platform/Textfil.h"
#include "platform/Tabell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace matvarda {
namespace {

const QString Leverans = QStringLiteral(MATVARDA_LEVERERAD_DATA);
constexpr int AntalAgencylivsmedel = 2575;  // release 2025-10-29
constexpr int AntalReserv = 100;

struct TLivsmedel {
    QString Kod, Livsmedel, Grupp1, Grupp2, Enhet, Kgpris;
    double Portion = 0, Kj = 0, Kcal = 0;
    QStringList Enheter;
    QVector<double> Vikter;
};

// The whole food table in primary-key order, read once for all tests.
const QVector<TLivsmedel>& Fodtab100() {
    static const QVector<TLivsmedel> rader = [] {
        QVector<TLivsmedel> r;
        Tabell tabell(Leverans, QStringLiteral("fodtab100"));
        tabell.Oppna();
        tabell.ValjIndex(QString());
        for (tabell.Forsta(); !tabell.Slut(); tabell.Nasta()) {
            TLivsmedel l{tabell.Text("Kod"), tabell.Text("Livsmedel"), tabell.Text("Grupp1"), tabell.Text("Grupp2"),
                         tabell.Text("Enhet"), tabell.Text("kgpris"), tabell.Flyttal("Portionsstorlek"),
                         tabell.Flyttal(ForstaNaringsfalt + EnergiKj), tabell.Flyttal(ForstaNaringsfalt + EnergiKcal)};
            for (int i = 1; i <= 4; ++i) {
                l.Enheter.append(tabell.Text(QStringLiteral("Enhet%1").arg(i)));
                l.Vikter.append(tabell.Flyttal(QStringLiteral("port%1").arg(i)));
            }
            r.append(l);
        }
        return r;
    }();
    return rader;
}

QVector<TLivsmedel> Agencylivsmedel() {
    QVector<TLivsmedel> r;
    for (const TLivsmedel& l : Fodtab100())
        if (l.Livsmedel != QLatin1String("RESERV")) r.append(l);
    return r;
}

QStringList Rader(const QString& fil) {
    const auto rader = LasTextrader(QDir(Leverans).filePath(fil));
    return rader.value_or(QStringList());
}

TEST(LevereradData, HoldsEveryFileTheProgramReads) {
    for (const char* fil : {"fodtab100.db", "fodtab2005.db", "normer.db", "nvnamn.txt", "nvval.txt", "aktiv.txt",
                            "info.txt", "matvarda.para", "kalla.txt", "granser.tsv"})
        EXPECT_TRUE(QFile::exists(QDir(Leverans).filePath(fil))) << fil;
    for (const char* fil : {"losenord.txt", "prisPassword.txt"})
        EXPECT_FALSE(QFile::exists(QDir(Leverans).filePath(fil))) << fil;
}

TEST(LevereradData, FoodTableHoldsTheReleaseThenTheReserve) {
    const auto& rader = Fodtab100();
    ASSERT_EQ(rader.size(), AntalAgencylivsmedel + AntalReserv);
    QSet<QString> koder;
    for (const TLivsmedel& l : rader) koder.insert(l.Kod);
    EXPECT_EQ(koder.size(), rader.size());
    for (int i = 0; i < rader.size(); ++i) {
        const bool reserv = i >= AntalAgencylivsmedel;
        EXPECT_EQ(rader[i].Livsmedel == QLatin1String("RESERV"), reserv) << rader[i].Kod.toStdString();
        EXPECT_EQ(rader[i].Kod.startsWith('Z'), reserv) << rader[i].Kod.toStdString();
        EXPECT_LE(rader[i].Kod.size(), 12);
    }
}

// The tables are made as a user's update makes them: every food of the
// 2022-05-24 delivery keeps its code, the 25 foods the later release dropped
// among them, so that every saved calculation, recipe and recovery copy
// finds its foods.
TEST(LevereradData, EveryCodeOfThe2022DeliveryIsFoundInEitherTable) {
    const QStringList koder2022 = LasTextrader(QStringLiteral(MATVARDA_DATAKALLOR "/../tests/data/koder_2022-05-24.txt"))
                                      .value_or(QStringList())
                                      .filter(QRegularExpression(QStringLiteral("^[^#]")));
    ASSERT_EQ(koder2022.size(), 2333);
    QSet<QString> finns;
    for (const TLivsmedel& l : Fodtab100()) finns.insert(l.Kod);
    QSet<QString> utgangna;
    Tabell fodtab2005(Leverans, QStringLiteral("fodtab2005"));
    fodtab2005.Oppna();
    for (fodtab2005.Forsta(); !fodtab2005.Slut(); fodtab2005.Nasta()) utgangna.insert(fodtab2005.Text("Kod"));
    EXPECT_EQ(utgangna.size(), 25);
    for (const QString& kod : koder2022) EXPECT_TRUE(finns.contains(kod) || utgangna.contains(kod)) << kod.toStdString();
    EXPECT_TRUE(utgangna.contains(QStringLiteral("A1375")));  // sushi, dropped after 2022
}

// The texts that count the nutrients count the one list: its entries less
// the two of energy.
TEST(LevereradData, TextsCountTheNutrientsOfTheList) {
    const QString kallor = QStringLiteral(MATVARDA_DATAKALLOR "/..");
    const QRegularExpression antal(QStringLiteral("energi och\\s+(\\d+)\\s+näringsämnen"));
    for (const char* fil : {"README.md", "matvarda/Handbok.md", "paket/matvarda.1.in"}) {
        const QString text = QString::fromUtf8(LasFil(kallor + '/' + QString::fromUtf8(fil)).value_or(QByteArray()));
        const auto traff = antal.match(text);
        ASSERT_TRUE(traff.hasMatch()) << fil;
        EXPECT_EQ(traff.captured(1).toInt(), AntalNaringsamnen - 2) << fil;
    }
}

TEST(LevereradData, CodeCharacterAgreesWithTheGroup) {
    // Agency groups that lie wholly in one raw-material group.
    const std::map<QString, QChar> enda{
        {"Fett, olja", '7'},  {"Mejeri", '4'}, {"Frukt, bär", '2'},    {"Potatis", '3'}, {"Kött", '5'},
        {"Korv", '5'},        {"Bröd", '6'},   {"Mjöl", '6'},          {"Dryck", '9'},   {"Godis", '8'},
        {"Fisk, skaldjur", '5'}, {"Ägg, rom, kaviar", '5'}, {"Rätter", 'A'}};
    for (const TLivsmedel& l : Agencylivsmedel()) {
        const QChar tecken = l.Kod[0];
        EXPECT_TRUE((tecken >= '1' && tecken <= '9') || (tecken >= 'A' && tecken <= 'Y')) << l.Kod.toStdString();
        if (const auto i = enda.find(l.Grupp1); i != enda.end()) {
            EXPECT_EQ(tecken, i->second) << l.Livsmedel.toStdString();
        }
    }
}

TEST(LevereradData, EveryPictureGroupIsFoundByAnAreaOrButton) {
    for (const TLivsmedel& l : Agencylivsmedel()) {
        const QString g = l.Grupp2.toUpper();
        const bool hittas = !g.isEmpty() && std::any_of(Bildgrupper().begin(), Bildgrupper().end(),
                                                        [&](const QString& b) { return b.toUpper().contains(g); });
        EXPECT_TRUE(hittas) << l.Livsmedel.toStdString() << " / " << l.Grupp2.toStdString();
    }
}

TEST(LevereradData, EveryFoodHasUnitsWithGramsAndAPrice) {
    for (const TLivsmedel& l : Agencylivsmedel()) {
        EXPECT_FALSE(l.Enhet.isEmpty()) << l.Livsmedel.toStdString();
        EXPECT_LE(l.Enhet.size(), 8) << l.Livsmedel.toStdString();
        EXPECT_GT(l.Portion, 0) << l.Livsmedel.toStdString();
        EXPECT_TRUE(l.Enheter.contains(l.Enhet)) << l.Livsmedel.toStdString();
        for (int i = 0; i < 4; ++i) {
            if (!l.Enheter[i].isEmpty()) {
                EXPECT_GT(l.Vikter[i], 0) << l.Livsmedel.toStdString();
            }
        }
        EXPECT_FALSE(l.Kgpris.isEmpty()) << l.Livsmedel.toStdString();
        EXPECT_GE(TextTillTal(l.Kgpris), 0.0f);
    }
}

TEST(LevereradData, EnergyInKjAgreesWithKcalForNearlyAllFoods) {
    const auto livsmedel = Agencylivsmedel();
    const auto stammer = std::count_if(livsmedel.begin(), livsmedel.end(), [](const TLivsmedel& l) {
        return std::abs(l.Kj - 4.184 * l.Kcal) <= 0.005 * l.Kj + 2.5;  // both are rounded by the agency
    });
    EXPECT_GE(stammer, livsmedel.size() * 99 / 100);
}

TEST(LevereradData, FoodListBuildsFromTheDeliveredTables) {
    QTemporaryDir dir;
    for (const char* fil : {"fodtab100.db", "fodtab2005.db"})
        ASSERT_TRUE(QFile::copy(QDir(Leverans).filePath(fil), dir.filePath(fil)));
    TLivsmedelstabeller tabeller;
    TLivsmedelskatalog katalog;
    OppnaLivsmedelstabeller(dir.path(), tabeller, katalog);
    EXPECT_EQ(katalog.AntalLivsmedel, AntalAgencylivsmedel + AntalReserv);
    EXPECT_EQ(katalog.Grupplista.size(), 28);  // the agency's groups, "Bröd" among them
    EXPECT_TRUE(HamtaLivsmedel(tabeller.Fodtab100, katalog.Livsmedelslista.front().Kod));
}

TEST(LevereradData, NutrientCatalogueNamesAll51Nutrients) {
    TNaringskatalog katalog;
    ASSERT_NO_THROW(LasNaringsnamn(QDir(Leverans).filePath("nvnamn.txt"), katalog));
    for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
        EXPECT_FALSE(katalog.Kortnamn[n].isEmpty()) << n;
        // The unit must survive the cut of the label to 12 characters.
        EXPECT_TRUE(katalog.NamnEnhet[n].endsWith(' ' + katalog.Enhetsnamn[n]) ||
                    katalog.NamnEnhet[n].contains(' ' + katalog.Enhetsnamn[n]))
            << n;
        EXPECT_LE(katalog.NamnEnhet[n].size(), 12) << n;
    }
    EXPECT_EQ(katalog.NamnEnhet[36], QStringLiteral("Järn mg"));  // DOS letters converted
}

// The report heads each value column with the short name right-aligned in
// seven characters: six at most leave the blank that parts the headers, and
// each column must say which nutrient it holds (kJ and kcal too).
TEST(LevereradData, ShortNamesFitTheReportColumnsAndDiffer) {
    TNaringskatalog katalog;
    ASSERT_NO_THROW(LasNaringsnamn(QDir(Leverans).filePath("nvnamn.txt"), katalog));
    QSet<QString> namn;
    for (int n = ForstaNaringsnummer; n <= SistaNaringsnummer; ++n) {
        EXPECT_LE(katalog.Kortnamn[n].size(), 6) << katalog.Kortnamn[n].toStdString();
        EXPECT_FALSE(namn.contains(katalog.Kortnamn[n])) << katalog.Kortnamn[n].toStdString();
        namn.insert(katalog.Kortnamn[n]);
    }
}

TEST(LevereradData, NutrientSelectionIsAscendingAndKnown) {
    const QStringList rader = Rader("nvval.txt");
    ASSERT_FALSE(rader.isEmpty());
    int forra = 0;
    for (const QString& rad : rader) {
        const int n = rad.toInt();
        EXPECT_GT(n, forra);
        EXPECT_GE(n, ForstaNaringsnummer);
        EXPECT_LE(n, SistaNaringsnummer);
        forra = n;
    }
}

TEST(LevereradData, AdviceTextsCoverEveryCode) {
    const QStringList rader = Rader("info.txt");
    for (int kod = 1; kod <= 33; ++kod) {
        const QString prefix = QStringLiteral("M%1 ").arg(kod);
        const auto antal = std::count_if(rader.begin(), rader.end(), [&](const QString& r) { return r.startsWith(prefix); });
        EXPECT_GE(antal, 2) << kod;
        EXPECT_LE(antal, 5) << kod;
    }
    // The advice is printed line by line without wrapping; a longer line
    // would run off the page.
    for (const QString& rad : rader) {
        EXPECT_TRUE(rad.startsWith('M') || rad.startsWith('B')) << rad.toStdString();
        EXPECT_LE(rad.size(), 84) << rad.toStdString();
    }
    // The children's texts replace the adults' advice on red meat and on
    // keeping one's weight.
    for (const char* kod : {"B3 ", "B8 "})
        EXPECT_TRUE(std::any_of(rader.begin(), rader.end(), [&](const QString& r) { return r.startsWith(kod); })) << kod;
}

TEST(LevereradData, ActivityCatalogueHasHeadingAndEverydayActivities) {
    const QStringList rader = Rader("aktiv.txt");
    ASSERT_EQ(rader.size() % 2, 0);
    EXPECT_EQ(rader.value(0), QStringLiteral("Aktivitet"));
    EXPECT_GE(rader.size() / 2 - 1, 40);
    EXPECT_LE(rader.size() / 2, 300);
    for (int i = 2; i < rader.size(); i += 2) {
        EXPECT_GE(rader[i].size(), 3) << rader[i].toStdString();
        const float faktor = TextTillTal(rader[i + 1]);
        // Multiples of the basal metabolism: nothing a person does uses less
        // than sleep, which is 1.
        EXPECT_GE(faktor, 1.0f) << rader[i].toStdString();
        if (rader[i] == QStringLiteral("Sova")) {
            EXPECT_EQ(rader[i + 1], QStringLiteral("1.0"));
        }
        EXPECT_LT(faktor, 15.0f) << rader[i].toStdString();
    }
}

TEST(LevereradData, SettingsHoldTheTenDefaults) {
    const QStringList rader = Rader("matvarda.para");
    ASSERT_EQ(rader.size(), 10);
    float andelar = 0;
    for (int i = 0; i < 4; ++i) andelar += TextTillTal(rader[i]);
    EXPECT_FLOAT_EQ(andelar, 100.0f);
    EXPECT_FLOAT_EQ(TextTillTal(rader[4]) + TextTillTal(rader[5]) + TextTillTal(rader[6]), 100.0f);
}

TEST(LevereradData, NormRowsForEveryAgeBandHaveAnEnergyNeed) {
    Tabell normer(Leverans, QStringLiteral("normer"));
    normer.Oppna();
    for (const int nr : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}) {
        ASSERT_TRUE(normer.HittaNyckel(nr)) << nr;
        const double kj = normer.Flyttal(ForstaNaringsfalt + EnergiKj);
        EXPECT_GT(kj, 5000) << nr;
        EXPECT_NEAR(normer.Flyttal(ForstaNaringsfalt + EnergiKcal), kj / 4.184, 0.5) << nr;
        EXPECT_NEAR(normer.Flyttal(ForstaNaringsfalt + Protein), 15 * kj / 1700, 0.06) << nr;
        EXPECT_TRUE(normer.Text("Norm").endsWith(QStringLiteral("år")) ||
                    normer.Text("Norm").endsWith(QStringLiteral("äldre")))
            << nr;
    }
}

// Every field of every row, in primary-key order.
QVector<QVariantList> AllaVarden(Tabell& tabell) {
    QVector<QVariantList> rader;
    tabell.ValjIndex(QString());
    for (tabell.Forsta(); !tabell.Slut(); tabell.Nasta()) {
        QVariantList rad;
        for (int i = 0; i < tabell.AntalFalt(); ++i) rad << tabell.Varde(i);
        rader << rad;
    }
    return rader;
}

// The food table window's text export and import give the whole table back:
// the names hold only characters of Windows-1252 ("≥" is delivered as ">=").
TEST(LevereradData, TextExportAndImportOfTheFoodTableChangeNothing) {
    QTemporaryDir mapp;
    ASSERT_TRUE(QFile::copy(QDir(Leverans).filePath("fodtab100.db"), QDir(mapp.path()).filePath("fodtab100.db")));
    Tabell fodtab100(mapp.path(), QStringLiteral("fodtab100"));
    fodtab100.Oppna();
    const QVector<QVariantList> fore = AllaVarden(fodtab100);
    ASSERT_EQ(fore.size(), AntalAgencylivsmedel + AntalReserv);
    const QString fil = QDir(mapp.path()).filePath("fodtab.txt");
    ASSERT_EQ(ExporteraLivsmedelstabell(fodtab100, fil), QStringLiteral("Klart"));
    ASSERT_EQ(ImporteraLivsmedelstabell(fodtab100, fil), QStringLiteral("Klart"));
    const QVector<QVariantList> efter = AllaVarden(fodtab100);
    ASSERT_EQ(efter.size(), fore.size());
    for (int r = 0; r < fore.size(); ++r) EXPECT_EQ(efter[r], fore[r]) << fore[r].value(1).toString().toStdString();
    ASSERT_TRUE(fodtab100.HittaNyckel(QStringLiteral("82052")));
    EXPECT_EQ(fodtab100.Text("Livsmedel"), QStringLiteral("Mörk choklad kakao >= 70%"));
}

}  // namespace
}  // namespace matvarda
