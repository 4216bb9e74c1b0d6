#pragma once

#include "framework/Framework.h"

namespace Velmora {

class simpleSliceSystem;

/// Marks an object as sliceable and holds its cut settings.
class surfaceToSlice : public engine::Component {
public:
    bool objectIsCharacter = false;  ///< The object is a character or its ragdoll.
    Ref<simpleSliceSystem> mainSimpleSliceSystem;  ///< The character's slice component, when the object is one.
};

}  // namespace Velmora
