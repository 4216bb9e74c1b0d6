#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Named places on a character's body where things are attached.
class bodyMountPointsSystem : public engine::Component {
public:
    /// The first object of the mount point of that name, or null.
    Ref<Transform> getMountPointTransformByName(const std::string& mountPointName);
    /// The humanoid bone of that mount point, or null.
    Ref<Transform> getHumanoBoneMountPointTransformByName(const std::string& mountPointName);
};

}  // namespace Velmora
