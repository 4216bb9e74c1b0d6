/*
 * Sets up a flat ground with a navigation surface and offers static helpers that put characters
 * and targets on it. The constructor enters the scene, so by the time a test body runs there is a
 * current scene for `place`, `spawn` and `post` to create objects in.
 */
#pragma once

#include <fmt/core.h>

#include "engine/Animation/Animator.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "tests/game/GameTest.h"

/// The shipped NPCs on a bare field, without a player or a world.
class NpcTest : public GameTest {
protected:
    using Npc = Ref<Brackwater::ZombieBehaviour>;
    using Unit = Ref<Brackwater::CombatUnit>;

    // The ground box is 1 high and centred at -0.5, so its top lies at height 0 and a position
    // with y 0 is at ground level.
    NpcTest() {
        enterScene("Field", R"(
include: [game/scenes/location/services.parts.yaml]
objects:
  Ground: {layer: Earth, BoxCollider: {center: [0, -0.5, 0], size: [70, 1, 70]}}
  Paths: {NavigationSurface: }
)");
    }

    static Ref<SceneObject> place(const std::string& path, Vec3 position) {
        return engine::SceneContext::current()->instantiate(engine::loadTemplate(path),
                                                            {nullptr, position, Quat::identity});
    }

    /// It has started by the time that this returns.
    static Npc spawn(const std::string& kind, Vec3 position = {}) {
        // The behaviour may sit below the template's root, hence the search through the children.
        const Npc npc =
            place("game/npcs/" + kind + ".yaml", position)->getComponentInChildren<Brackwater::ZombieBehaviour>();
        runFrames();
        return npc;
    }

    /// Something to be found and struck, which does nothing itself.
    static Unit post(std::string_view type, int alliance, Vec3 position) {
        // Doubled braces come out of `fmt::format` as single ones. The capsule, 1.8 high and
        // centred at 0.9, stands with its foot at the object's position.
        const Ref<SceneObject> object = engine::spawnFromText(
            fmt::format("{{layer: Prop, CapsuleCollider: {{center: [0, 0.9, 0], height: 1.8, radius: 0.3}}, "
                        "CombatUnit: {{combatUnitData: {{unionID: {}, combatUnitType: {}}}}}}}",
                        alliance, type));
        object->transform().setPosition(position);
        return object->getComponent<Brackwater::CombatUnit>();
    }

    static bool plays(Npc npc, const char* state) { return npc->Animator()->currentState().is(state); }
};
