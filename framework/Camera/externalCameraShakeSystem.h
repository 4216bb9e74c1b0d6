#pragma once

#include "framework/Framework.h"

namespace Velmora {

class externalShakeListManager;
class headBob;

/// A shake source placed in a level: shakes the camera of the character it is told of, or of every character within
/// its radius, weaker the farther they are. Bound to trigger, remote or action events.
class externalCameraShakeSystem : public engine::Component {
public:
    /// A shake played when a named action asks for it.
    struct shakeTriggeredByActionInfo {
        std::string actionName;
        std::string shakeName;
        int nameIndex = 0;  ///< For the scene setup's name picker.
        bool useShakeEvent = false;
        CallbackList<> eventAtStart;
        CallbackList<> eventAtEnd;
    };

    std::string externalShakeName;
    bool shakeUsingDistance = false;  ///< Weaker with distance, down to nothing at `minDistanceToShake`.
    float minDistanceToShake = 0;  ///< Metres: the search radius.
    engine::LayerMask layer = engine::LayerMask::none;  ///< Layers of the search.
    bool useShakeListTriggeredByActions = false;
    List<shakeTriggeredByActionInfo> shakeTriggeredByActionList;
    bool useShakeEvent = false;  ///< The head bob raises these lists when the shake starts and ends.
    CallbackList<> eventAtStart;
    CallbackList<> eventAtEnd;
    bool currentUseShakeEventValue = false;
    CallbackList<> currentEventAtStart;
    CallbackList<> currentEventAtEnd;
    bool setPlayerManually = false;  ///< Shake `currentPlayer` instead of searching.
    Ref<SceneObject> currentPlayer;
    std::string mainManagerName = "External Shake List Manager";
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    int nameIndex = 0;
    List<std::string> nameList;  ///< The catalogue's names, for the scene setup's picker.
    Ref<externalShakeListManager> externalShakeManager;
    float distancePercentage = 0;  ///< 0 to 1: the strength for the character being shaken.
    Ref<headBob> headBobManager;
    bool playerAssignedManually = false;

    void setCameraShake();
    void setCameraShakeByName(const std::string& shakeName);
    void setCameraShakeByAction(const std::string& actionName);
    void setCurrentPlayer(Ref<SceneObject> player);
    void setExternalShakeSignal(Ref<SceneObject> objectToCall, const std::string& shakeName);

    // Scene setup
    /// Fills `nameList` from the catalogue, making the catalogue when there is none.
    void getExternalShakeList();
    void updateComponent();

private:
    void linkHeadBobOf(Ref<SceneObject> player);
};

}  // namespace Velmora
