// A working folder of version 1.2.0 whose tables the user changed, brought to
// the delivered release and norms at the first start of this version.
//
// The fixture tests/data/arbetsmapp-1.2.0 holds the files the 1.2.0 build
// delivered (release 2022-05-24; fodtab100.db compressed as qCompress writes
// it), changed as that version's editors change them: a price typed in the
// meal (Banan, 32.5 kr/kg), an own food in the first reserve row ("Egen
// gröt"), the iodine of kefir typed where the agency gave none; a norm table
// changed under 1.1.0 and never replaced, so still the NNR 2012 rows as
// 1-33, with row 12 changed and a row 40 of the user's own; the register
// levererat.txt; and a saved week with "Fruktyoghurt fett 2,5%", which
// 2025-10-29 dropped, whose .norm names row 33 "Ammande".

#include "core/Livsmedel.h"
#include "core/Livsmedelsuppdatering.h"
#include "files/Sparadberakning.h"
#include "matvarda/Arbetsmapp.h"
#include "need/Norm.h"
#include "platform/SkriptadeDialoger.h"
#include "platform/Tabell.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

namespace matvarda {
namespace {

const QString Leverans = QStringLiteral(MATVARDA_LEVERERAD_DATA);
const QString Fixtur = QStringLiteral(MATVARDA_DATAKALLOR "/../tests/data/arbetsmapp-1.2.0");

// The fixture copied into `mapp`, its food tables into `tabellmapp`.
void Packa(const QString& mapp, const QString& tabellmapp) {
    QDir().mkpath(tabellmapp);
    for (const QString& namn : QDir(Fixtur).entryList(QDir::Files)) {
        const QByteArray innehall = LasFil(QDir(Fixtur).filePath(namn)).value();
        if (namn == QLatin1String("fodtab100.db.z")) {
            ASSERT_TRUE(SkrivFil(QDir(tabellmapp).filePath("fodtab100.db"), qUncompress(innehall)));
            continue;
        }
        const bool tabell = namn == QLatin1String("fodtab2005.db");
        ASSERT_TRUE(SkrivFil(QDir(tabell ? tabellmapp : mapp).filePath(namn), innehall)) << namn.toStdString();
    }
}

QString Falt(const QString& mapp, const QString& tabell, const QString& kod, const QString& falt) {
    Tabell t(mapp, tabell);
    t.Oppna();
    if (!t.HittaNyckel(kod)) return QStringLiteral("saknas");
    const QVariant v = t.Varde(t.Faltposition(falt));
    return v.isNull() ? QStringLiteral("okänt") : v.toString();
}

int Rader(const QString& mapp, const QString& tabell) {
    Tabell t(mapp, tabell);
    t.Oppna();
    int antal = 0;
    for (t.Forsta(); !t.Slut(); t.Nasta()) ++antal;
    return antal;
}

// While it lives, no file of this process may grow past 8 KiB, as on a full
// disk: a write past it fails instead of ending the process.
class TFullDisk {
public:
    TFullDisk() {
        getrlimit(RLIMIT_FSIZE, &fore_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grans{8 * 1024, fore_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &grans);
    }
    ~TFullDisk() {
        setrlimit(RLIMIT_FSIZE, &fore_);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit fore_{};
};

class ArbetsmappsuppdateringTest : public ::testing::Test {
protected:
    QString Mapp() const { return mapp.path(); }
    QTemporaryDir mapp;
};

TEST_F(ArbetsmappsuppdateringTest, AndradMappFarUtgavanOchNormernaMedAnvandarensArbete) {
    Packa(Mapp(), Mapp());
    const QString meddelande = UppdateraTabellerna(Leverans, Mapp(), {});

    // Both messages: the food table's and the norm table's.
    EXPECT_TRUE(meddelande.contains("Livsmedelstabellen är uppdaterad till version 2025-10-29: 267 nya livsmedel, 25 "
                                    "flyttade till utgångna, 91 med nytt namn."))
        << meddelande.toStdString();
    EXPECT_TRUE(meddelande.contains(QDir::toNativeSeparators(QDir(Mapp()).filePath("fodtab100.db.bak"))));
    EXPECT_TRUE(meddelande.contains("NNR 2012 Kvinnor 15-18 år (rad 112)")) << meddelande.toStdString();
    EXPECT_TRUE(meddelande.contains("Min klient 2024 (rad 201)"));
    EXPECT_TRUE(QFile::exists(QDir(Mapp()).filePath("normer.db.bak")));

    // The user's price and own food stay; a value the user typed in one of
    // the agency's foods gives way to the release's; the dropped food moved.
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "20553", "kgpris"), "32.5");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "Z0001", "Livsmedel"), "Egen gröt");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "Z0001", "Protein _g_"), "4");
    // A named own row keeps what it holds, the 0s of the earlier program
    // too; the nutrient it never had is unknown.
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "Z0001", "Jod _mcg_"), "0");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "Z0001", "Vitamin D inkl 25-OH-D3 _mcg_"), "okänt");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "40142", "Jod _mcg_"), "10.5");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "40142", "Datum"), "2025-10-29");
    EXPECT_EQ(Falt(Mapp(), "fodtab100", "40125", "Livsmedel"), "saknas");
    EXPECT_EQ(Falt(Mapp(), "fodtab2005", "40125", "Livsmedel"), "Fruktyoghurt fett 2,5%");
    EXPECT_EQ(Rader(Mapp(), "fodtab2005"), 25);
    EXPECT_EQ(Utgavan(Mapp()), "2025-10-29");

    // The norms: the NNR 2023 rows, the changed NNR 2012 row with the
    // user's value, the user's own row from 201.
    EXPECT_EQ(Falt(Mapp(), "normer", "12", "Norm"), "NNR 2023 Kvinnor 15-17 år");
    EXPECT_EQ(Falt(Mapp(), "normer", "112", "Energi _kJ_ _kJ_"), "9500");
    EXPECT_EQ(Falt(Mapp(), "normer", "201", "Norm"), "Min klient 2024");
    EXPECT_EQ(Falt(Mapp(), "normer", "40", "Norm"), "saknas");

    // The week opens with every row, its need's row found by name.
    auto t = std::make_unique<TTillstand>();
    TLivsmedelstabeller tabeller;
    OppnaLivsmedelstabeller(Mapp(), tabeller, t->Livsmedel);
    Tabell normer(Mapp(), "normer");
    SkriptadeDialoger dialoger;
    ASSERT_TRUE(LasBerakning(*t, tabeller, normer, dialoger, QDir(Mapp()).filePath("Klient vecka.dbok")));
    QStringList namn;
    for (int k = 1; k <= 5; ++k) namn << t->Dagbok.Berakning[0][0][k].Livsmedel;
    EXPECT_EQ(namn, QStringList({"Fruktyoghurt fett 2,5%", "Banan", "Kefir fett 3% berikad", "Ägg kokt", "Egen gröt"}));
    EXPECT_EQ(t->Behov.NormNr, 133);
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty()) << dialoger.Meddelanden.join('\n').toStdString();

    // Once: the next start finds nothing to do.
    EXPECT_EQ(UppdateraTabellerna(Leverans, Mapp(), {}), QString());
}

// The food tables in a folder of their own, named by initdir.txt: updated
// there, the working folder's norm table where it lies.
TEST_F(ArbetsmappsuppdateringTest, TabellmappenForSigUppdaterasDarDenLigger) {
    const QString tabeller = QDir(Mapp()).filePath("tabeller");
    Packa(Mapp(), tabeller);
    ASSERT_TRUE(SkrivTextrader(QDir(Mapp()).filePath("initdir.txt"), {".", "tabeller"}));
    const QString meddelande = UppdateraTabellerna(Leverans, Mapp(), {});
    EXPECT_TRUE(meddelande.contains("uppdaterad till version 2025-10-29")) << meddelande.toStdString();
    EXPECT_EQ(Utgavan(tabeller), "2025-10-29");
    EXPECT_EQ(Falt(tabeller, "fodtab100", "20553", "kgpris"), "32.5");
    EXPECT_TRUE(QFile::exists(QDir(tabeller).filePath("fodtab100.db.bak")));
    EXPECT_FALSE(QFile::exists(QDir(Mapp()).filePath("fodtab100.db")));
    EXPECT_EQ(Falt(Mapp(), "normer", "201", "Norm"), "Min klient 2024");
}

// On a full disk nothing changes: the tables are the user's byte for byte,
// and the message says that they were not updated.
TEST_F(ArbetsmappsuppdateringTest, FullDiskLamnarTabellernaOrorda) {
    Packa(Mapp(), Mapp());
    QMap<QString, QByteArray> fore;
    for (const QString& namn : {"fodtab100.db", "fodtab2005.db", "normer.db"})
        fore[namn] = LasFil(QDir(Mapp()).filePath(namn)).value();
    QString meddelande;
    {
        const TFullDisk full;
        meddelande = UppdateraTabellerna(Leverans, Mapp(), {});
    }
    EXPECT_TRUE(meddelande.contains("kunde inte")) << meddelande.toStdString();
    EXPECT_FALSE(meddelande.contains("är uppdaterad"));
    for (auto i = fore.cbegin(); i != fore.cend(); ++i)
        EXPECT_EQ(LasFil(QDir(Mapp()).filePath(i.key())), i.value()) << i.key().toStdString();
    EXPECT_FALSE(QFile::exists(QDir(Mapp()).filePath("fodtab100.db.bak")));
}

// A backup is never written over: the next one gets the next free name.
TEST(Livsmedelsuppdatering, KopianSkrivsAldrigOver) {
    QTemporaryDir mapp;
    const QString bak = QDir(mapp.path()).filePath("fodtab100.db.bak");
    EXPECT_EQ(LedigtNamn(bak), bak);
    ASSERT_TRUE(SkrivFil(bak, "första"));
    EXPECT_EQ(LedigtNamn(bak), bak + "2");
    ASSERT_TRUE(SkrivFil(bak + "2", "andra"));
    EXPECT_EQ(LedigtNamn(bak), bak + "3");
}

}  // namespace
}  // namespace matvarda
