#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Velmora {

class characterToReceiveOrders;
class customOrderBehavior;
class menuPause;

/// The player's friends: the AI characters that follow it, one row each in an in-game menu (its number, its name,
/// what it was last told and the order buttons), and the orders sent to one friend or to all. Friends join and leave
/// through the player's remote events "Add AI To Friend List Manager" and "Remove AI From Friend List Manager",
/// bound to `addFriend` and `removeFriend`; an order's button text is the order's name.
class friendListManager : public engine::Component {
public:
    /// One order.
    struct orderInfo {
        std::string Name;  ///< Matched against button texts and the friends' order names.
        std::string orderName;  ///< The remote event sent with a target, and the state shown for the friend.
        bool checkCharacterToReceiveOrdersComponent = false;
        bool closeMenuOnOrderSelected = false;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;
        bool sendPlayerTransformOnEvent = false;
        bool useRemoteEventListToSendPlayer = false;
        List<std::string> remoteEventNameListToSendPlayer;  ///< Sent as plain events.
        bool useCustomOrderBehavior = false;
        bool getCustomTargetFromBehavior = false;  ///< The behaviour's target replaces the one sent from then on.
        bool sendPlayerOnOrder = false;
        Ref<customOrderBehavior> mainCustomOrderBehavior;
        bool useEventOnOrder = false;
        CallbackList<> eventOnOrder;
    };

    /// One friend and its row.
    struct friendInfo {
        std::string Name;
        Ref<Transform> friendTransform;
        Ref<engine::Label> nameText;
        Ref<engine::Label> currentState;
        List<Ref<engine::Button>> orderButtonList;
        Ref<SceneObject> friendListElement;  ///< The row.
        Ref<remoteEventSystem> friendRemoteEventSystem;
        Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;  ///< May be unset.
    };

    bool friendManagerEnabled = false;
    bool usedByAI = false;  ///< On an AI character it stays idle.
    bool showDebugPrint = false;
    std::string menuPanelName = "Friend List Manager";  ///< The in-game menu's name on the pause manager.
    bool useBlurUIPanel = true;
    List<orderInfo> orderInfoList;
    List<Ref<engine::Button>> orderButtonList;  ///< The buttons of orders to all friends.
    std::string callToFriendsOrderName = "Follow";
    bool useEventIfSystemDisabled = false;
    CallbackList<> eventIfSystemDisabled;

    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<engine::Collider> mainCollider;  ///< The player's, shown to AIs around by `findFriendsInRadius`.
    Ref<Transform> playerTransform;  ///< Its own transform when unset.
    Ref<SceneObject> friendsMenuContent;  ///< The menu's panel.
    Ref<SceneObject> friendListContent;
    Ref<SceneObject> friendListElement;  ///< The row template, hidden when it starts.

    bool menuOpened = false;
    List<friendInfo> friendsList;
    friendInfo currentFriendInfo;

    void addFriend(Ref<SceneObject> newFriend);
    void removeFriend(Ref<Transform> friendToRemove);
    /// Destroys the friend list's entries and empties it.
    void removeAllFriends();
    bool checkIfContains(Ref<Transform> friendToCheck);

    /// To the friend whose row holds the button, by the button's text.
    void setIndividualOrder(Ref<engine::Button> pressedButton);
    /// To every friend, by the button's text.
    void setGeneralOrder(Ref<engine::Button> pressedButton);
    void setGeneralOrderByName(const std::string& orderName);
    void setOrderByName(const std::string& orderName, bool isIndividualOrder, Ref<engine::Button> pressedButton);
    /// Sends `callToFriendsOrderName` to every friend.
    void callToFriends();

    /// Shows the player to every AI within the radius as if it had come into its view.
    void findFriendsInRadius(float radius);

    void openOrCloseFriendMenu(bool state);
    void openOrCLoseFriendMenuFromTouch();
    void closeFriendMenu();
    void inputOpenOrCloseFriendListMenu();

    /// Shows "State: " and the state on the friend's row.
    void setCurrentStateText(int index, const std::string& state);
    /// Numbers the rows from 1: "1.- " and the name.
    void setFriendListName();
    void setUsedByAIState(bool state);
    void setFriendManagerEnabledState(bool state);
    void setFriendManagerEnabledStateFromEditor(bool state);
    void checkEventOnSystemDisabled();

protected:
    void onStart() override;

private:
    friendInfo& makeRow(Ref<SceneObject> newFriend);
    void hideOrdersNotUnderstood(const friendInfo& row) const;
    void sendOrder(orderInfo& order, friendInfo& receiver, int index, Ref<Transform>& transformToSend);
    static std::string buttonText(const Ref<engine::Button>& button);
    void pauseVehicleWithMenu(bool state) const;
};

}  // namespace Velmora
