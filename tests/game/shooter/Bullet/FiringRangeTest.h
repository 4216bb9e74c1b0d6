#pragma once

#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "tests/game/shooter/ScreenTest.h"

/// For tests of what is shot and thrown. The ground is at height 0, and `Shooter` is an empty object.
class FiringRangeTest : public ScreenTest {
protected:
    /// `objects` is a map of further objects, each line indented by two blanks.
    static void enterRange(const std::string& objects = "", const std::string& pieces = "location/services") {
        enterScene("Range", "include: [game/scenes/" + pieces + R"(.parts.yaml]
objects:
  Ground: {layer: Earth, position: [0, -0.5, 0], BoxCollider: {size: [120, 1, 120]}}
  Paths: {NavigationSurface: }
  Shooter:
)" + objects);
    }
    /// With the player, who stands at the origin, and the screen.
    static void enterLocation(const std::string& objects = "") { enterRange(objects, "location"); }

    static Quillmark::ObjectPool& pool() { return *engine::findComponent<Quillmark::ObjectPool>(); }
    static float healthOf(std::string_view name) { return get<Brackwater::ObjectHealth>(name).Health(); }
    static Vec3 velocityOf(std::string_view name) { return get<engine::Rigidbody>(name).velocity(); }
    static Brackwater::ZombieBehaviour& npc(std::string_view name) {
        return *object(name).getComponentInChildren<Brackwater::ZombieBehaviour>();
    }
    /// The effects of that name that are on show.
    static List<Ref<engine::ParticleSystem>> effects(std::string_view name) {
        List<Ref<engine::ParticleSystem>> found = engine::findComponents<engine::ParticleSystem>();
        found.removeWhere([name](Ref<engine::ParticleSystem> effect) { return effect->object().name() != name; });
        return found;
    }
};
