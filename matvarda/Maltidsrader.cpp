#include "matvarda/Maltidsrader.h"

#include "admin/Livsmedelsregler.h"
#include "calc/RaknaOm.h"
#include "core/Inmatning.h"
#include "core/Livsmedel.h"

#include <QLocale>
#include <cmath>

namespace matvarda {
namespace {

const QString EjAndraKolumn = QStringLiteral("Du kan inte ändra i denna kolumn");

void SkrivPrisTillTabell(TTillstand& t, Tabell& fodtab100, Dialoger& dialoger, const QString& kod,
                         const QString& text) {
    try {
        if (!HamtaLivsmedel(fodtab100, kod)) return;
        fodtab100.Redigera();
        fodtab100.SattFalt(QStringLiteral("kgpris"), text);
        fodtab100.Posta();
    } catch (const Fel&) {
        fodtab100.Avbryt();
        dialoger.Meddelande(QStringLiteral("Priserna ändras endast temporärt."));
        t.PrisTillTabell = false;
    }
}

QString Viktrad(double gram, const QString& enhet) {
    return QString::number(std::lround(gram)).leftJustified(3, ' ') + QStringLiteral(" g/") + enhet;
}

Inmatningsfalt Cellfalt(int kolumn) {
    if (kolumn == KolumnAntal) return Inmatningsfalt::Antal;
    return kolumn == KolumnGram ? Inmatningsfalt::Gram : Inmatningsfalt::Kgpris;
}

bool HarRad(const TTillstand& t) { return t.Dagbok.AktuellRad >= 1 && t.Dagbok.AktuellRad <= SistaPlats; }

TMaltidsrad& AktuellPlats(TTillstand& t) { return t.Dagbok.AktuellaMaltiden()[t.Dagbok.AktuellRad]; }

}  // namespace

int ForstaTommaPlats(const TMaltid& maltid) {
    for (int k = 1; k < AntalPlatser; ++k)
        if (ArTom(maltid[k])) return k;
    return SistaPlats;
}

bool LaggTillLivsmedel(TTillstand& t, Tabell& fodtab100, Dialoger& dialoger, const QString& kod, int rad,
                       bool infoga) {
    TDagbok& dagbok = t.Dagbok;
    TMaltid& maltid = dagbok.AktuellaMaltiden();
    const int k = rad == 0 ? ForstaTommaPlats(maltid) : rad;
    dagbok.AktuellRad = k;
    const TMaltid fore = maltid;
    if (infoga)
        for (int r = SistaPlats - 1; r >= k; --r) maltid[r + 1] = maltid[r];
    if (!HamtaLivsmedel(fodtab100, kod)) {
        // The rows that made room go back where they were.
        maltid = fore;
        dialoger.Meddelande(QStringLiteral("Livsmedel med nr ") + kod + QStringLiteral(" finns ej."));
        return false;
    }
    FyllPlats(maltid[k], kod, fodtab100);
    // Only a food found changes the calculation.
    dagbok.Andrad = true;
    return true;
}

bool RedigeraCell(TTillstand& t, Tabell& fodtab100, Dialoger& dialoger, int kolumn, const QString& text) {
    if (kolumn == KolumnLivsmedel || kolumn == KolumnEnhet) {
        dialoger.Meddelande(EjAndraKolumn);
        return true;
    }
    if (kolumn == KolumnPris && t.Installningar.PriserLasta) {
        dialoger.Meddelande(EjAndraKolumn);
        return false;
    }
    if (!HarRad(t)) return true;
    TMaltidsrad& rad = AktuellPlats(t);
    const bool harEnhetsvikt = rad.Portion > 0.01f;
    const TInmatning tal = LasInmatning(Cellfalt(kolumn), text, harEnhetsvikt ? rad.Portion : 0.0f);
    // A refused number changes nothing, not even the food table; the
    // refill after it shows the previous value again.
    if (!tal.Varde) {
        dialoger.Meddelande(tal.Meddelande);
        return true;
    }
    const float varde = static_cast<float>(*tal.Varde);
    switch (kolumn) {
    case KolumnAntal:
        rad.Gram = harEnhetsvikt ? varde * rad.Portion : 0.0f;
        t.Dagbok.Andrad = true;
        break;
    case KolumnGram:
        rad.Gram = varde;
        t.Dagbok.Andrad = true;
        break;
    default:
        rad.Kgpris = varde;
        if (t.PrisTillTabell) SkrivPrisTillTabell(t, fodtab100, dialoger, rad.Kod, Pristext(*tal.Varde));
        break;
    }
    return true;
}

void Oka(TTillstand& t) {
    if (!HarRad(t)) return;
    TMaltidsrad& rad = AktuellPlats(t);
    rad.Gram += 0.1f * rad.Portion;
    t.Dagbok.Andrad = true;
}

bool Minska(TTillstand& t, Dialoger& dialoger) {
    if (!HarRad(t)) return false;
    TMaltidsrad& rad = AktuellPlats(t);
    const float tiondel = 0.1f * rad.Portion;
    if (tiondel >= rad.Gram) {
        if (dialoger.FragaJaNej(QStringLiteral("Vill du ta bort denna rad?")) != Svar::Ja) return false;
        TaBortRad(t);
        return true;
    }
    rad.Gram -= tiondel;
    t.Dagbok.Andrad = true;
    return true;
}

void TaBortRad(TTillstand& t) {
    if (!HarRad(t)) return;
    TMaltid& maltid = t.Dagbok.AktuellaMaltiden();
    for (int r = t.Dagbok.AktuellRad; r < SistaPlats; ++r) maltid[r] = maltid[r + 1];
    TomPlats(maltid[SistaPlats]);
    t.Dagbok.Andrad = true;
}

TMangdregler Mangdregler(const TLivsmedelskatalog& katalog) {
    static const TRegeltabell drycker = TRegeltabell::Las(QStringLiteral(":/drycker.tsv"), 0);
    TMangdregler regler;
    for (const TLivsmedelspost& post : katalog.Livsmedelslista) {
        if (drycker.Hitta(post.Grupp1, post.Livsmedel)) regler.Drycker.insert(post.Kod);
        if (const float portion = TextTillTal(post.Portionsstorlek); portion > 0) regler.Standardportion.insert(post.Kod, portion);
    }
    return regler;
}

QString OvanligMangd(const TMaltidsrad& rad, const TMangdregler& regler, float dagsbehovKj) {
    constexpr float StorstaAntal = 10;
    constexpr float StorstaGram = 1000;
    constexpr double KjPerKcal = 4.184;
    if (ArTom(rad)) return {};
    const double kj = double(rad.Naring[EnergiKj]) * rad.Gram / 100;
    // A food gone from the list is counted in the unit its row shows.
    const float enhet = regler.Standardportion.value(rad.Kod, rad.Portion);
    const bool manga = enhet > 0 && rad.Gram > StorstaAntal * enhet;
    const bool tung = !regler.Drycker.contains(rad.Kod) && rad.Gram > StorstaGram;
    const bool energirik = dagsbehovKj > 0 && kj > dagsbehovKj;
    if (!manga && !tung && !energirik) return {};
    const double kcal = rad.Naring[EnergiKcal] > 0 ? double(rad.Naring[EnergiKcal]) * rad.Gram / 100 : kj / KjPerKcal;
    const QLocale svenska(QLocale::Swedish, QLocale::Sweden);
    return QStringLiteral("Ovanligt stor mängd: %1 g %2 (%3 kcal)")
        .arg(std::lround(rad.Gram))
        .arg(rad.Livsmedel, std::isnan(kcal) ? QStringLiteral("-") : svenska.toString(qlonglong(std::llround(kcal))));
}

QStringList Enhetslista(const TMaltidsrad& rad) {
    QStringList rader{rad.Livsmedel};
    const std::pair<const QString*, float> enheter[] = {
        {&rad.Enhet1, rad.Port1}, {&rad.Enhet2, rad.Port2}, {&rad.Enhet3, rad.Port3}, {&rad.Enhet4, rad.Port4}};
    for (const auto& [enhet, vikt] : enheter) {
        if (!(vikt > 0.001f)) continue;
        rader << Viktrad(vikt, *enhet);
        if (*enhet != QLatin1String("dl")) continue;
        rader << Viktrad(vikt / 6.6, QStringLiteral("msk")) << Viktrad(vikt / 20.0, QStringLiteral("tsk"));
    }
    // A spoon of the decilitre may also be one of the food's own units.
    rader.removeDuplicates();
    return rader;
}

void ValjEnhet(TDagbok& dagbok, int plats, const QString& enhetsrad) {
    TMaltidsrad& rad = dagbok.AktuellaMaltiden()[plats];
    const float vikt = TextTillTal(enhetsrad.section(' ', 0, 0));
    const qsizetype snedstreck = enhetsrad.indexOf('/');
    SattText(rad.Enhet, snedstreck < 0 ? QString() : enhetsrad.mid(snedstreck + 1), EnhetBredd);
    rad.Portion = vikt;
    rad.Gram = vikt;
    dagbok.Andrad = true;
}

void KopieraMaltid(TDagbok& dagbok) { dagbok.Kopierad = dagbok.AktuellaMaltiden(); }

void KlistraInMaltid(TDagbok& dagbok) {
    dagbok.AktuellaMaltiden() = dagbok.Kopierad;
    dagbok.Andrad = true;
}

}  // namespace matvarda
