#pragma once

// When a running process started, to tell a process from an earlier one
// that had the same id.

#include <QDateTime>
#include <optional>

namespace matvarda {

// Never later than the true start; nothing when there is no such process
// or the system does not say (no /proc).
std::optional<QDateTime> Processtart(qint64 pid);

}  // namespace matvarda
