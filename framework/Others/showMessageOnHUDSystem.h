#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}  // namespace engine

namespace Velmora {

/// Named message panels of a HUD, each shown for a while: a hint, a warning, a pick-up's note. A message's text may
/// name an input action by the placeholder `actionNameField`, which is shown as the key that the player bound to it.
/// Other components find this among the children of what they work with and show or hide a message by its name;
/// scene event lists show custom texts through `showCustomMessagePanel`.
class showMessageOnHUDSystem : public engine::Component {
public:
    /// One message and the panel that shows it.
    struct messageInfo {
        std::string Name;
        std::string messageContent;
        bool useMessageDuration = true;  ///< Hide the panel by itself once `messageDuration` is over.
        float messageDuration = 0;  ///< Real seconds: a message also times out while the game is paused.
        Ref<SceneObject> messagePanel;
        Ref<engine::Label> messageText;
        bool dontActivateMessageIfShowing = false;  ///< While showing, pass over this entry for a later one.
        bool checkForInputActionOnText = false;
        std::string includedActionNameOnText;  ///< The input action whose key stands in for the placeholder.
        bool showingMessage = false;
        CallbackList<> eventOnMessage;
        RoutineHandle messageCoroutine;
    };

    List<messageInfo> messageInfoList;
    std::string actionNameField = "-ACTION NAME-";
    std::string panelForCustomMessageName = "Custom Message";  ///< The entry that shows custom texts.
    Ref<playerInputManager> playerInput;  ///< Names the keys; may be empty.

    // Run-time state.
    std::string currentCustomMessageContent;
    bool usingCustomMessage = false;
    std::string currentPanelNameManually;

    void showMessagePanel(const std::string& messageName);
    /// Hides the first message of the name at once; later ones of the same name are left alone.
    void hideMessagePanel(const std::string& messageName);
    void showCustomMessagePanel(const std::string& content);
    void setMessagePanelNameManually(const std::string& name) { currentPanelNameManually = name; }
    /// Shows `content` in the entry named by `setMessagePanelNameManually`.
    void showMessagePanelManually(const std::string& content);
    /// Shows the entry at `index` afresh: a new text and the whole duration, also when it is showing.
    void showObjectMessage(int index);

private:
    /// The first entry of the name that may be shown now, or -1.
    int messageToShow(const std::string& messageName) const;
    void showCustomContent(const std::string& entryName, const std::string& content);
    Routine showMessageForAWhile(int index);
};

}  // namespace Velmora
