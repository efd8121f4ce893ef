#include "print/FormUt.h"

#include "platform/SkriptadeDialoger.h"
#include "print/Skrivartext.h"
#include "stod/Fixtur.h"

#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace matvarda;
using namespace matvarda::test;

namespace {

class FormUtTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Skrivartext.Skrivare.setOutputFormat(QPrinter::PdfFormat);
        form.Skrivartext.Skrivare.setOutputFileName(pdf);
    }

    int Sidor() const {
        const auto innehall = LasFil(pdf);
        if (!innehall) return 0;
        static const QRegularExpression sida(QStringLiteral("/Type\\s*/Page(?!s)"));
        return static_cast<int>(QString::fromLatin1(*innehall).count(sida));
    }

    static std::optional<QByteArray> LasFil(const QString& fil) {
        QFile f(fil);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    }

    QTemporaryDir mapp;
    QString pdf = mapp.filePath(QStringLiteral("ut.pdf"));
    SkriptadeDialoger dialoger;
    TFormUt form{dialoger, nullptr};
};

TEST_F(FormUtTest, UtskriftFyllerOchVisarFonstret) {
    EXPECT_EQ(form.windowTitle(), "Så här kommer utskriften att se ut.");
    EXPECT_EQ(form.size(), QSize(640, 463));
    const QFontInfo typsnitt(form.Memo1->font());
    EXPECT_TRUE(typsnitt.fixedPitch());
    EXPECT_TRUE(typsnitt.family() == "Courier New" || typsnitt.family() == "Liberation Mono") << typsnitt.family().toStdString();
    EXPECT_EQ(typsnitt.pointSize(), 10);
    form.VisaUtskrift({"gammal"});
    form.VisaUtskrift({"", "Rubrik", ""});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Rader(), (QStringList{"", "Rubrik", ""}));
    form.LaggTillRad(QStringLiteral("sist"));
    EXPECT_EQ(form.Memo1->toPlainText(), "\nRubrik\n\nsist");
    form.FormUtClose->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Rader().size(), 4);  // closing keeps the text
    form.TomText();
    EXPECT_TRUE(form.Rader().isEmpty());
}

TEST_F(FormUtTest, TillSkrivareSkriverTextenMedAnvandarensAndringar) {
    form.VisaUtskrift({"a", "b"});
    // The user adds a page of their own.
    form.Memo1->appendPlainText(Sidmatning);
    form.Memo1->appendPlainText(QStringLiteral("c"));
    dialoger.Svara(Svar::Ja);
    dialoger.Svara(Svar::Ja);
    form.UtskriftButton->click();
    EXPECT_EQ(dialoger.Visat, (QStringList{"Skrivare", "Typsnitt"}));
    EXPECT_EQ(Sidor(), 2);
    EXPECT_TRUE(dialoger.Meddelanden.isEmpty());
}

// On A4 the text starts near the left edge and a line of 80 characters in
// the 10 pt font fits: the left offset is counted in the printer's pixels.
TEST_F(FormUtTest, TextenBorjarVidVansterkantenOchAttioteckensRadRyms) {
    const QString attio = QStringLiteral("1234567890").repeated(8);
    form.VisaUtskrift({QStringLiteral("Aktiviteter"), attio});
    dialoger.Svara(Svar::Ja);
    dialoger.Svara(Svar::Ja);
    form.UtskriftButton->click();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) saknas";
    const QString ut = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression sida(QStringLiteral("<page width=\"([\\d.]+)\""));
    static const QRegularExpression ord(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    const auto sidan = sida.match(ut);
    ASSERT_TRUE(sidan.hasMatch()) << ut.toStdString();
    const double sidbredd = sidan.captured(1).toDouble();
    constexpr double PunkterPerMm = 72 / 25.4;
    QStringList orden;
    for (auto traff = ord.globalMatch(ut); traff.hasNext();) {
        const auto o = traff.next();
        orden << o.captured(3);
        EXPECT_LE(o.captured(1).toDouble(), 20 * PunkterPerMm) << o.captured(3).toStdString();
        EXPECT_LE(o.captured(2).toDouble(), sidbredd) << o.captured(3).toStdString();
    }
    EXPECT_EQ(orden, QStringList({"Aktiviteter", attio}));
}

TEST_F(FormUtTest, AvbrytISkrivarEllerTypsnittsdialogenSkriverIngenting) {
    form.VisaUtskrift({"a"});
    dialoger.Svara(Svar::Avbryt);
    form.UtskriftButton->click();
    dialoger.Svara(Svar::Ja);
    dialoger.Svara(Svar::Avbryt);
    form.UtskriftButton->click();
    EXPECT_EQ(dialoger.Visat, (QStringList{"Skrivare", "Skrivare", "Typsnitt"}));
    EXPECT_EQ(Sidor(), 0);
}

TEST_F(FormUtTest, TomTextSkickarEttJobbUtanRader) {
    form.TomText();
    dialoger.Svara(Svar::Ja);
    dialoger.Svara(Svar::Ja);
    form.UtskriftButton->click();
    EXPECT_EQ(Sidor(), 1);
}

}  // namespace
