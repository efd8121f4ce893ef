#include "matvarda/Startargument.h"

#include "stod/Fixtur.h"

#include <gtest/gtest.h>

using namespace matvarda;

namespace {

TEST(Startargument, BerakningRaknasFranStartmappen) {
    using Typ = TStartargument::Typ;
    struct Fall {
        QStringList Argument;
        Typ Atgard;
        QString Berakning;
        QString Fel;
    };
    const QList<Fall> fall{
        {{}, Typ::Starta, "", ""},
        {{"vecka.dbok"}, Typ::Starta, "/hem/anna/kost/vecka.dbok", ""},
        {{"../vecka.dbok"}, Typ::Starta, "/hem/anna/vecka.dbok", ""},
        {{"/tmp/v ecka.dbok"}, Typ::Starta, "/tmp/v ecka.dbok", ""},
        {{"--version"}, Typ::Version, "", ""},
        {{"--help"}, Typ::Hjalp, "", ""},
        {{"-h"}, Typ::Hjalp, "", ""},
        {{"--hjälp"}, Typ::Fel, "", "Okänt val: --hjälp"},
        {{"a.dbok", "b.dbok"}, Typ::Fel, "", "Programmet öppnar en beräkning i taget: a.dbok b.dbok"},
    };
    for (const Fall& f : fall) {
        const TStartargument val = LasStartargument(f.Argument, "/hem/anna/kost");
        const std::string namn = f.Argument.join(' ').toStdString();
        EXPECT_EQ(val.Atgard, f.Atgard) << namn;
        EXPECT_EQ(val.Berakning, f.Berakning) << namn;
        EXPECT_EQ(val.Fel, f.Fel) << namn;
    }
}

TEST(Startargument, HjalpenNamnerFormerna) {
    const QString hjalp = Starthjalp();
    EXPECT_TRUE(hjalp.startsWith("Användning: matvarda [BERÄKNING.dbok]\n"));
    EXPECT_TRUE(hjalp.contains("matvarda rapport [VAL...] BERÄKNING.dbok... -o UT"));
    EXPECT_TRUE(hjalp.contains("MATVARDA_DIR"));
}

}  // namespace
