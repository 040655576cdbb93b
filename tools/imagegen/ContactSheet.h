#pragma once

#include "Manifest.h"

#include <functional>

namespace imagegen {

// Lays the rendered pictures out family by family on large review sheets (plus a
// fully dressed doll of each kind) and returns how many sheets it wrote.
int writeContactSheets(const Manifest& manifest, const std::function<QString(const ManifestEntry&)>& fileOf,
                       const QString& sheetDir);

} // namespace imagegen
