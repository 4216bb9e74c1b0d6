#include "framework/Others/showMessageOnHUDSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/hudBars.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

int showMessageOnHUDSystem::messageToShow(const std::string& messageName) const {
    // A showing entry that refuses to be shown again lets a later one of the same name take the message.
    return messageInfoList.indexWhere([&](const messageInfo& it) {
        return it.Name == messageName && !(it.showingMessage && it.dontActivateMessageIfShowing);
    });
}

void showMessageOnHUDSystem::showMessagePanel(const std::string& messageName) {
    const int index = messageToShow(messageName);
    if (index >= 0) showObjectMessage(index);
}

void showMessageOnHUDSystem::hideMessagePanel(const std::string& messageName) {
    messageInfo* entry = findByName(messageInfoList, messageName);
    if (!entry) return;
    entry->messageCoroutine.stop();
    if (entry->messagePanel && entry->messagePanel->active()) entry->messagePanel->setActive(false);
    entry->showingMessage = false;
}

void showMessageOnHUDSystem::showCustomMessagePanel(const std::string& content) {
    showCustomContent(panelForCustomMessageName, content);
}

void showMessageOnHUDSystem::showMessagePanelManually(const std::string& content) {
    showCustomContent(currentPanelNameManually, content);
}

void showMessageOnHUDSystem::showCustomContent(const std::string& entryName, const std::string& content) {
    if (content.empty()) return;
    // The content is kept only for an entry that shows it, so that a refused message does not turn up later.
    const int index = messageToShow(entryName);
    if (index < 0) return;
    currentCustomMessageContent = content;
    usingCustomMessage = true;
    showObjectMessage(index);
}

void showMessageOnHUDSystem::showObjectMessage(int index) {
    messageInfo& entry = messageInfoList[index];
    entry.messageCoroutine.stop();
    entry.messageCoroutine = start(showMessageForAWhile(index));
}

Routine showMessageOnHUDSystem::showMessageForAWhile(int index) {
    std::string text;
    if (usingCustomMessage) {
        text = currentCustomMessageContent;
        usingCustomMessage = false;
    } else {
        text = messageInfoList[index].messageContent;
        // A message of the list reads in the game language; a custom one comes already written by its caller.
        if (gameLanguageSelector::isCheckLanguageActive() && !text.empty())
            text = Localization::UIElementsLocalizationManager::GetLocalizedValue(text);
    }
    messageInfo& shown = messageInfoList[index];
    if (shown.checkForInputActionOnText)
        text = withActionKey(std::move(text), actionNameField, playerInput, shown.includedActionNameOnText);
    if (shown.messageText) shown.messageText->text = text;
    shown.showingMessage = true;
    shown.eventOnMessage();
    // The event may have changed the list: the entry is looked up afresh after it, and after the wait.
    if (const Ref<SceneObject> panel = messageInfoList[index].messagePanel) panel->setActive(true);

    co_await realSeconds(messageInfoList[index].messageDuration);

    messageInfo& entry = messageInfoList[index];
    if (!entry.useMessageDuration) co_return;
    if (entry.messagePanel) entry.messagePanel->setActive(false);
    entry.showingMessage = false;
}

}  // namespace Velmora
