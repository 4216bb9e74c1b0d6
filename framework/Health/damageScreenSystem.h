#pragma once

#include "framework/Framework.h"

namespace engine {
class RawPicture;
class Widget;
}  // namespace engine

namespace Velmora {

class health;

/// Tints the player's screen by the health it is missing while it is being hurt, points an arrow at each attacker
/// that is off screen (and marks those in view), and fades it all away after a pause without damage.
class damageScreenSystem : public engine::Component {
public:
    /// One attacker and its two icons.
    struct damageInfo {
        Ref<SceneObject> enemy;
        Ref<SceneObject> damageDirection;  ///< The arrow.
        Ref<SceneObject> damagePosition;  ///< The marker.
        float woundTime = 0;  ///< The last hit by this attacker.
        Ref<engine::Widget> damagePositionRectTransform;
    };

    bool damageScreenEnabled = false;
    Color damageColor;  ///< The tint; its alpha is driven.
    float maxAlphaDamage = 0.6f;  ///< The strongest tint.
    float fadeToDamageColorSpeed = 0;  ///< How fast the tint comes, as a fraction a second.
    float fadeToTransparentSpeed = 0;  ///< Alpha a second of the fade-out.
    float timeToStartToHeal = 0;  ///< Seconds without damage before the fade, and the life of an attacker's arrow.
    bool showDamageDirection = false;  ///< Places and turns the attacker icons.
    bool showDamagePositionWhenEnemyVisible = false;  ///< Marks an attacker that is in view.
    bool showAllDamageDirections = false;  ///< One arrow for each attacker.
    bool checkHealthAmountOnStart = false;  ///< Starts hurt when the health is not full.
    bool usedByAI = false;  ///< Does nothing on an AI.
    Ref<SceneObject> damageScreen;  ///< The tint, and the parent of the icons.
    Ref<SceneObject> damageDirectionIcon;  ///< Template of an arrow.
    Ref<SceneObject> damagePositionIcon;  ///< Template of a marker.
    Ref<SceneObject> playerControllerGameObject;  ///< Never an attacker.
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Camera> mainCamera;
    Ref<engine::RawPicture> damageImage;  ///< The tint's picture.
    Ref<health> healtManager;
    List<damageInfo> enemiesDamageList;

    bool wounding = false;
    bool healWounds = false;
    bool showDamageImage = false;
    bool canStartToHeal = false;
    bool noAttackerFound = false;
    float lastTimeWounded = 0;

    void setDamageDirectionWithDamageScreen(Ref<SceneObject> enemy) { setDamageDir(enemy, true); }
    void setDamageDirectionWithoutDamageScreen(Ref<SceneObject> enemy) { setDamageDir(enemy, false); }
    void setDamageDir(Ref<SceneObject> enemy, bool showDamageImageValue);
    /// Starts hurt when the health is below its maximum.
    void checkHealthState();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setDamageScreenEnabledState(bool state) { damageScreenEnabled = state; }
    void updateScreenValues();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void updateTint();
    void updateAttackers();
    void removeAttacker(int index);
    void dropAttackers();
    void placeAttackerIcons(damageInfo& attacker);
    /// Projects a point of an attacker into `screenPoint` and tells whether it is in the picture.
    void projectAttackerPoint(Vec3 position);
    void fade();

    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    float angle = 0;
    Vec2 screenCenter;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec3 currentPosition;
};

}  // namespace Velmora
