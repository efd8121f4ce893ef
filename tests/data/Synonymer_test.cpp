// The synonym table compiled into the program, against the food table the
// build delivers (build/data).

#include "core/Livsmedel.h"
#include "matvarda/Livsmedelsval.h"
#include "matvarda/Synonymer.h"
#include "stod/Fixtur.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <iterator>

namespace matvarda {
namespace {

const TTypfilterindex& LevereratIndex() {
    static const TTypfilterindex index = [] {
        TLivsmedelstabeller tabeller;
        TLivsmedelskatalog katalog;
        OppnaLivsmedelstabeller(QStringLiteral(MATVARDA_LEVERERAD_DATA), tabeller, katalog);
        return ByggTypfilterindex(katalog, InbyggdaSynonymer());
    }();
    return index;
}

TEST(InbyggdaSynonymer, VarjeRadLasesOchVarjeOrdalagFinnerLivsmedel) {
    QFile fil(QStringLiteral(":/synonymer.tsv"));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    int rader = 0;
    for (const QString& rad : QString::fromUtf8(fil.readAll()).split(u'\n'))
        if (!rad.trimmed().isEmpty() && !rad.startsWith(u'#')) ++rader;
    const TSynonymer& synonymer = InbyggdaSynonymer();
    EXPECT_EQ(static_cast<int>(synonymer.size()), rader) << "a line without a tab between its cells";
    EXPECT_GE(synonymer.size(), 60u);
    QSet<QString> ord;
    for (const TSynonym& s : synonymer) {
        EXPECT_FALSE(ord.contains(s.Ord)) << s.Ord.toStdString() << " twice";
        ord.insert(s.Ord);
        for (const QString& alternativ : s.Alternativ)
            EXPECT_FALSE(RaderMedOrden(LevereratIndex(), alternativ).empty())
                << s.Ord.toStdString() << " -> " << alternativ.toStdString() << " finds no food";
    }
}

// Everyday plural and definite forms, written by hand, each find their food
// in the delivered table by the type-ahead, though the table names it in
// another form.
TEST(Typfilter, BojdaFormerFinnerSittLivsmedel) {
    const struct {
        const char* Form;
        const char* Namn;
    } fall[] = {
        {"rödbetor", "Rödbeta"},
        {"äpplen", "Äpple Frida"},
        {"tomater", "Tomat"},
        {"bananer", "Banan"},
        {"gurkor", "Gurka"},
        {"potatisar", "Potatis rå"},
        {"jordgubbar", "Jordgubbar"},
        {"blåbären", "Blåbär"},
        {"lingonen", "Lingon"},
        {"apelsiner", "Apelsin"},
        {"citroner", "Citron"},
        {"kiwier", "Kiwi grön"},
        {"persikor", "Persika torkad"},
        {"aprikoser", "Aprikos"},
        {"mandariner", "Mandarin konserv. m. lättsockrad lag"},
        {"äggen", "Ägg kokt"},
        {"korvar", "Korv ren rå"},
        {"pannkakor", "Pannkaka tunn m. sojadryck havredryck"},
        {"musslor", "Mussla konserv. m. lag"},
        {"sillen", "Sill rå"},
        {"laxen", "Lax gravad"},
        {"kycklingen", "Kyckling mage rå"},
        {"fläskkotletter", "Fläskkotlett panerad stekt"},
        {"biffar", "Biff stroganoff nöt"},
        {"oliver", "Oliver svarta m. olja avrunna"},
        {"lökar", "Lök gul"},
        {"champinjoner", "Champinjon"},
        {"svampar", "Svamp konserv. u. lag"},
        {"tomaterna", "Tomat"},
        {"gurkan", "Gurka"},
        {"osten", "Ost hårdost fett 10%"},
        {"mjölken", "Mjölk fett 3% berikad"},
        {"smöret", "Smör fett 80%"},
        {"yoghurten", "Yoghurt naturell fett 3% berikad"},
        {"glassen", "Glass sorbet"},
        {"chipsen", "Chips majs tortilla"},
        {"kexen", "Kex salta"},
        {"karameller", "Karameller"},
        {"pastan", "Pasta okokt"},
        {"riset", "Ris avorio okokt"},
        {"gröten", "Gröt"},
        {"pizzor", "Pizza veg. hemlagad"},
        {"ostar", "Ost hårdost fett 10%"},
        {"korven", "Korv ren rå"},
        {"potatisen", "Potatis rå"},
        {"löken", "Lök gul"},
        {"vitlöken", "Vitlök"},
        {"broccolin", "Broccoli"},
        {"blomkålen", "Blomkål"},
        {"spenaten", "Spenat färsk"},
        {"salladen", "Sallad grekisk m. salladsost oliver"},
        {"päronen", "Päron"},
        {"hallonen", "Hallon"},
        {"räkorna", "Räka kokt"},
        {"bönorna", "Bön stroganoff veg."},
        {"ärtorna", "Ärtor morot stuvade"},
        {"vindruvorna", "Vindruvor"},
    };
    static_assert(std::size(fall) >= 40);
    for (const auto& f : fall) {
        const QStringList namn = Typfilter(LevereratIndex(), QString::fromUtf8(f.Form), false).Namn;
        EXPECT_TRUE(namn.contains(QString::fromUtf8(f.Namn))) << f.Form;
    }
    EXPECT_EQ(Ordstam("rödbetor"), Ordstam("rödbeta"));
    EXPECT_EQ(Ordstam("ost"), "ost");  // three letters stay
}

// Typed as on a keyboard without å, ä and ö, everyday words find their foods
// in the delivered table.
TEST(Typfilter, UtanPrickarFinnsIDenLevereradeTabellen) {
    const struct {
        const char* Text;
        const char* Namn;
    } fall[] = {{"kottbullar", "Köttbullar nöt stekta"}, {"rodbetor", "Rödbeta kokt u. salt"},
                {"applen", "Äpple Frida"}, {"mjolk", "Mjölk fett 3% berikad"}};
    for (const auto& f : fall)
        EXPECT_TRUE(Typfilter(LevereratIndex(), QString::fromUtf8(f.Text), false).Namn.contains(QString::fromUtf8(f.Namn)))
            << f.Text;
}

TEST(InbyggdaSynonymer, HelaTabellen) {
    const auto namn = [](const QString& text) { return Typfilter(LevereratIndex(), text, false).Namn; };
    const QStringList mellanmj = namn("mellanmj");
    ASSERT_GE(mellanmj.size(), 2);
    EXPECT_EQ(mellanmj[0], "Mellanmjölk fett 1,5% berikad");
    EXPECT_TRUE(mellanmj[1].startsWith("Champinjoncrêpe m. mellanmjölk")) << mellanmj[1].toStdString();

    const QStringList knackebrod = namn("knäckebröd");
    ASSERT_FALSE(knackebrod.isEmpty());
    EXPECT_TRUE(knackebrod[0].startsWith("Hårt bröd")) << knackebrod[0].toStdString();
    for (const QString& n : knackebrod) EXPECT_TRUE(n.contains("hårt bröd", Qt::CaseInsensitive)) << n.toStdString();

    // The names that begin with Fil, then the foods with filmjölk.
    const QStringList fil = namn("fil");
    ASSERT_GE(fil.size(), 8);
    EXPECT_EQ(fil[0], "Filbunke m. grädde");
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(fil[i].startsWith("Filmjölk")) << fil[i].toStdString();
    EXPECT_TRUE(fil[6].contains("filmjölk")) << fil[6].toStdString();

    EXPECT_EQ(namn("fanta"), QStringList({"Läsk", "Läsk cola", "Läsk cola light", "Läsk light"}));
}

}  // namespace
}  // namespace matvarda
