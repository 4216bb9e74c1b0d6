#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The IK pass of a biped character: hands, elbows and the body on top of the animated pose.
class IKSystem : public engine::Component {
public:
    void setIKBodyPausedState(bool state);
    void enableOrDisableIKSystemManagerState(bool state);
    /// Switches the named IK body state on or off.
    void setIKBodyState(bool state, const std::string& IKBodyStateName);
};

}  // namespace Velmora
