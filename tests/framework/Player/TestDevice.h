#pragma once

#include "engine/Scene/Scene.h"

namespace Velmora::testing {

/// A usable object that notes the device messages it receives, in order.
class TestDevice : public engine::Component {
public:
    List<std::string> heard;

    void setCurrentUser(Ref<SceneObject> user) { heard.add("user " + (user ? user->name() : std::string("nobody"))); }
    void activateDevice() { heard.add("activate"); }
    int uses() const { return static_cast<int>(std::count(heard.begin(), heard.end(), "activate")); }
};

}  // namespace Velmora::testing
