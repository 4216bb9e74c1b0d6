#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Brackwater {
class CombatUnit;
}

namespace Brackwater::UI {

/// Lets the player see what stands under a control and matters to him: a living NPC, foe or friend, a first-aid kit
/// and a weapon stand, which also refills ammunition. Each of `widgets` that is drawn over one of them fades to
/// `seeThroughAlpha`, eased over `fadeTime`, and comes back as it leaves: a fight goes on all round the player, the
/// stick and the buttons cover much of the lower picture, and a kit hidden under the fire button is a kit missed. Only
/// the drawing fades, through a `WidgetGroup` on the widget: it still takes fingers and clicks, and the labels over the
/// scene still keep off it. Place it once, on the canvas, and name there every widget that covers the view.
class SeeThroughControls : public engine::Component {
public:
    List<Ref<engine::Widget>> widgets;
    float seeThroughAlpha = 0.4f;  ///< Of a widget while something that matters stands under it.
    float fadeTime = 0.2f;  ///< Seconds that a widget takes to fade out or back in.
    float lookAgain = 0.25f;  ///< Seconds between the searches of the scene for what comes and goes.

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    struct Faded {
        Ref<engine::Widget> widget;
        Ref<engine::WidgetGroup> group;  ///< Its own, where it has one.
    };

    void findSights();
    List<engine::Rect> sightRects(const engine::Camera& camera) const;

    List<Faded> faded;
    List<Ref<CombatUnit>> units;
    List<Ref<engine::Component>> pickups;  ///< First-aid kits and weapon stands.
    float foundAt = -engine::infinity;
};

}  // namespace Brackwater::UI
