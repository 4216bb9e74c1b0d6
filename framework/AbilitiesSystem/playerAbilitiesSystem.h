#pragma once

#include "framework/Framework.h"

namespace Velmora {

class abilityInfo;

/// The abilities of a character.
class playerAbilitiesSystem : public engine::Component {
public:
    List<Ref<abilityInfo>> abilityInfoList;  ///< In the editor's order; positions are the wheel's indices.
    bool cancellingCurrentAbilityPress = false;  ///< The running press and its release are ignored.

    void setCurrentAbilityByName(const std::string& abilityName);
    void enableOrDisableAbilityGroupByName(const List<std::string>& names, bool state);
    /// Ignored while input is paused or a close-combat attack runs.
    void inputSelectAndPressDownNewAbilityTemporally(const std::string& abilityName, bool temporally);
    /// The first ability of that name has its cooldown or its time limit running.
    bool checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName);
    /// Releases the current ability's press; ignored while input is paused or a close-combat attack runs.
    void inputPressUpUseCurrentAbility();
    /// Switches every active ability off.
    void deactivateAllAbilites();
    /// The first ability with exactly that name, or null.
    Ref<abilityInfo> getAbilityByName(const std::string& abilityName);
    /// Flags the current ability press as cancelled.
    void cancelPressAbility();

    // Named presses, as an AI's brain gives them; each is ignored while input is paused or a close-combat attack runs.
    /// Makes the ability current and presses its input.
    void inputSelectAndPressDownNewAbility(const std::string& abilityName);
    /// The same, remembering the ability that was current so that the release can make it current again.
    void inputSelectAndPressDownNewSeparatedAbility(const std::string& abilityName);
    /// Releases the press of a separated use.
    void inputSelectAndPressUpNewSeparatedAbility();
    /// Unlocks the ability of that name.
    void enableAbilityByName(const std::string& abilityName);
};

}  // namespace Velmora
