#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Marks an object as one that a player can take control of, and names the object actually controlled and the named
/// events fired on it and on the player when control starts and ends.
class objectToOverrideSystem : public engine::Component {
public:
    bool canBeOverriden = true;
    Ref<SceneObject> objectToOverride;  ///< This object when unset.
    bool useRemoteEventsOnObjectOnStart = false;
    List<std::string> remoteEventNameListOnObjectOnStart;
    bool useRemoteEventsOnObjectOnEnd = false;
    List<std::string> remoteEventNameListOnObjectOnEnd;
    bool useRemoteEventsOnPlayerOnStart = false;
    List<std::string> remoteEventNameListOnPlayerOnStart;
    bool useRemoteEventsOnPlayerOnEnd = false;
    List<std::string> remoteEventNameListOnPlayerOnEnd;
    Ref<SceneObject> currentPlayer;  ///< Set by whoever hands the object over, such as a rider seat.

    bool canBeOverridenActive() const { return canBeOverriden; }
    Ref<SceneObject> getObjectToOverride();
    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    /// Starts or ends `currentPlayer`'s control of the object; the player cannot let go by input meanwhile.
    void setOverrideControlExternally(bool state);
};

}  // namespace Velmora
