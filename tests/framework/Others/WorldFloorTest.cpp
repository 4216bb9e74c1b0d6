#include "framework/Others/worldFloorSystem.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Physics/Rigidbody.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class WorldFloorTest : public EngineTest {
protected:
    static Rigidbody& bodyAt(const char* name, Vec3 position) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        return object.addComponent<Rigidbody>();
    }
};

TEST_F(WorldFloorTest, PutsBackAtRestWhatFellBelowItAndLeavesCarriedBodiesAlone) {
    Rigidbody& falling = bodyAt("Falling", {3, 1, 4});
    Rigidbody& carried = bodyAt("Carried", {0, 2, 0});
    carried.setKinematic(true);
    worldFloorSystem& floor = make<worldFloorSystem>([](worldFloorSystem& setUp) {
        setUp.minimumHeight = -10;
        setUp.checkRate = 0;
    });
    runFrames(2);

    // Well below the floor and still falling fast, it is back where it stood at the start, at rest, and nothing is
    // written of it.
    std::vector<LogLevel> noteLevels;
    Connection listening = Log::subscribe([&](LogLevel level, std::string_view text) {
        if (text.find("fell below the world") != std::string_view::npos) noteLevels.push_back(level);
    });
    falling.transform().setPosition({40, -25, 4});
    falling.setVelocity({5, -30, 0});
    runFrames(2);
    EXPECT_TRUE(isNear(falling.transform().position(), {3, 1, 4}, 0.2f));
    EXPECT_LT(falling.velocity().length(), 1);
    EXPECT_TRUE(noteLevels.empty());

    // A body that something carries, as a seated rider, goes where that takes it.
    carried.transform().setPosition({0, -25, 0});
    runFrames(2);
    EXPECT_EQ(carried.transform().position(), Vec3(0, -25, 0));

    // One made later comes back to where it was first seen; above the floor, nothing moves.
    Rigidbody& late = bodyAt("Late", {7, 3, 0});
    run(0.2s);
    EXPECT_GT(late.transform().position().y, -10);
    late.transform().setPosition({7, -30, 0});
    runFrames(2);
    EXPECT_TRUE(isNear(late.transform().position(), {7, 3, 0}, 0.2f));
    EXPECT_TRUE(noteLevels.empty());

    // Asked for its diagnostics, it notes each one that it puts back, at the debug level.
    floor.showDebugPrint = true;
    falling.transform().setPosition({3, -30, 4});
    runFrames(2);
    EXPECT_EQ(noteLevels, std::vector<LogLevel>{LogLevel::Debug});
}

}  // namespace
}  // namespace Velmora
