#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class inputManager;

/// Gives a label other words while the player plays on the touch controls, which have buttons where the keys and the
/// mouse have keys: "Use takes a gun" for "E takes a gun". The label's own words come back when the keys do.
class touchControlsText : public engine::Component {
public:
    std::string text;  ///< Nothing keeps the label's own words on the touch controls too.
    Ref<inputManager> input;  ///< The scene's when unset.
    Ref<engine::Label> label;  ///< The one on this object when unset.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showText();

    std::string keysText;  ///< The label's words as the scene wrote them.
    bool touchShown = false;
};

}  // namespace Velmora
