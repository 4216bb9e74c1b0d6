#pragma once

#include "engine/Scene/Scene.h"

namespace Velmora::testing {

/// Stands in for an AI's decision loop as a receiver of the messages that its faction and its friends send it, and
/// notes each with its argument.
class aiMessageListener : public engine::Component {
public:
    List<std::string> heard;

    void enemyAlert(Ref<SceneObject> target) { heard.add("alert " + nameOf(target)); }
    void checkCharactersAroundAI() { heard.add("look around"); }
    void sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> target) { heard.add("forget " + nameOf(target)); }

private:
    static std::string nameOf(const Ref<SceneObject>& object) { return object ? object->name() : "nobody"; }
};

}  // namespace Velmora::testing
