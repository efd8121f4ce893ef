#include "files/Tabelluppgradering.h"

#include "core/Livsmedel.h"
#include "core/Tabellayout.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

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

}  // namespace

bool HarAldreLayout(const Tabell& tabell) {
    const TNaringsfalt falt = Naringsfalt(tabell);
    return std::any_of(falt.begin() + FastaNaringsamnen, falt.end(), [](int position) { return position < 0; });
}

std::optional<QString> UppgraderaTabeller(const QString& tabellmapp, const QString& leveransmapp) {
    QStringList gjort;
    if (Aldre(tabellmapp, Fodtab100)) {
        const QString fil = Tabell(tabellmapp, Fodtab100).Filsokvag();
        const QString kopia = fil + QStringLiteral(".bak");
        QFile::remove(kopia);
        if (!QFile::copy(fil, kopia))
            throw Fel(QStringLiteral("Kan ej göra en kopia av livsmedelstabellen (%1); den är inte ändrad.")
                          .arg(QDir::toNativeSeparators(kopia)));
        const auto varden = LevereradeVarden(leveransmapp);
        Uppgradera(tabellmapp, Fodtab100, QVariant(), &varden);
        gjort << QStringLiteral("Livsmedelstabellen har fått jod, vitamin K, sockerarter, tillsatt socker, fritt socker "
                                "och fullkorn ur Livsmedelsverkets databas, och värden som databasen saknar räknas nu "
                                "som okända i stället för 0. Egna livsmedel har de nya värdena okända. "
                                "Den gamla tabellen finns kvar som %1.")
                     .arg(QDir::toNativeSeparators(QDir::cleanPath(kopia)));
    }
    TomReservrader(tabellmapp);
    if (Aldre(tabellmapp, QStringLiteral("fodtab2005"))) Uppgradera(tabellmapp, QStringLiteral("fodtab2005"), QVariant());
    if (Aldre(tabellmapp, QStringLiteral("normer"))) {
        Uppgradera(tabellmapp, QStringLiteral("normer"), QVariant(0.0));
        gjort << QStringLiteral("Normtabellen har fått kolumner för de nya näringsämnena, utan behov (0).");
    }
    if (gjort.isEmpty()) return std::nullopt;
    return gjort.join(u'\n');
}

}  // namespace matvarda
