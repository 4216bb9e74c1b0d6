#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The on-screen markers of a player.
class playerScreenObjectivesSystem : public engine::Component {
public:
    bool showObjectivesPaused = false;
    Ref<SceneObject> objectiveIconParent;  ///< Parent of the markers.

    /// Hides the markers while paused, shows them again when not.
    void pauseOrResumeShowObjectives(bool state);
    /// Unless the object has a marker already.
    void addElementToPlayerList(Ref<SceneObject> object, bool addMapIcon, bool useCloseDistance, bool showOffScreen,
                                bool showMapWindowIcon, bool showDistanceInfo, bool showDistanceOffScreenInfo,
                                float radiusDistance, Color objectiveColor, Vec3 iconOffset,
                                const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                bool removeCustomObjectiveColor, int buildingIndex, bool addIconOnRestOfPlayers);
    void removeElementFromListByPlayer(Ref<SceneObject> object);
    void removeElementListFromListByPlayer(const List<Ref<Transform>>& transforms);
};

}  // namespace Velmora
