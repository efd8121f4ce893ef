#pragma once

// Another process that writes to a table: the test binary started again
// with a variable set. Before any test runs, the started binary sees the
// variable, does that one job and ends.

#include <QString>
#include <functional>
#include <optional>

namespace matvarda::test {

// For a file's static initializer: when `variabel` is set, runs `jobb` with
// its value and ends the process, with 0 when the job returns no error (the
// error goes to stderr). Returns false when the variable is not set.
bool UtforJobbetIBarnprocessen(const char* variabel, const std::function<QString(const QString&)>& jobb);

// Starts this binary again with `variabel` set to `varde` and waits for it;
// the child's error, empty on success.
QString KorIAnnanProcess(const char* variabel, const QString& varde);

// A job of the window-test binary that runs, once the application exists,
// instead of the tests when the binary is started with
// MATVARDA_TEST_BARNJOBB set to its name. For a file's static initializer.
bool RegistreraBarnjobb(const char* namn, std::function<int()> jobb);
// In main: the exit code of the job the environment names, if any.
std::optional<int> KorBarnjobb();

// Runs one writing statement through a connection of its own that does not
// wait for a lock, as a user's SQLite tool does; the error, empty on
// success. A statement that changes no row counts as an error, since it
// would not need the write lock it is meant to try.
QString SkrivUtifran(const QString& fil, const QString& sql);

}  // namespace matvarda::test
