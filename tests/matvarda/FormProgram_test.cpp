#include "matvarda/FormProgram.h"
#include "analysis/FormGramTotal.h"
#include "analysis/FormLivsmedelsgrupper.h"
#include "calc/FormSalt.h"
#include "calc/Formsiffror.h"
#include "platform/QtTillganglighet.h"
#include "stod/Fonstertest.h"

#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormProgramTest : public TFonstertest {};

// Screen readers and automated use find every control of every window by name.
TEST_F(FormProgramTest, VarjeKontrollIVarjeFonsterHarEttNamn) {
    Starta();
    EXPECT_EQ(KontrollerUtanNamn(form), QStringList());
}

// Nutrient sources, food-group grams, salt and numbers are tool windows of
// the main window: window managers keep them above it, also after a click
// in the meal grid, where the numbers window sends the user.
TEST_F(FormProgramTest, HjalpfonstrenLiggerOverHuvudfonstret) {
    Starta();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const std::pair<const char*, QWidget*> fonstren[] = {{"Varifrån kommer näringen", program.FormGramTotal},
                                                         {"Livsmedelsgrupper", program.FormLivsmedelsgrupper},
                                                         {"Salt", program.FormSalt},
                                                         {"Siffror", program.Formsiffror}};
    for (const auto& [namn, fonster] : fonstren) {
        fonster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fonster)) << namn;
        QTableWidget& grid = *form->StringGridMaltid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
        EXPECT_TRUE(fonster->isVisible()) << namn;
        EXPECT_EQ(fonster->windowType(), Qt::Tool) << namn;
        EXPECT_EQ(fonster->windowHandle()->transientParent(), form->windowHandle()) << namn;
    }
}

}  // namespace
