#pragma once

// The pies of the RTF report as pictures small enough to mail: a palette
// PNG at 150 dpi, drawn by the pages' own painter.

#include "print/Rapportlayout.h"

#include <QByteArray>

namespace matvarda {

// Empty when it cannot be made.
QByteArray RtfCirkelbild(const TCirkeldiagram& cirkel);

}  // namespace matvarda
