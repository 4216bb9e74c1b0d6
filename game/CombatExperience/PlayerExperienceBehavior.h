#pragma once

#include <map>

#include "game/CombatExperience/PlayerExperienceSetting.h"

namespace Quillmark {

class OpenLocationDialogPanel;
class UIExperience;

/// Counts the player's experience in a location, pays for each level, and shows gains where they were made.
class PlayerExperienceBehavior : public engine::Component {
public:
    static constexpr std::string_view EXPERIENCE = " xp";
    static constexpr float randomX = 0.25f;  ///< Metres by which a floating text may stray sideways.

    Ref<UIExperience> uIExperience;
    Ref<Quillmark::OpenLocationDialogPanel> openLocationDialogPanel;
    Shared<Quillmark::PlayerExperienceSetting> setting;

    /// From the second level on.
    Event<> PlayerLevelChanged;
    /// A boss has died: the boss and its killer.
    static inline Event<Ref<CombatUnit>, Ref<CombatUnit>> OnDiedBigMutantStaticEvent;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<CashCoinsModule> cashCoinsModule);

    float Experience() const { return experience; }
    /// Gains at most one level, however many thresholds the value passes; the next change gains the next.
    void SetExperience(float value);
    int IndexLevel() const { return indexLevel; }
    void SetIndexLevel(int index) { indexLevel = index; }
    /// A level has been gained since the last gate was opened.
    bool IsLocationOpen() const { return isLocationOpen; }
    void SetIsLocationOpen(bool open) { isLocationOpen = open; }
    Shared<Quillmark::PlayerExperienceSetting> PlayerExperienceSetting() const { return setting; }
    Ref<Quillmark::OpenLocationDialogPanel> OpenLocationDialogPanel() const { return openLocationDialogPanel; }

protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override { restart(display, showGains()); }
    void onDisable() override { display.stop(); }

private:
    void gainLevel(const PlayerExperience::LevelUp& passed);
    void showProgress(float threshold);
    void gain(float amount, Ref<engine::SceneNode> source);
    void onUnitDied(Ref<CombatUnit> unit, Ref<CombatUnit> killer, float amount);
    void onUnitHurt(Ref<CombatUnit> unit, Ref<CombatUnit> attacker, float amount);
    bool isBoss(Ref<CombatUnit> unit) const;
    Routine showGains();
    void showGain(const Ref<Transform>& source, float amount);
    bool isRisingOver(const Ref<Transform>& source) const;

    float experience = 0;
    int indexLevel = 0;
    bool isLocationOpen = false;
    std::map<Ref<Transform>, float> dictionaryUI;  ///< Gains that are still to be shown, fractions until they make one.
    /// The floating text that is still on its way up over each source. What the source pays meanwhile waits for it.
    std::map<Ref<Transform>, Ref<engine::SceneObject>> risingTexts;
    RoutineHandle display;
    Ref<PlayerSystem> _playerSystem;
    Ref<PlayerBehaviour> _playerBehaviour;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<CashCoinsModule> _cashCoinsModule;
};

}  // namespace Quillmark
