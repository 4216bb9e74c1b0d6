/*
 * Checks how a manager that a scene lacks is brought in when it is first needed. VLM_Utils turns
 * to the scene's mainManagerAdministrator, which finds the entry by name and then either records
 * an instance that is already in the scene or makes one from the entry's template. The later tests
 * use prefabsManager on its own, as a registry that finds, places and searches templates. The two
 * meet in spawnObjectFromPrefabsManager, which needs the administrator to supply the registry
 * before it can look anything up.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/GameManager/mainManagerAdministrator.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/VLM_Utils.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class MainManagersTest : public EngineTest {
protected:
    // The two prefab names differ only in case, and the one in Props has no prefabGameObject. That
    // gives searches a second match and placement an entry with nothing to place.
    MainManagersTest() {
        ContentFiles::provide("car.yaml", "{}");
        ContentFiles::provide("languages.yaml", "{gameLanguageSelector: }");
        ContentFiles::provide("registry.yaml", R"(
prefabsManager:
  prefabTypeInfoList:
    - {Name: Vehicles, url: Vehicles, prefabInfoList: [{Name: Car, urlName: Car Template, prefabGameObject: car.yaml,
                                                         positionToSpawnOffset: 1.5}]}
    - {Name: Props, url: Props, prefabInfoList: [{Name: car, urlName: Toy Car}]}
)");
    }
    // The extra text lands inside the braces of the last entry, so it must begin with a comma and
    // affects the Language Selector only. showDebugPrint is on because tests count the messages
    // about managers added or located.
    static mainManagerAdministrator& administrator(const std::string& extra = "") {
        return *spawnFromText(R"(
objects:
  Administrator:
    mainManagerAdministrator:
      showDebugPrint: true
      mainManagerInfoList:
        - {Name: Prefabs Manager, mainManagerPrefab: registry.yaml}
        - {Name: Language Selector, mainManagerPrefab: languages.yaml)" +
                              extra + R"(}
)")
                    ->getComponent<mainManagerAdministrator>();
    }
};

// The first request makes the registry and the second reuses it, so one is found although Boat has
// no template. The result is the template itself, not a copy. The new manager is named after its
// file, registry, not after its entry.
TEST_F(MainManagersTest, MakesAManagerOnceOnDemand) {
    administrator();
    const Ref<SceneObject> car = VLM_Utils::spawnObjectFromPrefabsManager("CAR");
    EXPECT_EQ(car, loadTemplate("car.yaml"));
    EXPECT_FALSE(VLM_Utils::spawnObjectFromPrefabsManager("Boat"));
    EXPECT_EQ(findComponents<prefabsManager>().count(), 1);
    EXPECT_EQ(findComponent<prefabsManager>()->object().name(), "registry");
    EXPECT_EQ(timesLogged("Main Manager Prefabs Manager added on scene"), 1);
}

TEST_F(MainManagersTest, RecordsAManagerPlacedByHand) {
    mainManagerAdministrator& admin = administrator();
    gameLanguageSelector& placed = make<gameLanguageSelector>();
    VLM_Utils::instantiateMainManagerOnSceneWithType<gameLanguageSelector>("Language Selector");
    // A name without an entry in the list makes nothing, so the count below stays at 1.
    VLM_Utils::instantiateMainManagerOnSceneWithType<gameLanguageSelector>("No Such Manager");
    EXPECT_EQ(findComponents<gameLanguageSelector>().count(), 1);
    EXPECT_EQ(admin.mainManagerInfoList[1].mainManagerOnScene, Ref(placed));
    // Object is the name that make gave, which shows that the hand-placed manager was kept and not
    // replaced by one from languages.yaml.
    EXPECT_EQ(placed.object().name(), "Object");
    EXPECT_EQ(timesLogged("Main Manager Language Selector located on scene"), 1);

    // A destroyed manager counts as missing.
    destroy(placed.object());
    runFrames(1);
    // The entry still refers to the destroyed manager, which must not count as an answer. The name
    // languages shows that a new one came from the template.
    VLM_Utils::instantiateMainManagerOnSceneWithType<gameLanguageSelector>("Language Selector");
    EXPECT_EQ(findComponent<gameLanguageSelector>()->object().name(), "languages");
}

// Only the Language Selector entry asks to be made on awake, so the registry is absent until all
// managers are added. The two children of the parent show that the manager made earlier is moved
// there as well, and not made twice.
TEST_F(MainManagersTest, MakesManagersOnAwakeAndGroupsThem) {
    mainManagerAdministrator& admin = administrator(", spawnManagerOnAwakeEnabled: true");
    EXPECT_TRUE(findObject("languages"));
    EXPECT_FALSE(findObject("registry"));
    admin.placeManagersInParent = true;
    admin.addAllMainManagersToScene();
    const Ref<SceneObject> parent = findObject("Main Managers Prefabs");
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->transform().childCount(), 2);
    EXPECT_EQ(findComponents<gameLanguageSelector>().count(), 1);
}

TEST_F(MainManagersTest, WarnsWithoutAnAdministrator) {
    VLM_Utils::addAllMainManagersToScene();
    EXPECT_EQ(timesLogged("No Main Manager Administrator located"), 1);
    EXPECT_FALSE(VLM_Utils::spawnObjectFromPrefabsManager("Car"));
}

TEST_F(MainManagersTest, FindsTemplatesIgnoringCaseAndPlacesThemAboveTheOrigin) {
    prefabsManager& registry = *instantiate(loadTemplate("registry.yaml"))->getComponent<prefabsManager>();
    // Both Car and car match when case is ignored. The result is the one of Vehicles, which comes
    // first and has a template.
    EXPECT_EQ(registry.getPrefabGameObject("cAr"), loadTemplate("car.yaml"));
    EXPECT_EQ(registry.getPrefabSpawnOffset("CAR"), 1.5f);
    EXPECT_EQ(registry.getPrefabSpawnOffset("Boat"), 0);
    // The path joins a fixed root, the category's url and the prefab's urlName. The category has
    // to match in case, so "props" gives an empty path.
    EXPECT_EQ(registry.getPrefabPath("Props", "car"), "Assets/Velmora/Prefabs/Props/Toy Car");
    EXPECT_EQ(registry.getPrefabPath("props", "car"), "");

    registry.spawnPrefabByName("Car");
    ASSERT_TRUE(registry.lastPrefabCreated);
    // The place is the origin raised by the template's offset of 1.5.
    EXPECT_EQ(registry.lastPrefabCreated->transform().position(), Vec3(0, 1.5f, 0));
    EXPECT_EQ(registry.lastPrefabCreated->name(), "car");
    registry.spawnPrefabByName("Boat");
    EXPECT_EQ(timesLogged("WARNING: No prefab found with the name boat."), 1);
    // Category 1, prefab 0 is the entry of Props without a template. Category 5 does not exist and
    // is reported with a different message.
    registry.placePrefabInScene(1, 0);
    EXPECT_EQ(timesLogged("WARNING: prefab gameObject is empty, make sure it is assigned correctly"), 1);
    registry.placePrefabInScene(5, 0);
    EXPECT_EQ(timesLogged("WARNING: prefab gameObject is empty or not assigned properly"), 1);
}

// Searches match part of a name and ignore case: "CA" finds Car and car, and "veh" finds Vehicles.
// Each search replaces the results of the one before, so the count falls from 2 to 1.
TEST_F(MainManagersTest, SearchesTemplatesForTheSetUpWindow) {
    prefabsManager& registry = *instantiate(loadTemplate("registry.yaml"))->getComponent<prefabsManager>();
    registry.prefabNameToSearch = "CA";
    registry.makePrefabsSearchByName();
    EXPECT_EQ(registry.prefabSearchResultList.count(), 2);
    registry.prefabCategoryNameToSearch = "veh";
    registry.makePrefabsSearchByCategory();
    ASSERT_EQ(registry.prefabSearchResultList.count(), 1);
    EXPECT_EQ(registry.prefabSearchResultList[0].prefabInfoList.count(), 1);
    registry.cleanSearchResults();
    EXPECT_FALSE(registry.searchComplete);
    registry.setURLWithNames(1);
    EXPECT_EQ(timesLogged("WARNING: there is a prefab which hasn't a gameObject assigned"), 1);
}

}  // namespace
}  // namespace Velmora
