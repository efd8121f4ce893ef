#include "matvarda/Rapportkommando.h"

#include "admin/Installningar.h"
#include "calc/RaknaOm.h"
#include "core/Avvikelser.h"
#include "core/Granser.h"
#include "core/Livsmedelsuppdatering.h"
#include "files/Tabelluppgradering.h"
#include "platform/Fel.h"
#include "files/Sparadberakning.h"
#include "matvarda/Arbetsmapp.h"
#include "matvarda/Start.h"
#include "need/Aktivitetskatalog.h"
#include "need/Norm.h"
#include "need/Nvval.h"
#include "print/Rapportargument.h"
#include "print/Rapportfil.h"
#include "platform/Tabell.h"
#include "platform/Textfil.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace matvarda {
namespace {

// Messages that the reading of a calculation shows go to the error stream,
// named with the file; nothing is asked on the command line.
class TKommandoradsdialoger : public Dialoger {
public:
    void Meddelande(const QString& text) override { Meddelanden << text; }
    Svar FragaJaNejAvbryt(const QString&) override { return Svar::Avbryt; }
    Svar FragaJaNej(const QString&) override { return Svar::Nej; }
    std::optional<QString> Inmatning(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OppnaFil(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> SparaFil(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool Skrivardialog(QPrinter&) override { return false; }
    bool Typsnittsdialog(QFont&) override { return false; }

    QStringList Meddelanden;
};

struct TUtfil {
    QString Berakning;
    QString Fil;
    Rapportfiltyp Typ;
};

// One report per calculation: the file named, or in the folder a file
// named after each calculation. nullopt, after the message, when the
// output cannot be made.
std::optional<QList<TUtfil>> Utfiler(const TRapportkommando& k, QTextStream& fel) {
    const QFileInfo ut(k.Ut);
    const bool mapp = ut.isDir() || k.Berakningar.size() > 1 || k.Ut.endsWith(u'/');
    const QString andelse = !mapp ? ut.suffix().toLower() : k.Typ.isEmpty() ? QStringLiteral("pdf") : k.Typ;
    const auto typ = FiltypForAndelse(andelse);
    if (!typ) {
        fel << QStringLiteral("Okänd filtyp för %1: ange .pdf, .rtf, .xlsx, .html eller .txt.\n").arg(k.Ut);
        return std::nullopt;
    }
    if (!mapp) return QList<TUtfil>{{k.Berakningar.first(), k.Ut, *typ}};
    if (!QDir().mkpath(k.Ut)) {
        fel << QStringLiteral("Kan ej skapa mappen %1.\n").arg(k.Ut);
        return std::nullopt;
    }
    QList<TUtfil> filer;
    for (const QString& berakning : k.Berakningar)
        filer.append({berakning, QDir(k.Ut).filePath(QFileInfo(berakning).completeBaseName() + u'.' + andelse), *typ});
    return filer;
}

// What the program reads at its start: the folders, the food tables, the
// nutrient names, the default need, the selection, the settings and the
// activity catalogue. Throws Fel as the start does.
struct TArbetsmapp {
    TArbetsmapp(const QString& mapp, const QString& leveransmapp, QTextStream& fel) : Normer(mapp, QStringLiteral("normer")) {
        const QDir d(mapp);
        LasInitdir(mapp, Start.Start);
        OppnaLivsmedelstabeller(Start.Start.Tabellmapp, Tabeller, Start.Livsmedel);
        // The report never changes a table; the program's next start does.
        if (const QStringList saknade = SaknadeNaringsamnen(Tabeller.Fodtab100); !saknade.isEmpty())
            fel << QStringLiteral("Livsmedelstabellen är av den äldre sorten: %1 räknas som okända tills programmet "
                                  "har startats en gång.\n")
                       .arg(saknade.join(QStringLiteral(", ")));
        if (const auto aldre = AldreUtgava(Start.Start.Tabellmapp, leveransmapp)) fel << *aldre << '\n';
        LasNaringsnamn(d.filePath(QStringLiteral("nvnamn.txt")), Start.Katalog);
        // As in the program, a norm table that cannot be read leaves the
        // need at 100; the saved need of each calculation still applies.
        try {
            Normer.Oppna();
            SattStandardbehov(Normer, Start.Behov);
        } catch (const Fel& f) {
            fel << f.Meddelande() << '\n';
        }
        if (const auto granserfel = LasGranserIMapp(mapp, Start.Granser)) fel << *granserfel << '\n';
        if (const auto nvfel = LasNvval(d.filePath(QStringLiteral("nvval.txt")), Start.Urval)) fel << *nvfel << '\n';
        if (const auto texter = LasParafil(d.filePath(QStringLiteral("matvarda.para"))))
            TillampaInstallningar(*texter, Start.Installningar);
        LasAktivitetskatalog(d.filePath(Aktivitetskatalogfil), Start.Aktivitetskatalog);
    }

    TTillstand Start;
    TLivsmedelstabeller Tabeller;
    Tabell Normer;
};

QString Lasfel(const TUtfil& utfil, const QString& orsak) {
    return QStringLiteral("Kan ej läsa beräkningen %1: %2\n").arg(utfil.Berakning, orsak);
}

// Whatever a worker's calculation threw, said for that calculation alone;
// the program's own error says what it could not read.
QString Undantagsfel(const TUtfil& utfil, const std::exception_ptr& undantag) {
    const auto skapa = [&utfil](const QString& orsak) {
        return QStringLiteral("Kan ej skapa rapporten för %1: %2\n").arg(utfil.Berakning, orsak);
    };
    try {
        std::rethrow_exception(undantag);
    } catch (const Fel& f) {
        return Lasfel(utfil, f.Meddelande());
    } catch (const std::bad_alloc&) {
        return skapa(QStringLiteral("minnet räckte inte."));
    } catch (const std::exception& e) {
        return skapa(QString::fromUtf8(e.what()));
    } catch (...) {
        return skapa(QStringLiteral("okänt fel."));
    }
}

// What one calculation printed: the line naming its report and the
// messages, in the order they arose.
struct TUtfall {
    QString Ut;
    QString Fel;
    bool Skriven = false;
};

// The tables a worker reads calculations with. A Qt SQL connection belongs
// to the thread that made it, so every worker opens its own, read-only.
struct TLastabeller {
    TLastabeller(const TTillstand& start, const QString& arbetsmapp)
        : Normer(arbetsmapp, QStringLiteral("normer")) {
        for (Tabell* tabell : {&Tabeller.Fodtab100, &Tabeller.Fodtab2005}) {
            tabell->SattMapp(start.Start.Tabellmapp);
            tabell->OppnaForLasning();
        }
        // As at the start: the need stays when the norm table cannot be
        // read, which the working folder's reading has already said.
        try {
            Normer.OppnaForLasning();
        } catch (const Fel&) {
        }
    }

    TLivsmedelstabeller Tabeller;
    Tabell Normer;
};

// The report of one calculation from a copy of the start state.
class TRapportjobb {
public:
    TRapportjobb(const TRapportkommando& k, const TTillstand& start, const QString& datum,
                 const TRapportskrivare& skriv)
        : k_(k), start_(start), datum_(datum), skriv_(skriv) {}

    TUtfall Kor(TLastabeller& tabeller, const TUtfil& utfil) const {
        TUtfall utfall;
        {
            QTextStream ut(&utfall.Ut);
            QTextStream fel(&utfall.Fel);
            try {
                utfall.Skriven = KorEn(tabeller, utfil, ut, fel);
            } catch (...) {
                fel << Undantagsfel(utfil, std::current_exception());
            }
        }  // the streams write out as they close
        return utfall;
    }

private:
    // Reads the calculation and writes its report; false after saying why.
    bool KorEn(TLastabeller& tabeller, const TUtfil& utfil, QTextStream& ut, QTextStream& fel) const {
        auto t = std::make_unique<TTillstand>(start_);
        TKommandoradsdialoger dialoger;
        if (!LasBerakning(*t, tabeller.Tabeller, tabeller.Normer, dialoger, utfil.Berakning)) {
            fel << QStringLiteral("Kan ej läsa beräkningen %1.\n").arg(utfil.Berakning);
            return false;
        }
        for (const QString& meddelande : dialoger.Meddelanden) fel << utfil.Berakning << ": " << meddelande << '\n';
        RaknaOm(*t);
        const TLayoutval val{k_.Cirklar, k_.Rubrik, datum_, t->Installningar.Idealfordelning, Energiintervall(*t)};
        if (!skriv_(utfil.Typ, KomponeraRapport(*t, k_.Val, k_.Dag, k_.Maltid), val, utfil.Fil)) {
            fel << QStringLiteral("Kan ej skriva rapporten %1.\n").arg(utfil.Fil);
            return false;
        }
        ut << utfil.Berakning << " -> " << utfil.Fil << '\n';
        return true;
    }

    const TRapportkommando& k_;
    const TTillstand& start_;
    const QString datum_;
    const TRapportskrivare& skriv_;
};

// Two calculations of the same name in different folders would share a
// report; the second is not written over the first.
std::optional<TUtfall> Dubblett(const TUtfil& utfil, QSet<QString>& skrivna) {
    if (!skrivna.contains(utfil.Fil)) {
        skrivna.insert(utfil.Fil);
        return std::nullopt;
    }
    return TUtfall{{},
                   QStringLiteral("Rapporten för %1 skulle skriva över %2; den skrivs inte.\n")
                       .arg(utfil.Berakning, utfil.Fil)};
}

// Each calculation's reading, composing, layout and file on one of up to
// `arbetare` threads; `klar` gets the outcomes in the order of the
// calculations, each as soon as it and those before it are done.
void KorAlla(const TRapportjobb& jobb, const TTillstand& start, const QString& arbetsmapp, const QList<TUtfil>& filer,
             int arbetare, const std::function<void(const TUtfall&)>& klar) {
    QSet<QString> skrivna;
    std::vector<std::optional<TUtfall>> utfall(filer.size());
    for (qsizetype i = 0; i < filer.size(); ++i) utfall[i] = Dubblett(filer[i], skrivna);
    std::vector<bool> klara(filer.size());
    for (qsizetype i = 0; i < filer.size(); ++i) klara[i] = utfall[i].has_value();
    std::mutex las;
    std::condition_variable signal;
    std::atomic<qsizetype> nasta = 0;
    const auto arbeta = [&] {
        std::optional<TLastabeller> tabeller;
        std::exception_ptr tabellfel;
        try {
            tabeller.emplace(start, arbetsmapp);
        } catch (...) {
            tabellfel = std::current_exception();
        }
        for (qsizetype i = nasta++; i < filer.size(); i = nasta++) {
            if (klara[i]) continue;
            TUtfall u = tabeller ? jobb.Kor(*tabeller, filer[i]) : TUtfall{{}, Undantagsfel(filer[i], tabellfel)};
            const std::lock_guard<std::mutex> lasning(las);
            utfall[i] = std::move(u);
            signal.notify_all();
        }
    };
    std::vector<std::jthread> tradar;
    const qsizetype antal = std::min<qsizetype>(arbetare > 0 ? arbetare : QThread::idealThreadCount(), filer.size());
    for (qsizetype i = 0; i < antal; ++i) tradar.emplace_back(arbeta);
    for (qsizetype i = 0; i < filer.size(); ++i) {
        std::unique_lock<std::mutex> lasning(las);
        signal.wait(lasning, [&] { return utfall[i].has_value(); });
        const TUtfall u = *utfall[i];
        lasning.unlock();
        klar(u);
    }
}

QString Arbetsmappen(const TRapportmappar& m) {
    if (QFileInfo::exists(QDir(m.Startmapp).filePath(QStringLiteral("fodtab100.db")))) return m.Startmapp;
    FyllArbetsmapp(m.Leveransmapp, m.Arbetsmapp);
    return m.Arbetsmapp;
}

}  // namespace

int KorRapport(const QStringList& argument, const TRapportmappar& mappar, QTextStream& ut, QTextStream& fel,
               int arbetare, const TRapportskrivare& skriv) {
    const TRapportargument tolkat = LasRapportargument(argument);
    if (!tolkat.Fel.isEmpty()) {
        fel << tolkat.Fel << QStringLiteral("\nSe matvarda rapport --help.\n");
        return 2;
    }
    const TRapportkommando& k = tolkat.Kommando;
    if (k.Hjalp) {
        ut << Rapporthjalp();
        return 0;
    }
    const auto filer = Utfiler(k, fel);
    if (!filer) return 2;
    std::unique_ptr<TArbetsmapp> mapp;
    QString arbetsmapp;
    try {
        arbetsmapp = Arbetsmappen(mappar);
        mapp = std::make_unique<TArbetsmapp>(arbetsmapp, mappar.Leveransmapp, fel);
    } catch (const Fel& f) {
        fel << f.Meddelande() << '\n';
        return 2;
    }
    int status = 0;
    const TRapportjobb jobb(k, mapp->Start, Rapportdatum(), skriv);
    KorAlla(jobb, mapp->Start, arbetsmapp, *filer, arbetare, [&](const TUtfall& utfall) {
        ut << utfall.Ut;
        fel << utfall.Fel;
        ut.flush();
        fel.flush();
        if (!utfall.Skriven) status = 1;
    });
    return status;
}

void ValjPlattformForRapport() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

}  // namespace matvarda
