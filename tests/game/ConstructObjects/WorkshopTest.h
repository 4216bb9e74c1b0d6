/*
 * Gives the construct tests one small scene and the helpers to work in it: entering it, reaching
 * its components, placing finds and aiming the camera. The scene is written as text, and its names
 * tie the components together, so renaming an object means changing each reference to it. Tests
 * usually place or choose something, point the camera with lookDownAt(), and check the result
 * after the frames which that runs.
 */
#pragma once

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "game/ConstructObjects/ConstructObject.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "tests/game/GameTest.h"

/// A small location without a player: the game's own cards and holograms, a gravity gun, and a camera to point.
class WorkshopTest : public GameTest {
protected:
    /// Catalogue ids. The first group holds two objects at most.
    enum Entry { wall = 10, freeFence, crate = 20, coin, radio, domino };

    // Entering is a function of its own, so that a test can leave and come back in the middle.
    WorkshopTest() { enter(); }

    // Ids are counted from each group's startID in the order of its entries, so Entry has to
    // change with the list: the radio, third from 20, is 22. Tests also rely on the prices, on the
    // fence having none, on the domino being unavailable and on the limit of two in the first
    // group. Scanner, Builder, Flight and Dialog start inactive, and the tests switch on what they
    // need.
    static void enter() {
        enterScene("Workshop", R"(
objects:
  Context: {SceneContext: , PoolInstaller: , GameInstaller: {_searchHologramData: game/construct/search.yaml}}
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}
  Eye: {tag: MainCamera, position: [0, 10, 0], Camera: }
  Built:
  World:
    WorldSystem: {createTransform: Built, constructPrefabDeck: ., playerSystem: .}
    PlayerSystem: {playerTransform: Built, playerExperienceBehavior: ., uICreatePrefabCount: Count}
    PlayerExperienceBehavior: {uIExperience: Bar, setting: {playerExperience: {levelUps: [[9000, 5], [9000, 5]]}}}
    ConstructPrefabDeck:
      uIGroupUnitPrefab: game/construct/groupCard.yaml
      targetCreateUIGroup: Groups
      uIConstructUnitPrefab: game/construct/entryCard.yaml
      targetCreateUITransform: Cards
      groupPrefabsSetting:
        groupPrefabs:
          - startID: 10
            maxPrefabConstruct: 2
            constructPrefabs:
              - {iconName: Tall Wall, price: 150, prefab: game/props/wall.yaml}
              - {prefab: game/props/fence.yaml}
          - startID: 20
            maxPrefabConstruct: 9
            constructPrefabs:
              - {iconName: Old Crate, price: 125, prefab: game/props/crate.yaml}
              - {prefab: game/pickups/coin.yaml}
              - {iconName: Radio, price: 5, prefab: game/props/radio.yaml}
              - {price: 5, isAvailable: false, prefab: game/props/domino.yaml}
  Gun:
    position: [0, 1, 0]
    AudioSource:
    GravityGun: {Spring: 900, layerMask: all, startTransform: ., pointStartVisual: Near, pointFinishVisual: Far, audioSource: .,
                 ocpDialogPanel: Dialog, SpringRenderer: {LineRenderer: }}
    children: {Near: {}, Far: {}}
  Scanner:
    active: false
    HologramRenderer: {_hologramMaterial: game/construct/undiscoveredLook.yaml}
    ScanViewHologram: {hologramRenderer: ., radius: 4, layerMask: all, targetTransform: Eye}
  Screen:
    Canvas:
    children:
      Bar: {Picture: , Label: , ProgressBar: {image: ., infoText: .}, UIExperience: {experienceProgressBar: ., enabled: false}}
      Count: {Label: , UICreatePrefabCount: {countText: .}}
      Groups:
      Cards:
      SellMode: {Picture: , Button: , UIDestroyButton: {destroyBytton: ., settingColors: {}}}
      Left: {ScreenJoystick: }
      Right: {ScreenJoystick: }
      Up: {EventsButton: }
      Down: {EventsButton: }
      Dialog:
        active: false
        Widget: {offset: [0, 100], size: 100}
        Label:
        RawPicture:
        OpenConstructPrefabDialogPanel:
          {dialogText: ., rawImage: ., _target: Count, _targetEffect: Count, _particleEffect: game/construct/confetti.yaml}
  Builder:
    active: false
    ConstructControl:
      destroyButton: SellMode
      transformCreate: Built
      layerMask: all
      setting: {createHologramPrefab: game/construct/placement.yaml, destroyHologramPrefab: game/construct/removal.yaml}
  Flight:
    active: false
    ConstructCamera:
      {_camera: Eye, leftScreenJoystick: Left, rightScreenJoystick: Right, upMoveActionButton: Up, downMoveActionButton: Down, planeClamp: 8}
    ResetCameraTransform: {constructCamera: ., mainCameraTransform: Eye, cameraRigTransform: Rig, cameraRigPivotTransform: Pivot}
  Rig: {rotation: 90, children: {Pivot: {rotation: [-10, 0, 0]}}}
)");
    }

    /// The scene's first, active or not.
    template <class T>
    static T& the() {
        // Inactive objects are included because several of the tools start switched off. At least
        // one T must exist, as the first is taken unchecked.
        return *engine::findComponents<T>(engine::Inactive::Include)[0];
    }

    // Looked up on each call, since entering the scene again replaces the world; a reference kept
    // across enter() would be stale.
    static Quillmark::WorldSystem& world() { return *Quillmark::WorldSystem::Instance(); }
    // The live record, open to change. A menu already created does not follow a change until
    // CreateMenu() is called.
    static Quillmark::PlayerData& record() { return world().playerSystem->PlayerData(); }

    /// As a find that a spawner put there, which stays frozen unless its kind is discovered.
    static engine::Ref<engine::SceneObject> place(Entry id, engine::Vec3 position) {
        // Works for the two groups of this scene only: ids below 20 belong to the first, the
        // others to the second.
        const int group = id < crate ? 0 : 1;
        const auto placed =
            engine::SceneContext::current()->instantiate(world().constructPrefabDeck->GetPrefabConstruct(id)->prefab,
                                                         {world().createTransform, position, engine::Quat::identity});
        // Lets the world's record of the object go when the object is destroyed.
        placed->getOrAddComponent<Quillmark::ConstructObject>();
        world().AddGameObject(placed, id, group);
        // Gives the find time to freeze itself, or to become ordinary if its kind is already
        // known.
        runFrames(2);
        return placed;
    }

    /// From ten metres up, and long enough for construct mode to notice.
    static void lookDownAt(float x, float z) {
        // With a pitch of 90 degrees the view runs straight down, so x and z are also the point
        // aimed at.
        engine::Camera::main()->transform().setPose({x, 10, z}, engine::Quat::euler({90, 0, 0}));
        run(0.2s);
    }

    static bool isHologram(const engine::SceneObject& object) {
        // Looks at the first material of the object's own Renderer, which must exist; children are
        // not considered. An empty list or an empty first slot counts as no hologram.
        const auto& materials = object.getComponent<engine::Renderer>()->materials;
        return !materials.empty() && materials[0] && materials[0]->shading == engine::Shading::Hologram;
    }
};
