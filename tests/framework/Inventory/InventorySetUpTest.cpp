/*
 * Checks how an inventory's slots are built from its initial list and the scene's catalogue.
 * Entries point into the catalogue by category and element index, and
 * setInventoryFromInventoryListManager turns them into slots; the tests vary the entries, the
 * loading flag, the list assets and the catalogue itself, then read the slots, the remaining list
 * and the log. Tests that fill the slots more than once clear inventoryList in between. Others
 * drive the same inventory through its base class, the list editing calls and the armour lookup. A
 * second fixture builds pickup templates and checks the names their builders write.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "framework/CharacterAspectCustomizationSystem/armorClothPickup.h"
#include "framework/Inventory/ammoInventoryPrefabCreationSystem.h"
#include "framework/Inventory/consumableInventoryPrefabCreationSystem.h"
#include "framework/Inventory/initialinventoryListData.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/meleeShieldInventoryPrefabCreationSystem.h"
#include "framework/Inventory/meleeWeaponConsumableInventoryPrefabCreationSystem.h"
#include "framework/Inventory/meleeWeaponInventoryPrefabCreationSystem.h"
#include "framework/Inventory/weaponAttachmentInventoryPrefabCreationSystem.h"
#include "framework/Inventory/weaponInventoryPrefabCreationSystem.h"
#include "framework/PickUps/ammoPickup.h"
#include "framework/PickUps/generalPickup.h"
#include "framework/PickUps/meleeShieldPickup.h"
#include "framework/PickUps/meleeWeaponConsumablePickup.h"
#include "framework/PickUps/meleeWeaponPickup.h"
#include "framework/PickUps/weaponAttachmentPickup.h"
#include "framework/PickUps/weaponPickup.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// Gives the record a model template of its own, so comparing inventoryGameObject tells which
// record a slot was made from.
Shared<inventoryInfo> record(const std::string& name) {
    const Shared<inventoryInfo> made = makeShared<inventoryInfo>();
    made->Name = name;
    made->inventoryGameObject = SceneObject::createTemplate(name + " Mesh");
    return made;
}

// Points at a record by position: 1, 0 is Medkit in the fixture's catalogue. Nothing ties the name
// to the indices, so a test can rename a record or point past the end.
inventoryListElement entry(const std::string& name, int categoryIndex, int elementIndex, int amount) {
    inventoryListElement made;
    made.Name = name;
    made.categoryIndex = categoryIndex;
    made.elementIndex = elementIndex;
    made.amount = amount;
    return made;
}

// The scene's catalogue, Weapons: Pistol (durability 80 of 80), Vest (an armour piece with a template);
// Supplies: Medkit (never runs out), Pistol Ammo (boxes of 30 stored as rounds). A character's inventory beside it,
// switched off so that it does not start by itself.
class InventorySetUpTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared: the records must exist before the
    // catalogue's callback uses them, and the catalogue before the constructor body assigns it.
    Shared<inventoryInfo> pistol = record("Pistol");
    Shared<inventoryInfo> vest = record("Vest");
    Shared<inventoryInfo> medkit = record("Medkit");
    Shared<inventoryInfo> ammo = record("Pistol Ammo");
    SceneObject& managerObject = SceneObject::create("Main Inventory Manager");
    inventoryListManager& catalogue = managerObject.addComponent<inventoryListManager>([&](inventoryListManager& made) {
        // The order here fixes the indices used in the entries: Weapons is category 0 with Pistol
        // and Vest, Supplies is category 1 with Medkit and Pistol Ammo.
        for (auto [name, records] : {std::pair{"Weapons", List<Shared<inventoryInfo>>{pistol, vest}},
                                     std::pair{"Supplies", List<Shared<inventoryInfo>>{medkit, ammo}}}) {
            const Shared<inventoryCategoryInfo> category = makeShared<inventoryCategoryInfo>();
            category->Name = name;
            // The category holds pointers to the same records as the fixture's members, so what
            // the constructor or a test changes on pistol or vest later is seen in the catalogue
            // too.
            category->inventoryList = records;
            made.inventoryCategoryInfoList.add(category);
        }
        // Called once both categories are in, so that it works on all four records.
        made.updateSingleInventoryList();
    });
    SceneObject& hero = SceneObject::create("Hero");
    inventoryManager& inventory = hero.addComponent<inventoryManager>();

    InventorySetUpTest() {
        pistol->isWeapon = pistol->canBeEquiped = pistol->useDurability = true;
        pistol->maxDurabilityAmount = pistol->durabilityAmount = 80;
        medkit->infiniteAmount = true;
        ammo->storeTotalAmountPerUnit = true;
        ammo->amountPerUnit = 30;
        // Assigned directly, so a test can fill the slots without initialising the inventory
        // first.
        inventory.mainInventoryListManager = catalogue;
    }

    // One comparison of this list checks the number of slots, their order and their names.
    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) names.push_back(slot->Name);
        return names;
    }
};

TEST_F(InventorySetUpTest, EachEntryCopiesTheRecordAtItsIndicesUnderItsOwnName) {
    // Five entries give two slots. Sidearm takes Pistol's record at 0, 0; Medkit is switched off
    // through addInventoryObject; Lost asks for category 3 where there are two; Overrun asks for
    // element 2 of Supplies, whose last index is 1.
    inventoryListElement sidearm = entry("Sidearm", 0, 0, 1);
    sidearm.isEquipped = true;
    sidearm.quickAccessSlotIndex = 2;
    sidearm.projectilesInMagazine = 5;
    // The worn state given here, 10 and broken, does not reach the slot: outside loading, the
    // record's 80 wins.
    sidearm.useDurability = true;
    sidearm.durabilityAmount = 10;
    sidearm.objectIsBroken = true;
    inventoryListElement unused = entry("Medkit", 1, 0, 3);
    unused.addInventoryObject = false;
    inventory.inventoryListManagerList = {sidearm, unused, entry("Lost", 3, 0, 1), entry("Overrun", 1, 2, 1),
                                          entry("Pistol Ammo", 1, 1, 90)};

    inventory.setInventoryFromInventoryListManager();

    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Sidearm", "Pistol Ammo"}));
    const inventoryInfo& gun = *inventory.inventoryList[0];
    EXPECT_NE(inventory.inventoryList[0], pistol) << "a copy of its own";
    EXPECT_EQ(gun.inventoryGameObject, pistol->inventoryGameObject);
    EXPECT_TRUE(gun.isWeapon);
    EXPECT_EQ(gun.amount, 1);
    EXPECT_TRUE(gun.isEquipped);
    EXPECT_EQ(gun.quickAccessSlotIndex, 2);
    EXPECT_EQ(gun.projectilesInMagazine, 5);
    EXPECT_EQ(gun.durabilityAmount, 80) << "an authored entry takes the catalogue's durability";
    EXPECT_FALSE(gun.objectIsBroken);
    EXPECT_EQ(inventory.inventoryList[1]->amount, 90);
    // The 90 already counts rounds, because the record has storeTotalAmountPerUnit set. A factor
    // of 30 left beside it would make the total read as 90 times 30.
    EXPECT_EQ(inventory.inventoryList[1]->amountPerUnit, 0) << "stored as rounds";
    EXPECT_EQ(timesLogged("trying to load an inventory object with an index higher than the count of the inventory "
                          "list for the object called Lost"),
              1);
    // The element index is checked against its own category's count, not just the category index
    // against the number of categories.
    EXPECT_EQ(timesLogged("for the object called Overrun"), 1);

    ASSERT_EQ(inventory.inventoryListManagerList.count(), 4) << "only the unused entry leaves the list";
    // Dropping the unused entry moves Lost from index 2 to 1. Entries with bad indices stay in the
    // list although they give no slot.
    EXPECT_EQ(inventory.inventoryListManagerList[1].Name, "Lost");

    // Cleared first, so that a count of 0 afterwards shows that nothing was added.
    inventory.inventoryList.clear();
    inventory.mainInventoryListManager = nullptr;
    inventory.setInventoryFromInventoryListManager();
    EXPECT_EQ(inventory.inventoryList.count(), 0) << "no catalogue, no slots";
    // The log is counted over the whole test, so this 1 is still the warning from the first pass.
    EXPECT_EQ(timesLogged("for the object called Overrun"), 1) << "and no warning of its own";
}

TEST_F(InventorySetUpTest, ALoadedGameRestoresDurabilityButNotWhetherTheObjectRunsOut) {
    inventoryListElement sidearm = entry("Pistol", 0, 0, 1);
    sidearm.useDurability = true;
    sidearm.durabilityAmount = 10;
    sidearm.maxDurabilityAmount = 50;
    sidearm.objectIsBroken = true;
    inventoryListElement kit = entry("Medkit", 1, 0, 2);
    // The entry says false and the record says true; the record decides this one even while a game
    // loads.
    kit.infiniteAmount = false;
    // With this flag set the entry's wear wins over the catalogue's: the slot gets 10 of 50 and
    // broken, where the record says 80 of 80.
    inventory.setIsLoadingGameState(true);
    inventory.initializeInventoryValues();
    inventory.setNewInventoryListManagerList({sidearm, kit});

    inventory.setInventoryFromInventoryListManager();

    const inventoryInfo& gun = *inventory.inventoryList[0];
    EXPECT_EQ(gun.durabilityAmount, 10);
    EXPECT_EQ(gun.maxDurabilityAmount, 50);
    EXPECT_TRUE(gun.objectIsBroken);
    EXPECT_TRUE(inventory.inventoryList[1]->infiniteAmount) << "the catalogue's";
    // The flag outlives both initialising and filling the slots, so code that sets it also has to
    // clear it, or later fills would still count as loading.
    EXPECT_TRUE(inventory.isLoadingGameState()) << "only the savers clear it";
}

TEST_F(InventorySetUpTest, InitialListAssetsReplaceTheAuthoredListExceptWhileAGameLoads) {
    const auto asset = [](List<initialinventoryListData::initialInventoryObjectInfo> objects) {
        const Shared<initialinventoryListData> made = makeShared<initialinventoryListData>();
        made->initialInventoryObjectInfoList = std::move(objects);
        return made;
    };
    inventory.useScriptableObjectForInitialInventoryList = true;
    inventory.useMultipleScriptableObjectForInitialInventoryList = true;
    // Each row gives the name, the amount, whether it is equipped and whether it is added. Grenade
    // is to be added but is in no category, Pistol is in the catalogue but is not to be added, and
    // the null asset between them has to be stepped over. Medkit and Pistol Ammo remain.
    inventory.mainMultipleInitialInventoryListData = {
        asset({{"Medkit", 2, true, true}, {"Grenade", 1, false, true}}), nullptr,
        asset({{"Pistol", 1, false, false}, {"Pistol Ammo", 60, false, true}})};
    // This Pistol would turn up among the slots if the assets were merged with the authored list
    // instead of replacing it.
    inventory.inventoryListManagerList = {entry("Pistol", 0, 0, 1)};

    inventory.setInventoryFromInventoryListManager();

    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Medkit", "Pistol Ammo"})) << "unknown names are skipped";
    ASSERT_EQ(inventory.inventoryListManagerList.count(), 2);
    const inventoryListElement& kit = inventory.inventoryListManagerList[0];
    // The assets carry names without indices, so these come from a search of the catalogue: Medkit
    // is element 0 of category 1 and Pistol Ammo element 1.
    EXPECT_EQ(kit.categoryIndex, 1);
    EXPECT_EQ(kit.elementIndex, 0);
    EXPECT_EQ(kit.amount, 2);
    EXPECT_TRUE(kit.isEquipped);
    EXPECT_EQ(inventory.inventoryListManagerList[1].elementIndex, 1);

    inventory.inventoryList.clear();
    inventory.inventoryListManagerList = {entry("Pistol", 0, 0, 1)};
    // The asset switches are still on here; the loading flag alone keeps the list as it is.
    inventory.isLoadingGame = true;
    inventory.setInventoryFromInventoryListManager();
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Pistol"})) << "the saved list stands";

    inventory.inventoryList.clear();
    inventory.isLoadingGame = false;
    // This leaves the single asset as the source, and none has been assigned, so the list from the
    // previous pass is used again.
    inventory.useMultipleScriptableObjectForInitialInventoryList = false;
    inventory.setInventoryFromInventoryListManager();
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Pistol"})) << "no single asset: the authored list stands";
}

TEST_F(InventorySetUpTest, InitialisingFindsTheScenesCatalogueOrMakesItFromTheTemplate) {
    // Without this the fixture's own assignment would stand and no search would be needed.
    inventory.mainInventoryListManager = nullptr;
    inventory.inventoryEnabled = true;
    inventory.initializeInventoryValues();
    EXPECT_EQ(inventory.mainInventoryListManager, Ref<inventoryListManager>(catalogue));
    EXPECT_TRUE(inventory.mainInventoryManagerFound);
    EXPECT_TRUE(inventory.initializingInventory);
    inventory.instantiateMainInventoryManagerPrefab();
    EXPECT_EQ(timesLogged("Main Inventory Manager is already on the scene"), 1);

    // The scene's catalogue has to go first, or the next inventory could find it and would have no
    // need of its template.
    destroyNow(managerObject);
    SceneObject& managerTemplate = SceneObject::createTemplate("Shop Catalogue");
    // The list component sits on a child of the template, so it has to be looked for below the
    // root of the new object. The check further down climbs back to the root to see which template
    // was used.
    SceneObject::create("Lists", managerTemplate.transform()).addComponent<inventoryListManager>();
    inventoryManager& other = SceneObject::create("Other").addComponent<inventoryManager>();
    other.mainInventoryManagerPrefab = managerTemplate;
    other.checkMainInventoryManager();
    ASSERT_TRUE(other.mainInventoryListManager);
    EXPECT_EQ(other.mainInventoryListManager->object().transform().root().object().name(), "Shop Catalogue");
    // Looking for the catalogue does not by itself mark the inventory as initialising;
    // initializeInventoryValues did so above.
    EXPECT_FALSE(other.initializingInventory);

    // Destroys the made catalogue from its root, since the component's own object is just the
    // child. The next inventory then has neither a catalogue in the scene nor a template.
    destroyNow(other.mainInventoryListManager->object().transform().root().object());
    int disabled = 0;
    inventoryManager& lonely = SceneObject::create("Lonely").addComponent<inventoryManager>();
    const Connection counting = lonely.eventIfSystemDisabled.connect([&] { ++disabled; });
    lonely.initializeInventoryValues();
    // Counted before the second initialising below, which meets the same missing template.
    EXPECT_EQ(timesLogged("WARNING: No Main Inventory Manager Prefab found, make sure to drop it on the scene"), 1);
    EXPECT_EQ(disabled, 0) << "its switch is off";
    lonely.useEventIfSystemDisabled = true;
    lonely.initializeInventoryValues();
    EXPECT_EQ(disabled, 1);
}

TEST_F(InventorySetUpTest, TheSaversReachTheSlotsAndTheListThroughTheBase) {
    inventoryManagerInfo& plain = SceneObject::create("Box").addComponent<inventoryManagerInfo>();
    // The base class has no initial list to give, so code that reads it through the base must be
    // ready for null.
    EXPECT_EQ(plain.getCurrentInventoryListManagerList(), nullptr);
    plain.setNewInventoryListManagerList({entry("Pistol", 0, 0, 1)});
    plain.setInventorySlotAmountValue(12);
    EXPECT_EQ(plain.getInventorySlotAmount(), 12);

    // The calls below go through the base type and still reach inventoryManager's list and slots,
    // which works only while these methods are virtual and overridden there.
    inventoryManagerInfo& base = inventory;
    base.setNewInventoryListManagerList({entry("Pistol", 0, 0, 1), entry("Medkit", 1, 0, 4)});
    // The pointer leads to the inventory's own list and not to a copy, so it stays current when
    // the list changes. The slots are handed out in the same way below.
    ASSERT_EQ(base.getCurrentInventoryListManagerList(), &inventory.inventoryListManagerList);
    EXPECT_EQ(inventory.inventoryListManagerList.count(), 2);
    base.setInfiniteSlotsState(true);
    EXPECT_TRUE(base.isInfiniteSlotsActive());
    EXPECT_TRUE(base.isSaveCurrentPlayerInventoryToSaveFileActive());
    EXPECT_TRUE(base.isSetInfiniteSlotValuesOnSaveLoadActive());
    inventory.setInventoryFromInventoryListManager();
    EXPECT_EQ(&base.getInventoryList(), &inventory.inventoryList);
    EXPECT_EQ(base.getInventoryList().count(), 2);

    // Clip and source are both set before InitializeAudioElements, which passes them on to the
    // slots' audio elements. Index 1 is Medkit.
    inventory.inventoryList[1]->soundOnUseObject = makeShared<AudioClip>();
    inventory.mainAudioSource = hero.addComponent<AudioSource>();
    base.InitializeAudioElements();
    const Audio::AudioElement& sound = inventory.inventoryList[1]->onUseObjectAudioElement;
    EXPECT_EQ(sound.clip, inventory.inventoryList[1]->soundOnUseObject);
    EXPECT_EQ(sound.audioSource, inventory.mainAudioSource);
    // Pistol was given no clip, yet its element gets the source as well.
    EXPECT_EQ(inventory.inventoryList[0]->onUseObjectAudioElement.audioSource, inventory.mainAudioSource);
}

TEST_F(InventorySetUpTest, SetUpToolsEditTheInitialList) {
    // The chosen name, Vest, is kept apart from the shown one, New Object, until
    // setInventoryObjectListNames copies it over. The other entries have no chosen name, so the
    // same call wipes theirs.
    inventoryListElement chosen = entry("New Object", 0, 1, 1);
    chosen.inventoryObjectName = "Vest";
    inventory.inventoryListManagerList = {entry("Pistol", 0, 0, 1), chosen, entry("Grenade", 0, 0, 1),
                                          entry("Medkit", 1, 0, 1)};
    inventory.setInventoryObjectListNames();
    EXPECT_EQ(inventory.inventoryListManagerList[1].Name, "Vest");
    EXPECT_EQ(inventory.inventoryListManagerList[0].Name, "") << "an entry without a chosen name";
    // The names are put back because the removal below finds records by name.
    inventory.inventoryListManagerList[0].Name = "Pistol";
    inventory.inventoryListManagerList[2].Name = "Grenade";
    inventory.inventoryListManagerList[3].Name = "Medkit";

    // This comes first because it switches every entry on: index 3 then ends up off through its
    // own call while index 0 stays on.
    inventory.setEquipAllObjectEnabledState(true);
    inventory.setEquippedObjectState(3);
    inventory.setAddObjectEnabledState(1);
    EXPECT_TRUE(inventory.inventoryListManagerList[0].isEquipped);
    EXPECT_FALSE(inventory.inventoryListManagerList[3].isEquipped);
    EXPECT_FALSE(inventory.inventoryListManagerList[1].addInventoryObject);

    // Goes by the record's isWeapon, not by its category: Vest stays although it is listed under
    // Weapons. Grenade carries Pistol's indices, 0 and 0, and stays too, which shows that the name
    // is what is looked up. Four entries become three and Vest moves to index 0.
    inventory.removeAllWeaponsFromInitialInventoryList();
    ASSERT_EQ(inventory.inventoryListManagerList.count(), 3);
    EXPECT_EQ(inventory.inventoryListManagerList[0].Name, "Vest");
    EXPECT_EQ(inventory.inventoryListManagerList[1].Name, "Grenade") << "not in the catalogue: kept";
    EXPECT_EQ(timesLogged("remove Pistol True"), 1);
    EXPECT_EQ(timesLogged("Pistol weapon removed"), 1);
    EXPECT_EQ(timesLogged("remove Medkit False"), 1);

    inventory.getInventoryListManagerList();
    EXPECT_EQ(inventory.inventoryManagerListString, (std::vector<std::string>{"Weapons", "Supplies"}));
    // One element for each category, in the same order as the category names, so index 1 is
    // Supplies in both lists.
    ASSERT_EQ(inventory.inventoryManagerStringInfoList.count(), 2);
    EXPECT_EQ(inventory.inventoryManagerStringInfoList[1].inventoryManagerListString,
              (std::vector<std::string>{"Medkit", "Pistol Ammo"}));

    inventory.addNewInventoryObjectToInventoryListManagerList();
    EXPECT_EQ(inventory.inventoryListManagerList.back().Name, "New Object");
    EXPECT_EQ(inventory.inventoryListManagerList.back().amount, 1);
    inventory.removeAllObjectsFromInitialInventoryList();
    EXPECT_EQ(inventory.inventoryListManagerList.count(), 0);
}

TEST_F(InventorySetUpTest, AnArmourPiecesBodyCategoryComesFromItsCataloguePickup) {
    SceneObject& vestPickup = SceneObject::createTemplate("Vest Pickup");
    // The body category is kept on the pickup component of the record's template, not on the
    // record itself.
    vestPickup.addComponent<armorClothPickup>([](armorClothPickup& kind) { kind.categoryName = "Torso"; });
    vest->inventoryObjectPrefab = vestPickup;
    pistol->inventoryObjectPrefab = SceneObject::createTemplate("Pistol Pickup");
    // The lookups stop at different points: found, a template without the armour component, no
    // template, no catalogue. The last three give the same answer, so a caller cannot tell them
    // apart.
    EXPECT_EQ(inventory.getArmorClothPieceCategoryByName("Vest"), "Torso");
    EXPECT_EQ(inventory.getArmorClothPieceCategoryByName("Pistol"), "") << "no armour kind";
    EXPECT_EQ(inventory.getArmorClothPieceCategoryByName("Medkit"), "") << "no template";
    inventory.mainInventoryListManager = nullptr;
    EXPECT_EQ(inventory.getArmorClothPieceCategoryByName("Vest"), "") << "no catalogue";
}

/// A pickup template of one kind whose inventory object is called "Pistol Ammo".
template <class Kind, class Builder>
Kind& builtTemplate() {
    SceneObject& made = SceneObject::createTemplate("Template");
    Kind& kind = made.addComponent<Kind>();
    // The inventory object sits on a child while the pickup kind is on the root, so the builder
    // has to connect the two.
    SceneObject::create("Record", made.transform()).addComponent<inventoryObject>([](inventoryObject& holder) {
        holder.inventoryObjectInfo.Name = "Pistol Ammo";
    });
    // Runs last, since it needs both the pickup kind and the named record in place.
    made.addComponent<Builder>().createInventoryPrefabObject();
    // The component belongs to the template object and not to this function, so the reference can
    // be used after the return.
    return kind;
}

// Needs neither catalogue nor inventory, since each builder works on a template of its own.
class InventoryPrefabCreationTest : public EngineTest {};

TEST_F(InventoryPrefabCreationTest, EachBuilderNamesItsPickupKindAfterTheInventoryObject) {
    // Ammo is the one kind here that does not take the name whole: Pistol Ammo becomes Pistol. The
    // extra parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((builtTemplate<ammoPickup, ammoInventoryPrefabCreationSystem>().ammoName), "Pistol");
    const generalPickup& general = builtTemplate<generalPickup, consumableInventoryPrefabCreationSystem>();
    EXPECT_EQ(general.pickupName, "Pistol Ammo");
    // The builder writes -AMOUNT- as it stands; no number is put in at this stage.
    EXPECT_EQ(general.objectTakenAsPickupMessage, "Pistol Ammo x -AMOUNT-");
    EXPECT_EQ(general.objectTakenAsInventoryMessage, "Pistol Ammo x -AMOUNT- Stored");
    EXPECT_EQ((builtTemplate<meleeShieldPickup, meleeShieldInventoryPrefabCreationSystem>().shieldName), "Pistol Ammo");
    EXPECT_EQ((builtTemplate<meleeWeaponConsumablePickup, meleeWeaponConsumableInventoryPrefabCreationSystem>()
                   .weaponConsumableName),
              "Pistol Ammo");
    EXPECT_EQ((builtTemplate<meleeWeaponPickup, meleeWeaponInventoryPrefabCreationSystem>().weaponName), "Pistol Ammo");
    EXPECT_EQ((builtTemplate<weaponAttachmentPickup, weaponAttachmentInventoryPrefabCreationSystem>().attachmentName),
              "Pistol Ammo");
    EXPECT_EQ((builtTemplate<weaponPickup, weaponInventoryPrefabCreationSystem>().weaponName), "Pistol Ammo");
}

}  // namespace
}  // namespace Velmora
