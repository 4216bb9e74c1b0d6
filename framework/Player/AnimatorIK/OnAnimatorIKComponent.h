#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of every component whose work runs inside the character's IK pass. The character's `IKSystem` calls
/// it there; a component of this kind has no IK pass of its own.
class OnAnimatorIKComponent : public engine::Component {
public:
    bool updateIKEnabled =
        true;  ///< The hub runs head tracking, bullet-time firing and the temporary component only while set.

    void setUpdateIKEnabledState(bool state) { updateIKEnabled = state; }

    /// The work of one IK pass.
    virtual void updateOnAnimatorIKState() {}
    /// Told when the component is registered (true) or unregistered (false) as the hub's temporary component.
    virtual void setActiveState(bool /*state*/) {}
};

}  // namespace Velmora
