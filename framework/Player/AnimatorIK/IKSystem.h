#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The IK pass of a character: hands, feet, head and body on top of the animated pose.
class IKSystem : public engine::Component {
public:
    Ref<Transform> IKBodyCOM;  ///< Holds the model; the body is moved through it.

    void setIKBodyPausedState(bool state);
    void enableOrDisableIKSystemManagerState(bool state);
    /// Switches the named IK body state on or off.
    void setIKBodyState(bool state, const std::string& IKBodyStateName);
};

}  // namespace Velmora
