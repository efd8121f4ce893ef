#include "platform/QtApplikation.h"

#include "platform/Dialoger.h"
#include "platform/Fel.h"

#include <QLibraryInfo>
#include <QLocale>
#include <new>

namespace matvarda {

QString Felmeddelande(std::exception_ptr fel) {
    QString orsak;
    try {
        std::rethrow_exception(fel);
    } catch (const Fel& f) {
        orsak = f.Meddelande();
    } catch (const std::bad_alloc&) {
        orsak = QStringLiteral("Minnet räckte inte till.");
    } catch (const std::exception& f) {
        orsak = QString::fromLocal8Bit(f.what());
    } catch (...) {
        orsak = QStringLiteral("Okänt fel.");
    }
    return QStringLiteral("Åtgärden kunde inte slutföras.\n%1\nProgrammet fortsätter.").arg(orsak);
}

// "qt" rather than "qtbase": for the languages that have qtbase_XX, qt_XX
// is the catalogue that loads it.
bool TQtSvenska::Las() {
    return load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

namespace {

// Texts of Qt 6's file dialog that the older catalogue lacks.
struct TSaknad {
    const char* Sammanhang;
    const char* Kalltext;
    const char* Svenska;
};
constexpr TSaknad Saknade[] = {
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileSystemModel", "Computer", "Dator"},
};

}  // namespace

QString TQtSvenska::translate(const char* sammanhang, const char* kalltext, const char* skiljetext,
                              int antal) const {
    const QString text = QTranslator::translate(sammanhang, kalltext, skiljetext, antal);
    if (!text.isEmpty()) return text;
    if (qstrcmp(sammanhang, "QPlatformTheme") == 0)
        return QTranslator::translate("QDialogButtonBox", kalltext, skiljetext, antal);
    for (const TSaknad& saknad : Saknade)
        if (qstrcmp(sammanhang, saknad.Sammanhang) == 0 && qstrcmp(kalltext, saknad.Kalltext) == 0)
            return QString::fromUtf8(saknad.Svenska);
    return text;
}

TApplikation::TApplikation(int& argc, char** argv) : QApplication(argc, argv) {
    if (svenska_.Las()) installTranslator(&svenska_);
}

bool TApplikation::notify(QObject* mottagare, QEvent* handelse) {
    try {
        return QApplication::notify(mottagare, handelse);
    } catch (...) {
        const QString text = Felmeddelande(std::current_exception());
        if (dialoger_) dialoger_->Meddelande(text);
        else qWarning("%s", qUtf8Printable(text));
        return false;
    }
}

}  // namespace matvarda
