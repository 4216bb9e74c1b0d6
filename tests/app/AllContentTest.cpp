/*
 * Loads the shipped YAML files one after another and checks what they build: each loads without an
 * error, each component class of the game turns up in a scene or template, and furniture and
 * floors are solid where the player needs them. The tests take their paths from
 * `ContentFiles::list` and pass them through filters, so a new file is covered without being
 * registered here. Scenes are built, examined and destroyed at once, so that the next one starts
 * without their objects. The project is loaded before the first scene. Counters and emptiness
 * checks keep a test from passing because it found nothing to look at.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Assets/MeshSource.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Content/Yaml.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Reflection/Type.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using AllContentTest = EngineTest;

/// Not the project file, the palette or an art source such as "crate.model.yaml".
bool isLoadable(const std::string& path) {
    // An art source has a second extension: the stem of "crate.model.yaml" is "crate.model", which
    // still has one, while the stem of "range.yaml" is plain "range".
    return path != "project.yaml" && path != "common/palette.yaml" &&
           !std::filesystem::path(path).stem().has_extension();
}

using Classes = std::set<const reflection::Type*>;

// Adds the dynamic class of each component under `root`, inactive objects included. The set holds
// pointers to type records and not to components, so it stays usable after the objects are
// destroyed.
void noteClasses(const SceneObject& root, Classes& placed) {
    for (const Ref<Component> component : root.getComponentsInChildren<Component>(Inactive::Include))
        placed.insert(reflection::Type::find(typeid(*component.get())));
}

// The keys at the top of the file decide how it is loaded: `objects` makes it a scene, `type` or
// `class` a data asset, and anything else counts as a template. Data assets add nothing to
// `placed`.
void load(const std::string& path, Classes& placed) {
    const YamlNode file = YamlNode::parse(ContentFiles::read(path), path);
    if (file.find("objects")) {
        for (const Ref<SceneObject> root : buildScene(path)) {
            noteClasses(*root, placed);
            destroyNow(root);
        }
    } else if (file.find("type") || file.find("class")) {
        loadAsset<Asset>(path);
    } else {
        // A template's components are read from the loaded template itself, with no instance made.
        noteClasses(*loadTemplate(path), placed);
    }
}

/// Answers the classes of the components that the files hold.
Classes loadEverything() {
    loadProject();
    Classes placed;
    for (const std::string& path : ContentFiles::list(".yaml")) {
        try {
            if (isLoadable(path)) load(path, placed);
        } catch (const Error& failure) {
            // The failure is recorded without ending the loop, so one run names each file that
            // throws an `Error`.
            ADD_FAILURE() << path << " does not load:\n" << failure.what();
        }
    }
    return placed;
}

/// The framework's components stand ready for scenes that place them, and it has none of its own yet.
bool isGameComponent(const reflection::Type& type) {
    return type.isA(*reflection::Type::find(typeid(Component))) && !type.name.starts_with("engine::") &&
           !type.name.starts_with("Velmora::");
}

TEST_F(AllContentTest, EverySceneTemplateAndDataAssetLoads) {
    // Files that do not load are reported from inside `loadEverything`; this check fails the test
    // when no component was found at all.
    EXPECT_FALSE(loadEverything().empty());
}

TEST_F(AllContentTest, EveryComponentOfTheGameIsPlacedSomewhere) {
    // Short class names with the reason why no file places them. The test looks up the names only,
    // so the reasons are for the reader.
    const std::map<std::string_view, std::string_view> exceptions{
        {"AppRoot", "the project's context makes it"},
        {"PauseListener", "made by AppRoot"},
        {"ObjectPool", "made by PoolInstaller"},
        {"LoadingSceneStarter", "made by LoadingSceneInstaller"},
        {"ConstructObject", "added to what is built or restored"},
        {"ActivatorAimCamera", "it follows the player's fire point, which nothing sets"},
        {"AimHit", "nothing calls its one operation"},
        {"OpenURL", "the game has no web address to link to"},
        {"SaveResetter", "it would wipe the player's preferences"},
    };

    const Classes placed = loadEverything();
    for (const reflection::Type* type : reflection::Type::all()) {
        if (!isGameComponent(*type)) continue;
        // A base class counts as placed when a class derived from it is.
        const bool isPlaced = std::ranges::any_of(placed, [&](const auto* found) { return found->isA(*type); });
        // Exactly one of the two must hold. "AimHit" passes as unplaced (false) and listed (true);
        // once a scene places it, both are true and the test asks for the entry to go.
        EXPECT_NE(isPlaced, exceptions.contains(type->shortName()))
            << type->name << (isPlaced ? " is placed, and need not be an exception" : " is placed nowhere");
    }
}

TEST_F(AllContentTest, EveryBenchAndFlowerBedOfEverySceneIsSolid) {
    // Where one was only drawn, as in the framework's yards, the player walked through it.
    const std::set<std::string_view> furniture{"bench", "flowerBed"};
    loadProject();
    int pieces = 0;
    for (const std::string& path : ContentFiles::list(".yaml")) {
        if (!isLoadable(path) || !YamlNode::parse(ContentFiles::read(path), path).find("objects")) continue;
        for (const Ref<SceneObject> root : buildScene(path)) {
            for (const Ref<MeshSource> source : root->getComponentsInChildren<MeshSource>(Inactive::Include)) {
                if (!source->mesh || !furniture.contains(source->mesh->name)) continue;
                ++pieces;
                // A trigger does not stop a body, so it does not count as solid.
                const auto solid = [](const Ref<Collider>& collider) { return !collider->isTrigger(); };
                Ref<Transform> holder = source->transform();
                // The collider may sit on the drawn object or on an ancestor. The climb ends with
                // an empty `holder` when even the root has no solid collider.
                while (holder && std::ranges::none_of(holder->getComponents<Collider>(), solid))
                    holder = holder->parent();
                EXPECT_TRUE(holder) << path << ": " << source->object().path();
            }
            destroyNow(root);
        }
    }
    // Without this, renamed meshes would leave the loop with nothing to check and the test would
    // still pass.
    EXPECT_GT(pieces, 0);
}

TEST_F(AllContentTest, EveryFrameworkSceneWithBodiesHasAFloorUnderItsWorld) {
    // Without one, a character who left the ground where it ends, as out of the end of the guarded yard's ditch,
    // fell for ever.
    const reflection::Type& floor = *reflection::Type::find("Velmora::worldFloorSystem");
    const reflection::Type& body = *reflection::Type::find(typeid(Rigidbody));
    loadProject();
    int scenes = 0;
    for (const std::string& path : ContentFiles::list(".yaml")) {
        if (!path.starts_with("framework/scenes/")) continue;
        // Both flags are gathered over all roots of the scene, because the floor may hang under
        // another root than the bodies.
        bool hasBodies = false;
        bool hasFloor = false;
        for (const Ref<SceneObject> root : buildScene(path)) {
            for (const Ref<Component> component : root->getComponentsInChildren<Component>(Inactive::Include)) {
                const reflection::Type* type = reflection::Type::find(typeid(*component.get()));
                // A class without a type record is passed over, and derived classes count as their
                // base.
                hasBodies = hasBodies || (type && type->isA(body));
                hasFloor = hasFloor || (type && type->isA(floor));
            }
            destroyNow(root);
        }
        // A scene with nothing that can fall needs no floor.
        if (!hasBodies) continue;
        ++scenes;
        EXPECT_TRUE(hasFloor) << path << " has bodies and no worldFloorSystem under them";
    }
    EXPECT_GT(scenes, 1);
}

}  // namespace
}  // namespace engine
