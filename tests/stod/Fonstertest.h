#pragma once

// The base of the window tests: the program started on the test working
// folder, with scripted dialogs.

#include "matvarda/Form1.h"
#include "matvarda/FormProgram.h"
#include "platform/SkriptadeDialoger.h"
#include "stod/Arbetsmapp.h"

#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace matvarda::test {

class TFonstertest : public ::testing::Test {
protected:
    // Closing the windows at the end of a test must not ask to save.
    void TearDown() override { t.Dagbok.Andrad = false; }

    void Starta() {
        SkapaFonstren(program);
        form = program.Form1.get();
    }

    // A menu of the main window's menu bar.
    QMenu* Meny(const QString& titel) {
        for (QAction* atgard : form->menuBar()->actions())
            if (QString(atgard->text()).remove('&') == titel && atgard->menu()) return atgard->menu();
        ADD_FAILURE() << titel.toStdString();
        return nullptr;
    }

    // Finds the food by the name search and adds it to the current meal.
    void LaggTill(const QString& namn, int rad = 0, bool infoga = false) {
        dialoger.SvaraText(namn);
        form->SokPaNamn();
        const auto traffar = form->ListBoxLivs->findItems(namn, Qt::MatchExactly);
        ASSERT_EQ(traffar.size(), 1) << namn.toStdString();
        form->ListBoxLivs->setCurrentItem(traffar.first());
        form->LaggTillLivsmedel(rad, infoga);
    }

    TProvmapp mapp;
    SkriptadeDialoger dialoger;
    TProgram program{mapp.Sokvag(), dialoger};
    TTillstand& t = *program.Tillstand;
    TForm1* form = nullptr;
};

// The main window started under a Swedish locale, as the grid's decimal
// commas need; `Cell` reads a food slot's column.
class TSvensktFonstertest : public TFonstertest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        Starta();
    }
    void TearDown() override {
        TFonstertest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    QString Cell(int slot, int kolumn) { return form->StringGridMaltid->item(slot - 1, kolumn)->text(); }
};

}  // namespace matvarda::test
