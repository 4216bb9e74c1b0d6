#pragma once

#include "game/Game.h"

namespace Quillmark {

/// A panel of reset buttons, each of them optional.
class UISelectWork : public engine::Component {
public:
    Ref<engine::Button> saveButton;  ///< Does nothing: the world saves itself.
    Ref<engine::Button> loadButton;  ///< Resets the player's record.
    Ref<engine::Button> clearButton;  ///< Resets the world as well.

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void resetPlayer();
    void resetWorld();
};

}  // namespace Quillmark
