#include "admin/Livsmedelsimport.h"

#include "core/Tabellayout.h"
#include "platform/Tabell.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <map>

namespace matvarda {
namespace {

const QString Fodtab100 = QStringLiteral("fodtab100");
const QString Fodtab2005 = QStringLiteral("fodtab2005");

}  // namespace

QString Livsmedelskod(QChar kodtecken, int nummer) {
    return kodtecken + QStringLiteral("%1").arg(nummer, 4, 10, QLatin1Char('0'));
}

TTabellrad Livsmedelsrad(const TKallivsmedel& livsmedel, const THarledning& harledning, const QString& version,
                         const QString& kod) {
    TTabellrad rad = TomLivsmedelsrad();
    SattFalt(rad, QStringLiteral("Kod"), kod);
    SattFalt(rad, QStringLiteral("Livsmedel"), livsmedel.Namn);
    SattFalt(rad, QStringLiteral("Portionsstorlek"), harledning.Enheter[0].Gram);
    SattFalt(rad, QStringLiteral("Enhet"), harledning.Enheter[0].Namn);
    SattFalt(rad, QStringLiteral("Grupp1"), livsmedel.Gruppering);
    SattFalt(rad, QStringLiteral("Grupp2"), harledning.Bildgrupp);
    SattFalt(rad, QStringLiteral("kgpris"), harledning.Kgpris);
    SattFalt(rad, QStringLiteral("Datum"), version);
    SattFalt(rad, QStringLiteral("Res1"), QString::number(livsmedel.Nummer));
    SattFalt(rad, QStringLiteral("Avfall _%_"), livsmedel.Avfall);
    static const TNaringsfalt naringsfalt = Naringsfalt(Livsmedelsfalt());
    for (int i = 0; i < AntalNaringsamnen; ++i)
        rad[naringsfalt[i]] = std::isnan(livsmedel.Naring[i]) ? QVariant() : QVariant(livsmedel.Naring[i]);
    for (int i = 0; i < harledning.Enheter.size(); ++i) {
        SattFalt(rad, QStringLiteral("Enhet%1").arg(i + 1), harledning.Enheter[i].Namn);
        SattFalt(rad, QStringLiteral("port%1").arg(i + 1), harledning.Enheter[i].Gram);
    }
    return rad;
}

QVector<TTabellrad> Utgavansrader(const TUtgava& utgava, const TLivsmedelsregler& regler, QStringList& varningar) {
    QVector<TTabellrad> rader;
    for (const TKallivsmedel& livsmedel : utgava.Livsmedel) {
        const THarledning h = Harled(regler, livsmedel, varningar);
        rader.append(Livsmedelsrad(livsmedel, h, utgava.Version, Livsmedelskod(h.Kodtecken, livsmedel.Nummer)));
    }
    return rader;
}

TImportresultat ByggLivsmedelstabeller(const TUtgava& utgava, const TLivsmedelsregler& regler, const QString& mapp) {
    TImportresultat resultat;
    resultat.Varningar = utgava.Varningar;
    QVector<TTabellrad> rader = Utgavansrader(utgava, regler, resultat.Varningar);
    QSet<QString> upptagna;
    for (const TTabellrad& rad : rader) upptagna.insert(Faltvarde(rad, QStringLiteral("Kod")).toString());
    resultat.Livsmedel = resultat.Nya = static_cast<int>(rader.size());
    resultat.Reservrader = FyllReserv(rader, upptagna);
    QDir().mkpath(mapp);
    SkrivLivsmedelsrader(mapp, Fodtab100, rader);
    SkrivLivsmedelsrader(mapp, Fodtab2005, {});
    return resultat;
}

TImportresultat UppdateraLivsmedelstabeller(const TUtgava& utgava, const TLivsmedelsregler& regler,
                                            const QString& mapp) {
    if (!Tabell(mapp, Fodtab100).Finns())
        throw Fel(QStringLiteral("%1 saknar fodtab100 att uppdatera").arg(QDir::toNativeSeparators(mapp)));
    TImportresultat resultat;
    resultat.Varningar = utgava.Varningar;
    const TSammanslagning ny = SlaSamman(LasLivsmedelsrader(mapp, Fodtab100), LasLivsmedelsrader(mapp, Fodtab2005),
                                         Utgavansrader(utgava, regler, resultat.Varningar));
    resultat.Livsmedel = ny.Livsmedel;
    resultat.Nya = ny.Nya;
    resultat.Flyttade = ny.Flyttade;
    resultat.Omdopta = ny.Omdopta;
    resultat.Reservrader = ny.Reservrader;
    resultat.Kopior = ErsattLivsmedelstabeller(mapp, ny);
    return resultat;
}

}  // namespace matvarda
