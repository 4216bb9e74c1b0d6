#pragma once

#include <memory>

#include "engine/Assets/AnimationClip.h"

namespace engine {

/// A clip's keys laid out for playing all its tracks at once. Tracks whose keys fall at the same times, as most of a
/// clip's do, share one search for the time, and their values at one key lie side by side, in the order of the tracks.
/// It holds copies, and gives what the tracks' own `at` gives, bit for bit.
class PackedKeys {
public:
    /// Where `sample` puts each kind of a track's values; -1 where the track has no keys of that kind.
    struct Track {
        int position = -1;
        int rotation = -1;
        int scale = -1;
    };

    explicit PackedKeys(const AnimationClip& clip);

    /// One for the clip, shared with every graph that plays it while its keys stay as they are.
    static std::shared_ptr<const PackedKeys> of(const AnimationClip& clip);

    /// In the order of the clip's node tracks.
    const Track& track(int index) const { return tracks[index]; }
    /// What every track gives at `time`, positions and scales in `vectors`, rotations in `rotations`.
    void sample(float time, std::vector<Vec3>& vectors, std::vector<Quat>& rotations) const;

    bool operator==(const PackedKeys& other) const;

private:
    /// The tracks' keys at one set of times.
    struct Group {
        std::vector<float> times;
        int firstVector = 0;  ///< Where the group's values go in what `sample` gives.
        int vectorColumns = 0;
        int firstRotation = 0;
        int rotationColumns = 0;
        std::vector<Vec3> vectors;  ///< Key by key, a value for each column.
        std::vector<Quat> rotations;
    };

    Group& groupOf(const std::vector<float>& times);
    // Copy the keys into the column of their group, and answer where `sample` puts their values.
    int fillVectors(int column, const VectorKeys& keys);
    int fillRotations(int column, const RotationKeys& keys);

    std::vector<Group> groups;
    std::vector<Track> tracks;
    int vectorCount = 0;
    int rotationCount = 0;
};

}  // namespace engine
