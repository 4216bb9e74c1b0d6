#pragma once

#include "game/DataSystem/DataTransform.h"

namespace Quillmark {

/// What the player has achieved during this visit of a location.
struct PlayerData {
    /// A weapon that the player carries.
    struct WeaponInventary {
        int idWeaponUnitType = 0;
        int idTag = 0;  ///< Which weapon of that kind.
        int bullet = 0;  ///< In reserve; -1 for melee.
        int bulletsInMag = 0;
    };

    bool isStarted = false;  ///< The introduction has been read.
    float experience = 0;  ///< This, the level and the flag below matter only to `PlayerSystem::Load`.
    int experienceLevel = 0;
    int availableLevel = 0;  ///< Level-ups not yet spent on a gate.
    bool IsLocationOpen = false;
    DataTransform dataTransformPlayer;
    DataTransform dataStartTransformPlayer;  ///< Where a reset puts the player.
    List<int> openIDCreatePrefabs;  ///< Catalogue ids that the player has discovered.
    List<std::string> openNameLocation;

    bool IsOpenLocation(const std::string& nameLocation) const { return openNameLocation.contains(nameLocation); }
    bool IsFindID(int id) const { return openIDCreatePrefabs.contains(id); }
};

}  // namespace Quillmark
