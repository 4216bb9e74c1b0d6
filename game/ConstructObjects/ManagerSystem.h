#pragma once

#include "game/Game.h"

namespace Brackwater {
class BrackwaterCamera;
class PlayerWeaponMobileInput;
}  // namespace Brackwater

namespace Quillmark {

class ResetCameraTransform;

/// Switches a location between playing and construct mode.
class ManagerSystem : public engine::Component {
public:
    enum class ManagerType { Construct, Player };

    static constexpr float TIME_OFF_BRACKWATER_CAMERA = 0.5f;  ///< Seconds for an aiming camera to swing back.

    List<Ref<SceneObject>> constructObjs;  ///< Active in construct mode only.
    List<Ref<SceneObject>> playerObjs;
    Ref<BrackwaterCamera> brackwaterCamera;
    Ref<PlayerWeaponMobileInput> playerWeaponMobileInput;
    Ref<ResetCameraTransform> resetCameraTransform;

    /// False when NPCs are to stand still, true when they may act again.
    static inline Event<bool> OnActiveNPCEvent;

    ManagerType Type() const { return type; }
    void SetType(ManagerType mode);
    void OffBrackwaterCamera();
    void OnBrackwaterCamera();
    static void Active(const List<Ref<SceneObject>>& objects, bool active);
    /// The player's own NPC switch. Construct mode stops every NPC, and leaving it gives this state back.
    void SetNPCState(bool active);
    bool NPCsActive() const { return npcsActive; }

private:
    void enterPlayerMode();
    void enterConstructMode();

    ManagerType type = ManagerType::Player;
    bool npcsActive = true;
};

}  // namespace Quillmark
