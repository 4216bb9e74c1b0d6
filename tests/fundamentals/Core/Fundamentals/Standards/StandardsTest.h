/*
 * Registers two in-memory content files, an input layout and a walker that names that layout, and
 * hands tests a way to spawn the walker from them. The fixture's constructor provides both texts,
 * so they exist before a test body runs. Spawning then goes from a short text to the walker file,
 * whose parameters pick the layout and the camera distance, and gives back the input component
 * that tests drive.
 */
#pragma once

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Input/InputFeed.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "tests/Support/EngineTest.h"

namespace Fundamentals {

/// A walker with a camera rig and an input layout of keys and touch controls, on a screen of 1280 by 720 pixels.
/// The left half of the screen's lower half is the stick; the right half of the upper half is the jump button.
class StandardsTest : public engine::EngineTest {
protected:
    // An entry of the layout and an input of the walker meet by name: AvatarInputName here must
    // equal a key under Inputs below, so renaming one means renaming both. Throttle has a keyboard
    // source and ViewDelta a mouse source, with no touch control for either. ViewDelta also turns
    // magnitude normalising off, which Movement leaves unset.
    StandardsTest() {
        engine::ContentFiles::provide("test/layout.yaml", R"(
Canvas:
InputConfigurationController:
LayoutSwitchUI:
children:
  Prompts: {Widget: {anchor: Top, size: [600, 200]}, Label: , MechanicalPromptsUI: }
  Jump:
    InputHubController: {Keyboard: Keyboard, Touchscreen: Touchscreen}
    InputPostprocessController: {AvatarInputName: Jump}
    children:
      Keyboard: {MechanicalButtonController: {Name: Space}}
      Touchscreen: {Widget: {anchorMin: [0.5, 0.5], anchorMax: [1, 1]}, Picture: , TouchscreenButtonController: }
  Movement:
    InputHubController: {Keyboard: Keyboard, Touchscreen: Touchscreen}
    InputPostprocessController: {AvatarInputName: Movement}
    children:
      Keyboard:
        MechanicalDirection2DController:
          {HorizontalNegativeName: A, HorizontalPositiveName: D, VerticalNegativeName: S, VerticalPositiveName: W}
      Touchscreen:
        Widget: {anchorMin: [0, 0], anchorMax: [0.5, 0.5]}
        TouchscreenJoystickController:
        TouchscreenJoystickAnimator: {Base: StickBase, Button: Knob, Controller: .}
        children:
          StickBase:
            Widget: {size: 120}
            Picture: {color: "#ffffff88", takesPointer: false}
            children: {Knob: {Widget: {size: 60}, Picture: {color: "#ffffff", takesPointer: false}}}
  Throttle:
    InputHubController: {Keyboard: Keyboard}
    InputPostprocessController: {AvatarInputName: Throttle}
    children:
      Keyboard: {MechanicalAxisController: {NegativeName: Q, PositiveName: E, Sensitivity: 2.5}}
  ViewDelta:
    InputHubController: {Mouse: Mouse}
    InputPostprocessController: {AvatarInputName: ViewDelta, NormalizeMagnitude: false}
    children:
      Mouse:
        MechanicalDirection2DController:
          HorizontalNegativeName: Mouse X
          HorizontalPositiveName: Mouse X
          VerticalNegativeName: Mouse Y
          VerticalPositiveName: Mouse Y
)");
        // The values under params are defaults that fill $layout and $distance. Exit is listed as
        // an input without an entry in the layout above.
        engine::ContentFiles::provide("test/walker.yaml", R"(
params: {layout: test/layout.yaml, distance: 4}
AvatarOverallInput:
  AvatarLayoutPrefab: $layout
  Inputs:
    - {key: Jump}
    - {key: Movement, value: {Type: Direction}}
    - {key: ViewDelta, value: {Type: Direction}}
    - {key: Throttle, value: {Type: Axis}}
    - {key: Exit}
CameraViewConfiguration:
  Configurations:
    - {key: Orbit, value: {Origin: Head, Distance: $distance, DistanceLerp: 0.5, IsInSelectionCycle: true}}
CameraCollisionController:
BoxCollider:
children:
  Head: {position: [0, 1.5, 0]}
  Rig:
    PlayerCameraController: {AvatarLayoutParent: .}
    CameraViewController:
    children: {Eye: {Camera: }}
)");
    }

    // Doubled braces are fmt's escape for a literal one, so "distance: 6" becomes {from:
    // test/walker.yaml, with: {distance: 6}}. An empty argument gives an empty map, which leaves
    // the default layout and a distance of 4.
    static Ref<AvatarOverallInput> spawnWalker(std::string_view with = "") {
        return engine::spawnFromText(fmt::format("{{from: test/walker.yaml, with: {{{}}}}}", with))
            ->getComponent<AvatarOverallInput>();
    }
};

}  // namespace Fundamentals
