#pragma once

#include <functional>
#include <string>

#include "framework/Framework.h"

// Moves that the bars and markers on a player's HUD share.
namespace Velmora {

/// Parents a bar to where it shows or to where it waits hidden, with no local offset or turn.
void parkHudBar(Transform& bar, Ref<Transform> parent);

/// The life of a bar that hides when it is left unchanged. `place(true)` shows it at once; from this frame on it is
/// due once more than `delay` seconds have passed since `shownAt`, or as soon as `menuOpen` answers true, and
/// `place(false)` hides it in the frame after the one that found it due. A change restarts the routine.
Routine hideHudBarLater(std::function<void(bool shown)> place, std::function<bool()> menuOpen, float shownAt,
                        float delay);

/// Finds the player's HUD panel named `panelName` once, for a component that puts widgets under it. A `panel` set in
/// the scene is kept; otherwise the panel is asked of the player's HUD and, when found, fitted to the player's canvas.
/// `searched` and `located` keep the outcome, so that a panel that was missing stays missing without a new search.
bool locateHudPanel(Ref<SceneObject> player, const std::string& panelName, Ref<Transform>& panel, bool& searched,
                    bool& located);

/// `text` with every `placeholder` in it ("-ACTION NAME-" in the HUD's texts) replaced by the key or pad button that
/// the player bound to `actionName`, so that a hint reads with the player's own binding; on the touch controls, by the
/// caption of the touch button that fires the action, where one does. An action without a binding gives the empty
/// text, and the input manager warns. Without the placeholder or an input the text stays as it is.
std::string withActionKey(std::string text, const std::string& placeholder, const Ref<playerInputManager>& input,
                          const std::string& actionName);

}  // namespace Velmora
