// The tables of the six localization domains, and what each re-shows after a reload.

#include "engine/Core/StateReset.h"
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/interactionObjectsLocalizationManager.h"
#include "framework/LocalizationSystem/inventoryLocalizationManager.h"
#include "framework/LocalizationSystem/missionLocalizationManager.h"
#include "framework/LocalizationSystem/pointAndClickLocalizationManager.h"
#include "framework/LocalizationSystem/skillsLocalizationManager.h"
#include "framework/ObjectivesMissionSystem/objectiveLogSystem.h"
#include "framework/PanelInfoSystem/playerInfoPanelOnScreenSystem.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/VendorSystem/vendorUISystem.h"

namespace Velmora::Localization {

using namespace engine;

// The six tables are defined ahead of the reset object below, and objects in one source file are
// constructed in order, so they exist before it does.
localizationDomainTable interactionObjectsLocalizationManager::table;
localizationDomainTable inventoryLocalizationManager::table;
localizationDomainTable missionLocalizationManager::table;
localizationDomainTable pointAndClickLocalizationManager::table;
localizationDomainTable skillsLocalizationManager::table;
localizationDomainTable UIElementsLocalizationManager::table;

namespace {

// Assigning an empty table drops the loader, the dictionary and the copied settings, and leaves
// localization disabled. Lookups then return their keys until a manager is created again. The
// table of a new domain has to join this list, or its texts would outlive a reset.
const StateReset reset([] {
    for (localizationDomainTable* table :
         {&interactionObjectsLocalizationManager::table, &inventoryLocalizationManager::table,
          &missionLocalizationManager::table, &pointAndClickLocalizationManager::table,
          &skillsLocalizationManager::table, &UIElementsLocalizationManager::table})
        *table = {};
});

}  // namespace

// Runs after the domain's table has been rebuilt, so the prompts are rewritten from the new texts.
void interactionObjectsLocalizationManager::updateSystemElements() {
    for (const Ref<usingDevicesSystem>& devices : findComponents<usingDevicesSystem>()) devices->updateUIInfo();
}

void inventoryLocalizationManager::updateSystemElements() {
    // Item texts appear both in the inventory slots and in the vendor's lists, so both are
    // refreshed.
    for (const Ref<inventoryManager>& inventory : findComponents<inventoryManager>())
        inventory->updateFullInventorySlots();
    for (const Ref<vendorUISystem>& vendor : findComponents<vendorUISystem>()) vendor->updateAllInventoryVendorUI();
}

void missionLocalizationManager::updateSystemElements() {
    for (const Ref<objectiveLogSystem>& log : findComponents<objectiveLogSystem>()) log->updateUIElements();
}

// Covers the info panels only; languageCheckerUIElement objects are not reached from here and need
// their own updateLanguageOnElement call.
void UIElementsLocalizationManager::updateSystemElements() {
    for (const Ref<playerInfoPanelOnScreenSystem>& panels : findComponents<playerInfoPanelOnScreenSystem>())
        panels->updatePanelText();
}

}  // namespace Velmora::Localization
