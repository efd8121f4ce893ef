#pragma once

// Undo and redo of the changes to the calculation. Each step keeps the meals
// it changed as they were before and after it, and the need, the activity
// list, the cursor and the caption on both sides, so that undoing puts
// back exactly what was there. The history compares against its own copy
// of the diary, so a change needs no code of its own to be undone.

#include "core/Steg.h"
#include "core/Tillstand.h"

#include <QHash>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace matvarda {

struct TMarkor {
    int Dag = 0;
    int Maltid = 0;
    int Rad = 0;
    int Kolumn = 0;
};

class THistorik {
public:
    // The oldest step goes when a new one would pass this.
    static constexpr int Djup = 200;

    // A new, opened or restored calculation: no steps. Its state counts as
    // saved unless it is marked changed.
    void Borja(const TTillstand& t);

    // Runs the change and keeps it as one step when it changed the
    // calculation; false when the change gave false.
    bool GorSteg(TTillstand& t, Steg steg, const std::function<bool()>& andring);
    // The next step of a field being typed in is a step of its own.
    void AvslutaSammanslagning() { sammanslagning_ = false; }

    // A price typed into a slot is no step: the history takes it as it is,
    // and no undo or redo puts that food's earlier price back.
    void PrisAndrat(const TTillstand& t);

    // The saved state: undoing or redoing back to it clears Andrad, and
    // leaving it sets it.
    void Sparad(const TTillstand& t);

    std::optional<Steg> AttAngra() const;
    std::optional<Steg> AttGoraOm() const;
    // False when there was nothing to undo or redo; the caller recalculates.
    bool Angra(TTillstand& t);
    bool GorOm(TTillstand& t);

    int Antal() const { return static_cast<int>(steg_.size()); }

    // After every change of the history or of the calculation through it.
    std::function<void()> VidAndring;

private:
    struct TLage {
        TMarkor Markor;
        TBehov Behov;
        TAktivitetslista Aktiviteter;
        QString Rubrik;
    };
    struct TStegpost {
        Steg Typ;
        std::vector<int> Maltider;  // day * AntalMaltider + meal
        std::vector<TMaltid> Fore;
        std::vector<TMaltid> Efter;
        TLage ForeLage;
        TLage EfterLage;
    };

    static TLage Lage(const TTillstand& t);
    static bool SammaInnehall(const TLage& a, const TLage& b);
    static bool Tomt(const TStegpost& post);
    // False when the calculation did not change.
    bool Registrera(TTillstand& t, Steg steg, const TMarkor& fore);
    void SlaIhop(TStegpost&& post);
    void Lagg(TStegpost&& post);
    void Aterstall(TTillstand& t, const TStegpost& post, bool fore);
    void SattAndrad(TTillstand& t) const { t.Dagbok.Andrad = index_ != ren_; }
    void Meddela() const {
        if (VidAndring) VidAndring();
    }

    std::deque<TStegpost> steg_;
    int index_ = 0;  // the steps done
    int ren_ = 0;    // index_ at the saved state; -1 when no step leads there
    bool sammanslagning_ = false;
    TBerakning senast_;  // the diary as the last step left it
    TLage senastLage_;
    QHash<QString, float> priser_;  // typed prices by food code
};

}  // namespace matvarda
