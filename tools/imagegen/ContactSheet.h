#pragma once

#include "Manifest.h"

#include <functional>
#include <vector>

namespace imagegen {

// Lays the rendered pictures out family by family on large review sheets (plus a
// fully dressed doll of each kind) and returns how many sheets it wrote. A sheet at
// scale 2 is laid out like the plain one from the "@2x" pictures, at twice the
// resolution ("sheet-icons@2x.png"), so the two can be compared side by side.
int writeContactSheets(const Manifest& manifest,
                       const std::function<QString(const ManifestEntry&, int)>& fileOf,
                       const QString& sheetDir, const std::vector<int>& scales);

} // namespace imagegen
