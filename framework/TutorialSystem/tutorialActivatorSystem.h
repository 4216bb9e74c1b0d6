#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Opens a tutorial by name on the scene's player tutorial system; bind `activateTutorial` to a trigger's event list.
/// The name opened is `tutorialName`, a blank and `extraString`: "Jump Controls" for "Jump".
class tutorialActivatorSystem : public engine::Component {
public:
    bool tutorialEnabled = true;
    std::string tutorialName;
    std::string extraString = "Controls";  ///< Empty, the name is opened as it is.
    Ref<SceneObject>
        currentPlayer;  ///< Scenes may set it; the tutorial opens on the scene's first player whatever it is.

    /// The player passed in is not used: the scene's first player tutorial system opens the tutorial.
    void activateTutorial(Ref<SceneObject> newPlayer);
    void setTutorialEnabledState(bool state) { tutorialEnabled = state; }
};

}  // namespace Velmora
