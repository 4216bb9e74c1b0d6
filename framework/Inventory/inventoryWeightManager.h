#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Velmora {

class inventoryManager;
class playerStatsSystem;
struct inventoryInfo;

/// What a character's inventory weighs, and how much it may weigh. It tells picking up how many units of an object
/// still fit under the limit, refuses single objects that are too heavy, shows the total and the selected object's
/// weight, and mirrors the limit into the stat named `inventoryWeightLimitStatName`, whose lists bring changes of
/// the stat back through the three limit setters.
class inventoryWeightManager : public engine::Component {
public:
    bool useInventoryWeightEnabled = true;  ///< The whole weight display and recount.
    bool useInventoryWeightLimit = false;  ///< The limit is evaluated and shown.
    float inventoryWeightLimit = 0;
    std::string weightUnit = "Kg";
    float currentTotalWeight = 0;
    bool useMaxObjectWeightToPick = false;
    float maxObjectWeightToPick = 0;  ///< The heaviest single unit that may be picked.
    std::string inventoryWeightLimitStatName = "Inventory Weight Limit";
    bool showDebugPrint = false;
    bool weightLimitReached = false;
    bool weightLimitReachedPreviously = false;  ///< Set by the first recount after one over the limit, for good.
    CallbackList<> eventOnRegularWeight;
    CallbackList<> evenOnWeightLimitReached;
    Ref<SceneObject> inventoryWeightPanel;
    Ref<engine::Label> currentObjectWeightText;
    Ref<engine::Label> totalInventoryWeightText;
    Ref<engine::Slider> totalInventoryWeightSlider;
    Ref<inventoryManager> mainInventoryManager;
    Ref<SceneObject> currentInventoryObjectWeightPanel;
    Ref<playerStatsSystem> playerStatsManager;
    bool hasPlayerStatsManager = false;  ///< Found once, kept.

    /// The units of the record's amount that fit under the limit; below 1 means none.
    int checkIfCanCarryObjectWeight(const inventoryInfo& info);
    /// Whether one unit is light enough to pick.
    bool checkIfCanCarrySingleObjectWeight(const inventoryInfo& info);
    /// Recounts the total a hundredth of a second after the last request of a burst.
    void updateInventoryWeight();
    void updateCurrentInventoryObjectWeight();
    void disableCurrentInventoryObjectWeight();
    /// Raises the limit, recounts and writes the new limit into its stat.
    void increaseInventoryBagWeight(float newValue);
    /// The stat's lists: the three below set the limit without writing back to the stat.
    void initializeInventoryWeightLimitAmount(float newValue);
    void increaseInventoryWeightLimitAmount(float newValue);
    void updateInventoryWeightLimitAmountWithoutUpdatingStatManager(int statId, float amount);
    void setUseInventoryWeightEnabledState(bool state);

    /// One unit's weight: a record that stores the total per unit weighs its weight spread over the catalogue's
    /// amount per unit.
    float getUnitWeight(const inventoryInfo& info);

protected:
    void onStart() override;

private:
    Routine recountAfterBurst();
    void recount();
    void showTotal();

    RoutineHandle recountCoroutine;
};

}  // namespace Velmora
