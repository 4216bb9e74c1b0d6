#pragma once

#include <string>

#include "engine/Scene/Vocabulary.h"

namespace bench {

/// Starts the game afresh, on an empty data folder, and plays the first two seconds of a location.
void enterLocation(const std::string& name);
/// Seconds that each frame takes on the clocks of a benchmark: 1/60, or one over FPS where that is set in the
/// environment, so that a run can be repeated at another frame rate.
double frameTime();
/// Plays frames of `frameTime`.
void runFrame();
void runFor(float seconds);

/// A data folder for the length of a run.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

private:
    std::string path;
    std::string earlier;
};

/// NPCs that fight within a circle. The fallen are replaced, and the player is kept alive.
class Crowd {
public:
    /// Of all kinds and alliances, around the origin.
    Crowd(int size, float radius);
    /// Of these kinds, which are templates under game/npcs/, around `middle`.
    Crowd(std::initializer_list<const char*> kindNames, int size, float radius, Vec3 middle);

    /// Call it in every frame.
    void keepUp();
    int deaths() const { return made - fighters.count(); }

private:
    Ref<engine::Component> spawn();

    List<Ref<SceneObject>> kinds;
    List<Ref<engine::Component>> fighters;
    float radius;
    Vec3 middle;
    int made = 0;
};

}  // namespace bench
