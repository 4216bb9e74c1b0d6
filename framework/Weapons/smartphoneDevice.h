#pragma once

#include "framework/Framework.h"

namespace Velmora {

class cameraPerspectiveSystem;

/// The character's phone, with a camera of its own that takes photos.
class smartphoneDevice : public engine::Component {
public:
    Ref<cameraPerspectiveSystem> currentPerspectiveSystem;  ///< The perspective puzzle that a photo is checked against.

    void setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem> perspective) {
        currentPerspectiveSystem = perspective;
    }
    void removeCurrentPerspectiveSystem() { currentPerspectiveSystem = nullptr; }
};

}  // namespace Velmora
