#pragma once

#include "net/jsoundsystem/JSound.h"
#include "net/jsoundsystem/Vector3f.h"

namespace jsoundsystem {

// An effect placed in space: before every buffer its gain and pan follow its
// distance to the listener (JSoundSystem::listener) within JSoundSystem::distance.
class JSound3D : public JSound {
public:
    explicit JSound3D(const std::string& path, const std::string& name = {});

    void setPosition(const Vector3f& position);

    // Full gain at the listener, falling linearly to none at `distance` and beyond.
    static float gainAt(const Vector3f& sound, const Vector3f& listener, float distance);
    // -1 far left .. 1 far right; half the distance to one side is already fully there.
    static float panAt(const Vector3f& sound, const Vector3f& listener, float distance);
};

} // namespace jsoundsystem
