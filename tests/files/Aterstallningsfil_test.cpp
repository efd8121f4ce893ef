#include "files/Aterstallningsfil.h"

#include "files/Sparadberakning.h"
#include "platform/Textfil.h"
#include "stod/Fixtur.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

using namespace matvarda;

namespace {

// A week where every field of the first and last slots differs from its
// default, with texts the calculation file could not keep.
std::unique_ptr<TTillstand> FullVecka() {
    auto t = std::make_unique<TTillstand>();
    int n = 0;
    for (auto& dag : t->Dagbok.Berakning)
        for (TMaltid& maltid : dag)
            for (int k = 1; k < AntalPlatser; k += 1 + (n++ % 3)) {
                TMaltidsrad& rad = maltid[k];
                rad = {QString::number(1000 + n), QStringLiteral("Łosoś – ärtor %1").arg(n), "st", 120.5f, "dl", 61.25f,
                       "skiva", 10.1f, "msk", 9.09f, "tsk", 3.03f, 123.456f + n, 49.99f, "Å€", {}};
                for (int i = 0; i < AntalNaringsamnen; ++i) rad.Naring[i] = 0.001f * i + n;
            }
    t->Dagbok.Berakning[6][3][SistaPlats].Kod = QStringLiteral("sist");
    t->Dagbok.Berakning[0][0][1].Naring[51] = Okant;  // an unknown value comes back unknown
    t->Dagbok.AktuellDag = 6;
    t->Dagbok.AktuellMaltid = 3;
    t->Behov.Dagsbehov = test::Naringar({{0, 8900.5}, {50, 2.25}});
    t->Behov.Normtext = QStringLiteral("Kvinna 40 år, 62,5 kg.");
    t->Behov.Normtyp = QStringLiteral("aktivnorm");
    t->Aktiviteter.Alder = "40";
    t->Aktiviteter.Vikt = "62,5";
    t->Aktiviteter.Kon = Man;
    t->Aktiviteter.Energienhet = EnhetKj;
    t->Aktiviteter.Rader[AntalAktivitetsrader] = {"Cykla", "4", "35", "3.10", "109"};
    t->Aktiviteter.Grundforbrukning = 1417.25f;
    t->Aktiviteter.MinuterKvar = -5;
    t->Berakningsfil = QStringLiteral("/hem/Łucja/vecka 1.dbok");
    return t;
}

TEST(Aterstallningsfil, VarjeFaltKommerTillbakaExakt) {
    const auto t = FullVecka();
    const auto kopia = LasAterstallningsinnehall(Aterstallningsinnehall(*t));
    ASSERT_TRUE(kopia);
    EXPECT_TRUE(kopia->Berakning == t->Dagbok.Berakning);
    EXPECT_TRUE(kopia->Behov == t->Behov);
    EXPECT_TRUE(kopia->Aktiviteter == t->Aktiviteter);
    EXPECT_EQ(kopia->Kalla, t->Berakningsfil);

    TTillstand ater;
    Aterstall(ater, *kopia);
    EXPECT_TRUE(ater.Dagbok.Andrad);
    EXPECT_EQ(ater.Dagbok.AktuellDag, 6);
    EXPECT_EQ(ater.Dagbok.Maltidsnamn, "Mellanmål");
    EXPECT_EQ(ater.Berakningsfil, t->Berakningsfil);
    EXPECT_EQ(ater.Rubrik, "/hem/Łucja/vecka 1.dbok   Kvinna 40 år, 62,5 kg.");
}

// A copy of an earlier version (51 values a row and in the need in version
// 1, 57 in version 2) restores: the need's later values are 0, the rows'
// later values unknown until the food tables give them by code.
TEST(Aterstallningsfil, TidigareVersionensKopiaLasesOchFarDeSenareVardenaUrTabellen) {
    auto t = std::make_unique<TTillstand>();
    t->Behov.Normtyp.clear();
    t->Behov.Dagsbehov.fill(5);
    TMaltidsrad& rad = t->Dagbok.Berakning[6][3][SistaPlats];
    rad.Kod = QStringLiteral("A1");
    rad.Livsmedel = QStringLiteral("Mjölk");
    rad.Gram = 200;
    rad.Naring.fill(2);
    QTemporaryDir mapp;
    test::SkapaLivsmedelstabell(mapp.path(), "fodtab100",
                                {{"A1", "Mjölk", "", "", "glas", 200, "", {{51, 12}, {AntalNaringsamnen - 1, 0.8f}}}});
    test::SkapaLivsmedelstabell(mapp.path(), "fodtab2005", {});
    TLivsmedelstabeller tabeller;
    TLivsmedelskatalog katalog;
    OppnaLivsmedelstabeller(mapp.path(), tabeller, katalog);
    for (const auto& [version, antal] : {std::pair{1, 51}, std::pair{2, 57}}) {
        // The body of today's copy less the later values of the need (after
        // three empty texts) and of the only row (the body's end).
        constexpr int Huvud = 23 + 4 + 4 + 2;
        const int senare = 4 * (AntalNaringsamnen - antal);
        QByteArray kropp = Aterstallningsinnehall(*t).mid(Huvud);
        kropp.remove(kropp.size() - senare, senare);
        kropp.remove(12 + 4 * antal, senare);
        QByteArray gammal = MedHuvud(kropp);
        qToLittleEndian<qint32>(version, gammal.data() + 23);

        const auto kopia = LasAterstallningsinnehall(gammal);
        ASSERT_TRUE(kopia) << version;
        EXPECT_EQ(kopia->Naringar, antal);
        EXPECT_EQ(kopia->Behov.Dagsbehov[antal - 1], 5);
        EXPECT_EQ(kopia->Behov.Dagsbehov[antal], 0);
        EXPECT_EQ(kopia->Berakning[6][3][SistaPlats].Naring[antal - 1], 2);
        EXPECT_TRUE(ArOkant(kopia->Berakning[6][3][SistaPlats].Naring[AntalNaringsamnen - 1]));

        FyllSenareNaringar(kopia->Berakning, tabeller, kopia->Naringar);
        const TNaringsvarden& varden = kopia->Berakning[6][3][SistaPlats].Naring;
        EXPECT_EQ(varden[51], antal > 51 ? 2 : 12);  // the copy's own values stay
        EXPECT_FLOAT_EQ(varden[AntalNaringsamnen - 1], 0.8f);
        EXPECT_TRUE(ArTom(kopia->Berakning[0][0][1]));
    }
}

TEST(Aterstallningsfil, EjSparadBeräkningHarRubrikenEjSparad) {
    TTillstand t;
    t.Behov.Normtext = QStringLiteral("Norm: Kvinnor");
    const auto kopia = LasAterstallningsinnehall(Aterstallningsinnehall(t));
    ASSERT_TRUE(kopia);
    TTillstand ater;
    Aterstall(ater, *kopia);
    EXPECT_EQ(ater.Rubrik, "Ej sparad   Norm: Kvinnor");
    EXPECT_TRUE(ater.Berakningsfil.isEmpty());
}

// A copy cut short, changed by a byte anywhere, of another version or
// with bytes added is not read.
TEST(Aterstallningsfil, SkadadKopiaLasesInte) {
    const QByteArray hel = Aterstallningsinnehall(*FullVecka());
    const auto andrad = [&](qsizetype plats) {
        QByteArray b = hel;
        b[plats] = static_cast<char>(b[plats] ^ 0x5a);
        return b;
    };
    const std::pair<const char*, QByteArray> fall[] = {
        {"tom", QByteArray()},
        {"bara markeringen", hel.left(23)},
        {"avkortad", hel.left(hel.size() - 1)},
        {"halv", hel.left(hel.size() / 2)},
        {"nollor", QByteArray(hel.size(), '\0')},
        {"markeringen", andrad(0)},
        {"versionen", andrad(23)},
        {"längden", andrad(27)},
        {"kroppens första byte", andrad(33)},
        {"kroppens sista byte", andrad(hel.size() - 1)},
        {"mitt i", andrad(hel.size() / 2)},
        {"en byte till", hel + 'x'},
    };
    for (const auto& [namn, innehall] : fall) EXPECT_FALSE(LasAterstallningsinnehall(innehall)) << namn;
}

TEST(Aterstallningsfil, SkrivsOchLasesSomFil) {
    QTemporaryDir mapp;
    const QString fil = mapp.filePath("kopia");
    const auto t = FullVecka();
    ASSERT_TRUE(SkrivAterstallning(fil, *t));
    const auto kopia = LasAterstallning(fil);
    ASSERT_TRUE(kopia);
    EXPECT_TRUE(kopia->Berakning == t->Dagbok.Berakning);
    EXPECT_FALSE(LasAterstallning(mapp.filePath("saknas")));
    EXPECT_FALSE(SkrivAterstallning(mapp.filePath("saknas/kopia"), *t));
}

}  // namespace
