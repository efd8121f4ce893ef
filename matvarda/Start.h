#pragma once

#include "core/Tillstand.h"

namespace matvarda {

// initdir.txt: line 1 the folder of calculations, line 2 the folder of the
// food tables. A missing file or line keeps the default "."; a relative
// folder counts from the working folder.
void LasInitdir(const QString& arbetsmapp, TStartlage& start);

// The About text; `utgava` is the agency's release the food tables hold.
QString Omtext(const QString& utgava);

// "Om Matvarda": the version, the release of the food data from the tables
// and the licence.
QString OmMatvarda(const QString& utgava);

}  // namespace matvarda
