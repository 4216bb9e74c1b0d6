#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Who a named entry of `activateActionOnCharactersOnScene` reaches, and what it does to them.
struct characterActionInfo {
    std::string Name;  ///< A custom action name.
    bool activateAction = false;
    bool ignoreCharacters = false;
    List<std::string> tagsToIgnore;
    List<Ref<SceneObject>> characterObjectToIgnoreList;
    bool useMaxDistance = false;
    float maxDistance = 0;  ///< Metres from `playerTransform`.
    bool useRemoteEvents = false;
    List<std::string> remoteEventNameList;
};

/// Starts a custom action, or calls remote events, on every character of the scene at once, such as a cheer when a
/// goal is scored.
class activateActionOnCharactersOnScene : public engine::Component {
public:
    bool activateActionEnabled = true;
    int currentCharacterActionInfoIndex = 0;
    Ref<Transform> playerTransform;  ///< Where the distance is measured from.
    List<characterActionInfo> characterActionInfoList;

    void activateActionOnCharacters(const std::string& actionName);
};

}  // namespace Velmora
