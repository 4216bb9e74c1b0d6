#pragma once

#include <algorithm>

#include "engine/Scene/Scene.h"

namespace Velmora::testing {

/// Notes what callback lists and messages bring it, in order, so that a test can read what happened.
class Recorder : public engine::Component {
public:
    List<std::string> heard;

    void note(const std::string& text) { heard.add(text); }
    void noteAmount(float amount) { heard.add(fmt::format("amount {}", amount)); }
    void noteBool(bool state) { heard.add(state ? "True" : "False"); }
    void noteObject(Ref<SceneObject> object) { heard.add(object ? object->name() : "nobody"); }
    void noteTransform(Ref<Transform> transform) {
        heard.add(transform ? "at " + transform->object().name() : "nowhere");
    }
    void ping() { heard.add("ping"); }
    int count(const std::string& text) const { return static_cast<int>(std::count(heard.begin(), heard.end(), text)); }
};

}  // namespace Velmora::testing
