#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Velmora {

class arrowManager;
class bowHolderSystem;
class playerController;
class simpleWeaponSystem;

/// The bow mode of a character: drawing, aiming, pulling the string and loosing arrows of the chosen type. Each arrow
/// type has a simple firing component of its own that spawns the arrows; after a shot the bow scales the damage and
/// the drop of the arrows just fired by how long the string was pulled.
class bowSystem : public engine::Component {
public:
    /// How an arrow of one type reacts on a named surface.
    struct arrowSurfaceTypeInfo {
        std::string Name;  ///< The surface name that a surface marker on the hit object carries.
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;  ///< The arrow turns into a pickup that is knocked away.
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };

    /// One arrow type.
    struct bowWeaponSystemInfo {
        std::string Name;
        int bowWeaponID = 0;  ///< Bows and holders refer to the type by it.
        bool isCurrentBowWeapon = false;
        bool checkArrowsOnInventory = false;  ///< Uses inventory arrows; otherwise they never run out.
        std::string arrowInventoryObjectName;  ///< The inventory object counted as its arrows.
        bool checkSurfaceTypeDetected = false;  ///< The fired arrows get `arrowSurfaceTypeInfoList`.
        List<arrowSurfaceTypeInfo> arrowSurfaceTypeInfoList;
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;  ///< Fires this type.
        bool showArrowTypeIcon = true;  ///< The arrow panel shows for this type.
        Shared<engine::Texture> bowIcon;
        bool usePullBowMultipliers = false;  ///< Damage and drop follow the pull time.
        float pullBowForceRateMultiplier = 0.1f;  ///< Seconds of pull per unit of drop taken off.
        float initialPullBowForceRateMultiplier = 30;  ///< The drop of an arrow loosed at once.
        float pullBowDamageRateMultiplier = 0.1f;  ///< Damage gained per second of pull.
        float maxPullBowDamageRateMultiplier = 10;  ///< Cap of the damage multiplier.
        bool useEventOnBowSelected = false;
        CallbackList<> eventOnBowSelected;
        CallbackList<> eventOnBowUnselected;
    };

    // Arrow types and inventory.
    List<bowWeaponSystemInfo> bowWeaponSystemInfoList;
    bool arrowsManagedByInventory = false;  ///< Arrows are counted in the inventory.

    // The character's parts.
    Ref<playerController> mainPlayerController;
    Ref<arrowManager> mainArrowManager;

    // Run-time state.
    bool bowActive = false;  ///< The mode is on.
    bool aimingBowActive = false;
    bool arrowsAvailableToFire = true;
    bool checkArrowsOnInventory = false;  ///< Copied from the current arrow type.
    int currentMultipleArrowTypeIndex = 0;  ///< Position in the holder's list of types.
    int currentBowWeaponID = 0;
    int currentBowWeaponSystemInfoIndex = -1;  ///< Of the current arrow type in the list; -1 for none.
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    Ref<bowHolderSystem> currentBowHolderSystem;
    float lastTimePullBow = 0;  ///< Real time the pull began; 0 while not pulling.

    /// The pull begins, or ends after the arrow left: the arrows just fired take the damage and drop of the pull.
    void setPullBowState(bool state);
    void setCurrentBowWeaponSystemByID(int id);
    /// Selects the next arrow type of the bow's list.
    void inputChangeArrowType();
    void setArrowsAvailableToFireState(bool state);
    /// Presses and releases the current arrow type's trigger.
    void fireCurrentBowWeapon();
    void checkBowHolderFireArrow();
    /// Without a stored one, the first among the character's children.
    Ref<bowHolderSystem> getCurrentBowHolderSystem();
    /// The controller may move and is not busy.
    bool canUseWeaponsInput();
    /// The current arrow type, or null.
    bowWeaponSystemInfo* currentBowWeaponSystemInfo();
};

}  // namespace Velmora
