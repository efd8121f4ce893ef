#include "stod/Annanprocess.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace matvarda::test {

bool UtforJobbetIBarnprocessen(const char* variabel, const std::function<QString(const QString&)>& jobb) {
    const QString varde = qEnvironmentVariable(variabel);
    if (varde.isEmpty()) return false;
    const QString fel = jobb(varde);
    if (!fel.isEmpty()) fprintf(stderr, "%s\n", qPrintable(fel));
    std::exit(fel.isEmpty() ? 0 : 1);
}

namespace {

QHash<QString, std::function<int()>>& Barnjobb() {
    static QHash<QString, std::function<int()>> jobb;
    return jobb;
}

}  // namespace

bool RegistreraBarnjobb(const char* namn, std::function<int()> jobb) {
    Barnjobb().insert(QString::fromLatin1(namn), std::move(jobb));
    return true;
}

std::optional<int> KorBarnjobb() {
    const QString namn = qEnvironmentVariable("MATVARDA_TEST_BARNJOBB");
    if (namn.isEmpty()) return std::nullopt;
    const auto jobb = Barnjobb().constFind(namn);
    if (jobb == Barnjobb().cend()) return 2;
    return (*jobb)();
}

QString KorIAnnanProcess(const char* variabel, const QString& varde) {
    QProcess barn;
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert(variabel, varde);
    barn.setProcessEnvironment(miljo);
    barn.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), {QStringLiteral("--gtest_filter=-*")});
    if (!barn.waitForFinished(30000)) return QStringLiteral("barnprocessen blev inte klar");
    if (barn.exitStatus() != QProcess::NormalExit || barn.exitCode() != 0)
        return QString::fromLocal8Bit(barn.readAllStandardError()).trimmed();
    return {};
}

QString SkrivUtifran(const QString& fil, const QString& sql) {
    const QString anslutning = QStringLiteral("utifran");
    QString fel;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), anslutning);
        db.setDatabaseName(fil);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QSqlQuery fraga(db);
        if (!db.open())
            fel = db.lastError().text();
        else if (!fraga.exec(sql))
            fel = fraga.lastError().text();
        else if (fraga.numRowsAffected() < 1)
            fel = QStringLiteral("ingen rad ändrad: ") + sql;
    }
    QSqlDatabase::removeDatabase(anslutning);
    return fel;
}

}  // namespace matvarda::test
