#pragma once

#include "Manifest.h"

#include <QImage>

namespace imagegen {

// Renders one manifest entry at its size times `scale` pixels (device pixel ratio
// `scale`); throws std::runtime_error for a name no painter knows.
QImage renderEntry(const ManifestEntry& entry, int scale);

} // namespace imagegen
