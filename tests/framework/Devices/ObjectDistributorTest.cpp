/*
 * Runs a distributor whose stock is a single crate, from handing the crate out to closing for good
 * once it has been taken. Spawning lowers the stock and switches off the use collider at once, and
 * later frames bring the open and made events. Moving the crate out of the trigger makes the
 * distributor close and report that it is empty. The four events are written into one list, so
 * their order is checked along with their number.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Devices/objectDistributorSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A distributor of one crate: its use collider, its trigger round the hatch and its stock shown in a label.
class ObjectDistributorTest : public EngineTest {
protected:
    // Built by a function called on the spot, because a reference member has to be bound when it
    // is initialized. The body is kinematic so that gravity cannot carry the crate out of the
    // trigger before the test moves it.
    SceneObject& crateTemplate = []() -> SceneObject& {
        SceneObject& made = SceneObject::createTemplate("Crate");
        made.addComponent<Rigidbody>().setKinematic(true);
        made.addComponent<BoxCollider>();
        return made;
    }();
    SceneObject& device = SceneObject::create("Distributor");
    SceneObject& hatch = SceneObject::create("Hatch", Ref(device.transform()));
    BoxCollider& useCollider = device.addComponent<BoxCollider>();
    WorldLabel& stock = SceneObject::create("Stock").addComponent<WorldLabel>();
    List<std::string> events;
    objectDistributorSystem& distributor =
        device.addComponent<objectDistributorSystem>([&](objectDistributorSystem& it) {
            it.objectToSpawn = Ref(crateTemplate);
            it.positionToSpawn = Ref(hatch.transform());
            it.useSpawnLimit = true;
            it.spawnLimit = 1;
            it.useUnitsText = true;
            it.unitsText = Ref(stock);
            it.mainCollider = Ref<Collider>(useCollider);
            it.useEventOnObjectInstatiated = true;
        });
    Connection opened = distributor.eventOnOpenDistributor.connect([this] { events.add("open"); });
    Connection closed = distributor.eventOnCloseDistributor.connect([this] { events.add("close"); });
    Connection empty = distributor.eventOnEmptyUnits.connect([this] { events.add("empty"); });
    Connection made = distributor.evenOnObjectInstantiated.connect([this](Ref<SceneObject>) { events.add("made"); });

    void SetUp() override {
        EngineTest::SetUp();
        // A second box besides the use collider, which is the one that gets disabled. It reaches 1
        // unit from the centre, so a crate at the hatch lies inside it.
        BoxCollider& trigger = device.addComponent<BoxCollider>();
        trigger.setTrigger(true);
        trigger.setSize({2, 2, 2});
    }
};

TEST_F(ObjectDistributorTest, AStockOfOneServesOnceThenStaysShutWhenTheObjectIsTakenOut) {
    runFrames();
    EXPECT_EQ(stock.text, "1");
    distributor.spawnObject();
    EXPECT_EQ(stock.text, "0");
    EXPECT_FALSE(useCollider.enabled());
    const Ref<SceneObject> crate = distributor.currentObjectSpawned;
    ASSERT_TRUE(crate);
    run(0.1s);
    EXPECT_EQ(events, (List<std::string>{"open", "made"}));

    // At z = 10 the crate is far beyond the trigger's reach of 1. The frames after it are needed
    // for the exit to be noticed.
    crate->transform().setPosition({0, 0, 10});
    run(0.1s);
    EXPECT_FALSE(distributor.objectSpawned);
    EXPECT_EQ(events, (List<std::string>{"open", "made", "close", "empty"}));
    // With units left, closing could make the device usable again. At a stock of 0 it has to stay
    // off.
    EXPECT_FALSE(useCollider.enabled());
}

}  // namespace
}  // namespace Velmora
