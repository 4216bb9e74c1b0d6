#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Switches named sets of a player's action groups off and back on.
class playerInputPauseSystem : public engine::Component {
public:
    struct inputInfo {
        std::string inputName;  ///< A group of the player's actions.
        bool previousActiveState = false;
    };

    struct inputCategoryInfo {
        std::string Name;
        List<inputInfo> inputInfoList;
    };

    List<inputCategoryInfo> inputCategoryInfoList;
    Ref<playerInputManager> mainPlayerInputManager;
    bool pauseInputListDuringActionActiveAlways = true;  ///< Authored, and read by nothing.

    void pauseInputByCategory(const std::string& categoryName);
    void resumeInputByCategory(const std::string& categoryName);

private:
    List<std::string> pausedCategories;
};

}  // namespace Velmora
