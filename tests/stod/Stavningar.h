#pragma once

// A typed number with blanks around it, a tab or a no-break space after it,
// a comma or a point: every editor keeps what it keeps of the plain number.

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace matvarda::test {

// What the editor kept of the typed text, read back from where it keeps it
// (the file, the table, the state), or the message that refused it.
using TLagring = std::function<QString(const QString& skrivet)>;

inline void KontrolleraStavningar(const TLagring& lagra) {
    const struct {
        const char* skrivet;
        const char* rent;
    } stavningar[] = {{"25", "25"}, {"25 ", "25"},          {" 25", "25"},    {"25\t", "25"},
                      {"25\u00a0", "25"}, {"1,5 ", "1,5"}, {"1.5", "1,5"}};
    // Every editor takes 7, so a refused spelling cannot pass for the value
    // the plain number left behind.
    const QString forra = QStringLiteral("7");
    for (const auto& s : stavningar) {
        lagra(forra);
        const QString rent = lagra(QString::fromUtf8(s.rent));
        lagra(forra);
        EXPECT_EQ(lagra(QString::fromUtf8(s.skrivet)), rent) << '"' << s.skrivet << '"';
    }
}

}  // namespace matvarda::test
