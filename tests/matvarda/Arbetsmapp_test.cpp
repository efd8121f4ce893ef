#include "matvarda/Arbetsmapp.h"

#include "platform/Fel.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

QByteArray Innehall(const QString& fil) { return LasFil(fil).value_or("(saknas)"); }

// Three program versions deliver info.txt as "gammal", "ny" and "nyare"; the
// user does something to the working folder after the first start. The
// record decides what the later starts may replace.
struct Leveransfall {
    const char* Namn;
    std::function<void(const QDir& mapp)> Anvandaren;
    QByteArray EfterNy;
    QByteArray EfterNyare;
    // The checksums of earlier deliveries that the program knows.
    TTidigareLeveranser Tidigare = {};
};

TEST(Arbetsmapp, EnFilSomAnvandarenAndratByttsAldrigUt) {
    const auto skriv = [](const char* namn, QByteArray text) {
        return [=](const QDir& mapp) { SkrivBytes(mapp.filePath(namn), text); };
    };
    const QList<Leveransfall> fall{
        {"orörd", [](const QDir&) {}, "ny", "nyare"},
        {"borttagen", [](const QDir& m) { QFile::remove(m.filePath("info.txt")); }, "ny", "nyare"},
        {"ändrad", skriv("info.txt", "egen"), "egen", "egen"},
        // A folder filled before the record existed: what the user may have
        // changed is not known, so nothing is replaced...
        {"utan register", [](const QDir& m) { QFile::remove(m.filePath(Leveransregister)); }, "gammal", "gammal"},
        // ...unless the program knows the file as one it delivered before...
        {"utan register, tidigare levererad",
         [](const QDir& m) { QFile::remove(m.filePath(Leveransregister)); }, "ny", "nyare",
         {{"info.txt", QCryptographicHash::hash("gammal", QCryptographicHash::Sha256).toHex()}}},
        {"utan register, ändrad, tidigare levererad",
         [](const QDir& m) {
             QFile::remove(m.filePath(Leveransregister));
             SkrivBytes(m.filePath("info.txt"), "egen");
         },
         "egen", "egen", {{"info.txt", QCryptographicHash::hash("gammal", QCryptographicHash::Sha256).toHex()}}},
        // ...or a file is found to be as delivered.
        {"utan register men som levererad",
         [](const QDir& m) {
             QFile::remove(m.filePath(Leveransregister));
             SkrivBytes(m.filePath("info.txt"), "ny");
         },
         "ny", "nyare"},
        // A table whose change was cut short has its journal beside it.
        {"med journal", skriv("info.txt-journal", ""), "gammal", "gammal"},
    };
    for (const Leveransfall& f : fall) {
        SCOPED_TRACE(f.Namn);
        QTemporaryDir rot;
        const QDir leverans(rot.filePath("leverans"));
        const QString arbetsmapp = rot.filePath("hem/Matvarda");
        const auto levera = [&](const QByteArray& info) {
            QDir().mkpath(leverans.path());
            SkrivBytes(leverans.filePath("info.txt"), info);
            SkrivBytes(leverans.filePath("nvval.txt"), "15\r\n");
            FyllArbetsmapp(leverans.path(), arbetsmapp, f.Tidigare);
        };
        levera("gammal");
        const QDir mapp(arbetsmapp);
        ASSERT_EQ(Innehall(mapp.filePath("info.txt")), "gammal");
        SkrivBytes(mapp.filePath("vecka.dbok"), "100\r\n");
        f.Anvandaren(mapp);

        levera("ny");
        EXPECT_EQ(Innehall(mapp.filePath("info.txt")), f.EfterNy);
        levera("nyare");
        EXPECT_EQ(Innehall(mapp.filePath("info.txt")), f.EfterNyare);
        EXPECT_EQ(Innehall(mapp.filePath("nvval.txt")), "15\r\n");
        EXPECT_EQ(Innehall(mapp.filePath("vecka.dbok")), "100\r\n");
        EXPECT_EQ(mapp.entryList({"*.info.txt*", "info.txt.*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST(Arbetsmapp, EnMappSomInteKanSkapasNamnsIMeddelandet) {
    QTemporaryDir rot;
    SkrivBytes(rot.filePath("fil"), "x");
    const QString mapp = rot.filePath("fil/Matvarda");
    try {
        FyllArbetsmapp(rot.path(), mapp);
        FAIL() << "ingen Fel";
    } catch (const Fel& fel) {
        EXPECT_EQ(fel.Meddelande(), "Kan ej skapa arbetsmappen " + QDir::toNativeSeparators(mapp) + ".");
    }
}

TEST(Arbetsmapp, MappenUrMiljonEllerHemmappen) {
    struct Fall {
        QString MatvardaDir;
        QString Vantat;
    };
    for (const Fall& f : QList<Fall>{{"", "/hem/anna/Matvarda"},
                                     {"/data/kost", "/data/kost"},
                                     {"kost", "/start/mapp/kost"},
                                     {"../kost/", "/start/kost"}})
        EXPECT_EQ(ValjArbetsmapp(f.MatvardaDir, "/hem/anna", "/start/mapp"), f.Vantat) << f.MatvardaDir.toStdString();
}

// Installed, the data lie in ../share/matvarda, wherever the tree was put;
// in the build tree in data/ beside the program.
TEST(Arbetsmapp, LeveransenBredvidProgrammetEllerIShare) {
    QTemporaryDir rot;
    const QDir r(rot.path());
    r.mkpath("usr/bin");
    r.mkpath("usr/share/matvarda");
    r.mkpath("build/data");
    EXPECT_EQ(HittaLeveransmapp(r.filePath("usr/bin")), r.filePath("usr/share/matvarda"));
    EXPECT_EQ(HittaLeveransmapp(r.filePath("build")), r.filePath("build/data"));
}

}  // namespace

// The list compiled into the program reads as sha256sum writes it, and names
// only files the program delivers.
TEST(Arbetsmapp, TidigareLeveranserLasesSomSha256sumSkriverDem) {
    QTemporaryDir rot;
    SkrivBytes(rot.filePath("summor"), "# anm\r\n" + QByteArray(64, 'a') + "  nvnamn.txt\r\n" + QByteArray(64, 'b') +
                                           "  nvnamn.txt\r\nfel rad\r\n");
    const TTidigareLeveranser summor = LasTidigareLeveranser(rot.filePath("summor"));
    EXPECT_EQ(summor.values("nvnamn.txt").size(), 2);
    EXPECT_EQ(summor.size(), 2);
    const TTidigareLeveranser inbyggda = LasTidigareLeveranser(":/tidigare_leveranser.sha256");
    EXPECT_FALSE(inbyggda.isEmpty());
    for (auto i = inbyggda.cbegin(); i != inbyggda.cend(); ++i) {
        EXPECT_EQ(i.value().size(), 64) << i.key().toStdString();
#ifdef MATVARDA_LEVERERAD_DATA
        EXPECT_TRUE(QFile::exists(QDir(MATVARDA_LEVERERAD_DATA).filePath(i.key()))) << i.key().toStdString();
#endif
    }
}
