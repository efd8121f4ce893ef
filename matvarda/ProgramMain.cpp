#include "platform/Fel.h"
#include "matvarda/Arbetsmapp.h"
#include "matvarda/Form1.h"
#include "matvarda/FormProgram.h"
#include "matvarda/Rapportkommando.h"
#include "matvarda/Startargument.h"
#include "matvarda/Version.h"
#include "platform/QtApplikation.h"
#include "platform/QtDialoger.h"
#include "platform/Tabell.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

namespace {

// On the command line only what was written and what failed is printed;
// Qt's own notes (a missing runtime folder, fonts) are left out.
void BaraAllvarligt(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg) fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// `matvarda rapport ...`: the reports of saved calculations, painted
// without windows.
int Rapport(int argc, char* argv[]) {
    matvarda::ValjPlattformForRapport();
    qInstallMessageHandler(BaraAllvarligt);
    QGuiApplication app(argc, argv);
    QTextStream ut(stdout);
    QTextStream fel(stderr);
    const QString start = QDir::currentPath();
    const QString programmapp = QCoreApplication::applicationDirPath();
    const matvarda::TRapportmappar mappar{
        start, matvarda::ValjArbetsmapp(qEnvironmentVariable("MATVARDA_DIR"), QDir::homePath(), start),
        matvarda::HittaLeveransmapp(programmapp)};
    return matvarda::KorRapport(QCoreApplication::arguments().mid(2), mappar, ut, fel);
}

// --version, --help and wrong arguments are answered before any window
// system is needed.
int Svara(const matvarda::TStartargument& val) {
    using Typ = matvarda::TStartargument::Typ;
    if (val.Atgard == Typ::Fel) {
        QTextStream(stderr) << val.Fel << QStringLiteral("\nSe matvarda --help.\n");
        return 2;
    }
    QTextStream(stdout) << (val.Atgard == Typ::Version ? matvarda::Versionstext() : matvarda::Starthjalp());
    return 0;
}

// A start that cannot complete says why and ends, rather than running
// half-started.
template <class Steg>
bool Startsteg(matvarda::Dialoger& dialoger, Steg steg) {
    try {
        steg();
        return true;
    } catch (const matvarda::Fel& fel) {
        dialoger.Meddelande(fel.Meddelande());
        return false;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "rapport") == 0) return Rapport(argc, argv);
    QStringList argument;
    for (int i = 1; i < argc; ++i) argument.append(QString::fromLocal8Bit(argv[i]));
    const auto val = matvarda::LasStartargument(argument, QDir::currentPath());
    if (val.Atgard != matvarda::TStartargument::Typ::Starta) return Svara(val);

    matvarda::TApplikation app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Matvarda"));
    QGuiApplication::setDesktopFileName(QLatin1String(matvarda::Programid));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/matvarda/matvarda-256.png")));
    matvarda::QtDialoger dialoger;
    app.SattDialoger(&dialoger);
    QString arbetsmapp;
    QString uppgradering;
    const bool startad = Startsteg(dialoger, [&] {
        arbetsmapp =
            matvarda::StartaArbetsmapp(QCoreApplication::applicationDirPath(), QDir::currentPath(), uppgradering);
    });
    if (!startad) return 1;
    if (!uppgradering.isEmpty()) dialoger.Meddelande(uppgradering);
    matvarda::TProgram program(arbetsmapp, dialoger);
    auto aterstallning = matvarda::FragaOmAterstallning(arbetsmapp, dialoger);
    if (!Startsteg(dialoger, [&] { matvarda::SkapaFonstren(program); })) return 1;
    dialoger.SattForalder(program.Form1.get());
    // An opening that fails as a menu's would ends in the same message, and
    // the program goes on.
    try {
        matvarda::VisaProgrammet(program, val.Berakning, std::move(aterstallning));
    } catch (...) {
        dialoger.Meddelande(matvarda::Felmeddelande(std::current_exception()));
    }
    return app.exec();
}
