#pragma once

#include "game/ConstructObjects/DeckBase.h"
#include "game/ConstructObjects/SettingColors.h"

namespace Quillmark {

/// The card of one entry of the construct catalogue. It takes any click that reaches its button, so the looks for
/// "not discovered" and "locked" must cover the button, and not lie below it.
class UIConstructUnit : public engine::Component {
public:
    static constexpr float timeFrame = 0.04f;  ///< Seconds between the steps of the pulse.

    Shared<SettingColors> settingColors;
    Ref<engine::RawPicture> rawImage;
    Ref<engine::RawPicture> rawImageIsNotFound;  ///< Optional.
    Ref<engine::Picture> background;
    Ref<engine::Label> text;
    Ref<engine::Label> priceText;
    Ref<engine::Button> button;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> priceUI;
    Ref<SceneObject> combatUnitBackground;  ///< Its pictures take the colour of a unit's alliance.
    Ref<SceneObject> isFoundObject;
    Ref<SceneObject> isNotFoundObject;

    static inline Event<Shared<DeckBase::PrefabConstruct>> OnActiveConstructUnitEvent;

    int IdIndex() const { return idIndex; }
    void SetIdIndex(int id) { idIndex = id; }
    int IdGroup() const { return idGroup; }
    void SetIdGroup(int group) { idGroup = group; }
    bool IsFound() const { return isFound; }
    void SetIsFound(bool found);
    bool IsActiveConstructUnit() const { return isActiveConstructUnit; }
    void SetIsActiveConstructUnit(bool chosen);
    /// Unset without a world.
    Shared<DeckBase::PrefabConstruct> ConstructUnitPrefab() const;

    void CreateUI();
    void OnClickButton();

protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override { pulsing.stop(); }

private:
    void showAlliance(const DeckBase::PrefabConstruct& entry);
    Routine pulse();

    int idIndex = 0;
    RoutineHandle pulsing;
    bool isActiveConstructUnit = false;
    int idGroup = 0;
    bool isFound = false;

    static inline Ref<UIConstructUnit> uIConstructUnit;  ///< The chosen one.
};

}  // namespace Quillmark
