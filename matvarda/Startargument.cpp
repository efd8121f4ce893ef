#include "matvarda/Startargument.h"

#include "matvarda/Version.h"

#include <QDir>

namespace matvarda {

TStartargument LasStartargument(const QStringList& argument, const QString& startmapp) {
    using Typ = TStartargument::Typ;
    if (argument.isEmpty()) return {};
    const QString& forsta = argument.first();
    if (forsta == QLatin1String("--version")) return {Typ::Version};
    if (forsta == QLatin1String("--help") || forsta == QLatin1String("-h")) return {Typ::Hjalp};
    if (forsta.startsWith(u'-')) return {Typ::Fel, {}, QStringLiteral("Okänt val: %1").arg(forsta)};
    if (argument.size() > 1)
        return {Typ::Fel, {}, QStringLiteral("Programmet öppnar en beräkning i taget: %1").arg(argument.join(u' '))};
    return {Typ::Starta, QDir::cleanPath(QDir(startmapp).absoluteFilePath(forsta))};
}

QString Starthjalp() {
    return QStringLiteral(
        "Användning: matvarda [BERÄKNING.dbok]\n"
        "       matvarda rapport [VAL...] BERÄKNING.dbok... -o UT\n"
        "       matvarda --version | --help\n"
        "\n"
        "Matvarda är ett kostberäkningsprogram. Utan argument startar det med en ny\n"
        "beräkning. Med en sparad beräkning (.dbok) startar det med den öppnad, med\n"
        "sin norm (.norm) och sina aktiviteter (.akt), som \"Hämta beräkning\" gör;\n"
        "en relativ sökväg räknas från mappen där programmet startades.\n"
        "\n"
        "matvarda rapport skriver rapporten för sparade beräkningar utan fönster;\n"
        "se matvarda rapport --help.\n"
        "\n"
        "Arbetsmappen är mappen i miljövariabeln MATVARDA_DIR, annars ~/Matvarda.\n"
        "Vid varje start kopierar programmet dit de levererade filer som fattas\n"
        "(livsmedels- och normtabeller, näringsämnen, inställningar, råd). En fil\n"
        "som du har ändrat byts aldrig ut; en som är som den levererades byts ut\n"
        "när en nyare version av programmet levererar en ny.\n"
        "\n"
        "Val:\n"
        "  --version   visa programmets version\n"
        "  --help      visa denna hjälp\n");
}

QString Versionstext() { return QStringLiteral("Matvarda %1\n").arg(QLatin1String(Version)); }

}  // namespace matvarda
