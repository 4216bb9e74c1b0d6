#pragma once

#include "engine/Puppet/Puppet.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BaseNPC.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "tests/game/GameTest.h"

/// The proving ground, with all positions taken from a corner that lies far from the player.
class GearTest : public GameTest {
protected:
    static constexpr Vec3 corner = {50, 0, 50};
    static constexpr float fullHp = 10000;

    GearTest() { enterScene("Gear", "objects:\ninclude: [game/scenes/range.yaml]"); }

    static SceneObject& place(std::string_view path, Vec3 offset = {}) {
        return *engine::SceneContext::current()->instantiate(engine::loadTemplate(path), {nullptr, corner + offset});
    }

    /// The object that `yaml` describes, with its services.
    static SceneObject& placeText(std::string yaml, Vec3 offset = {}) {
        const std::string path = fmt::format("tests/gear{}.yaml", std::hash<std::string>()(yaml));
        engine::ContentFiles::provide(path, std::move(yaml));
        return place(path, offset);
    }

    /// An NPC that has started, is hard to kill, and does nothing by itself.
    static Brackwater::ZombieBehaviour& npc(std::string_view kind, int alliance, Vec3 offset = {}) {
        const auto made =
            place(fmt::format("game/npcs/{}.yaml", kind), offset).getComponentInChildren<Brackwater::ZombieBehaviour>();
        made->getComponent<Brackwater::CombatUnit>()->combatUnitData.unionID = alliance;
        made->SetHp(fullHp);
        runFrames();
        if (made->NPC()) made->NPC()->StateIdle();
        made->SetNPC(nullptr);
        return *made;
    }
};
