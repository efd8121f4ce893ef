#include "files/Senaste.h"

#include "platform/Textfil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matvarda;

namespace {

TEST(Senaste, NyastForstUtanDubbletterHogstAtta) {
    QTemporaryDir mapp;
    const QString lista = mapp.filePath("senaste.txt");
    TSenaste senaste(lista);
    EXPECT_TRUE(senaste.Filer().isEmpty());
    for (int i = 1; i <= 9; ++i) senaste.Lagg(mapp.filePath(QStringLiteral("v%1.dbok").arg(i)));
    senaste.Lagg(mapp.filePath("v5.dbok"));
    QStringList vantat{"v5", "v9", "v8", "v7", "v6", "v4", "v3", "v2"};
    for (QString& namn : vantat) namn = mapp.filePath(namn + ".dbok");
    EXPECT_EQ(senaste.Filer(), vantat);
    // Another start reads the same list.
    EXPECT_EQ(TSenaste(lista).Filer(), vantat);
    senaste.TaBort(mapp.filePath("v9.dbok"));
    vantat.removeAt(1);
    EXPECT_EQ(TSenaste(lista).Filer(), vantat);
}

// A path with letters Windows-1252 lacks comes back as it was; a relative
// name is kept as the full path.
TEST(Senaste, FullSokvagIUtf8) {
    QTemporaryDir mapp;
    const QString lista = mapp.filePath("senaste.txt");
    const QString polsk = mapp.filePath("Łódź/vecka ő.dbok");
    TSenaste(lista).Lagg(polsk);
    EXPECT_EQ(TSenaste(lista).Filer(), QStringList{polsk});
    EXPECT_EQ(*LasFil(lista), polsk.toUtf8() + "\r\n");
    TSenaste relativ(lista);
    relativ.Lagg("a.dbok");
    EXPECT_EQ(relativ.Filer().first(), QDir::current().absoluteFilePath("a.dbok"));
}

}  // namespace
