#include "print/Rapporttext.h"

#include "stod/Fixtur.h"

#include <gtest/gtest.h>

using namespace matvarda;

namespace {

TEST(RapporttextTest, RubrikPerAvsnittSidmatningMellanOchLasbaraStaplar) {
    TRapport r;
    r.Rapportbuffert = {{"del1", "del2"},
                        {"Livsmedel", "Dag 1 Frukost  "},
                        {"", "Dag 1 Frukost  "},
                        {"!Energi 540 kJ ?186&2160@", "Dag 1 Frukost  "},
                        {"Summa", "Dag 1"},
                        {"!Fett 0.0 g ? & @", "Dag 1"}};
    r.ForstaRubrik = "Dag 1 Frukost  ";
    const QStringList vantat{
        "Dag 1 Frukost  ",
        "Livsmedel",
        "",
        QString("Energi 540 kJ ").leftJustified(70) + QString("-> 186%").leftJustified(19) + "2160",
        QString(QChar(12)),
        "Dag 1",
        "Summa",
        QString("Fett 0.0 g ").leftJustified(70) + QString("       -").leftJustified(19) + " ",
    };
    EXPECT_EQ(Rapporttext(r), vantat);
}

// The percent and the recommendation or limit stand under their headings
// of the scale line; the judgement follows with its mark.
TEST(RapporttextTest, StapelradensKolumnerFoljerSkallinjen) {
    const QString rad = LasbarStapelrad("!Protein 70.0 g ?117&60@");
    EXPECT_EQ(rad.indexOf("117%"), Skallinje.indexOf("% av rek./gräns") + 2);
    EXPECT_EQ(rad.indexOf("60", 72), Skallinje.indexOf("Rek./gräns"));
    const QString grans = LasbarStapelrad("!Natrium 2140 mg ?93&högst 2300@under rekommendationen#;;;100.0;g");
    EXPECT_EQ(grans.indexOf("93% av gränsen"), Skallinje.indexOf("% av rek./gräns") + 2);
    EXPECT_EQ(grans.indexOf("högst 2300"), Skallinje.indexOf("Rek./gräns"));
    EXPECT_TRUE(grans.endsWith("  ▽ under rekommendationen"));
}

}  // namespace
