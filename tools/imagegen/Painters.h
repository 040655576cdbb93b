#pragma once

#include "Manifest.h"

#include <QImage>

namespace imagegen {

// Renders one manifest entry at its size; throws std::runtime_error for a name no
// painter knows.
QImage renderEntry(const ManifestEntry& entry);

} // namespace imagegen
