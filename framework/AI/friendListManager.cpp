/*
 * Keeps the player's list of friendly characters, shows a row for each in a menu and passes orders
 * on to them. addFriend clones a row from a template and stores its friendInfo, and the position
 * in friendsList is what the order and text methods use to address a friend. Button presses and
 * calls by name meet in setOrderByName, which picks the receivers and hands each to sendOrder. The
 * menu methods go through the pause manager, and menuOpened records whether this menu is the one
 * showing.
 */
#include "framework/AI/friendListManager.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "framework/AI/characterToReceiveOrders.h"
#include "framework/AI/customOrderBehavior.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/friendListElement.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The name under which a friendly character is listed: that of the health behind its damage receiver.
std::string allyNameOf(Ref<SceneObject> character) {
    // The receiver can be the health itself or a body part that points to it, so both forms are
    // tried. A character with neither gets an empty name.
    const Ref<healthManagement> receiver = applyDamage::getHealthManagement(character);
    Ref<health> bar = receiver.as<health>();
    if (!bar)
        if (const Ref<characterDamageReceiver> part = receiver.as<characterDamageReceiver>()) bar = part->healthManager;
    return bar ? bar->settings.allyName : std::string();
}

}  // namespace

void friendListManager::onStart() {
    // A manager held by an AI has no menu to prepare, so neither its event nor its panels are
    // touched.
    if (usedByAI) return;
    checkEventOnSystemDisabled();
    // The template is kept hidden; makeRow activates its copies one by one.
    if (friendListElement) friendListElement->setActive(false);
    if (friendsMenuContent) friendsMenuContent->setActive(false);
}

// Friends

void friendListManager::addFriend(Ref<SceneObject> newFriend) {
    // Null and already listed characters are ignored, so a friend has one row at most.
    if (!newFriend || checkIfContains(Ref(newFriend->transform()))) return;
    friendInfo& row = makeRow(newFriend);
    if (row.mainCharacterToReceiveOrders) hideOrdersNotUnderstood(row);

    friendsList.add(row);
    // The new friend is last: with three in the list its index is 2.
    setCurrentStateText(friendsList.count() - 1, "Following");
    setFriendListName();
}

friendListManager::friendInfo& friendListManager::makeRow(Ref<SceneObject> newFriend) {
    const Ref<Transform> parent = friendListElement->transform().parent();
    const Ref<SceneObject> copy =
        instantiate(friendListElement, friendListElement->transform().position(), Quat::identity, parent);
    // Called before the row joins the list, so with two friends present the copy is named with 3.
    copy->setName(fmt::format("New Friend List Element {}", friendsList.count() + 1));
    copy->transform().setLocalScale(Vec3::one);

    // The type needs its namespace here because the member friendListElement hides it inside this
    // class.
    friendInfo& row = copy->getComponent<Velmora::friendListElement>()->friendListElementInfo;
    row.Name = allyNameOf(newFriend);
    row.friendTransform = Ref(newFriend->transform());
    // A character without this component is still listed, but its row gains no event system or
    // order receiver from here, and sendOrder skips the steps whose link is null.
    if (const Ref<playerComponentsManager> components = newFriend->getComponent<playerComponentsManager>()) {
        row.friendRemoteEventSystem = components->mainRemoteEventSystem;
        row.mainCharacterToReceiveOrders = components->mainCharacterToReceiveOrders;
    }
    row.friendListElement = copy;
    copy->setActive(true);
    return row;
}

void friendListManager::hideOrdersNotUnderstood(const friendInfo& row) const {
    // The button's label doubles as the order name, so changing or translating the label changes
    // which order is looked up. The caller must have checked mainCharacterToReceiveOrders for
    // null.
    for (const Ref<Button>& button : row.orderButtonList) {
        if (!button) continue;
        const std::string name = buttonText(button);
        if (showDebugPrint) Log::info("checking if order exists {}", name);
        if (row.mainCharacterToReceiveOrders->containsOrderName(name)) continue;
        button->object().setActive(false);
        if (showDebugPrint) Log::info("{} not located, disabing button", name);
    }
}

void friendListManager::removeFriend(Ref<Transform> friendToRemove) {
    const int index =
        friendsList.indexWhere([&](const friendInfo& entry) { return entry.friendTransform == friendToRemove; });
    if (index < 0) return;
    // The row object is reached through the entry, so it has to be destroyed before the entry is
    // erased.
    if (friendsList[index].friendListElement) destroy(friendsList[index].friendListElement);
    friendsList.erase(friendsList.begin() + index);
}

void friendListManager::removeAllFriends() {
    for (const friendInfo& entry : friendsList)
        if (entry.friendListElement) destroy(entry.friendListElement);
    friendsList.clear();
}

bool friendListManager::checkIfContains(Ref<Transform> friendToCheck) {
    // Friends are matched by transform, so two characters sharing a name remain distinct.
    return friendsList.indexWhere([&](const friendInfo& entry) { return entry.friendTransform == friendToCheck; }) >= 0;
}

// Orders

std::string friendListManager::buttonText(const Ref<Button>& button) {
    // Inactive labels are searched too, so a hidden button still yields its text. A missing button
    // or label gives an empty string.
    const Ref<Label> text = button ? button->object().getComponentInChildren<Label>(Inactive::Include) : nullptr;
    return text ? text->text : std::string();
}

void friendListManager::setIndividualOrder(Ref<Button> pressedButton) {
    const Ref<Label> text =
        pressedButton ? pressedButton->object().getComponentInChildren<Label>(Inactive::Include) : nullptr;
    // The button goes along because it identifies the row, and thereby the friend, that the order
    // is meant for.
    if (text) setOrderByName(text->text, true, pressedButton);
}

void friendListManager::setGeneralOrder(Ref<Button> pressedButton) {
    const Ref<Label> text =
        pressedButton ? pressedButton->object().getComponentInChildren<Label>(Inactive::Include) : nullptr;
    if (text) setOrderByName(text->text, false, pressedButton);
}

void friendListManager::setGeneralOrderByName(const std::string& orderName) {
    // No button is needed, as a general order addresses the friends without comparing buttons.
    setOrderByName(orderName, false, nullptr);
}

void friendListManager::callToFriends() {
    setGeneralOrderByName(callToFriendsOrderName);
}

// Sends a general order to the whole list, or an individual one to the first friend whose row
// holds the pressed button. With three friends and a button from the second row, index 0 is
// skipped, index 1 receives the order and index 2 is not reached. An unknown order name has no
// effect.
void friendListManager::setOrderByName(const std::string& orderName, bool isIndividualOrder,
                                       Ref<Button> pressedButton) {
    if (!playerTransform) playerTransform = Ref(transform());
    orderInfo* order = findByName(orderInfoList, orderName);
    if (!order) return;

    // Starts as the player and is passed by reference, so that sendOrder can replace it with a
    // target chosen by the custom behavior.
    Ref<Transform> transformToSend = playerTransform;
    for (int index = 0; index < friendsList.count(); ++index) {
        friendInfo& receiver = friendsList[index];
        const bool addressed = !isIndividualOrder || receiver.orderButtonList.contains(pressedButton);
        if (showDebugPrint) Log::info("order activated result {} {}", order->Name, addressed ? "True" : "False");
        if (!addressed) continue;
        sendOrder(*order, receiver, index, transformToSend);
        if (isIndividualOrder) return;
    }
}

// Delivers one order to one friend through whichever channels the order enables. order.Name is
// what the friend's own component receives, while order.orderName names the remote event and is
// the text shown in the row, so the two may differ.
void friendListManager::sendOrder(orderInfo& order, friendInfo& receiver, int index, Ref<Transform>& transformToSend) {
    currentFriendInfo = receiver;
    // A successful close clears menuOpened, so the remaining friends of a general order do not
    // close the menu again.
    if (order.closeMenuOnOrderSelected && menuOpened) openOrCloseFriendMenu(false);
    if (order.checkCharacterToReceiveOrdersComponent && receiver.mainCharacterToReceiveOrders)
        receiver.mainCharacterToReceiveOrders->activateOrder(order.Name);

    if (order.useCustomOrderBehavior && order.mainCustomOrderBehavior) {
        customOrderBehavior& behavior = *order.mainCustomOrderBehavior;
        if (order.sendPlayerOnOrder)
            behavior.activateOrder(receiver.friendTransform, playerTransform);
        else
            behavior.activateOrder(receiver.friendTransform);
        // Asked for after the behavior is activated and before the remote events, which pass this
        // target on to the friend.
        if (order.getCustomTargetFromBehavior)
            transformToSend = behavior.getCustomTarget(receiver.friendTransform, playerTransform);
    }

    if (const Ref<remoteEventSystem> events = receiver.friendRemoteEventSystem) {
        // The loop runs over a separately constructed list, so an event handler that edits the
        // order's own names does not disturb the iteration.
        if (order.useRemoteEvent)
            for (const std::string& name : List<std::string>(order.remoteEventNameList)) events->callRemoteEvent(name);
        if (transformToSend && !order.orderName.empty())
            events->callRemoteEventWithTransform(order.orderName, transformToSend);
        if (order.sendPlayerTransformOnEvent) events->callRemoteEventWithTransform(order.orderName, playerTransform);
        if (order.useRemoteEventListToSendPlayer)
            for (const std::string& name : List<std::string>(order.remoteEventNameListToSendPlayer))
                events->callRemoteEvent(name);
    }

    setCurrentStateText(index, order.orderName);
    // Fired per receiver: a general order to three friends fires it three times.
    fireIf(order.useEventOnOrder, order.eventOnOrder);
}

void friendListManager::findFriendsInRadius(float radius) {
    if (!playerTransform) playerTransform = Ref(transform());
    // Hands the player's collider to each AI found, as if it had entered their trigger. An AI with
    // several colliders in the sphere is handled once for each of them.
    for (const Ref<Collider>& collider : Physics::overlapSphere(playerTransform->position(), radius)) {
        if (!collider) continue;
        if (const Ref<findObjectivesSystem> brain = collider->object().getComponentInChildren<findObjectivesSystem>())
            brain->checkTriggerInfo(mainCollider, true);
    }
}

// The menu

void friendListManager::openOrCloseFriendMenu(bool state) {
    // Another open player menu blocks this one, but if this menu is the open one the call may go
    // on and close it. The checks come before any change, so a refused call leaves menuOpened
    // matching the screen.
    if (pauseManager->playerMenuActive && !menuOpened) return;
    const bool driving = playerControllerManager && playerControllerManager->isPlayerDriving();
    // Driving counts as using a device, so it is exempted here and handled by pausing the
    // vehicle's camera and weapons at the end.
    if (playerControllerManager && playerControllerManager->isUsingDevice() && !driving) return;
    if (pauseManager->isGamePaused()) return;

    menuOpened = state;
    const Ref<Transform> panel = friendsMenuContent ? Ref(friendsMenuContent->transform()) : nullptr;
    pauseManager->openOrClosePlayerMenu(state, panel, useBlurUIPanel);
    if (friendsMenuContent) friendsMenuContent->setActive(state);
    pauseManager->setIngameMenuOpenedState(menuPanelName, state, true);
    pauseManager->enableOrDisablePlayerMenu(state, true, false);
    if (driving) pauseVehicleWithMenu(state);
}

void friendListManager::pauseVehicleWithMenu(bool state) const {
    // The caller has established that the player is driving, so playerControllerManager is not
    // null here. A vehicle without a hub or driving manager is left alone.
    const Ref<SceneObject> vehicle = playerControllerManager->getCurrentVehicle();
    const Ref<vehicleHUDManager> hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
    if (hub && hub->IKDrivingManager) hub->IKDrivingManager->setCameraAndWeaponsPauseState(state);
}

void friendListManager::openOrCLoseFriendMenuFromTouch() {
    openOrCloseFriendMenu(!menuOpened);
}

void friendListManager::closeFriendMenu() {
    if (menuOpened) openOrCloseFriendMenu(false);
}

void friendListManager::inputOpenOrCloseFriendListMenu() {
    // These two conditions apply to the input path alone; the touch method toggles without them.
    if (!friendManagerEnabled || pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseFriendMenu(!menuOpened);
}

// Rows and switches

void friendListManager::setCurrentStateText(int index, const std::string& state) {
    // An index outside the list is ignored rather than read.
    if (!friendsList.hasIndex(index)) return;
    const std::string text = "State: " + state;
    friendInfo& entry = friendsList[index];
    if (entry.currentState) entry.currentState->setText(text);
}

void friendListManager::setFriendListName() {
    for (int index = 0; index < friendsList.count(); ++index) {
        const friendInfo& entry = friendsList[index];
        // Numbers start at 1, so the friend at index 0 named Ana reads "1.- Ana".
        if (entry.nameText) entry.nameText->setText(fmt::format("{}.- {}", index + 1, entry.Name));
    }
}

void friendListManager::setUsedByAIState(bool state) {
    usedByAI = state;
}

void friendListManager::setFriendManagerEnabledState(bool state) {
    friendManagerEnabled = state;
}

void friendListManager::setFriendManagerEnabledStateFromEditor(bool state) {
    setFriendManagerEnabledState(state);
    // Flags the scene as changed, which the plain setter leaves out because it also serves at run
    // time.
    VLM_Utils::updateDirtyScene("Update Friend List Manager", Ref(object()));
}

void friendListManager::checkEventOnSystemDisabled() {
    // Called from onStart, so it reports a manager that begins disabled; switching it off later
    // does not fire the event.
    if (!friendManagerEnabled) fireIf(useEventIfSystemDisabled, eventIfSystemDisabled);
}

}  // namespace Velmora
