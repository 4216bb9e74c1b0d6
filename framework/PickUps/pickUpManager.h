#pragma once

#include "framework/Framework.h"
#include "framework/PickUps/pickUpIcon.h"

namespace engine {
class Texture;
}

namespace Velmora {

class playerPickupIconManager;

/// One category of the pickup catalogue (a kind of ammunition, health), with its icons and pickup templates.
struct pickUpElementInfo {
    /// One pickup of a category.
    struct pickUpTypeElementInfo {
        std::string Name;
        Ref<SceneObject> pickUpObject;  ///< The pickup template, for chests and drops.
        Shared<engine::Texture> pickupIcon;
        bool useCustomIconPrefab = false;
        Ref<SceneObject> customIconPrefab;
    };

    std::string pickUpType;  ///< The category name.
    List<pickUpTypeElementInfo> pickUpTypeList;
    bool useGeneralIcon = false;
    Shared<engine::Texture> generalIcon;
    bool useCustomIconPrefab = false;
    Ref<SceneObject> customIconPrefab;
};

/// The scene's pickup registry, on the main manager "Pickup Manager": the catalogue of pickup categories with their
/// icons and templates, and the pickups now lying in the world, whose icons every registered player draws.
class pickUpManager : public engine::Component {
public:
    bool showIconsActive = true;  ///< Off, it records nothing and forwards nothing.
    List<pickUpElementInfo> mainPickUpList;
    List<pickUpIconInfo> pickUpIconList;  ///< One for each registered pickup, in registration order.
    List<Ref<playerPickupIconManager>> playerPickupIconManagerList;
    int currentID = 0;  ///< Given to the next pickup; it only grows.

    void addNewPlayer(Ref<playerPickupIconManager> player);
    /// Registers the pickup and has every player make its icon.
    void setPickUpIcon(Ref<SceneObject> target, const std::string& pickupIconGeneralName,
                       const std::string& pickupIconName);
    void removeTarget(Ref<SceneObject> target);
    void removeAtTarget(int objectID, int objectIndex);
    void removeElementFromPickupListCalledByPlayer(int objectID);
    void setPauseState(bool state, Ref<SceneObject> iconObject);

    // Scene set-up.
    /// Each element of the category with a template takes the template's name.
    void setNamesConfigured(int categoryIndex);
    void addNewPickup();
    void addNewPickupToList(int categoryIndex);
    void udpateComponent();
};

}  // namespace Velmora
