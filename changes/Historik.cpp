#include "changes/Historik.h"

#include <cstring>
#include <utility>

namespace matvarda {
namespace {

TMarkor Markor(const TDagbok& dagbok) {
    return {dagbok.AktuellDag, dagbok.AktuellMaltid, dagbok.AktuellRad, dagbok.AktuellKolumn};
}

TMaltid& Maltid(TBerakning& berakning, int i) { return berakning[i / AntalMaltider][i % AntalMaltider]; }

// A meal the step did not touch still shares every text with the copy, so
// its bytes are the copy's; only where they differ are the fields compared.
bool SammaMaltid(const TMaltid& a, const TMaltid& b) { return std::memcmp(&a, &b, sizeof a) == 0 || a == b; }

}  // namespace

THistorik::TLage THistorik::Lage(const TTillstand& t) {
    return {Markor(t.Dagbok), t.Behov, t.Aktiviteter, t.Rubrik};
}

// The unit the activity window shows in is no part of the calculation.
bool THistorik::SammaInnehall(const TLage& a, const TLage& b) {
    if (a.Behov != b.Behov || a.Rubrik != b.Rubrik) return false;
    TAktivitetslista aktiviteter = b.Aktiviteter;
    aktiviteter.Energienhet = a.Aktiviteter.Energienhet;
    return a.Aktiviteter == aktiviteter;
}

bool THistorik::Tomt(const TStegpost& post) {
    if (!SammaInnehall(post.ForeLage, post.EfterLage)) return false;
    for (size_t i = 0; i < post.Maltider.size(); ++i)
        if (post.Fore[i] != post.Efter[i]) return false;
    return true;
}

void THistorik::Borja(const TTillstand& t) {
    steg_.clear();
    index_ = 0;
    ren_ = t.Dagbok.Andrad ? -1 : 0;
    sammanslagning_ = false;
    senast_ = t.Dagbok.Berakning;
    senastLage_ = Lage(t);
    priser_.clear();
    Meddela();
}

bool THistorik::GorSteg(TTillstand& t, Steg steg, const std::function<bool()>& andring) {
    // The need and the activities may have been computed again without a
    // step (the kJ choice does): that is where this step starts from.
    senastLage_ = Lage(t);
    const TMarkor fore = Markor(t.Dagbok);
    const bool andrad = t.Dagbok.Andrad;
    if (!andring()) return false;
    // A change that changed nothing leaves the calculation as it was.
    if (!Registrera(t, steg, fore)) t.Dagbok.Andrad = andrad;
    Meddela();
    return true;
}

bool THistorik::Registrera(TTillstand& t, Steg steg, const TMarkor& fore) {
    TStegpost post{steg, {}, {}, {}, senastLage_, Lage(t)};
    post.ForeLage.Markor = fore;
    for (int i = 0; i < AntalDagar * AntalMaltider; ++i) {
        const TMaltid& nu = Maltid(t.Dagbok.Berakning, i);
        TMaltid& forut = Maltid(senast_, i);
        if (SammaMaltid(nu, forut)) continue;
        post.Maltider.push_back(i);
        post.Fore.push_back(forut);
        post.Efter.push_back(nu);
        forut = nu;
    }
    senastLage_ = post.EfterLage;
    if (post.Maltider.empty() && SammaInnehall(post.ForeLage, post.EfterLage)) return false;
    const bool slasIhop = sammanslagning_ && index_ > 0 && index_ == Antal() && ren_ != index_ &&
                          steg_.back().Typ == steg;
    if (slasIhop)
        SlaIhop(std::move(post));
    else
        Lagg(std::move(post));
    sammanslagning_ = matvarda::SlasIhop(steg);
    SattAndrad(t);
    return true;
}

// The keystrokes of one field: the step keeps its first "before" and
// takes the latest "after". Typed back to where it began, it goes.
void THistorik::SlaIhop(TStegpost&& post) {
    TStegpost& topp = steg_.back();
    for (size_t i = 0; i < post.Maltider.size(); ++i) {
        size_t j = 0;
        while (j < topp.Maltider.size() && topp.Maltider[j] != post.Maltider[i]) ++j;
        if (j == topp.Maltider.size()) {
            topp.Maltider.push_back(post.Maltider[i]);
            topp.Fore.push_back(std::move(post.Fore[i]));
            topp.Efter.push_back(std::move(post.Efter[i]));
        } else {
            topp.Efter[j] = std::move(post.Efter[i]);
        }
    }
    topp.EfterLage = std::move(post.EfterLage);
    if (!Tomt(topp)) return;
    steg_.pop_back();
    --index_;
}

void THistorik::Lagg(TStegpost&& post) {
    // A new step after undoing drops the steps that could be redone.
    steg_.erase(steg_.begin() + index_, steg_.end());
    if (ren_ > index_) ren_ = -1;
    steg_.push_back(std::move(post));
    ++index_;
    if (Antal() <= Djup) return;
    steg_.pop_front();
    --index_;
    ren_ = ren_ > 0 ? ren_ - 1 : -1;
}

void THistorik::PrisAndrat(const TTillstand& t) {
    const TDagbok& d = t.Dagbok;
    senast_[d.AktuellDag][d.AktuellMaltid] = d.AktuellaMaltiden();
    if (d.AktuellRad < 1 || d.AktuellRad > SistaPlats) return Meddela();
    const TMaltidsrad& rad = d.AktuellaMaltiden()[d.AktuellRad];
    priser_[rad.Kod] = rad.Kgpris;
    Meddela();
}

void THistorik::Sparad(const TTillstand& t) {
    ren_ = index_;
    sammanslagning_ = false;
    senastLage_.Rubrik = t.Rubrik;
    Meddela();
}

std::optional<Steg> THistorik::AttAngra() const {
    if (index_ == 0) return std::nullopt;
    return steg_[index_ - 1].Typ;
}

std::optional<Steg> THistorik::AttGoraOm() const {
    if (index_ == Antal()) return std::nullopt;
    return steg_[index_].Typ;
}

bool THistorik::Angra(TTillstand& t) {
    if (index_ == 0) return false;
    --index_;
    Aterstall(t, steg_[index_], true);
    return true;
}

bool THistorik::GorOm(TTillstand& t) {
    if (index_ == Antal()) return false;
    ++index_;
    Aterstall(t, steg_[index_ - 1], false);
    return true;
}

void THistorik::Aterstall(TTillstand& t, const TStegpost& post, bool fore) {
    const std::vector<TMaltid>& maltider = fore ? post.Fore : post.Efter;
    for (size_t i = 0; i < post.Maltider.size(); ++i) {
        TMaltid maltid = maltider[i];
        for (TMaltidsrad& rad : maltid)
            if (const auto pris = priser_.constFind(rad.Kod); pris != priser_.cend()) rad.Kgpris = *pris;
        Maltid(senast_, post.Maltider[i]) = maltid;
        Maltid(t.Dagbok.Berakning, post.Maltider[i]) = std::move(maltid);
    }
    const TLage& lage = fore ? post.ForeLage : post.EfterLage;
    // The unit shown stays, unless choosing it was the step.
    const int enhet = post.Typ == Steg::Energienhet ? lage.Aktiviteter.Energienhet : t.Aktiviteter.Energienhet;
    t.Behov = lage.Behov;
    t.Aktiviteter = lage.Aktiviteter;
    t.Aktiviteter.Energienhet = enhet;
    t.Rubrik = lage.Rubrik;
    TDagbok& d = t.Dagbok;
    d.AktuellDag = lage.Markor.Dag;
    d.AktuellMaltid = lage.Markor.Maltid;
    d.Maltidsnamn = Maltidsnamnen[d.AktuellMaltid];
    d.AktuellRad = lage.Markor.Rad;
    d.AktuellKolumn = lage.Markor.Kolumn;
    senastLage_ = Lage(t);
    sammanslagning_ = false;
    SattAndrad(t);
    Meddela();
}

}  // namespace matvarda
