/*
 * Checks a configuration that gives a value for a mode name and a controller that raises an event
 * when the mode switches. The fixture puts both on one object together with a probe that collects
 * the numbers it receives. Near appears twice in both lists, so the tests can tell which entry
 * counts.
 */
#include "engine/Content/Content.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentExampleConfiguration.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ConfigurationEventController.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/EventProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class ConfigurationTest : public EngineTest {
protected:
    ConfigurationTest() {
        const Ref<SceneObject> made = spawnFromText(R"(
ComponentExampleConfiguration:
  Configurations: [[Near, [1, 2, 3]], [Far, [0, 0, 9]], [Near, [7, 7, 7]]]
ConfigurationEventController:
  Configuration: .
  ModeEvents:
    - {name: Near, Event: {Receive: 1}}
    - {name: Near, Event: {Receive: 2}}
    - {name: Far, Event: {Receive: 3}}
EventProbe:
)");
        configuration = made->getComponent<ComponentExampleConfiguration>();
        probe = made->getComponent<EventProbe>();
    }

    Ref<ComponentExampleConfiguration> configuration;
    Ref<EventProbe> probe;
};

TEST_F(ConfigurationTest, TheFirstEntryOfAKeyGivesItsValue) {
    EXPECT_EQ((*configuration)["Near"], Vec3(1, 2, 3));
    EXPECT_EQ(configuration->valueOf("Far"), Vec3(0, 0, 9));
    // Names are compared with their case, and an unknown one gives zero instead of an error.
    EXPECT_EQ((*configuration)["near"], Vec3::zero);
    configuration->setActiveMode("Far");
    EXPECT_EQ(configuration->activeMode(), "Far");
}

TEST_F(ConfigurationTest, ASwitchRaisesTheFirstReactionOfItsModeAndIsLogged) {
    configuration->OnActiveModeSwitched("Near");
    configuration->OnActiveModeSwitched("Far");
    configuration->OnActiveModeSwitched("Nowhere");
    // The second Near reaction, 2, is skipped, and Nowhere has none. The switch to it is logged
    // all the same.
    EXPECT_EQ(probe->received, (List<int>{1, 3}));
    EXPECT_EQ(timesLogged("Active mode = Nowhere"), 1);
    EXPECT_EQ(timesLogged("Active mode = Near"), 1);
}

}  // namespace
