#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Shows how many grenades are left, and how they come back: its caption says it as play begins, for a while after each
/// throw, and for as long as there are none.
class GrenadeView : public engine::Component {
public:
    std::string refillText = "Out of grenades? An ad gives 3 more";  ///< While some are left.
    std::string outText = "Tap the grenade for an ad and 3 more";  ///< While there are none.
    float captionSeconds = 6;  ///< Game seconds that the caption stays, as play begins and after a throw.

    void Construct(Shared<GrenadeModule> grenadeModule) { _grenadeModule = grenadeModule; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void refresh();

    Ref<SceneObject> _adIcon;  ///< Shown while there are none: an advertisement refills them.
    Ref<engine::Label> _countText;
    Ref<engine::Label> _supplyText;  ///< The caption; optional.
    Shared<GrenadeModule> _grenadeModule;
    int shownCount = -1;  ///< The count shown last; -1 before the first.
    bool playHasBegun = false;  ///< The greeting that comes first has gone.
    float captionUntil = 0;  ///< Game time.
};

}  // namespace Brackwater
