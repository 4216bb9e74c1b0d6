#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Plays a character's authored actions through the animator.
class playerActionSystem : public engine::Component {
public:
    bool actionActive = false;  ///< An action is playing.
    std::string currentActionName;  ///< Empty when none plays.
    bool currentActionCategoryActive = false;

    bool isActionActive() const { return actionActive; }
    std::string getCurrentActionName() const { return actionActive ? currentActionName : std::string(); }
    bool getCurrentActionCategoryActive() const { return currentActionCategoryActive; }
    void activateCustomAction(const std::string& actionName);
    void stopCustomAction(const std::string& actionName);
    void stopAllActions();
    void setCurrentCustomActionCategoryID(int newID);
    /// The controller's animation-move pass hands over to the action while one plays.
    void updateAnimationMove();
};

}  // namespace Velmora
