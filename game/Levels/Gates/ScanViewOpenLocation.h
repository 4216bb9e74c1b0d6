#pragma once

#include "game/Game.h"

namespace Quillmark {

class OpenLocationCollider;
class PlayerExperienceBehavior;

/// Brings up the gate dialog while the centre of the view rests on a gate, out of a fight.
class ScanViewOpenLocation : public engine::Component {
public:
    static constexpr float HALF = 0.5f;

    float distance = 1;  ///< Metres from the camera.
    float timeUpdate = 0.5f;  ///< Real seconds between looks.
    /// Real seconds for which the look may be off the gate before its dialog goes: a jolt of the view, or a step back
    /// across the `distance`, does not take away the question that the player is answering. A fight takes it away.
    float lookAwayTime = 0.5f;
    /// Degrees off square to the gate beyond which a look counts as one away from it: turned well aside, the player
    /// still has the far end of the gate under the crosshair, along its bars and behind their own back.
    float alongGateAngle = 60;
    /// On the middle of a gate, where its padlock hangs, a look counts as one at the gate up to this many degrees off
    /// square: a player who stands close by at its side sees it slant, and a look turned aside finds only its far end.
    float middleGateAngle = 80;
    float middleHalfWidth = 2;  ///< Metres either side of the gate's centre that make its middle.
    /// Metres from the camera within which a gate that is looked at from beyond `distance` says that it is too far.
    float hintDistance = 60;
    LayerMask layerMask;
    /// Said where the dialog would stand while the look rests on a gate that holds its question back for a fight.
    std::string heldText = "Foes nearby: the gate asks once the fight is over";
    /// Said there while the look rests on a gate from farther off than it asks.
    std::string farText = "Walk up to the gate to open it";

    Event<> LocationOpened;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider) { _analyticsProvider = analyticsProvider; }
    Vec2 ScreenPos() const;
    /// Game time at which the player last opened a gate here, or minus infinity.
    float OpenedAt() const { return openedAt; }

protected:
    void onStart() override;
    void onEnable() override { restart(scanning, scan()); }
    void onDisable() override;
    void onUpdate() override;

private:
    Routine scan();
    void look();
    bool isFacing(const engine::RayHit& hit, Vec3 direction) const;
    void offer(OpenLocationCollider& gate);
    void open(Ref<OpenLocationCollider> gate, const std::string& name);
    void OnDeclined();

    Ref<PlayerSystem> playerSystem;
    Ref<PlayerExperienceBehavior> playerExperienceBehavior;
    RoutineHandle scanning;
    float lookedAwayFor = 0;  ///< Real seconds, counted in looks.
    bool heldForFight = false;  ///< The look rests on a gate whose question waits for the end of a fight.
    /// The question on the screen is one that waited for a fight to end, and the look has not rested on it since for
    /// `lookAwayTime`.
    bool askedAfterFight = false;
    float readFor =
        0;  ///< Real seconds, counted in looks, for which the look has rested on the question on the screen.
    float openedAt = -engine::infinity;
    Ref<OpenLocationCollider> askedGate;  ///< The gate of the question last put.
    /// The gate whose question the player put off with "Later": it asks nothing more while the look rests on it, and
    /// asks again once the look has been off it for `lookAwayTime`.
    Ref<OpenLocationCollider> declinedGate;
    Shared<IAnalyticsProvider> _analyticsProvider;
};

}  // namespace Quillmark
