#pragma once

#include "net/jsoundsystem/JSound.h"
#include "net/jsoundsystem/Vector3f.h"

namespace jsoundsystem {

// An effect placed in space: before every buffer its gain and pan follow its
// distance to the listener (JSoundSystem::listener) within JSoundSystem::distance.
class JSound3D : public JSound {
public:
    explicit JSound3D(const std::string& path, const std::string& name = {});

    // Gain and pan follow gainAt and panAt from here.
    void setPosition(const Vector3f& position);
};

} // namespace jsoundsystem
