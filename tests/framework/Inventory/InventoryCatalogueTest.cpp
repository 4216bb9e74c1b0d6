/*
 * Builds catalogues of item records in memory and checks how they are looked up, numbered,
 * spawned, edited and saved, and then how a single record behaves when copied or emptied.
 * Categories own lists of shared records, and the flat list refers to those same records, so an
 * edit through one is seen through the other. The numbers and category names kept in the records
 * are only as fresh as the last update, which is why several checks depend on whether a rebuild
 * has run. The last fixture ties a record to its view in the menu, to show which changes reach the
 * screen.
 */
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/CraftingSystem/fullCraftingBlueprintInfoTemplateData.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryListManagerData.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/PickUps/pickUpObject.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A record with a model of its own and, when asked, a pickup template that carries it.
Shared<inventoryInfo> record(const std::string& name, bool withTemplate = true) {
    // The record has only a name, a model and perhaps a template. Its category name and its
    // numbers stay at their defaults until a catalogue that contains it is updated.
    const Shared<inventoryInfo> made = makeShared<inventoryInfo>();
    made->Name = name;
    made->inventoryGameObject = SceneObject::createTemplate(name + " Mesh");
    if (!withTemplate) return made;
    SceneObject& pickup = SceneObject::createTemplate(name + " Pickup");
    pickup.addComponent<pickUpObject>([](pickUpObject& p) { p.usePickupIconOnScreen = false; });
    // The template's own record sits on a child, as the catalogue searches the children for it.
    // Its name ends in "as authored", so a test can tell whether a spawned pickup kept this record
    // or received the catalogue's.
    SceneObject& holder = SceneObject::create("Record", pickup.transform());
    holder.addComponent<inventoryObject>(
        [&](inventoryObject& o) { o.inventoryObjectInfo.Name = name + " as authored"; });
    SceneObject::create("Prompt", pickup.transform()).addComponent<deviceStringAction>();
    made->inventoryObjectPrefab = pickup;
    return made;
}

// Fills in the name and the records only; giving the records their category and place is left to
// the catalogue's update.
Shared<inventoryCategoryInfo> category(const std::string& name, List<Shared<inventoryInfo>> records) {
    const Shared<inventoryCategoryInfo> made = makeShared<inventoryCategoryInfo>();
    made->Name = name;
    made->inventoryList = std::move(records);
    return made;
}

// Weapons: Pistol (durability up to 80), Rifle (no template). Ammo: Pistol Ammo (30 rounds a box, stored as the
// total), and a second record named Pistol.
class InventoryCatalogueTest : public EngineTest {
protected:
    // The records are declared before the catalogue because its setup function reads them while it
    // is being built. Moving them below it would put records into the lists before they exist.
    Shared<inventoryInfo> pistol = record("Pistol");
    Shared<inventoryInfo> rifle = record("Rifle", false);
    Shared<inventoryInfo> ammo = record("Pistol Ammo");
    Shared<inventoryInfo> secondPistol = record("Pistol");
    inventoryListManager& catalogue = make<inventoryListManager>([&](inventoryListManager& made) {
        made.inventoryCategoryInfoList.add(category("Weapons", {pistol, rifle}));
        made.inventoryCategoryInfoList.add(category("Ammo", {ammo, secondPistol}));
        // Builds the flat list and numbers the records. Without it the lookups that go through the
        // flat list would find nothing.
        made.updateSingleInventoryList();
    });

    InventoryCatalogueTest() {
        // The catalogue already exists when these values are set. They still count, because it
        // holds the same shared records and not copies.
        pistol->useDurability = true;
        pistol->maxDurabilityAmount = 80;
        pistol->amountPerUnit = 2;
        ammo->storeTotalAmountPerUnit = true;
        ammo->amountPerUnit = 30;
    }
};

TEST_F(InventoryCatalogueTest, LookupsAnswerTheFirstRecordInCategoryOrderAndReportWhatIsMissing) {
    // Two records have this name. The one in Weapons comes first and hides the one in Ammo, which
    // can still be reached through its model, as two lines below.
    EXPECT_EQ(catalogue.getInventoryInfoFromName("Pistol"), pistol);
    EXPECT_EQ(catalogue.getInventoryInfoFromCategoryListByName("Pistol"), pistol);
    EXPECT_EQ(catalogue.getInventoryInfoFromInventoryGameObject(secondPistol->inventoryGameObject), secondPistol);
    // The two lookups by name differ: the check for existence ignores case, while the lookup of
    // the record does not. A yes from the first is no promise that the second finds anything.
    EXPECT_TRUE(catalogue.existInventoryInfoFromName("pISTOL ammo")) << "ignores case";
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("pISTOL ammo")) << "exact";
    EXPECT_FALSE(catalogue.existInventoryInfoFromName("Shotgun"));

    EXPECT_EQ(catalogue.getInventoryCategoryIndexByName("Ammo"), 1);
    EXPECT_EQ(catalogue.getInventoryCategoryIndexByName("ammo"), -1);
    // Pistol Ammo is third in the flat list but first in its category, and the answer is 0. The
    // index means something only together with the category's.
    EXPECT_EQ(catalogue.getInventoryInfoIndexByName("Pistol Ammo"), 0) << "the place inside its category";
    EXPECT_EQ(catalogue.getInventoryInfoIndexByName("Rifle"), 1);
    EXPECT_EQ(catalogue.getInventoryInfoIndexByName("Shotgun"), -1);

    EXPECT_EQ(catalogue.getInventoryAmountPerUnitFromInventoryGameObject(pistol->inventoryGameObject), 2);
    // A model the catalogue does not know gives -1, which a caller can tell apart from a record
    // whose quantity is 0.
    EXPECT_EQ(catalogue.getInventoryAmountPerUnitFromInventoryGameObject(SceneObject::create("Stray")), -1);
    EXPECT_EQ(catalogue.getInventoryObjectAmountPerUnitByName("Pistol Ammo"), 30);
    EXPECT_EQ(catalogue.getInventoryObjectAmountPerUnitByName("Shotgun"), 0) << "0 by name, unlike -1 by model";
    EXPECT_EQ(catalogue.getMaxDurabilityValueOnObjectByName("Pistol"), 80);
    EXPECT_EQ(catalogue.getMaxDurabilityValueOnObjectByName("Rifle"), -1) << "a record without durability";

    EXPECT_EQ(catalogue.getInventoryPrefab(ammo->inventoryGameObject), ammo->inventoryObjectPrefab);
    EXPECT_EQ(catalogue.getInventoryPrefabByName("Pistol"), pistol->inventoryObjectPrefab);
    // The record exists but has no template, so an empty answer here does not mean that the item
    // is unknown.
    EXPECT_FALSE(catalogue.getInventoryPrefabByName("Rifle"));
    EXPECT_EQ(catalogue.getInventoryMeshByName("Rifle"), rifle->inventoryGameObject);
    const Ref<inventoryObject> holder =
        catalogue.getInventoryObjectComponentByInventoryGameObject(ammo->inventoryGameObject);
    ASSERT_TRUE(holder);
    // The component comes from the pickup template's child, so it shows the name written there and
    // not the name in the catalogue.
    EXPECT_EQ(holder->inventoryObjectInfo.Name, "Pistol Ammo as authored");
    EXPECT_FALSE(catalogue.getInventoryObjectComponentByInventoryGameObject(rifle->inventoryGameObject))
        << "no template";
}

TEST_F(InventoryCatalogueTest, AnEmptyCatalogueAnswersNothingToEveryLookup) {
    // Made without the setup function, so both the categories and the flat list are empty and no
    // update has run. The model passed in is real, so it is the catalogue that has no answer and
    // not the argument.
    inventoryListManager& empty = make<inventoryListManager>();
    const Ref<SceneObject> model = pistol->inventoryGameObject;
    EXPECT_FALSE(empty.getInventoryInfoFromName("Pistol"));
    EXPECT_FALSE(empty.existInventoryInfoFromName("Pistol"));
    EXPECT_FALSE(empty.getInventoryInfoFromInventoryGameObject(model));
    EXPECT_FALSE(empty.getInventoryInfoFromCategoryListByName("Pistol"));
    EXPECT_EQ(empty.getInventoryAmountPerUnitFromInventoryGameObject(model), -1);
    EXPECT_EQ(empty.getInventoryCategoryIndexByName("Weapons"), -1);
    EXPECT_EQ(empty.getInventoryInfoIndexByName("Pistol"), -1);
    EXPECT_FALSE(empty.getInventoryPrefab(model));
    EXPECT_FALSE(empty.getInventoryPrefabByName("Pistol"));
    EXPECT_FALSE(empty.getInventoryMeshByName("Pistol"));
    EXPECT_FALSE(empty.getInventoryObjectComponentByInventoryGameObject(model));
    EXPECT_EQ(empty.getInventoryObjectAmountPerUnitByName("Pistol"), 0);
    EXPECT_FALSE(empty.getInventoryObjectIconByName("Pistol"));
    EXPECT_EQ(empty.getMaxDurabilityValueOnObjectByName("Pistol"), -1);
    // Spawning goes through the same lookup and must give up without creating an object.
    EXPECT_FALSE(empty.spawnInventoryObjectByName("Pistol", 1, {}, {}));
}

TEST_F(InventoryCatalogueTest, TheFlatListHoldsTheCategoriesOwnRecordsNumberedByTheirPlace) {
    // Two categories with two records each make four entries, in category order. The last is
    // therefore category 1, place 1.
    ASSERT_EQ(catalogue.inventoryList.count(), 4);
    EXPECT_EQ(catalogue.inventoryList[3], secondPistol) << "the same record, not a copy";
    EXPECT_EQ(secondPistol->categoryIndex, 1);
    EXPECT_EQ(secondPistol->elementIndex, 1);
    EXPECT_EQ(rifle->categoryIndex, 0);
    EXPECT_EQ(rifle->elementIndex, 1);

    // The flat list is emptied first, so that if updateCategory rebuilt it the count below would
    // be 4 and not 0.
    catalogue.inventoryList.clear();
    catalogue.updateCategory();
    EXPECT_EQ(ammo->categoryName, "Ammo");
    EXPECT_EQ(catalogue.inventoryList.count(), 0) << "naming the categories leaves the flat list alone";
}

TEST_F(InventoryCatalogueTest, ASpawnedPickupCarriesACopyOfTheRecordAndTheAmountUnderTheObjectsName) {
    Transform& place = SceneObject::create("Drop Point").transform();
    place.setPosition({1, 0, 2});
    // This form is static and gets the template and the record separately, so it needs no
    // catalogue and does not check that the two belong together.
    const Ref<SceneObject> box =
        inventoryListManager::spawnInventoryObject(ammo->inventoryObjectPrefab, place, 3, *ammo);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "Pistol Ammo (inventory)");
    EXPECT_TRUE(isNear(box->transform().position(), {1, 0, 2}));
    EXPECT_EQ(box->getComponentInChildren<deviceStringAction>()->deviceName, "Pistol Ammo");
    // The pickup and the record inside it are set up separately: the pickup keeps the 30 rounds a
    // box, while the record holds the amount of 3. They are checked one after the other because
    // changing only one would give a wrong total.
    const pickUpObject& boxPickup = *box->getComponent<pickUpObject>();
    EXPECT_EQ(boxPickup.amountPerUnit, 30) << "the catalogue's quantity a unit";
    EXPECT_FALSE(boxPickup.useAmountPerUnit) << "the record stores the total";
    const inventoryInfo& boxRecord = box->getComponentInChildren<inventoryObject>()->inventoryObjectInfo;
    EXPECT_EQ(boxRecord.Name, "Pistol Ammo");
    // The copy counts one round a unit, which the pickup multiplies into the amount as it stores the total.
    EXPECT_EQ(boxRecord.amount, 3) << "three units of one each";
    // The copy is cleared to 0 a unit while the shared record keeps its 30. If the spawn changed
    // the shared record, each later box would come out empty of rounds.
    EXPECT_EQ(boxRecord.amountPerUnit, 0);
    EXPECT_EQ(ammo->amountPerUnit, 30) << "the catalogue's record is untouched";

    const Ref<SceneObject> pistols =
        inventoryListManager::spawnInventoryObject(pistol->inventoryObjectPrefab, place, 1, *pistol);
    // The pistol has 2 a unit and does not store the total, so the pickup has to do the
    // multiplying itself.
    EXPECT_TRUE(pistols->getComponent<pickUpObject>()->useAmountPerUnit) << "units of two inside";

    // This template has no component that could hold a record, so there is nothing to write the
    // item into, and the caller gets an empty reference, the same as for a missing template.
    const Ref<SceneObject> bare = SceneObject::createTemplate("Bare");
    EXPECT_FALSE(inventoryListManager::spawnInventoryObject(bare, place, 1, *pistol)) << "no inventory record";
    EXPECT_FALSE(inventoryListManager::spawnInventoryObject(nullptr, place, 1, *pistol));
}

TEST_F(InventoryCatalogueTest, APickupSpawnedByNameKeepsItsTemplatesOwnRecord) {
    // Spawning by name passes on the amount and the display name but leaves the record on the
    // template's child alone. A caller that needs the catalogue's data in the pickup has to use
    // the static form.
    const Ref<SceneObject> spawned = catalogue.spawnInventoryObjectByName("Pistol", 4, {0, 1, 0}, {});
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->name(), "Pistol (inventory)");
    EXPECT_EQ(spawned->getComponent<pickUpObject>()->amount, 4);
    EXPECT_EQ(spawned->getComponentInChildren<inventoryObject>()->inventoryObjectInfo.Name, "Pistol as authored");
    EXPECT_EQ(spawned->getComponentInChildren<deviceStringAction>()->deviceName, "Pistol");
    EXPECT_FALSE(catalogue.spawnInventoryObjectByName("Rifle", 1, {}, {})) << "no template";
    EXPECT_FALSE(catalogue.spawnInventoryObjectByName("pistol", 1, {}, {})) << "exact names";
}

TEST_F(InventoryCatalogueTest, DisassemblyGivesTheTemplatesOfTheRecipesPiecesThatTheCatalogueHas) {
    // The amounts come back through this list and the templates through the return value. The two
    // belong together by position, counted from where the call began to append.
    List<int> amounts;
    EXPECT_FALSE(catalogue.getDisassemblePiecesOfCraftingObjectByName("Rifle", amounts)) << "no recipe book";

    const auto recipe = [](const std::string& name, List<craftingIngredientObjectInfo> pieces) {
        const Shared<craftingBlueprintInfoTemplate> made = makeShared<craftingBlueprintInfoTemplate>();
        made->Name = name;
        made->disassembleIngredientObjectInfoList = std::move(pieces);
        return made;
    };
    const Shared<craftingBlueprintInfoTemplateData> guns = makeShared<craftingBlueprintInfoTemplateData>();
    guns->craftingBlueprintInfoTemplateList.add(
        recipe("Rifle", {{"Pistol", 2}, {"Scope", 1}, {"Pistol Ammo", 3}, {"Rifle", 1}}));
    guns->craftingBlueprintInfoTemplateList.add(recipe("Knife", {{"Blade", 1}}));
    const Shared<craftingBlueprintInfoTemplateData> later = makeShared<craftingBlueprintInfoTemplateData>();
    // A second recipe with the same name but another amount. If the search went on after the first
    // match, a 9 would show up in the amounts.
    later->craftingBlueprintInfoTemplateList.add(recipe("Rifle", {{"Pistol", 9}}));
    catalogue.mainFullCraftingBlueprintInfoTemplateData = makeShared<fullCraftingBlueprintInfoTemplateData>();
    catalogue.mainFullCraftingBlueprintInfoTemplateData->craftingBlueprintInfoTemplateDataList = {guns, later};

    // The list starts with a foreign entry to show that the call does not clear it. A caller that
    // reuses a list has to empty it first, as is done before the next call.
    amounts = {7};
    const std::optional<List<Ref<SceneObject>>> pieces =
        catalogue.getDisassemblePiecesOfCraftingObjectByName("Rifle", amounts);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(*pieces, (List<Ref<SceneObject>>{pistol->inventoryObjectPrefab, ammo->inventoryObjectPrefab}))
        << "the first category with the recipe decides; pieces without a template are left out";
    EXPECT_EQ(amounts, (List<int>{7, 2, 3})) << "appended to the caller's list";

    amounts.clear();
    const std::optional<List<Ref<SceneObject>>> none =
        catalogue.getDisassemblePiecesOfCraftingObjectByName("Knife", amounts);
    // A recipe whose pieces are all unknown still counts as found: the result holds an empty list.
    // For Spear, which has no recipe, there is no list at all, so the two cases can be told apart.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0);
    EXPECT_EQ(amounts.count(), 0);
    EXPECT_FALSE(catalogue.getDisassemblePiecesOfCraftingObjectByName("Spear", amounts));
}

TEST_F(InventoryCatalogueTest, SetUpToolsEditTheCategoriesAndKeepTheDataAssetInStep) {
    // The data asset starts empty and is filled by the catalogue's own saves, which the counts
    // further down rely on.
    catalogue.mainInventoryListManagerData = makeShared<inventoryListManagerData>();
    inventoryInfo scope;
    scope.Name = "Scope";
    scope.inventoryObjectPrefab = pistol->inventoryObjectPrefab;
    catalogue.addNewInventoryObject(0, scope);
    const Shared<inventoryInfo> added = catalogue.inventoryCategoryInfoList[0]->inventoryList.back();
    EXPECT_EQ(added->categoryName, "Weapons");
    // Pistol and Rifle were there, so the new record is at place 2, but the number it gets is the
    // count of 3. It is one too high until the next rebuild corrects it.
    EXPECT_EQ(added->elementIndex, 3) << "the category's count after adding";
    // The ordinary copy of a record leaves the template out, so adding one has to carry it over
    // separately.
    EXPECT_EQ(added->inventoryObjectPrefab, pistol->inventoryObjectPrefab) << "added whole, template included";
    EXPECT_EQ(catalogue.inventoryList.back(), added);

    // Category 0, place 1 is the rifle. Scope moves up into its place, and the rebuild that
    // follows turns its number from 3 into 1.
    catalogue.removeInventoryObject(0, 1);
    EXPECT_EQ(timesLogged("Object Rifle removed from inventory list"), 1);
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("Rifle"));
    EXPECT_EQ(added->elementIndex, 1) << "the flat list was rebuilt";
    ASSERT_EQ(catalogue.mainInventoryListManagerData->inventoryList.count(), 2) << "saved after the removal";
    // The asset holds the same category objects as the catalogue, not copies. Later edits to a
    // category are therefore visible in the asset even before the next save.
    EXPECT_EQ(catalogue.mainInventoryListManagerData->inventoryList[0], catalogue.inventoryCategoryInfoList[0]);

    // This field is set so the copy has one reference that should survive, next to the model and
    // the template that should not.
    pistol->emptyInventoryPrefab = SceneObject::createTemplate("Empty");
    catalogue.addCopyOfInventoryObject(0, 0);
    // The copy stands directly behind its source, so Scope moves on to place 2. Name, model and
    // template are cleared, as they identify the item, while settings such as the durability of 80
    // remain.
    const inventoryInfo& copy = *catalogue.inventoryCategoryInfoList[0]->inventoryList[1];
    EXPECT_EQ(copy.Name, "");
    EXPECT_FALSE(copy.inventoryGameObject);
    EXPECT_FALSE(copy.inventoryObjectPrefab);
    EXPECT_EQ(copy.maxDurabilityAmount, 80);
    EXPECT_EQ(copy.emptyInventoryPrefab, pistol->emptyInventoryPrefab);

    catalogue.removeAllCategories();
    EXPECT_EQ(catalogue.inventoryList.count(), 0);
    EXPECT_EQ(catalogue.mainInventoryListManagerData->inventoryList.count(), 0);
    // The category is put into the asset by hand, and the catalogue is still empty, so what is
    // found after loading can only have come from the asset.
    catalogue.mainInventoryListManagerData->inventoryList.add(category("Ammo", {ammo}));
    catalogue.loadInventoryListFromFile();
    EXPECT_EQ(catalogue.getInventoryInfoFromName("Pistol Ammo"), ammo);
    EXPECT_EQ(ammo->elementIndex, 0);
}

TEST_F(InventoryCatalogueTest, ATemplatesRecordJoinsTheCategoryItNamesOnce) {
    SceneObject& grenadeTemplate = SceneObject::createTemplate("Grenade Pickup");
    SceneObject::create("Record", grenadeTemplate.transform()).addComponent<inventoryObject>([](inventoryObject& o) {
        o.inventoryObjectInfo.Name = "Grenade";
        // The template names a category the catalogue does not have. The first attempt must
        // therefore fail and leave no record behind.
        o.inventoryObjectInfo.categoryName = "Explosives";
    });
    // No data asset is assigned in this test, so saving to one after each edit is switched off.
    catalogue.updateInventoryListScriptableObjectOnCreateEditRemove = false;
    catalogue.addObjectInfoIntoInventoryListThroughEditor(grenadeTemplate);
    EXPECT_EQ(timesLogged("Category Explosives wasn't found"), 1);
    EXPECT_FALSE(catalogue.getInventoryInfoFromName("Grenade"));

    // The chosen category takes the place of the one the template names, so the same template that
    // was refused above is accepted now.
    catalogue.useNewCategoryToAddObject = true;
    catalogue.newCategoryToAddObject = "Ammo";
    catalogue.newInventoryObjectToAddThroughEditor = grenadeTemplate;
    catalogue.addObjectInfoIntoInventoryList();
    // The field is emptied once the object has been added, so calling again does not add the same
    // object by accident.
    EXPECT_FALSE(catalogue.newInventoryObjectToAddThroughEditor);
    const Shared<inventoryInfo> grenade = catalogue.getInventoryInfoFromName("Grenade");
    ASSERT_TRUE(grenade);
    EXPECT_EQ(grenade->categoryName, "Ammo");
    EXPECT_EQ(grenade->inventoryObjectPrefab, Ref<SceneObject>(grenadeTemplate));
    // Ammo already held two records, so the third one is at place 2. Had no update followed, the
    // number would be the count of 3, as with the Scope in the test before.
    EXPECT_EQ(grenade->elementIndex, 2) << "renumbered by the update that follows";
    EXPECT_EQ(grenadeTemplate.getComponentInChildren<inventoryObject>()->inventoryObjectInfo.categoryName, "Ammo")
        << "the update hands each record back to its template";

    // The template now names Ammo itself, so the category is found this time and it is the name
    // that stops the second entry. The category keeps its three records.
    catalogue.addObjectInfoIntoInventoryListThroughEditor(grenadeTemplate);
    EXPECT_EQ(timesLogged("Object Grenade already exists on the main inventory list manager, on the category Ammo"), 1);
    EXPECT_EQ(catalogue.inventoryCategoryInfoList[1]->inventoryList.count(), 3);
}

// A slot with its view in the menu.
class InventoryRecordTest : public EngineTest {
protected:
    // The view is declared before the element, which is attached to it, and the element's setup
    // creates the labels and the icon as children of the view.
    SceneObject& view = SceneObject::create("Slot");
    inventoryMenuIconElement& element = view.addComponent<inventoryMenuIconElement>([&](inventoryMenuIconElement& e) {
        e.iconName = SceneObject::create("Name", view.transform()).addComponent<Label>();
        e.amount = SceneObject::create("Amount", view.transform()).addComponent<Label>();
        e.icon = SceneObject::create("Icon", view.transform()).addComponent<RawPicture>();
    });
    inventoryInfo slot;
    Shared<Texture> picture = makeShared<Texture>();

    InventoryRecordTest() {
        // Each value differs from its default or from the values used in the tests below, so a
        // field that is reset, kept or overwritten by mistake can be recognised.
        slot.Name = "Medkit";
        slot.amount = 3;
        slot.amountPerUnit = 2;
        slot.projectilesInMagazine = 7;
        slot.canBeUsed = true;
        slot.quickAccessSlotIndex = 4;
        slot.durabilityAmount = 20;
        slot.menuIconElement = element;
        slot.button = SceneObject::create("Button").addComponent<Button>();
        slot.inventoryObjectPrefab = SceneObject::createTemplate("Medkit Pickup");
    }
};

TEST_F(InventoryRecordTest, ACopyIsANewOwnersWithoutTheViewOrTheTemplates) {
    // The copy constructor passes on the data, the amounts and the button, but not the menu
    // element or the template. If the copy kept the element, two records would write to the same
    // view.
    const inventoryInfo copy(slot);
    EXPECT_EQ(copy.Name, "Medkit");
    EXPECT_EQ(copy.amount, 3);
    EXPECT_EQ(copy.projectilesInMagazine, 7);
    EXPECT_EQ(copy.button, slot.button);
    EXPECT_FALSE(copy.menuIconElement);
    EXPECT_FALSE(copy.inventoryObjectPrefab);
}

TEST_F(InventoryRecordTest, AnEmptiedSlotKeepsItsViewAndShowsItselfEmpty) {
    slot.resetInventoryInfo();
    EXPECT_EQ(slot.Name, "Empty Slot");
    EXPECT_EQ(slot.objectInfo, "It is an empty slot");
    EXPECT_EQ(slot.amount, 0);
    EXPECT_FALSE(slot.canBeUsed);
    EXPECT_FALSE(slot.canBeExamined);
    // Here -1 stands for no quick access slot and for no stored magazine, since 0 would be a valid
    // slot and an empty magazine.
    EXPECT_EQ(slot.quickAccessSlotIndex, -1);
    EXPECT_EQ(slot.projectilesInMagazine, -1);
    // Durability goes to 100 and selling to allowed, which are the values of a fresh record and
    // not zeros.
    EXPECT_EQ(slot.durabilityAmount, 100);
    EXPECT_TRUE(slot.canBeSold);
    // The element, the button and the template outlive the reset, so the same slot can be filled
    // again without being wired to the menu anew.
    EXPECT_EQ(slot.menuIconElement, Ref<inventoryMenuIconElement>(element));
    EXPECT_TRUE(slot.button);
    EXPECT_TRUE(slot.inventoryObjectPrefab);
    // The labels have changed without a separate call, so the reset itself passes the new state to
    // the view.
    EXPECT_EQ(element.iconName->text, "Empty Slot");
    EXPECT_EQ(element.amount->text, "0");
    EXPECT_FALSE(element.icon->texture);
}

TEST_F(InventoryRecordTest, CopyingCatalogueDataLeavesTheSlotsAmountsAndShowsTheIcon) {
    inventoryInfo bandage;
    bandage.Name = "Bandage";
    bandage.icon = picture;
    // The amount, the quantity a unit and the magazine are set to values that must not arrive: the
    // slot keeps its 3, 2 and 7, as these describe what the owner holds and not the kind of item.
    bandage.amount = 50;
    bandage.amountPerUnit = 9;
    bandage.projectilesInMagazine = 1;
    bandage.quickAccessSlotIndex = 2;
    bandage.weight = 0.5f;
    bandage.inventoryObjectPrefab = SceneObject::createTemplate("Bandage Pickup");
    // The slot is both the object and the first argument, and it is the argument that is filled in
    // and returned.
    inventoryInfo& result = slot.copyInventoryObject(slot, bandage);
    EXPECT_EQ(&result, &slot);
    EXPECT_EQ(slot.Name, "Bandage");
    EXPECT_EQ(slot.quickAccessSlotIndex, 2);
    EXPECT_EQ(slot.weight, 0.5f);
    EXPECT_EQ(slot.amount, 3);
    EXPECT_EQ(slot.amountPerUnit, 2);
    EXPECT_EQ(slot.projectilesInMagazine, 7);
    // The slot keeps the template it had, so code that needs the new item's pickup cannot take it
    // from the slot after this call.
    EXPECT_NE(slot.inventoryObjectPrefab, bandage.inventoryObjectPrefab);
    EXPECT_EQ(element.icon->texture, picture);

    // This record has no menu element, so the step that shows the icon has nothing to write to and
    // must be skipped without stopping the copy.
    inventoryInfo unseen;
    unseen.copyInventoryObject(unseen, bandage);
    EXPECT_EQ(unseen.Name, "Bandage") << "a slot without a view takes the data all the same";
}

}  // namespace
}  // namespace Velmora
