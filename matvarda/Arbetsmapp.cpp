#include "matvarda/Arbetsmapp.h"

#include "core/Livsmedelsuppdatering.h"
#include "files/Tabelluppgradering.h"
#include "matvarda/Start.h"
#include "platform/Fel.h"
#include "platform/Textfil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <optional>

namespace matvarda {
namespace {

using TRegister = QMap<QString, QByteArray>;  // file name -> checksum as delivered

QByteArray Kontrollsumma(const QByteArray& innehall) {
    return QCryptographicHash::hash(innehall, QCryptographicHash::Sha256).toHex();
}

// One line per file: the checksum, two blanks and the name, as sha256sum
// writes them; lines beginning with "#" tell a reader what the file is.
TTidigareLeveranser LasSummarader(const QString& fil) {
    TTidigareLeveranser summor;
    for (const QString& rad : LasTextrader(fil).value_or(QStringList())) {
        if (rad.startsWith(u'#')) continue;
        const qsizetype mellan = rad.indexOf(QStringLiteral("  "));
        if (mellan > 0) summor.insert(rad.mid(mellan + 2), rad.left(mellan).toLatin1());
    }
    return summor;
}

TRegister LasRegister(const QString& fil) {
    const TTidigareLeveranser summor = LasSummarader(fil);
    TRegister reg;
    for (auto i = summor.cbegin(); i != summor.cend(); ++i) reg.insert(i.key(), i.value());
    return reg;
}

bool SkrivRegister(const QString& fil, const TRegister& reg) {
    QStringList rader{QStringLiteral("# Matvarda: de levererade filernas kontrollsummor. En fil som"),
                      QStringLiteral("# fortfarande är som den levererades byts ut när programmet levererar en ny.")};
    for (auto i = reg.cbegin(); i != reg.cend(); ++i)
        rader.append(QString::fromLatin1(i.value()) + QStringLiteral("  ") + i.key());
    return SkrivTextrader(fil, rader);
}

// An interrupted change of a table leaves its journal beside it; the file
// is then not what its checksum says and is left alone.
bool HarJournal(const QString& fil) {
    return QFileInfo::exists(fil + QStringLiteral("-journal")) || QFileInfo::exists(fil + QStringLiteral("-wal"));
}

// What the working folder's copy of one delivered file needs. `nu` is the
// checksum of the user's file (nullopt when there is none), `registrerad`
// the one recorded when it was delivered.
enum class Atgard { Kopiera, Registrera, Behall };

Atgard Bestam(const std::optional<QByteArray>& nu, const std::optional<QByteArray>& registrerad,
              const QByteArray& levererad, const QList<QByteArray>& tidigare) {
    if (!nu) return Atgard::Kopiera;
    if (*nu == levererad) return Atgard::Registrera;
    if (registrerad) return *nu == *registrerad ? Atgard::Kopiera : Atgard::Behall;
    return tidigare.contains(*nu) ? Atgard::Kopiera : Atgard::Behall;
}

std::optional<QByteArray> Anvandarens(const QString& fil) {
    if (!QFileInfo::exists(fil)) return std::nullopt;
    // A file that cannot be read, or one a table is in the middle of
    // changing, counts as changed: it is never replaced.
    const auto innehall = LasFil(fil);
    if (!innehall || HarJournal(fil)) return QByteArray();
    return Kontrollsumma(*innehall);
}

// The food tables of a table folder apart from the working folder have no
// record of their own: one still as an earlier delivery left it is replaced
// by the delivered one, as in the working folder.
void FornyaLevereradeTabeller(const QString& leveransmapp, const QString& tabellmapp, const TTidigareLeveranser& tidigare) {
    for (const QString& namn : {QStringLiteral("fodtab100.db"), QStringLiteral("fodtab2005.db")}) {
        const QString fil = QDir(tabellmapp).filePath(namn);
        const auto nu = Anvandarens(fil);
        const auto levererad = LasFil(QDir(leveransmapp).filePath(namn));
        if (!nu || !levererad || !tidigare.values(namn).contains(*nu) || *nu == Kontrollsumma(*levererad)) continue;
        SkrivFil(fil, *levererad);
    }
}

}  // namespace

QString HittaLeveransmapp(const QString& programmapp) {
    const QDir program(programmapp);
    const QString installerad = QDir::cleanPath(program.filePath(QStringLiteral("../share/matvarda")));
    if (QFileInfo(installerad).isDir()) return installerad;
    return program.filePath(QStringLiteral("data"));
}

QString ValjArbetsmapp(const QString& matvardaDir, const QString& hemmapp, const QString& startmapp) {
    if (!matvardaDir.isEmpty()) return QDir::cleanPath(QDir(startmapp).absoluteFilePath(matvardaDir));
    return QDir(hemmapp).filePath(QStringLiteral("Matvarda"));
}

TTidigareLeveranser LasTidigareLeveranser(const QString& fil) { return LasSummarader(fil); }

void FyllArbetsmapp(const QString& leveransmapp, const QString& arbetsmapp, const TTidigareLeveranser& tidigare) {
    if (!QDir().mkpath(arbetsmapp))
        throw Fel(QStringLiteral("Kan ej skapa arbetsmappen %1.").arg(QDir::toNativeSeparators(arbetsmapp)));
    const QDir leverans(leveransmapp);
    const QDir mapp(arbetsmapp);
    const QString registerfil = mapp.filePath(Leveransregister);
    const TRegister fore = LasRegister(registerfil);
    TRegister efter = fore;
    for (const QString& namn : leverans.entryList(QDir::Files, QDir::Name)) {
        const auto innehall = LasFil(leverans.filePath(namn));
        if (!innehall) continue;
        const QByteArray levererad = Kontrollsumma(*innehall);
        const QString fil = mapp.filePath(namn);
        const auto registrerad = fore.contains(namn) ? std::optional(fore.value(namn)) : std::nullopt;
        const bool saknas = !QFileInfo::exists(fil);
        switch (Bestam(Anvandarens(fil), registrerad, levererad, tidigare.values(namn))) {
        case Atgard::Kopiera:
            // An update that cannot be written keeps the old file whole and
            // is tried again at the next start; a missing file stops it.
            if (!SkrivFil(fil, *innehall)) {
                if (saknas)
                    throw Fel(QStringLiteral("Kan ej kopiera %1 till arbetsmappen %2.")
                                  .arg(namn, QDir::toNativeSeparators(arbetsmapp)));
                continue;
            }
            efter.insert(namn, levererad);
            break;
        case Atgard::Registrera:
            efter.insert(namn, levererad);
            break;
        case Atgard::Behall:
            break;
        }
    }
    // A record that cannot be written is made again at the next start from
    // the files that are still as delivered.
    if (efter != fore) SkrivRegister(registerfil, efter);
}

QString UppdateraTabellerna(const QString& leveransmapp, const QString& arbetsmapp, const TTidigareLeveranser& tidigare) {
    TStartlage start;
    LasInitdir(arbetsmapp, start);
    if (QDir(start.Tabellmapp) != QDir(arbetsmapp)) FornyaLevereradeTabeller(leveransmapp, start.Tabellmapp, tidigare);
    QStringList meddelanden;
    // The layout first: the update to the delivered release reads the
    // tables by today's fields. Tables of an older layout still read, so a
    // layout that cannot be changed (a full disk) leaves them for the next
    // start.
    try {
        if (const auto m = UppgraderaTabeller(start.Tabellmapp, arbetsmapp, leveransmapp)) meddelanden << *m;
        if (const auto m = UppdateraTillLeveransen(start.Tabellmapp, leveransmapp)) meddelanden << *m;
    } catch (const Fel& fel) {
        meddelanden << QStringLiteral("Tabellerna kunde inte föras till dagens utformning: %1 De är som förut; "
                                      "programmet försöker igen vid nästa start.")
                           .arg(fel.Meddelande());
    }
    if (const auto m = UppdateraNormtabell(arbetsmapp, leveransmapp)) meddelanden << *m;
    return meddelanden.join(QStringLiteral("\n\n"));
}

QString StartaArbetsmapp(const QString& programmapp, const QString& startmapp, QString& meddelande) {
    const QString mapp = ValjArbetsmapp(qEnvironmentVariable("MATVARDA_DIR"), QDir::homePath(), startmapp);
    const QString leverans = HittaLeveransmapp(programmapp);
    const TTidigareLeveranser tidigare = LasTidigareLeveranser(QStringLiteral(":/tidigare_leveranser.sha256"));
    FyllArbetsmapp(leverans, mapp, tidigare);
    meddelande = UppdateraTabellerna(leverans, mapp, tidigare);
    return mapp;
}

}  // namespace matvarda
