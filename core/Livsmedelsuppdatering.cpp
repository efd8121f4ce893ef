#include "core/Livsmedelsuppdatering.h"

#include "core/Livsmedel.h"
#include "core/Tabellayout.h"
#include "platform/Tabell.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <map>

namespace matvarda {
namespace {

const QString Fodtab100 = QStringLiteral("fodtab100");
const QString Fodtab2005 = QStringLiteral("fodtab2005");
const QString Kod = QStringLiteral("Kod");
const QString Namn = QStringLiteral("Livsmedel");

int Falt(const QString& namn) {
    static const QHash<QString, int> positioner = [] {
        QHash<QString, int> p;
        const auto falt = Livsmedelsfalt();
        for (int i = 0; i < falt.size(); ++i) p.insert(falt[i].Namn.toLower(), i);
        return p;
    }();
    return positioner.value(namn.toLower(), -1);
}

// What the user or the project sets and a new release must not overwrite.
const QStringList& EgnaFalt() {
    static const QStringList falt{
        Kod, QStringLiteral("Portionsstorlek"), QStringLiteral("Enhet"), QStringLiteral("Grupp2"),
        QStringLiteral("kgpris"), QStringLiteral("Grossist"), QStringLiteral("Grossartnr"), QStringLiteral("ean"),
        QStringLiteral("Res2"), QStringLiteral("Enhet1"), QStringLiteral("Enhet2"), QStringLiteral("Enhet3"),
        QStringLiteral("Enhet4"), QStringLiteral("port1"), QStringLiteral("port2"), QStringLiteral("port3"),
        QStringLiteral("port4")};
    return falt;
}

QString Kodtext(const TTabellrad& rad) { return Faltvarde(rad, Kod).toString(); }

bool ArOanvandReserv(const TTabellrad& rad) { return Faltvarde(rad, Namn).toString() == Reservnamn; }

QString ReservradensKod(const QSet<QString>& upptagna, int& lopnummer) {
    while (upptagna.contains(Reservkod(lopnummer))) ++lopnummer;
    return Reservkod(lopnummer);
}

// A code the tables do not use yet; the release's code unless a row took it.
QString LedigKod(const QString& kod, const QSet<QString>& upptagna) {
    if (!upptagna.contains(kod)) return kod;
    for (char tillagg = 'a'; tillagg <= 'z'; ++tillagg)
        if (!upptagna.contains(kod + QLatin1Char(tillagg))) return kod + QLatin1Char(tillagg);
    throw Fel(QStringLiteral("Ingen ledig kod för %1").arg(kod));
}

using TIndex = std::map<int, const TTabellrad*>;

TIndex Agencyindex(const QVector<TTabellrad>& rader, QSet<QString>& upptagna) {
    TIndex index;
    for (const TTabellrad& rad : rader) {
        upptagna.insert(Kodtext(rad));
        if (Agencynummer(rad) > 0) index[Agencynummer(rad)] = &rad;
    }
    return index;
}

const TTabellrad* Hitta(const TIndex& index, int nummer) {
    const auto plats = index.find(nummer);
    return plats == index.end() ? nullptr : plats->second;
}

// The newest "Datum" of the rows that carry the agency's number.
QString NyastDatum(const QVector<TTabellrad>& rader) {
    QString nyast;
    for (const TTabellrad& rad : rader)
        if (Agencynummer(rad) > 0) nyast = std::max(nyast, Faltvarde(rad, QStringLiteral("Datum")).toString());
    return nyast;
}

QString Sokvag(const QString& fil) { return QDir::toNativeSeparators(QDir::cleanPath(fil)); }

QString Uppdateringsmeddelande(const QString& version, const TSammanslagning& s, const QStringList& kopior) {
    QStringList platser;
    for (const QString& kopia : kopior) platser << Sokvag(kopia);
    return QStringLiteral("Livsmedelstabellen är uppdaterad till version %1: %2 nya livsmedel, %3 flyttade till "
                          "utgångna, %4 med nytt namn. Dina priser och egna livsmedel finns kvar. Näringsvärden du "
                          "själv ändrat i Livsmedelsverkets livsmedel har ersatts av utgåvans; den gamla tabellen "
                          "finns i %5.")
        .arg(version)
        .arg(s.Nya)
        .arg(s.Flyttade)
        .arg(s.Omdopta)
        .arg(platser.join(QStringLiteral(" och ")));
}

}  // namespace

QString Reservkod(int lopnummer) { return QStringLiteral("Z%1").arg(lopnummer, 4, 10, QLatin1Char('0')); }

TTabellrad TomLivsmedelsrad() {
    TTabellrad rad;
    for (const Faltdefinition& f : Livsmedelsfalt()) rad.append(f.Typ == Falttyp::Text ? QVariant(QString()) : QVariant(0.0));
    return rad;
}

TTabellrad Reservrad(const QString& kod) {
    TTabellrad rad = TomLivsmedelsrad();
    SattFalt(rad, Kod, kod);
    SattFalt(rad, Namn, Reservnamn);
    for (const TNaring& naring : Naringslista) SattFalt(rad, QString::fromUtf8(naring.Falt), QVariant());
    return rad;
}

void SattFalt(TTabellrad& rad, const QString& falt, const QVariant& varde) { rad[Falt(falt)] = varde; }
QVariant Faltvarde(const TTabellrad& rad, const QString& falt) { return rad[Falt(falt)]; }

int Agencynummer(const TTabellrad& rad) { return Faltvarde(rad, QStringLiteral("Res1")).toString().toInt(); }

int FyllReserv(QVector<TTabellrad>& rader, QSet<QString>& upptagna) {
    int oanvanda = static_cast<int>(std::count_if(rader.begin(), rader.end(), ArOanvandReserv));
    int lopnummer = 1;
    for (; oanvanda < AntalReservrader; ++oanvanda) {
        const QString kod = ReservradensKod(upptagna, lopnummer);
        upptagna.insert(kod);
        rader.append(Reservrad(kod));
    }
    return oanvanda;
}

QVector<TTabellrad> LasLivsmedelsrader(const QString& mapp, const QString& namn) {
    Tabell tabell(mapp, namn);
    if (!tabell.Finns()) return {};
    tabell.Oppna();
    QList<int> positioner;
    for (const Faltdefinition& f : Livsmedelsfalt()) {
        const int position = tabell.Faltposition(f.Namn);
        if (position < 0) throw Fel(QStringLiteral("%1 saknar fältet %2").arg(tabell.Filsokvag(), f.Namn));
        positioner << position;
    }
    tabell.ValjIndex(QString());
    QVector<TTabellrad> rader;
    for (const QVariantList& rad : tabell.LasFalt(positioner)) rader.append(rad);
    return rader;
}

void SkrivLivsmedelsrader(const QString& mapp, const QString& namn, const QVector<TTabellrad>& rader) {
    Tabell::Skapa(mapp, namn, Livsmedelsfalt(), Kod, {{QStringLiteral("livsmedel"), Namn}});
    Tabell tabell(mapp, namn);
    tabell.Oppna();
    tabell.BorjaTransaktion();
    for (const TTabellrad& rad : rader) tabell.LaggTillRad(rad);
    tabell.Bekrafta();
}

TSammanslagning SlaSamman(const QVector<TTabellrad>& gamla100, const QVector<TTabellrad>& gamla2005,
                          const QVector<TTabellrad>& utgavan) {
    QSet<QString> upptagna;
    const TIndex i100 = Agencyindex(gamla100, upptagna);
    const TIndex i2005 = Agencyindex(gamla2005, upptagna);

    TSammanslagning s;
    QSet<QString> aterkomna;  // codes that come back from fodtab2005
    QSet<int> iUtgavan;
    for (const TTabellrad& ny : utgavan) {
        const int nummer = Agencynummer(ny);
        iUtgavan.insert(nummer);
        // A food that comes back from fodtab2005 takes back what it had, like
        // a food that stayed.
        const TTabellrad* gammal = Hitta(i100, nummer);
        if (!gammal) {
            gammal = Hitta(i2005, nummer);
            if (gammal) aterkomna.insert(Kodtext(*gammal));
        }
        TTabellrad rad = ny;
        if (gammal) {
            for (const QString& falt : EgnaFalt()) SattFalt(rad, falt, Faltvarde(*gammal, falt));
            if (Faltvarde(*gammal, Namn) != Faltvarde(ny, Namn)) ++s.Omdopta;
        } else {
            const QString kod = LedigKod(Kodtext(ny), upptagna);
            upptagna.insert(kod);
            SattFalt(rad, Kod, kod);
            ++s.Nya;
        }
        s.Fodtab100.append(rad);
    }
    s.Livsmedel = static_cast<int>(s.Fodtab100.size());

    // fodtab2005 keeps what it had, less the foods that came back, plus the
    // foods that left this release (a newer row replaces an older one).
    QSet<QString> flyttadeKoder;
    for (const TTabellrad& rad : gamla100)
        if (Agencynummer(rad) > 0 && !iUtgavan.contains(Agencynummer(rad))) {
            s.Fodtab2005.append(rad);
            flyttadeKoder.insert(Kodtext(rad));
        }
    s.Flyttade = static_cast<int>(s.Fodtab2005.size());
    for (const TTabellrad& rad : gamla2005)
        if (!aterkomna.contains(Kodtext(rad)) && !flyttadeKoder.contains(Kodtext(rad))) s.Fodtab2005.append(rad);
    for (const TTabellrad& rad : gamla100)
        if (Agencynummer(rad) <= 0) s.Fodtab100.append(rad);
    s.Reservrader = FyllReserv(s.Fodtab100, upptagna);
    return s;
}

QStringList ErsattLivsmedelstabeller(const QString& mapp, const TSammanslagning& ny) {
    // Written in full before anything is swapped: a full disk stops here.
    QTemporaryDir arbete(QDir(mapp).filePath(QStringLiteral(".uppdatering-XXXXXX")));
    if (!arbete.isValid()) throw Fel(QStringLiteral("Kan ej skapa en arbetsmapp i %1").arg(Sokvag(mapp)));
    SkrivLivsmedelsrader(arbete.path(), Fodtab100, ny.Fodtab100);
    SkrivLivsmedelsrader(arbete.path(), Fodtab2005, ny.Fodtab2005);

    QStringList kopior;
    QStringList flyttade;  // the tables moved aside, to be put back if a swap fails
    const auto tillbaka = [&] {
        for (int i = 0; i < flyttade.size(); ++i) {
            const QString fil = QDir(mapp).filePath(flyttade[i] + QStringLiteral(".db"));
            QFile::remove(fil);
            QFile::rename(kopior[i], fil);
        }
    };
    for (const QString& namn : {Fodtab100, Fodtab2005}) {
        const QString fil = QDir(mapp).filePath(namn + QStringLiteral(".db"));
        if (QFile::exists(fil)) {
            const QString kopia = LedigtNamn(fil + QStringLiteral(".bak"));
            if (!QFile::rename(fil, kopia)) {
                tillbaka();
                throw Fel(QStringLiteral("Kan ej byta namn på %1").arg(Sokvag(fil)));
            }
            kopior << kopia;
            flyttade << namn;
        }
        if (!QFile::rename(QDir(arbete.path()).filePath(namn + QStringLiteral(".db")), fil)) {
            tillbaka();
            throw Fel(QStringLiteral("Kan ej skriva %1").arg(Sokvag(fil)));
        }
    }
    return kopior;
}

QString Utgavan(const QString& mapp) {
    Tabell tabell(mapp, Fodtab100);
    if (!tabell.Finns()) return {};
    tabell.OppnaForLasning();
    return Utgava(tabell);
}

std::optional<QString> AldreUtgava(const QString& tabellmapp, const QString& leveransmapp) {
    const QString levererad = Utgavan(leveransmapp);
    const QString anvandarens = Utgavan(tabellmapp);
    if (levererad.isEmpty() || anvandarens.isEmpty() || anvandarens >= levererad) return std::nullopt;
    return QStringLiteral("Livsmedelstabellen i %1 har Livsmedelsverkets version %2; programmet levererar version %3. "
                          "Näringsvärdena räknas med tabellen som den är, tills programmet har startats en gång.")
        .arg(Sokvag(tabellmapp), anvandarens, levererad);
}

std::optional<QString> UppdateraTillLeveransen(const QString& tabellmapp, const QString& leveransmapp) {
    const QString levererad = Utgavan(leveransmapp);
    const QString anvandarens = Utgavan(tabellmapp);
    if (levererad.isEmpty() || anvandarens.isEmpty() || anvandarens >= levererad) return std::nullopt;
    try {
        QVector<TTabellrad> utgavan;
        for (const TTabellrad& rad : LasLivsmedelsrader(leveransmapp, Fodtab100))
            if (Agencynummer(rad) > 0) utgavan.append(rad);
        const TSammanslagning ny = SlaSamman(LasLivsmedelsrader(tabellmapp, Fodtab100),
                                             LasLivsmedelsrader(tabellmapp, Fodtab2005), utgavan);
        return Uppdateringsmeddelande(NyastDatum(utgavan), ny, ErsattLivsmedelstabeller(tabellmapp, ny));
    } catch (const Fel& fel) {
        return QStringLiteral("Livsmedelstabellen kunde inte uppdateras till version %1 (%2). Tabellerna i %3 är "
                              "som förut, med version %4; programmet försöker igen vid nästa start.")
            .arg(levererad, fel.Meddelande(), Sokvag(tabellmapp), anvandarens);
    }
}

}  // namespace matvarda
