/*
 * Takes each entry of the real catalogue that can have a card through its whole life: found,
 * discovered with the gravity gun, built, and sold. One scene serves all entries, so each round
 * has to leave the world empty for the next. The calls go straight to the gun and the control,
 * while rays check that a player could really aim at the object.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "game/ConstructObjects/ConstructCamera.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/ConstructObject.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/ConstructObjects/UIManagerSystem.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/shooter/AI/CombatUnit.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

/// The game's own catalogue, in a real location.
class CatalogueTest : public GameTest {
protected:
    CatalogueTest() { enterScene("Range", "{include: [game/scenes/range.yaml], objects: }"); }

    static WorldSystem& world() { return *WorldSystem::Instance(); }

    // The same mark decides here as in the menu: a prefab without OpenConstructPrefab has no card.
    static List<ConstructControl::Entry> entriesWithCards() {
        List<ConstructControl::Entry> entries;
        for (const DeckBase::PrefabGroup& group : world().constructPrefabDeck->groupPrefabsSetting->groupPrefabs)
            for (const ConstructControl::Entry& entry : group.constructPrefabs)
                if (entry->prefab->getComponent<OpenConstructPrefab>()) entries.add(entry);
        return entries;
    }

    /// Straight down on the first part of it that lies on one of those layers.
    static std::optional<RayHit> aimAt(const SceneObject& target, LayerMask layers) {
        // Tries each collider from a height of 20 down through the middle of its bounds. A part
        // covered by something else is passed over, because the first thing hit must belong to the
        // target.
        for (const Ref<Collider> part : target.getComponentsInChildren<Collider>()) {
            const auto hit = Physics::castRay(Ray{part->bounds().center.withY(20), Vec3::down}, infinity, layers);
            if (hit && hit->collider->transform().isWithin(target.transform())) return hit;
        }
        return std::nullopt;
    }
};

TEST_F(CatalogueTest, EveryCardCanBeDiscoveredBuiltAndSold) {
    GravityGun& gun = *findComponents<GravityGun>(Inactive::Include)[0];
    ConstructControl& control = *findComponents<ConstructControl>(Inactive::Include)[0];
    findComponent<UIManagerSystem>()->OnClickSwitchTypeButton();
    // The view meets the ground at the origin, where all is built: not over the player.
    SceneObject& ground = SceneObject::create("Ground");
    // The box is 1 m thick, so its top lies at height 0.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.setLayer(Layers::named("Earth"));
    ground.addComponent<BoxCollider>().setSize({100, 1, 100});
    const Vec3 look(80, 0, 0);
    // From 10 m up at 80 degrees down, the camera stands 10 / tan(80°), about 1.76 m, behind the
    // origin, so the middle of its view meets the ground there.
    Camera::main()->transform().setPose({0, 10, -10 / std::tan(look.x * degreesToRadians)}, Quat::euler(look));
    // The construct camera keeps a rotation of its own and needs the same one, or it would turn
    // the view away from the origin.
    findComponents<ConstructCamera>(Inactive::Include)[0]->SetRotate(look);
    world().playerSystem->PlayerTransform()->setPosition({0, 0, -10});
    service<CashCoinsModule>().AddCoins(100'000);
    const List<ConstructControl::Entry> entries = entriesWithCards();
    // Guards against a loop that passes because the filter found next to nothing.
    EXPECT_GE(entries.count(), 40);

    for (const ConstructControl::Entry& entry : entries) {
        SCOPED_TRACE(entry->iconName);
        EXPECT_TRUE(entry->iconTexture);
        // As a spawner puts a find.
        const Ref<SceneObject> found = SceneContext::current()->instantiate(
            entry->prefab, {world().createTransform, Vec3(-20, 0.1f, 0), Quat::identity});
        found->getOrAddComponent<ConstructObject>();  // So that its record goes with it.
        world().AddGameObject(found, entry->idIndex, entry->idGroup);
        run(0.1s);
        const std::optional<RayHit> grabbed = aimAt(*found, gun.layerMask);
        // An assertion that stops the test, since the hit is dereferenced next.
        ASSERT_TRUE(grabbed && grabbed->body());
        gun.OnOpenPrefab(*grabbed);
        EXPECT_TRUE(world().playerSystem->PlayerData().IsFindID(entry->idIndex));
        // The find has to be gone before building, so that the count below is exactly one, the
        // built object.
        destroy(found);

        control.OnActiveConstructUnit(entry);
        run(0.1s);
        control.OnClickApplyCreateButton();
        run(0.3s);
        ASSERT_EQ(world().CreateObects().count(), 1);
        const Ref<SceneObject> built = world().CreateObects()[0].gameObject;
        const Ref<CombatUnit> unit = built->getComponentInChildren<CombatUnit>();
        // Not every entry is a combat unit, but one that is must not keep the Invisible type of an
        // undiscovered find.
        EXPECT_TRUE(!unit || unit->type() != CombatUnitType::Invisible);
        // Uses the control's own layers: an object that its ray cannot meet could never be picked
        // for sale.
        EXPECT_TRUE(aimAt(*built, control.layerMask));
        control.DestroyObject(built);
        runFrames();
        EXPECT_FALSE(built);
    }
}

}  // namespace
