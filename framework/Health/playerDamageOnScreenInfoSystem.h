#pragma once

#include "framework/Health/damageOnScreenInfoSystem.h"

namespace Velmora {

/// Draws the floating damage and healing numbers of the registered targets on one player's HUD: a widget follows each
/// target on screen, and every number rises (or flies off) from it and falls away.
class playerDamageOnScreenInfoSystem : public engine::Component {
public:
    bool showDamageActive = true;  ///< Off when no registry could be found.
    bool showDamagePaused = false;
    int damageOnScreenId = 0;  ///< The ID the registry gave this player.
    bool placeMarkAboveDamagedTargets = false;  ///< Shows the marker picture of each target's widget.
    bool useRandomDirection = false;  ///< Numbers fly to a random offset instead of rising and falling.
    bool useProjectileDirection = false;  ///< Damage numbers fly along the hit.
    float movementSpeed = 0;  ///< Canvas units per second.
    float movementAmount = 0;  ///< Canvas units of the rise.
    float maxRadiusToInstantiate = 0;  ///< Canvas units of scatter around the start.
    float downMovementAmount = 2;  ///< The fall, as a multiple of the rise.
    bool checkDistanceToTarget = false;  ///< Shrinks rise and scatter with the target's distance.
    float distanceMultiplierAmount = 0;  ///< Canvas units for each metre to the target.
    std::string criticalDamageText = "CRITICAL!";
    bool useRandomColor = false;  ///< Random colours, with "-" before damage and "+" before healing.
    float randomColorAlpha = 0;
    Color damageColor{1, 0, 0, 1};
    Color healColor{0, 1, 0, 1};
    std::string mainManagerName = "Damage On Screen Info Manager";
    std::string mainPanelName = "Damage On Screen Info";  ///< The HUD panel that holds the widgets.
    bool useCanvasGroupOnIcons = false;  ///< Fades the widgets instead of switching them on and off.
    List<damageOnScreenInfoSystem::targetInfo> targetInfoList;  ///< In the registry's order.
    Ref<SceneObject> player;
    Ref<Transform> damageNumberParent;  ///< The HUD panel named `mainPanelName` when unset.
    Ref<SceneObject> damageNumberTargetParent;  ///< Template of a target's widget.
    Ref<SceneObject> damageNumberText;  ///< Template of a number: a label with a widget.
    Ref<engine::Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;

    /// Shows one number over the target of that ID; nothing for an ID that this player does not hold.
    void setDamageInfo(int targetID, float amount, bool isDamage, Vec3 direction, float healthAmount,
                       float criticalDamageProbability);
    void addNewTarget(const damageOnScreenInfoSystem::targetInfo& newTarget);
    void removeElementFromList(int objectID);
    /// Also tells the registry, so that the other players drop the target too.
    void removeElementFromListByPlayer(int objectID);
    void createCriticalDamageText(damageOnScreenInfoSystem::targetInfo& target, Vec3 movementDirection);
    /// Two independent values in [-1, 1].
    Vec2 getRandomDirection();
    void setShowDamagePausedState(bool state) { showDamagePaused = state; }

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool locateParent();
    damageOnScreenInfoSystem::targetInfo* findTarget(int objectID);
    Ref<engine::Label> createNumber(damageOnScreenInfoSystem::targetInfo& target);
    void setTargetWidgetShown(damageOnScreenInfoSystem::targetInfo& target, bool state);
    Routine moveNumber(Ref<Transform> number, Ref<Transform> target, Vec2 direction, bool isDamage);
    Routine moveNumberTowards(Ref<Transform> number, Vec3 goal);
    /// The lowest screen height of a target's widget whose numbers clear the target's shown health bar; far below
    /// the screen when it shows none.
    float lowestClearOfBar(const Transform& target) const;

    Vec3 currenMapObjectPosition;
    Vec3 screenPoint;
    bool targetOnScreen = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    int targetInfoListCount = 0;
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;
};

}  // namespace Velmora
