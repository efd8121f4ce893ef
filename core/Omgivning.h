#pragma once

// What a window gets besides the state it reads or writes: the dialogs, the
// working folder, a way to ask for the recalculation and the refresh, and
// a way to make a change of the calculation one step that can be undone.

#include "core/Steg.h"
#include "platform/Dialoger.h"

#include <QDir>
#include <QString>
#include <functional>

namespace matvarda {

struct TOmgivning {
    Dialoger& Dialogerna;
    QString Arbetsmapp;
    std::function<void()> RaknaOm;
    // Runs the change as one step of the history; the change gives false
    // when it did nothing. Empty where no history is kept.
    std::function<bool(Steg, const std::function<bool()>&)> GorSteg;
    // The typing that was one step ends: the next keystroke is a new step.
    std::function<void()> AvslutaSteg;
    // A report was written to the file: the main window says where and
    // offers to open it. Empty where nobody listens.
    std::function<void(const QString&)> RapportSparad;
    // The food table changed outside the calculation (a row of the food
    // table editor): the food list and the type-ahead are built again.
    std::function<void()> LivsmedelAndrade;

    // A file of the working folder.
    QString Fil(const QString& namn) const { return QDir(Arbetsmapp).filePath(namn); }

    bool Andra(Steg steg, const std::function<bool()>& andring) const {
        return GorSteg ? GorSteg(steg, andring) : andring();
    }
    void Avsluta() const {
        if (AvslutaSteg) AvslutaSteg();
    }
    void LivsmedelAndrats() const {
        if (LivsmedelAndrade) LivsmedelAndrade();
    }
};

}  // namespace matvarda
