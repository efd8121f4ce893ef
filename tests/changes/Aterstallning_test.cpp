#include "changes/Aterstallning.h"

#include "files/Aterstallningsfil.h"
#include "stod/Fixtur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

class AterstallningTest : public ::testing::Test {
protected:
    QString Fil(const QString& namn) const { return QDir(mapp.path()).filePath(namn); }
    // A copy left by a program that is gone: a readable week, and the lock
    // its program wrote, naming `pid`, written at `skriven`.
    QString LamnadKopia(const QString& namn, const QByteArray& las, const QDateTime& skriven) {
        TTillstand t;
        t.Dagbok.Andrad = true;
        test::LaggIDagboken(t, 6, 3, 29, QStringLiteral("Äpple"), 123.4f, {{0, 200}}, 100, QStringLiteral("st"), 25);
        const QString kopia = Fil(namn);
        EXPECT_TRUE(SkrivAterstallning(kopia, t));
        test::SkrivBytes(kopia + ".lock", las);
        QFile lasfil(kopia + ".lock");
        EXPECT_TRUE(lasfil.open(QIODevice::ReadWrite));
        EXPECT_TRUE(lasfil.setFileTime(skriven, QFileDevice::FileModificationTime));
        return kopia;
    }
    // The lock this process writes, as Qt writes it.
    QByteArray EgetLas() {
        QLockFile las(Fil("eget.lock"));
        EXPECT_TRUE(las.tryLock(0));
        QFile fil(Fil("eget.lock"));
        EXPECT_TRUE(fil.open(QIODevice::ReadOnly));
        return fil.readAll();
    }

    QTemporaryDir mapp;
};

// A container's restart hands the new program the id its crashed
// predecessor had: a lock naming this very process, written before it
// started, is no lock of a running program. The copy of a program that
// runs, this one, is never offered.
TEST_F(AterstallningTest, LasMedSammaIdFranForeStartenArOvergivet) {
    const QByteArray las = EgetLas();
    ASSERT_TRUE(las.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    const QString lamnad = LamnadKopia("aterstallning-20200101-000000-000-1.mvkopia", las,
                                       QDateTime::currentDateTime().addYears(-5));
    TTillstand t;
    t.Dagbok.Andrad = true;
    TAterstallningskopia egen(mapp.path(), t);
    ASSERT_TRUE(egen.Skriv());

    TOvergivnaKopior kopior(mapp.path());
    EXPECT_EQ(kopior.Filer(), QStringList{lamnad});
}

// The restored week must be in the program's own copy, read back, before
// the old copy goes: on a full disk the old one stays.
TEST_F(AterstallningTest, GamlaKopianGarForstNarDenNyaGarAttLasa) {
    const QString lamnad = LamnadKopia("aterstallning-20200101-000000-000-1.mvkopia", EgetLas(),
                                       QDateTime::currentDateTime().addYears(-5));
    TTillstand t;
    t.Dagbok.Andrad = true;
    auto aterstalld = LasAterstallning(lamnad);
    ASSERT_TRUE(aterstalld);
    Aterstall(t, *aterstalld);
    {
        TAterstallningskopia egen(mapp.path(), t);
        TOvergivnaKopior kopior(mapp.path());
        ASSERT_EQ(kopior.Filer(), QStringList{lamnad});
        EXPECT_TRUE(test::UtanDiskutrymme([&] { return !TaOverKopia(egen, kopior, lamnad) && QFile::exists(lamnad); }));
        EXPECT_TRUE(QFile::exists(lamnad));

        ASSERT_TRUE(TaOverKopia(egen, kopior, lamnad));
        EXPECT_FALSE(QFile::exists(lamnad));
        const auto ny = LasAterstallning(egen.Fil());
        ASSERT_TRUE(ny);
        EXPECT_FLOAT_EQ(ny->Berakning[6][3][29].Gram, 123.4f);
    }
}

}  // namespace
