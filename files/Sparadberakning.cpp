#include "files/Sparadberakning.h"

#include "core/Filval.h"
#include "platform/Textfil.h"
#include "files/Berakningsfil.h"
#include "need/Aktiviteter.h"
#include "need/Aktivitetsfil.h"
#include "need/Norm.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace matvarda {
namespace {

const QString Dbok = QStringLiteral(".dbok");
const QString Norm = QStringLiteral(".norm");

// The foods of a file, filled as the meal grid fills a row, by code.
using TLivsmedelsrader = QHash<QString, TMaltidsrad>;

// Codes per query, well below the store's limit of bound values.
constexpr qsizetype Kodersats = 500;

// Looks the codes up in one query per batch and takes those found out of
// the list.
void HamtaRader(Tabell& tabell, QStringList& koder, TLivsmedelsrader& rader) {
    const TNaringsfalt falt = Naringsfalt(tabell);
    for (qsizetype fran = 0; fran < koder.size(); fran += Kodersats) {
        const auto slut = koder.begin() + std::min(fran + Kodersats, koder.size());
        tabell.HittaNycklar(QVariantList(koder.begin() + fran, slut));
        for (; !tabell.Slut(); tabell.Nasta()) {
            const QString kod = tabell.Text(QStringLiteral("Kod"));
            FyllPlats(rader[kod], kod, tabell, falt);
        }
    }
    koder.removeIf([&](const QString& kod) { return rader.contains(kod); });
}

// fodtab2005 is asked for the codes that fodtab100 lacks; the legacy layout
// knows fodtab100 only.
TLivsmedelsrader HamtaLivsmedelsrader(const TBerakningsfil& fil, TLivsmedelstabeller& tabeller) {
    QStringList koder;
    for (const TFilrad& rad : fil.Rader) koder << rad.Kod;
    koder.removeDuplicates();
    TLivsmedelsrader rader;
    HamtaRader(tabeller.Fodtab100, koder, rader);
    if (!fil.Aldre) HamtaRader(tabeller.Fodtab2005, koder, rader);
    return rader;
}

}  // namespace

void FyllSenareNaringar(TBerakning& berakning, TLivsmedelstabeller& tabeller, int fran) {
    QStringList koder;
    for (const auto& dag : berakning)
        for (const TMaltid& maltid : dag)
            for (const TMaltidsrad& rad : maltid)
                if (!ArTom(rad)) koder << rad.Kod;
    koder.removeDuplicates();
    TLivsmedelsrader rader;
    HamtaRader(tabeller.Fodtab100, koder, rader);
    HamtaRader(tabeller.Fodtab2005, koder, rader);
    for (auto& dag : berakning)
        for (TMaltid& maltid : dag)
            for (TMaltidsrad& rad : maltid) {
                const auto livsmedel = rader.constFind(rad.Kod);
                if (ArTom(rad) || livsmedel == rader.cend()) continue;
                std::copy(livsmedel->Naring.begin() + fran, livsmedel->Naring.end(), rad.Naring.begin() + fran);
            }
}

namespace {

// A food gone from the tables leaves its slot empty without a word.
void FyllRad(const TFilrad& rad, const TMaltidsrad& livsmedel, TMaltidsrad& plats) {
    plats = livsmedel;
    if (rad.Enhet) SattText(plats.Enhet, *rad.Enhet, EnhetBredd);
    if (rad.Portion) plats.Portion = TextTillTal(*rad.Portion);
    plats.Gram = TextTillTal(rad.Gram);
    SattText(plats.Tillagg, rad.Tillagg, TillaggBredd);
}

// The legacy layout carries neither alternative units nor tags.
void FyllAldreRad(const TFilrad& rad, const TMaltidsrad& livsmedel, TMaltidsrad& plats) {
    plats = livsmedel;
    plats.Enhet1 = plats.Enhet2 = plats.Enhet3 = plats.Enhet4 = QString();
    plats.Port1 = plats.Port2 = plats.Port3 = plats.Port4 = 0;
    plats.Gram = TextTillTal(rad.Gram);
}

QString SaknasText(const TFilrad& rad) {
    return QStringLiteral("dag=%1 maltid=%2 rad=%3 Livsmedel med nr %4 finns ej.")
        .arg(rad.Dag + 1)
        .arg(rad.Maltid + 1)
        .arg(rad.Plats + 1)
        .arg(rad.Kod);
}

// The Swedish short date, 2026-12-13, whatever the system's language.
QString Idag() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

bool SkrivBerakning(TTillstand& t, Dialoger& dialoger, const QString& namn, const QString& datum) {
    const QString dbok = BytTillagg(namn, Dbok);
    const bool sparad = SkrivTextrader(dbok, Berakningsrader(t.Dagbok.Berakning, datum));
    if (sparad) {
        t.Rubrik = dbok + QStringLiteral("   ") + t.Behov.Normtext;
        t.Berakningsfil = dbok;
        t.Dagbok.Andrad = false;
    } else {
        dialoger.Meddelande(QStringLiteral("Kan ej spara beräkningen"));
    }
    if (!SkrivTextrader(BytTillagg(namn, Norm), Normrader(t.Behov)))
        dialoger.Meddelande(QStringLiteral("Kan ej spara aktuell norm"));
    if (!SparaAktivitetslista(BytTillagg(namn, Aktivitetstillagg), t.Aktiviteter))
        dialoger.Meddelande(KanEjSparaAktiviteterna);
    return sparad;
}

bool SparaBerakning(TTillstand& t, Dialoger& dialoger) {
    const auto namn = ValjSparfil(dialoger, QStringLiteral("Spara beräkning"), t.Start.Berakningsmapp,
                                  QStringLiteral("dbok|*.dbok"), Dbok);
    return namn && SkrivBerakning(t, dialoger, *namn, Idag());
}

bool LasBerakning(TTillstand& t, TLivsmedelstabeller& tabeller, Tabell& normer, Dialoger& dialoger,
                  const QString& fil) {
    // A companion that cannot be read leaves the need and the activities as
    // they were.
    const auto norm = LasTextrader(BytTillagg(fil, Norm));
    if (norm && LasNormrader(*norm, t.Behov) == QLatin1String("aktivnorm")) {
        TomAktivitetstabell(t.Aktiviteter);
        LasAktivitetslista(BytTillagg(fil, Aktivitetstillagg), t.Aktiviteter);
        BeraknaAktiviteter(t, normer);
    } else if (norm) {
        t.Behov.NormNr = t.Behov.NormNr == 0 ? NormNrForNormtext(normer, t.Behov.Normtext)
                                             : NormNrForBehov(normer, t.Behov.NormNr, t.Behov.Normtext);
    }
    const auto rader = LasTextrader(fil);
    if (!rader) {
        dialoger.Meddelande(QStringLiteral("Kan ej öppna beräkningen"));
        return false;
    }
    const TBerakningsfil innehall = LasBerakningsrader(*rader);
    const TLivsmedelsrader livsmedel = HamtaLivsmedelsrader(innehall, tabeller);
    TBerakning& berakning = t.Dagbok.Berakning;
    for (const TFilrad& rad : innehall.Rader) {
        const auto hittat = livsmedel.constFind(rad.Kod);
        if (hittat == livsmedel.cend()) {
            if (innehall.Aldre) dialoger.Meddelande(SaknasText(rad));
            continue;
        }
        // Slot 0 is never a food's: one found there would sit unseen in the meal.
        if (rad.Plats == 0) continue;
        TMaltidsrad& plats = berakning[rad.Dag][rad.Maltid][rad.Plats];
        if (innehall.Aldre)
            FyllAldreRad(rad, *hittat, plats);
        else
            FyllRad(rad, *hittat, plats);
    }
    t.Rubrik = fil + QStringLiteral("   ") + t.Behov.Normtext;
    t.Berakningsfil = fil;
    if (!innehall.Aldre) t.Rubrik += QStringLiteral("  /") + innehall.Datum;
    return true;
}

bool HamtaBerakning(TTillstand& t, TLivsmedelstabeller& tabeller, Tabell& normer, Dialoger& dialoger,
                    const std::function<bool()>& spara) {
    const auto fil =
        dialoger.OppnaFil(QStringLiteral("Öppna beräkning"), t.Start.Berakningsmapp, QStringLiteral("matvarda|*.dbok"));
    return fil && OppnaBerakning(t, tabeller, normer, dialoger, *fil, spara);
}

bool OppnaBerakning(TTillstand& t, TLivsmedelstabeller& tabeller, Tabell& normer, Dialoger& dialoger,
                    const QString& fil, const std::function<bool()>& spara) {
    const auto sparaForst = [&] { return spara ? spara() : SparaBerakning(t, dialoger); };
    if (!NyBerakning(t.Dagbok, dialoger, sparaForst)) return false;
    t.Rubrik = t.Behov.Normtext;
    t.Berakningsfil.clear();
    LasBerakning(t, tabeller, normer, dialoger, fil);
    return true;
}

void RaderaBerakningar(const QString& mapp, Dialoger& dialoger) {
    while (const auto fil = dialoger.OppnaFil(QStringLiteral("Välj beräkning som du vill radera."), mapp,
                                              QStringLiteral("matvarda|*.dbok"))) {
        // A file that cannot be deleted ends the attempt without a word.
        if (QFileInfo::exists(*fil) && !QFile::remove(*fil)) continue;
        const QString akt = BytTillagg(*fil, Aktivitetstillagg);
        if (QFileInfo::exists(akt) && !QFile::remove(akt)) continue;
        dialoger.Meddelande(*fil + QStringLiteral(" borttagen"));
    }
}

}  // namespace matvarda
