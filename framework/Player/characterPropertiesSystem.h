#pragma once

#include "framework/Framework.h"

namespace Velmora {

class characterStateAffectedInfo;

/// A character's list of affected states: hits, powers and triggers switch them on by name.
class characterPropertiesSystem : public engine::Component {
public:
    bool characeterStatesAffectedEnabled = true;
    List<Ref<characterStateAffectedInfo>> characterStateAffectedInfoList;

    /// Every enabled state of that name, for `duration` seconds with `amount`.
    void activateStateAffected(const std::string& stateName, float duration, float amount);
    void activateStateAffected(const std::string& stateName);
    void deactivateStateAffected(const std::string& stateName);
    void activateOrDeactivateStateAffected(const std::string& stateName, bool state);

    /// The first state of that name, enabled or not.
    Ref<characterStateAffectedInfo> getCharacterStateAffectedInfoByName(const std::string& stateName) const;
    Ref<SceneObject> getCharacterStateAffectedInfoGameObjectByName(const std::string& stateName) const;
};

}  // namespace Velmora
