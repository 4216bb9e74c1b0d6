#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Velmora {

class playerDamageOnScreenInfoSystem;

/// The scene's registry of objects that show their damage and healing as floating numbers; each player's projector
/// draws the numbers on its own HUD.
class damageOnScreenInfoSystem : public engine::Component {
public:
    /// One floating number.
    struct damageNumberInfo {
        Ref<engine::Label> damageNumberText;
        Ref<engine::Widget> damageNumberRectTransform;
        RoutineHandle movementCoroutine;
    };

    /// One object that shows numbers. The registry keeps one, each projector a copy with its own widgets.
    struct targetInfo {
        std::string Name;
        Ref<Transform> target;
        Vec3 iconOffset;  ///< Metres above the target.
        bool useIconOffset = false;
        int ID = 0;
        Ref<engine::Widget> targetRectTransform;  ///< The target's widget on the HUD, the parent of its numbers.
        Ref<SceneObject> targetRectTransformGameObject;
        Ref<engine::WidgetGroup> mainCanvasGroup;
        bool removeDamageInScreenOnDeath = false;
        bool iconActive = false;
        bool isDead = false;  ///< The last number reported no health left.
        bool containsNumberToShow = false;
        List<damageNumberInfo> damageNumberInfoList;
    };

    bool showDamageActive = true;  ///< The master switch: off, nothing happens and registration answers -1.
    List<targetInfo> targetInfoList;
    List<Ref<playerDamageOnScreenInfoSystem>> playerDamageOnScreenInfoSystemList;  ///< In the order they joined.
    int currentID = 0;  ///< The next ID, shared by players and targets.

    /// The target's ID.
    int addNewTarget(Ref<Transform> newTarget, bool removeDamageInScreenOnDeathValue, Vec3 iconOffset);
    void addNewPlayer(Ref<playerDamageOnScreenInfoSystem> newPlayer);
    void setDamageInfo(int objectId, float amount, bool isDamage, Vec3 direction, float healhtAmount,
                       float criticalDamageProbability);
    void removeElementFromList(int objectId);
    /// A projector dropped the target: the others drop it too.
    void removeElementFromTargetListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);
};

}  // namespace Velmora
