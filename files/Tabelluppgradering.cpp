#include "files/Tabelluppgradering.h"

#include "core/Livsmedel.h"
#include "core/Livsmedelsuppdatering.h"
#include "core/Tabellayout.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace matvarda {
namespace {

const QString Fodtab100 = QStringLiteral("fodtab100");
const QString Agencynummer = QStringLiteral("Res1");

QString Faltnamn(int i) { return QString::fromUtf8(Naringslista[i].Falt); }

Fel Andringsfel(const QString& tabell, const QSqlError& fel) {
    return Fel(QStringLiteral("Kan ej ändra tabellen %1: %2").arg(tabell, fel.text()));
}

void Kor(QSqlQuery& fraga, const QString& tabell) {
    if (!fraga.exec()) throw Andringsfel(tabell, fraga.lastError());
}

// The agency's values of each food in the delivered table, by its number.
QHash<QString, QVariantList> LevereradeVarden(const QString& leveransmapp) {
    Tabell levererad(leveransmapp, Fodtab100);
    levererad.OppnaForLasning();
    const TNaringsfalt falt = Naringsfalt(levererad);
    QList<int> positioner{levererad.Faltposition(Agencynummer)};
    for (const int position : falt) positioner << position;
    QHash<QString, QVariantList> varden;
    for (const QVariantList& rad : levererad.LasFalt(positioner))
        if (!rad[0].toString().isEmpty()) varden.insert(rad[0].toString(), rad.mid(1));
    return varden;
}

// Every food the delivery knows: the later values as delivered, and a 0 of
// the first 51 that the agency leaves empty becomes unknown (a value the
// user typed stays).
void FyllFranLeveransen(QSqlDatabase& db, const QString& tabell, const QHash<QString, QVariantList>& varden) {
    QStringList satt;
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const QString f = Citerat(Faltnamn(i));
        satt << (i < FastaNaringsamnen
                     ? QStringLiteral("%1 = CASE WHEN ? IS NULL AND (%1 = 0 OR %1 IS NULL) THEN NULL ELSE %1 END").arg(f)
                     : QStringLiteral("%1 = ?").arg(f));
    }
    QSqlQuery fraga(db);
    fraga.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(Citerat(tabell), satt.join(QStringLiteral(", ")), Citerat(Agencynummer)));
    for (auto i = varden.cbegin(); i != varden.cend(); ++i) {
        for (int k = 0; k < AntalNaringsamnen; ++k) fraga.bindValue(k, i.value().value(k));
        fraga.bindValue(AntalNaringsamnen, i.key());
        Kor(fraga, tabell);
    }
}

// Adds the missing later fields with `standard` in every row, and for
// fodtab100 the delivered values; all in one transaction.
void LaggTillFalt(Tabell& tabell, const QVariant& standard, const QHash<QString, QVariantList>* varden) {
    const TNaringsfalt falt = Naringsfalt(tabell);
    QSqlDatabase db = tabell.Databas();
    const QString namn = tabell.Namn();
    if (!db.transaction()) throw Andringsfel(namn, db.lastError());
    try {
        for (int i = FastaNaringsamnen; i < AntalNaringsamnen; ++i) {
            if (falt[i] >= 0) continue;
            QSqlQuery fraga(db);
            fraga.prepare(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 REAL").arg(Citerat(namn), Citerat(Faltnamn(i))));
            Kor(fraga, namn);
            if (standard.isNull()) continue;
            fraga.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(Citerat(namn), Citerat(Faltnamn(i))));
            fraga.bindValue(0, standard);
            Kor(fraga, namn);
        }
        if (varden) FyllFranLeveransen(db, namn, *varden);
        if (!db.commit()) throw Andringsfel(namn, db.lastError());
    } catch (...) {
        db.rollback();
        throw;
    }
}

QStringList SaknadeNaringsamnen(const QString& mapp, const QString& namn) {
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    return SaknadeNaringsamnen(tabell);
}

bool Aldre(const QString& mapp, const QString& namn) {
    Tabell tabell(mapp, namn);
    if (!tabell.Finns()) return false;
    tabell.Oppna();
    return HarAldreLayout(tabell);
}

void Uppgradera(const QString& mapp, const QString& namn, const QVariant& standard,
                const QHash<QString, QVariantList>* varden = nullptr) {
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    LaggTillFalt(tabell, standard, varden);
    tabell.Stang();
}

// Reserve rows written before an own food's untyped values were unknown
// held 0 in every nutrient; a row the user named keeps what it holds.
void TomReservrader(const QString& mapp) {
    Tabell tabell(mapp, Fodtab100);
    if (!tabell.Finns()) return;
    tabell.Oppna();
    QStringList satt;
    QStringList ifyllda;
    for (const int position : Naringsfalt(tabell)) {
        if (position < 0) continue;
        const QString f = Citerat(tabell.Faltnamn(position));
        satt << f + QStringLiteral(" = NULL");
        ifyllda << f + QStringLiteral(" IS NOT NULL");
    }
    const QString villkor = QStringLiteral("upper(%1) = ? AND (%2)")
                                .arg(Citerat(QStringLiteral("Livsmedel")), ifyllda.join(QStringLiteral(" OR ")));
    QSqlDatabase db = tabell.Databas();
    QSqlQuery fraga(db);
    fraga.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(Citerat(Fodtab100), villkor));
    fraga.bindValue(0, Reservnamn);
    Kor(fraga, Fodtab100);
    // An unchanged table is not written at all.
    if (!fraga.next() || fraga.value(0).toInt() == 0) return;
    fraga.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(Citerat(Fodtab100), satt.join(QStringLiteral(", ")), villkor));
    fraga.bindValue(0, Reservnamn);
    Kor(fraga, Fodtab100);
}

// A norm row: its number, name and every field in the order of Normfalt.
struct TNormpost {
    int Nr = 0;
    QString Namn;
    QVariantList Falt;
};

QVector<TNormpost> LasNormposter(const QString& mapp) {
    Tabell tabell(mapp, QStringLiteral("normer"));
    tabell.Oppna();
    QList<int> positioner;
    for (const Faltdefinition& f : Normfalt()) positioner << tabell.Faltposition(f.Namn);
    QList<int> finns;
    for (const int p : positioner)
        if (p >= 0) finns << p;
    tabell.ValjIndex(QString());
    QVector<TNormpost> poster;
    for (const QVariantList& lasta : tabell.LasFalt(finns)) {
        TNormpost post;
        for (qsizetype i = 0, k = 0; i < positioner.size(); ++i)
            post.Falt << (positioner[i] < 0 ? QVariant(0.0) : lasta[k++]);
        post.Nr = post.Falt[0].toInt();
        post.Namn = post.Falt[1].toString();
        poster.append(post);
    }
    return poster;
}

// A table of the earlier norms holds no row above 100 and no name of the
// "NNR 2012"/"NNR 2023" kind.
bool ArTidigaNormer(const QVector<TNormpost>& poster) {
    return std::none_of(poster.begin(), poster.end(), [](const TNormpost& p) {
        return p.Nr > 100 || p.Namn.startsWith(QLatin1String("NNR "));
    });
}

// The user's need where it differs from the delivered row's: the nutrients
// every layout had, and a later one where the user's table gives it at all.
bool AndradNorm(const TNormpost& anvandarens, TNormpost& levererad) {
    static const TNaringsfalt falt = Naringsfalt(Normfalt());
    bool andrad = false;
    for (int i = 0; i < AntalNaringsamnen; ++i) {
        const double a = anvandarens.Falt[falt[i]].toDouble();
        const double l = levererad.Falt[falt[i]].toDouble();
        if (i >= FastaNaringsamnen && a == 0) continue;
        if (std::abs(a - l) <= 1e-4 * std::max(1.0, std::abs(l))) continue;
        levererad.Falt[falt[i]] = a;
        andrad = true;
    }
    return andrad;
}

void SkrivNormposter(const QString& mapp, const QVector<TNormpost>& poster) {
    Tabell::Skapa(mapp, QStringLiteral("normer"), Normfalt(), QStringLiteral("Nr"), {});
    Tabell tabell(mapp, QStringLiteral("normer"));
    tabell.Oppna();
    tabell.BorjaTransaktion();
    for (const TNormpost& post : poster) tabell.LaggTillRad(post.Falt);
    tabell.Bekrafta();
}

QString Normmeddelande(const QStringList& behallna, const QString& kopia) {
    QString text = QStringLiteral("Normtabellen har fått Nordiska näringsrekommendationer 2023 som rad 1-34; de "
                                  "tidigare normerna står nu som rad 101-133 med \"NNR 2012\" först i namnet.");
    if (!behallna.isEmpty())
        text += QStringLiteral(" Dina ändringar finns kvar: %1.").arg(behallna.join(QStringLiteral("; ")));
    return text + QStringLiteral(" Den gamla normtabellen finns i %1.").arg(QDir::toNativeSeparators(QDir::cleanPath(kopia)));
}

}  // namespace

std::optional<QString> UppdateraNormtabell(const QString& arbetsmapp, const QString& leveransmapp) {
    if (!Tabell(arbetsmapp, QStringLiteral("normer")).Finns() || !Tabell(leveransmapp, QStringLiteral("normer")).Finns())
        return std::nullopt;
    const QVector<TNormpost> anvandarens = LasNormposter(arbetsmapp);
    if (!ArTidigaNormer(anvandarens)) return std::nullopt;
    QVector<TNormpost> nya = LasNormposter(leveransmapp);
    QStringList behallna;
    int fri = 201;
    for (const TNormpost& post : anvandarens) {
        const QString namn = QStringLiteral("NNR 2012 ") + post.Namn.trimmed();
        const auto levererad =
            std::find_if(nya.begin(), nya.end(), [&](const TNormpost& p) { return p.Namn == namn; });
        if (levererad != nya.end()) {
            if (AndradNorm(post, *levererad)) behallna << QStringLiteral("%1 (rad %2)").arg(levererad->Namn).arg(levererad->Nr);
            continue;
        }
        // A row the user added keeps its name and values under a number that
        // no delivered row will take.
        TNormpost egen = post;
        while (std::any_of(nya.begin(), nya.end(), [&](const TNormpost& p) { return p.Nr == fri; })) ++fri;
        egen.Nr = fri;
        egen.Falt[0] = fri;
        nya.append(egen);
        behallna << QStringLiteral("%1 (rad %2)").arg(egen.Namn).arg(egen.Nr);
    }
    const QString fil = Tabell(arbetsmapp, QStringLiteral("normer")).Filsokvag();
    try {
        // The new table is written whole before the old one is moved aside.
        QTemporaryDir arbete(QDir(arbetsmapp).filePath(QStringLiteral(".normer-XXXXXX")));
        if (!arbete.isValid()) throw Fel(QStringLiteral("kan ej skapa en arbetsmapp i %1").arg(arbetsmapp));
        SkrivNormposter(arbete.path(), nya);
        const QString kopia = LedigtNamn(fil + QStringLiteral(".bak"));
        if (!QFile::rename(fil, kopia)) throw Fel(QStringLiteral("kan ej byta namn på %1").arg(fil));
        if (!QFile::rename(QDir(arbete.path()).filePath(QStringLiteral("normer.db")), fil)) {
            QFile::rename(kopia, fil);
            throw Fel(QStringLiteral("kan ej skriva %1").arg(fil));
        }
        return Normmeddelande(behallna, kopia);
    } catch (const Fel& fel) {
        return QStringLiteral("Normtabellen kunde inte föras till Nordiska näringsrekommendationer 2023 (%1). Den är "
                              "som förut; programmet försöker igen vid nästa start.")
            .arg(QDir::toNativeSeparators(fel.Meddelande()));
    }
}

QStringList SaknadeNaringsamnen(const Tabell& tabell) {
    const TNaringsfalt falt = Naringsfalt(tabell);
    QStringList saknade;
    for (int i = FastaNaringsamnen; i < AntalNaringsamnen; ++i)
        if (falt[i] < 0) saknade << QString::fromUtf8(Naringslista[i].Kallrubrik);
    return saknade;
}

bool HarAldreLayout(const Tabell& tabell) {
    const TNaringsfalt falt = Naringsfalt(tabell);
    return std::any_of(falt.begin() + FastaNaringsamnen, falt.end(), [](int position) { return position < 0; });
}

std::optional<QString> UppgraderaTabeller(const QString& tabellmapp, const QString& arbetsmapp,
                                          const QString& leveransmapp) {
    QStringList gjort;
    if (Aldre(tabellmapp, Fodtab100)) {
        const QString fil = Tabell(tabellmapp, Fodtab100).Filsokvag();
        const QString kopia = LedigtNamn(fil + QStringLiteral(".bak"));
        if (!QFile::copy(fil, kopia))
            throw Fel(QStringLiteral("Kan ej göra en kopia av livsmedelstabellen (%1); den är inte ändrad.")
                          .arg(QDir::toNativeSeparators(kopia)));
        const QStringList nya = SaknadeNaringsamnen(tabellmapp, Fodtab100);
        // A table of the first 51 held 0 where the agency gives no value.
        const bool forstaLayouten = nya.contains(QString::fromUtf8(Naringslista[FastaNaringsamnen].Kallrubrik));
        // The delivered values belong to the delivered release: a table of an
        // older one gets them from the update to that release instead.
        const bool sammaUtgava = Utgavan(tabellmapp) == Utgavan(leveransmapp);
        const auto varden = sammaUtgava ? LevereradeVarden(leveransmapp) : QHash<QString, QVariantList>();
        Uppgradera(tabellmapp, Fodtab100, QVariant(), &varden);
        gjort << QStringLiteral("Livsmedelstabellen har fått %1%2.%3 Egna livsmedel har de nya värdena okända. "
                                "Den gamla tabellen finns kvar som %4.")
                     .arg(nya.join(QStringLiteral(", ")),
                          sammaUtgava ? QStringLiteral(" ur Livsmedelsverkets databas") : QString(),
                          forstaLayouten ? QStringLiteral(" Värden som databasen saknar räknas nu som okända i stället "
                                                          "för 0.")
                                         : QString(),
                          QDir::toNativeSeparators(QDir::cleanPath(kopia)));
    }
    TomReservrader(tabellmapp);
    if (Aldre(tabellmapp, QStringLiteral("fodtab2005"))) Uppgradera(tabellmapp, QStringLiteral("fodtab2005"), QVariant());
    if (Aldre(arbetsmapp, QStringLiteral("normer"))) {
        const QStringList nya = SaknadeNaringsamnen(arbetsmapp, QStringLiteral("normer"));
        Uppgradera(arbetsmapp, QStringLiteral("normer"), QVariant(0.0));
        gjort << QStringLiteral("Normtabellen har fått kolumner för %1, utan behov (0).").arg(nya.join(QStringLiteral(", ")));
    }
    if (gjort.isEmpty()) return std::nullopt;
    return gjort.join(u'\n');
}

}  // namespace matvarda
