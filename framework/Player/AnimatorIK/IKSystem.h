#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The IK pass of a character: hands, feet, head and body on top of the animated pose.
class IKSystem : public engine::Component {
public:
    Ref<Transform> IKBodyCOM;  ///< Holds the model; the body is moved through it.
};

}  // namespace Velmora
