#pragma once

#include "game/AutoPointCreator/AutoPointCreatorSetting.h"

namespace Quillmark {

class AutoPointCreator;

/// Shows the countdown of a wave spawner on a progress bar, and then the health of the boss that it has made.
class CreateProgressBar : public engine::Component {
public:
    bool isAll = true;  ///< Announces every wave; otherwise only the boss's.
    std::string infoText = "BOSS!";
    std::string timeFormat = "mm\\:ss";
    Ref<ProgressBar> progressBar;  ///< Not on this object or above it, since it gets hidden.
    Ref<AutoPointCreator> currentAutoPointCreator;

    void OnStartAutoCreate(int count, AutoPointCreatorData wave);
    void OnUpdateTimeAutoCreate(float time, AutoPointCreatorData wave);
    void OnFinishAutoCreate(AutoPointCreatorData /*wave*/) {}
    void BossComing();
    void TurnOffProgressBar(Ref<CombatUnit> unit, Ref<CombatUnit> killer);
    /// "5 x Zombie Horde".
    static std::string GetInfoText(int count, Ref<CombatUnit> unit);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void resetBar();
    void showCaption(bool shown);

    std::optional<AutoPointCreatorData> currentAutoPointCreatorData;
    Ref<SceneObject> _uiParticle;  ///< Shown when the countdown has run out.
    bool _bossIsComing = false;
    Ref<ZombieBehaviour> _boss;  ///< Out and alive: the bar follows its health.
    float _bossFullHp = 0;
};

}  // namespace Quillmark
