#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioSource;
class Camera;
struct Rect;
}  // namespace engine

namespace Velmora {

class healthBarManagementSystem;

/// One state that a character can show, such as "Surprised": an icon above the character and, for the first-person
/// view, one on the screen.
struct characterStateInfo {
    std::string Name;
    Ref<SceneObject> stateIcon;  ///< Shown above the character, turned to the camera.
    Ref<SceneObject> stateIconOnScreen;  ///< Optional: shown instead in first person.
    bool hideAfterTime = false;
    float hideAfterTimeAmount = 0;  ///< Seconds that the icon shows before it hides itself.
    float lastTimeHidden = 0;  ///< Game time at which the icon was shown, despite its name.
    bool useSound = false;
    Shared<engine::AudioClip> stateClip;
    Audio::AudioElement stateClipAudioElement;
    bool iconThirdPersonActiveState = false;  ///< What the world icon shows now.
    bool iconFirstPersonActiveState = false;  ///< What the screen icon shows now.
};

/// Shows at most one named state of a character as an icon: above the character, facing the camera, in third
/// person; on the screen in first person or while the character uses a device. The AI's perception and hiding places
/// reach it through the character's controller.
class characterStateIconSystem : public engine::Component {
public:
    bool statesEnabled = true;
    bool useIconsOnlyOnScreen = false;  ///< Never shows the icons above the character.
    List<characterStateInfo> characterStateInfoList;
    std::string currentCharacterStateName;  ///< "" while no state shows.
    bool hideAfterTime = false;  ///< The current icon hides itself after its time.
    Ref<engine::AudioSource> mainAudioSource;
    Ref<playerController> playerControllerManager;
    Ref<Transform> mainCameraTransform;  ///< Found through the scene's players when left empty.
    Vec3 directionToCamera;  ///< From the camera to the icon, as last turned.
    /// Screen pixels between the top of the character's health bar, while it shows, and the foot of the icon above
    /// the character, which then stands over the bar instead of at its own height, where the bar would cover it.
    float iconPixelsAboveHealthBar = 6;
    /// Screen pixels that the icon keeps inside the top edge of the picture, where it would be cut off over a
    /// character close by. With no room above his health bar it stands beside the bar.
    float iconPixelsInsidePicture = 6;
    /// Share of the picture's height that the icon above the character takes at most: over a character close by it
    /// shrinks to it, rather than fill the top of the picture.
    float tallestIconShareOfPicture = 0.07f;
    /// Screen pixels that the current icon above the character takes, as last placed; 0 while none is placed.
    float currentIconPixelHeight = 0;

    /// Shows the named state and hides every other; the current name, or a name of no state, changes nothing.
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    /// After the camera switched between first and third person: moves the current icon to the new view.
    void checkCharacterStateIconForViewChange();

    const characterStateInfo* currentCharacterState() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    characterStateInfo* currentStateRecord();
    void enableOrDisableCharacterIcon(characterStateInfo& state, bool on);
    void locateCamera();
    void hideCurrentStateAfterItsTime();
    void forgetCurrentState();
    void turnIconToCamera();
    void makeIconCurrent(const characterStateInfo& state);
    void keepIconAboveHealthBar();
    /// Pixels that the current icon reaches from its origin on the screen, at a depth.
    struct iconReach {
        float below = 0;
        float above = 0;
        float left = 0;
    };
    iconReach iconReachOnScreen(const engine::Camera& camera, float depth) const;
    void placeIconByHealthBar(const engine::Camera& camera, const engine::Rect& bar);
    void keepIconInsidePicture(const engine::Camera& camera);
    void shrinkIconToPicture(const engine::Camera& camera);
    engine::Camera* iconCamera() const;
    /// The icon goes back to its own place and size above the character.
    void putIconBack();
    static void setIconState(const Ref<SceneObject>& icon, bool& remembered, bool on);

    int currentCharacterStateIndex = -1;  ///< An index, as the list may change.
    Ref<Transform> currentIconTransform;
    Vec3 currentIconOwnPosition;  ///< The current icon's local position, as placed in the scene.
    Vec3 currentIconOwnScale = Vec3::one;  ///< And its local scale.
    Ref<healthBarManagementSystem> healthBars;
    bool currentIconAssigned = false;
    bool mainCameraTransformLocated = false;
    bool playerControllerManagerLocated = false;
};

}  // namespace Velmora
