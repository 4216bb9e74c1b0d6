#pragma once

#include "engine/Scene/Layers.h"
#include "framework/Framework.h"

namespace engine {
class Picture;
}

namespace Velmora {

class characterFactionManager;

/// Colours the weapon reticle while the middle of the view rests on a living foe of the character's faction, so that
/// the player sees before firing that the shot would land on him. Put it on the reticle; its parts go back to their
/// own colours as soon as the view leaves the foe.
class reticleFoeMarker : public engine::Component {
public:
    Ref<engine::Camera> mainCamera;  ///< The view whose middle is looked along.
    Ref<characterFactionManager> factionManager;  ///< The faction of the character who holds the weapon.
    engine::LayerMask layer;  ///< What the look meets: a wall hides a foe behind it.
    float maxDistance = 100;  ///< Metres; a foe further off leaves the reticle as it is.
    List<Ref<engine::Picture>> pictures;  ///< The reticle's parts that take the colour.
    Color foeColor{0.94f, 0.25f, 0.2f, 1};

    bool foeUnderReticle = false;  ///< The view rests on a foe now.

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    bool lookingAtFoe() const;
    void showFoe(bool state);

    List<Color> ownColors;  ///< The parts' colours before the foe's, in the order of `pictures`.
};

}  // namespace Velmora
