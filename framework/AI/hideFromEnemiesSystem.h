#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class characterFactionManager;

/// A zone in which characters are hidden from AI: tall grass, a dark corner.
///
/// Put it on an object with a trigger collider; characters whose layer is in `layerToCharacters` are hidden while
/// inside and made visible again when they leave. With `characterNeedToCrouch` only a crouching character is hidden,
/// and one that an enemy faction holds as detected is not hidden again until it is lost.
class hideFromEnemiesSystem : public engine::Component {
public:
    /// One character inside the zone.
    struct hiddenCharacterInfo {
        std::string name;
        Ref<SceneObject> characterGameObject;
        Ref<playerController> playerControllerManager;
        Ref<characterFactionManager> factionManager;
        bool hidden = false;
        float lastTimeHidden = 0;  ///< Game seconds.
        float lastTimeDiscovered = 0;  ///< Game seconds.
        bool canBeHidden = false;
        float lastTimeCheckIfCharacterCanBeHiddenAgain = 0;  ///< Game seconds.
    };

    LayerMask layerToCharacters;  ///< Only colliders on these layers are characters to hide.
    float timeDelayToHidenAgainIfDiscovered = 0;  ///< Seconds after being discovered before hiding again.
    float checkIfCharacterCanBeHiddenAgainRate = 0.5f;  ///< Seconds between checks of an uncovered character.
    /// Every AI character loses track of a character as it is hidden; turrets do not.
    bool loseTrackOfPlayerByAIOnTriggerEnterEnabled = false;
    /// On leaving, the character's collider is switched off and on, so that the triggers around sense it anew.
    bool reactivatePlayerColliderOnExitTrigger = false;
    bool characterNeedToCrouch = false;
    bool useCharacterStateIcon = false;
    std::string visibleCharacterStateName;
    std::string notVisibleCharacterStateName;

    List<hiddenCharacterInfo> hiddenCharacterInfoList;
    bool charactersOnHiddenList = false;
    hiddenCharacterInfo currentCharacter;  ///< A copy of the record last looked at.

    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    /// Shows the named icon over the character of the record at that index.
    void setCharacterState(const std::string& stateName, int characterIndex);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onUpdate() override;

private:
    void addCharacter(SceneObject& character);
    void removeCharacter(int index);
    void hide(hiddenCharacterInfo& record, int index);
    void updateRecord(int index);
    bool isDetected(const hiddenCharacterInfo& record) const;
    void dropDestroyedCharacters();
};

}  // namespace Velmora
