#include "engine/Assets/Mesh.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Rendering/Texture.h"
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

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace engine;
using namespace Quillmark;

namespace {

/// Where a vertex lies, to a tenth of a millimetre.
using VertexPlace = std::array<long, 3>;

/// The colours of a mesh's vertices, by where they lie.
std::multimap<VertexPlace, Color> colorsByPlace(const Mesh& mesh) {
    std::multimap<VertexPlace, Color> colors;
    for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
        const Vec3 place = mesh.positions[index] / 1e-4f;
        colors.emplace(VertexPlace{std::lround(place.x), std::lround(place.y), std::lround(place.z)},
                       mesh.colors.empty() ? Color::white : mesh.colors[index]);
    }
    return colors;
}

List<Shared<Mesh>> meshesIn(const SceneObject& object) {
    List<Shared<Mesh>> meshes;
    for (const Ref<SkinnedMeshRenderer> skin : object.getComponentsInChildren<SkinnedMeshRenderer>())
        if (skin->mesh) meshes.add(skin->mesh);
    for (const Ref<MeshRenderer> renderer : object.getComponentsInChildren<MeshRenderer>())
        if (renderer->mesh()) meshes.add(renderer->mesh());
    return meshes;
}

/// What a thing looks like above all: the largest of its meshes, the body of a character or of a car.
Shared<Mesh> mainMeshOf(const SceneObject& object) {
    Shared<Mesh> largest;
    for (const Shared<Mesh>& mesh : meshesIn(object))
        if (!largest || mesh->vertexCount() > largest->vertexCount()) largest = mesh;
    return largest;
}

/// A card's picture is baked from the model of the same name, which may show more than the thing itself (the gun
/// that a soldier's card holds up to his chest) but never less, nor another: each of its vertices is there, in its
/// colour. A model built on another draws the small variations of its faces' brightness afresh, so their shades may
/// differ by a few levels; another shirt or another face differs by far more, or lies elsewhere.
bool portrays(const SceneObject& portrait, const Mesh& shown) {
    constexpr float sameShade = 16 / 255.0f;
    std::multimap<VertexPlace, Color> drawn;
    for (const Shared<Mesh>& mesh : meshesIn(portrait)) drawn.merge(colorsByPlace(*mesh));
    const auto alike = [&](Color one, Color other) {
        return std::abs(one.r - other.r) <= sameShade && std::abs(one.g - other.g) <= sameShade &&
               std::abs(one.b - other.b) <= sameShade;
    };
    return std::ranges::all_of(colorsByPlace(shown), [&](const auto& vertex) {
        const auto [first, last] = drawn.equal_range(vertex.first);
        return std::any_of(first, last, [&](const auto& there) { return alike(there.second, vertex.second); });
    });
}

/// The game's own catalogue, in a real location.
class CatalogueTest : public GameTest {
protected:
    CatalogueTest() { enterScene("Range", "{include: [game/scenes/range.yaml], objects: }"); }

    static WorldSystem& world() { return *WorldSystem::Instance(); }

    static List<ConstructControl::Entry> entriesWithCards() {
        List<ConstructControl::Entry> entries;
        for (const DeckBase::PrefabGroup& group : world().constructPrefabDeck->groupPrefabsSetting->groupPrefabs)
            for (const ConstructControl::Entry& entry : group.constructPrefabs)
                if (entry->prefab->getComponent<OpenConstructPrefab>()) entries.add(entry);
        return entries;
    }

    /// Straight down on the first part of it that lies on one of those layers.
    static std::optional<RayHit> aimAt(const SceneObject& target, LayerMask layers) {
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
    ground.transform().setPosition({0, -0.5f, 0});
    ground.setLayer(Layers::named("Earth"));
    ground.addComponent<BoxCollider>().setSize({100, 1, 100});
    const Vec3 look(80, 0, 0);
    Camera::main()->transform().setPose({0, 10, -10 / std::tan(look.x * degreesToRadians)}, Quat::euler(look));
    findComponents<ConstructCamera>(Inactive::Include)[0]->SetRotate(look);
    world().playerSystem->PlayerTransform()->setPosition({0, 0, -10});
    service<CashCoinsModule>().AddCoins(100'000);
    const List<ConstructControl::Entry> entries = entriesWithCards();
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
        ASSERT_TRUE(grabbed && grabbed->body());
        gun.OnOpenPrefab(*grabbed);
        EXPECT_TRUE(world().playerSystem->PlayerData().IsFindID(entry->idIndex));
        destroy(found);

        control.OnActiveConstructUnit(entry);
        run(0.1s);
        control.OnClickApplyCreateButton();
        run(0.3s);
        ASSERT_EQ(world().CreateObects().count(), 1);
        const Ref<SceneObject> built = world().CreateObects()[0].gameObject;
        const Ref<CombatUnit> unit = built->getComponentInChildren<CombatUnit>();
        EXPECT_TRUE(!unit || unit->type() != CombatUnitType::Invisible);
        EXPECT_TRUE(aimAt(*built, control.layerMask));
        control.DestroyObject(built);
        runFrames();
        EXPECT_FALSE(built);
    }
}

TEST_F(CatalogueTest, EveryCardShowsWhatItBuilds) {
    // Some kinds put on any of several bodies: every one built from a card must wear the one on the card.
    constexpr int buildsOfEach = 6;
    for (const ConstructControl::Entry& entry : entriesWithCards()) {
        SCOPED_TRACE(entry->iconName);
        ASSERT_TRUE(entry->iconTexture);
        std::string model = entry->iconTexture->assetPath;
        ASSERT_TRUE(model.ends_with(".png")) << model;
        model.replace(model.size() - 4, 4, ".glb");
        const Ref<SceneObject> portrait = loadTemplate(model);

        for (int build = 0; build < buildsOfEach; ++build) {
            const Ref<SceneObject> built = SceneContext::current()->instantiate(
                entry->prefab, {world().createTransform, Vec3(-20, 0.1f, 0), Quat::identity});
            const Shared<Mesh> shown = mainMeshOf(*built);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(portrays(*portrait, *shown))
                << model << " does not show " << (shown->name.empty() ? shown->assetPath : shown->name);
            destroy(built);
        }
        runFrames();
    }
}

}  // namespace
