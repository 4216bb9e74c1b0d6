#pragma once

#include "game/Game.h"

namespace engine {
class WidgetGroup;
}

namespace Brackwater {
class PlayerBehaviour;
class ZombieBehaviour;
}  // namespace Brackwater

namespace Brackwater::UI {

/// Shows the name and the bar over an NPC only while they matter to the player: while the NPC is near, while it is
/// after him, while the player aims at it, and for a while after it was hurt or hurt him. One whose shots at a friend
/// beside him hit him is in his fight as much as one that aims at him. Otherwise they fade out, so that a crowd
/// does not bury the view in names and bars. They also fade while a building or a wall hides the NPC from the camera,
/// where they would float through it over nobody to be seen, but not while the camera shows that thing thinned, as a
/// pillar or a rock beside it, with the NPC seen through it, nor while it stands behind the player, hidden by his
/// figure, where its name would sit on his head. Those of a foe that fights the player at his side show
/// though it stands nearer the camera than he does. Place it on the object that holds them, below the NPC.
class OverheadFocus : public engine::Component {
public:
    /// What it fades, such as the bar and the badge: each a world canvas with a widget group on its object.
    List<Ref<engine::WidgetGroup>> groups;
    float nearDistance = 5;  ///< Metres from the player within which they show.
    /// Metres from the player within which they show while the NPC is after him, as far as a gunman's shots reach.
    float huntingDistance = 30;
    float hurtShowTime = 4;  ///< Seconds that they show after the NPC was hurt, or hurt the player.
    float fadeTime = 0.3f;  ///< Seconds to fade in or out.
    /// The head bone, which they keep over, wherever a lean, a fall or a blow takes it.
    Ref<Transform> head;
    /// A bar of the screen names the NPC and shows its health, as the boss's bar at the top does: they would only
    /// repeat it, and as the boss leaps they were pushed down right under that bar, where they read as a part of it.
    /// They fade out meanwhile.
    bool namedOnScreen = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    bool matters() const;
    bool isHiddenByScenery() const;
    /// Stands behind the player, its head and chest hidden by his figure: its name would sit on his head and read as
    /// his own.
    bool isHiddenByPlayer() const;
    bool huntsPlayer(const PlayerBehaviour& player, float metres) const;
    /// A foe of the player on foot, near him and drawn whole: its name and bar show though it stands a step nearer the
    /// camera than he does, as at his side in a shop.
    bool fightsAtHisSide() const;
    void onHpChanged();
    void onPlayerHpChanged();
    void show(float alpha);

    Ref<ZombieBehaviour> unit;
    float shown = 0;
    float lastHp = 0;
    float hurtAt = -engine::infinity;  ///< Game time.
    float playerHp = 0;
    float hurtPlayerAt = -engine::infinity;  ///< Game time of the last of the player's hurts that the NPC dealt.
    Vec3 authoredPosition;  ///< Local: the height that they keep over a body on its feet.
    float riseOverHead = 0;  ///< Metres over the head bone, as they stand over one on its feet.
};

}  // namespace Brackwater::UI
