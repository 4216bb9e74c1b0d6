#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Shows how many catalogue entries the player has discovered, as "3/12".
class UICreatePrefabCount : public engine::Component {
public:
    Ref<engine::Label> countText;

    void SetText(const std::string& text);
    /// How many there are to discover; empty without a world.
    static std::string GetCount();

protected:
    void onStart() override;
};

}  // namespace Quillmark
