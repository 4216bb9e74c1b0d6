#pragma once

#include <optional>

#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/VirtualInputComponent.h"

namespace Fundamentals {

/// What an avatar's named inputs are once they have been looked up: the authored entries, in their order.
class InputMap {
public:
    /// Throws when two entries share a key.
    explicit InputMap(const List<InputEntry>& entries);
    InputMap() = default;

    /// Null when there is no input of that name. Names are exact and case-sensitive.
    Shared<VirtualInputComponent> find(std::string_view name) const;
    /// Throws when there is no input of that name.
    VirtualInputComponent& at(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    /// In the order of the authored list.
    const List<InputEntry>& entries() const { return ordered; }

private:
    List<InputEntry> ordered;
};

/// Something that a player can control: a character, a vehicle, a free camera. Input layouts write its named inputs;
/// its controllers read them. The player camera writes where the player looks, and calls it the player's while it
/// controls it. It knows nothing of devices or players.
class AvatarOverallInput : public engine::Component {
public:
    CallbackList<> OnPlayerEnter;
    CallbackList<> OnPlayerExit;
    Vec3 CameraPosition;  ///< In the world, before the camera's offsets.
    Quat LookRotation;  ///< Of the view.
    Vec3 LookPosition;  ///< The point in the world that the view aims at.
    /// The input layout that the player camera places while it controls this avatar.
    Ref<SceneObject> AvatarLayoutPrefab;
    List<InputEntry> Inputs;

    // How the editor shows them.
    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"hasPlayer", {false}}};
    static constexpr FieldAnnotation<QuaternionField> quaternionAnnotations[] = {{"LookRotation", {}}};

    /// Built from `Inputs` at the first read and never again, so entries added later are not seen. Throws when two
    /// entries share a key.
    const InputMap& inputs();
    /// The input of that name; throws when the avatar has none.
    VirtualInputComponent& input(std::string_view name) { return inputs().at(name); }

    bool HasPlayer() const { return hasPlayer; }
    /// Raises `OnPlayerEnter` or `OnPlayerExit` on a change, before the new value is stored.
    void SetHasPlayer(bool hasPlayer);

private:
    bool hasPlayer = false;  ///< A player camera controls it.
    std::optional<InputMap> inputsMap;
};

}  // namespace Fundamentals
