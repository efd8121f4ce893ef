#include "matvarda/Start.h"

#include "core/Livsmedel.h"
#include "matvarda/Version.h"
#include "platform/Textfil.h"

#include <QDir>

namespace matvarda {

void LasInitdir(const QString& arbetsmapp, TStartlage& start) {
    const QDir mapp(arbetsmapp);
    start.Berakningsmapp = mapp.filePath(QStringLiteral("."));
    start.Tabellmapp = start.Berakningsmapp;
    const auto rader = LasTextrader(mapp.filePath(QStringLiteral("initdir.txt")));
    if (!rader) return;
    if (rader->size() >= 1) start.Berakningsmapp = mapp.filePath(rader->at(0));
    if (rader->size() >= 2) start.Tabellmapp = mapp.filePath(rader->at(1));
}

namespace {

// The release as the tables name it, under the agency's licence.
QString Kalla(const QString& utgava) {
    if (utgava.isEmpty())
        return QStringLiteral("Näringsvärden: Livsmedelsverkets livsmedelsdatabas (CC BY 4.0); tabellerna anger inte "
                              "vilken version.");
    return Kallrad(utgava) + QStringLiteral(" (CC BY 4.0)");
}

}  // namespace

QString Omtext(const QString& utgava) {
    return QStringLiteral("Matvarda - kostberäkning\n\n%1\n"
                          "Enheter, vikter och priser är programmets egna uppskattningar.")
        .arg(Kalla(utgava));
}

QString OmMatvarda(const QString& utgava) {
    return QStringLiteral("Matvarda %1\n"
                          "Kostberäkning: vad du äter jämfört med ditt dagsbehov av energi och näringsämnen.\n\n"
                          "%2\n"
                          "Enheter, vikter och priser är programmets egna uppskattningar.\n\n"
                          "Licens: GNU General Public License, version 3 eller senare (GPL-3.0-or-later).\n"
                          "Matvarda är fri programvara: du får sprida och ändra den enligt licensen.\n"
                          "Programmet levereras utan garanti. Licensens text: "
                          "https://www.gnu.org/licenses/gpl-3.0.html")
        .arg(QLatin1String(Version), Kalla(utgava));
}

}  // namespace matvarda
