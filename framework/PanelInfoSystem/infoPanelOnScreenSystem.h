#pragma once

#include "framework/Framework.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Velmora {

/// An info trigger on a world object: while a character of an accepted tag and layer stands in the trigger, a text
/// panel of the kind `panelName` shows on that player's HUD, over the object on screen or at the kind's fixed place.
/// The text may name an input action by the player's "-ACTION NAME-" placeholder, shown as the key bound to it. The
/// player's `playerInfoPanelOnScreenSystem` holds the kinds ("Little", "Default", "Big", "Large", "Extra Large").
class infoPanelOnScreenSystem : public engine::Component {
public:
    bool infoPanelEnabled = true;
    bool showPanelInfoOnlyFirstTime = false;  ///< Switch the trigger off once the last character has left it.
    List<std::string> tagsToCheck;
    LayerMask layermaskToCheck;

    Ref<Transform> objectToFollow;  ///< The point the panel follows; this trigger's own transform when empty.
    std::string panelName = "Default";  ///< The kind of panel.
    std::string panelOnScreenText;
    std::string includedActionNameOnText;  ///< The input action whose key stands in for the placeholder.
    bool usePanelNameText = false;
    std::string panelNameText;  ///< A title line.
    bool setImageOnPanel = false;
    Shared<engine::Texture> imageOnPanel;
    Vec3 panelOffset;  ///< Metres, added to the followed position.
    bool useFixedPanelPosition = false;  ///< Sit at the kind's fixed HUD place instead of following the object.
    bool useSeparatedTransformForEveryView = false;  ///< Follow a point of its own in each camera view.
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;

    // For the scene's author only.
    std::string panelNameExplanation;
    std::string explanation;
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;

    // Run-time state.
    List<Ref<SceneObject>> playerFoundList;  ///< The accepted characters inside.
    Ref<SceneObject> currentPlayer;

    /// Entry and exit of a collider.
    void checkTriggerInfo(Ref<engine::Collider> collider, bool isEnter);
    /// Shows or hides this trigger's panel on that character, through its hub.
    void enableOrdisablePanelInfoFromPlayer(Ref<SceneObject> player, bool enablePanel);
    /// Hides the panel on every character inside and switches the trigger off.
    void disablePanelText();
    /// Hides the panel on every character inside; the trigger stays on.
    void disablePanelInfoFromAllPlayersRemotely();

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void hideOnEveryCharacterInside();
};

}  // namespace Velmora
