#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/GameManager/mainManagerAdministrator.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Others/VLM_Utils.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class MainManagersTest : public EngineTest {
protected:
    MainManagersTest() {
        ContentFiles::provide("Prefabs Manager.yaml", "prefabsManager: {}");
        ContentFiles::provide("Decal Manager.yaml", "{}");
        ContentFiles::provide("Main Inventory Manager.yaml", "inventoryListManager: {}");
    }

    mainManagerAdministrator& openScene(const std::string& extra = "") {
        spawnFromText(R"(
objects:
  Administrator:
    mainManagerAdministrator:
      showDebugPrint: true
      mainManagerInfoList:
        - {Name: Prefabs Manager, mainManagerPrefab: Prefabs Manager.yaml}
        - {Name: Decal Manager, mainManagerPrefab: Decal Manager.yaml, spawnManagerOnAwakeEnabled: true}
        - {Name: Main Inventory Manager, mainManagerPrefab: Main Inventory Manager.yaml}
        - {Name: Empty}
)" + extra);
        return *findComponent<mainManagerAdministrator>();
    }

    static int count(std::string_view name) {
        int found = 0;
        for (const Ref<SceneObject>& root : rootObjects()) found += root->name() == name;
        return found;
    }
};

TEST_F(MainManagersTest, MakesAManagerOnDemandOnceUntilItIsDestroyed) {
    mainManagerAdministrator& administrator = openScene();
    EXPECT_EQ(count("Decal Manager"), 1) << "made when the administrator was";
    EXPECT_FALSE(findComponent<prefabsManager>());

    VLM_Utils::instantiateMainManagerOnSceneWithType<prefabsManager>("Prefabs Manager");
    VLM_Utils::instantiateMainManagerOnSceneWithType<prefabsManager>("Prefabs Manager");
    const Ref<prefabsManager> manager = findComponent<prefabsManager>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->object().name(), "Prefabs Manager");
    EXPECT_EQ(count("Prefabs Manager"), 1);
    EXPECT_EQ(timesLogged("Main Manager Prefabs Manager added on scene"), 1);
    EXPECT_EQ(administrator.mainManagerInfoList[0].mainManagerOnScene, Ref<SceneNode>(manager->object()));

    destroyNow(manager->object());
    runFrames(1);
    VLM_Utils::instantiateMainManagerOnSceneWithType<prefabsManager>("Prefabs Manager");
    EXPECT_EQ(count("Prefabs Manager"), 1);

    // Unknown names and entries without template make nothing and say nothing.
    administrator.addMainManagerToScene("prefabs manager");
    administrator.addMainManagerToSceneWithType("Empty", SceneNode::isA<inventoryListManager>);
    EXPECT_FALSE(findComponent<inventoryListManager>());
}

TEST_F(MainManagersTest, AdoptsAManagerThatTheSceneAlreadyHas) {
    mainManagerAdministrator& administrator = openScene("  Catalogue: {inventoryListManager: }\n");
    VLM_Utils::instantiateMainManagerOnSceneWithType<inventoryListManager>("Main Inventory Manager");
    EXPECT_EQ(administrator.mainManagerInfoList[2].mainManagerOnScene,
              Ref<SceneNode>(findObject("Catalogue")->getComponent<inventoryListManager>()));
    EXPECT_EQ(findComponents<inventoryListManager>().count(), 1);
    EXPECT_EQ(findObject("Catalogue")->name(), "Catalogue");
    EXPECT_EQ(timesLogged("Main Manager Main Inventory Manager located on scene"), 1);
}

TEST_F(MainManagersTest, GroupsEveryManagerUnderOneParent) {
    mainManagerAdministrator& administrator = openScene();
    administrator.placeManagersInParent = true;
    administrator.addAllMainManagersToScene();
    const Ref<SceneObject> parent = findObject("Main Managers Prefabs");
    ASSERT_TRUE(parent);
    for (const char* name : {"Prefabs Manager", "Decal Manager", "Main Inventory Manager"})
        EXPECT_EQ(findObject(name)->transform().parent(), Ref(parent->transform())) << name;

    administrator.setSpawnManagerOnAwakeDisableddByName("Decal Manager");
    EXPECT_FALSE(administrator.mainManagerInfoList[1].spawnManagerOnAwakeEnabled);
    administrator.setSpawnManagerOnAwakeEnabledByName("Empty");
    EXPECT_TRUE(administrator.mainManagerInfoList[3].spawnManagerOnAwakeEnabled);
}

class PrefabsTest : public EngineTest {
protected:
    static bool provideTemplates() {
        for (const char* file : {"car.yaml", "boat.yaml", "crate.yaml"}) ContentFiles::provide(file, "{}");
        return true;
    }

    bool provided = provideTemplates();
    prefabsManager& registry = *spawnFromText(R"(
objects:
  Registry:
    prefabsManager:
      prefabTypeInfoList:
        - Name: Vehicles
          url: Vehicles
          prefabInfoList:
            - {Name: Car, urlName: Sports Car, prefabGameObject: car.yaml, positionToSpawnOffset: 1.5}
            - {Name: CAR, prefabGameObject: boat.yaml}
        - Name: Props
          url: Props
          prefabInfoList: [{Name: Crate, urlName: Crate, prefabGameObject: crate.yaml}, {Name: Ghost}]
)")
                                    ->getComponent<prefabsManager>();
};

TEST_F(PrefabsTest, FindsTemplatesByNameIgnoringCaseAndTheFirstOfTwins) {
    EXPECT_EQ(registry.getPrefabGameObject("car"), loadTemplate("car.yaml"));
    EXPECT_EQ(registry.getPrefabGameObject("CAR"), loadTemplate("car.yaml"));
    EXPECT_EQ(registry.getPrefabSpawnOffset("cAr"), 1.5f);
    EXPECT_FALSE(registry.getPrefabGameObject("Plane"));
    EXPECT_EQ(registry.getPrefabSpawnOffset("Plane"), 0);

    EXPECT_EQ(registry.getPrefabPath("Vehicles", "Car"), "Assets/Velmora/Prefabs/Vehicles/Sports Car");
    EXPECT_EQ(registry.getPrefabPath("vehicles", "Car"), "");
    EXPECT_EQ(registry.getPrefabPath("Vehicles", "car"), "");
}

TEST_F(PrefabsTest, SpawnsAtItsOffsetAboveTheOrigin) {
    registry.spawnPrefabByName("CAR");
    const Ref<SceneObject> car = findObject("car");
    ASSERT_TRUE(car);
    EXPECT_TRUE(isNear(car->transform().position(), {0, 1.5f, 0}));
    EXPECT_EQ(registry.lastPrefabCreated, car);
    EXPECT_EQ(timesLogged("Car prefab added to the scene"), 1);

    registry.spawnPrefabByName("Plane");
    EXPECT_EQ(timesLogged("WARNING: No prefab found with the name plane."), 1);
    registry.placePrefabInScene(1, 1);
    EXPECT_EQ(timesLogged("WARNING: prefab gameObject is empty, make sure it is assigned correctly"), 1);
    registry.placePrefabInScene(2, 0);
    registry.placePrefabInScene(0, 2);
    EXPECT_EQ(timesLogged("WARNING: prefab gameObject is empty or not assigned properly"), 2);

    registry.placePrefabInSceneByGameObject(loadTemplate("crate.yaml"));
    EXPECT_TRUE(findObject("crate"));
}

TEST_F(PrefabsTest, SearchesByNameOrCategory) {
    const auto names = [&] {
        List<std::string> found;
        for (const auto& category : registry.prefabSearchResultList)
            for (const auto& prefab : category.prefabInfoList) found.add(category.Name + "/" + prefab.Name);
        return found;
    };
    registry.prefabNameToSearch = "ca";
    registry.makePrefabsSearchByName();
    EXPECT_EQ(names(), (List<std::string>{"Vehicles/Car", "Vehicles/CAR"}));
    EXPECT_TRUE(registry.searchComplete);

    registry.prefabCategoryNameToSearch = "PROP";
    registry.makePrefabsSearchByCategory();
    EXPECT_EQ(names(), (List<std::string>{"Props/Crate", "Props/Ghost"}));

    registry.prefabNameToSearch = " ";
    registry.makePrefabsSearchByName();
    EXPECT_TRUE(names().empty());

    registry.cleanSearchResults();
    EXPECT_FALSE(registry.searchComplete);
    EXPECT_EQ(registry.prefabCategoryNameToSearch, "");

    registry.setURLWithNames(1);
    EXPECT_EQ(registry.prefabTypeInfoList[1].prefabInfoList[0].Name, "crate");
    EXPECT_EQ(timesLogged("WARNING: there is a prefab which hasn't a gameObject assigned, make sure to assign it on "
                          "the category Props"),
              1);
}

}  // namespace
}  // namespace Velmora
