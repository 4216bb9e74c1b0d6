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

/// Lets the player see a foe that stands under a control. Each of `widgets` that is drawn over a living foe of the
/// player's fades to `seeThroughAlpha`, eased over `fadeTime`, and comes back as the foe leaves: a fight goes on all
/// round the player, and the stick and the buttons cover much of the lower picture. Only the drawing fades, through a
/// `WidgetGroup` on the widget: it still takes fingers and clicks, and the labels over the scene still keep off it.
/// Place it once, on the canvas, and name there every widget that covers the view.
class SeeThroughOverFoes : public engine::Component {
public:
    List<Ref<engine::Widget>> widgets;
    float seeThroughAlpha = 0.4f;  ///< Of a widget while a foe stands under it.
    float fadeTime = 0.2f;  ///< Seconds that a widget takes to fade out or back in.
    float lookAgain = 0.25f;  ///< Seconds between the searches of the scene for new foes.

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    struct Faded {
        Ref<engine::Widget> widget;
        Ref<engine::WidgetGroup> group;  ///< Its own, where it has one.
    };

    void findFoes();
    List<engine::Rect> foeRects(const engine::Camera& camera) const;

    List<Faded> faded;
    List<Ref<CombatUnit>> foes;
    float foundAt = -engine::infinity;
};

}  // namespace Brackwater::UI
