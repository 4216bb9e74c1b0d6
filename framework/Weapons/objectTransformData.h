#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A stored local pose.
struct objectTransformInfo {
    Vec3 objectPosition;
    Quat objectRotation;
};

/// The weapon manager's pose buffer: what the weapon editing tools copied last, for pasting onto another transform.
class objectTransformData : public engine::Component {
public:
    List<objectTransformInfo> objectTransformInfoList;
};

}  // namespace Velmora
