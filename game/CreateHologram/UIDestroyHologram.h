#pragma once

#include "game/Game.h"

namespace engine {
class Widget;
}

namespace Quillmark {

/// The sell button and the price label that go with the removal hologram.
class UIDestroyHologram : public engine::Component {
public:
    Ref<engine::Button> applyButton;
    Ref<SceneObject> parentObj;  ///< Shown while there is a price.
    Ref<engine::Label> cashCoinsText;
    Ref<engine::Widget> cashCoinsTransform;

    static inline Event<> OnClickApplyButtonEvent;
    static inline Event<> OnEnableEvent;

    void SetCoins(bool visible, const std::string& text);
    /// Puts the label over a point of the world.
    void SetCashCoinsPosition(Vec3 position);
    /// Puts the label over a point of `sold`, but clear of its picture: above it, or where the screen has no room
    /// there, below it. A label on the thing would hide what is being sold.
    void SetCashCoinsPositionBeside(Vec3 position, const SceneObject& sold);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quillmark
