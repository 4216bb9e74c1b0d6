#pragma once

#include "framework/Vehicles/VLMSimpleRiderSystem.h"

namespace Velmora {

/// Points from elsewhere in a mount's tree at the mount's rider, for code that looks for the rider of an object.
class VLMRiderSocketSystem : public engine::Component {
public:
    Ref<VLMSimpleRiderSystem> riderSystem;

    Ref<mainRiderSystem> getMainRiderSystem() const {
        return riderSystem ? Ref<mainRiderSystem>(*riderSystem) : nullptr;
    }
};

}  // namespace Velmora
