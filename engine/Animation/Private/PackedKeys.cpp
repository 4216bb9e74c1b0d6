/*
 * Regroups a clip's keys by their times, so that a sample searches each distinct set of times once
 * and blends whole rows of values. The constructor counts columns, sizes the tables and then fills
 * them. `sample` writes each group's blended row to its own stretch of the two output vectors,
 * where a track's indices find its values. `of` shares one copy for a clip for as long as someone
 * holds it and the keys still match.
 */
#include "engine/Animation/Private/PackedKeys.h"

#include <cstring>
#include <map>

#include "engine/Core/StateReset.h"

namespace engine {
namespace {

// Weak, so the table keeps no keys in use. The address alone does not settle a match, as the clip
// there may have changed or be another one, so `of` compares the contents too.
std::map<const AnimationClip*, std::weak_ptr<const PackedKeys>> packedClips;
const StateReset reset([] { packedClips.clear(); });

/// Bit for bit, as the same bits give the same samples.
template <class Value>
bool sameBits(const std::vector<Value>& one, const std::vector<Value>& other) {
    // The data of an empty vector may be null, which `memcmp` does not allow even for 0 bytes.
    return one.size() == other.size() &&
           (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(Value)) == 0);
}

/// Puts the values of a track's keys in its column of `packed`, which has `columns` values for each key.
template <class Value>
void copyColumn(const std::vector<Value>& values, std::vector<Value>& packed, int columns, int column) {
    // Stops at the shorter of the two, so surplus values are dropped, and keys without a value
    // keep what `resize` gave them.
    for (std::size_t key = 0; key < values.size() && key * columns < packed.size(); ++key)
        packed[key * columns + column] = values[key];
}

template <class Value>
std::span<const Value> row(const std::vector<Value>& values, std::size_t key, int columns) {
    return std::span(values).subspan(key * columns, columns);
}

}  // namespace

PackedKeys::PackedKeys(const AnimationClip& clip) {
    // First the columns of each group, then where each group's values go in what a sample gives, then the values.
    for (const NodeTrack& node : clip.nodeTracks) {
        Track& track = tracks.emplace_back();
        // For now this is the column within the group; the last loop makes it an index into the
        // output. If two nodes share their times, the first with position and scale and the second
        // with position, they get columns 0, 1 and 2.
        if (!node.position.empty()) track.position = groupOf(node.position.times).vectorColumns++;
        if (!node.rotation.empty()) track.rotation = groupOf(node.rotation.times).rotationColumns++;
        if (!node.scale.empty()) track.scale = groupOf(node.scale.times).vectorColumns++;
    }
    for (Group& group : groups) {
        // `exchange` gives the count from before this group: groups of 3 and 2 columns begin at 0
        // and 3, and `vectorCount` ends at 5.
        group.firstVector = std::exchange(vectorCount, vectorCount + group.vectorColumns);
        group.firstRotation = std::exchange(rotationCount, rotationCount + group.rotationColumns);
        group.vectors.resize(group.times.size() * group.vectorColumns);
        group.rotations.resize(group.times.size() * group.rotationColumns);
    }
    for (int index = 0; index < clip.nodeTracks.count(); ++index) {
        const NodeTrack& node = clip.nodeTracks[index];
        Track& track = tracks[index];
        if (track.position >= 0) track.position = fillVectors(track.position, node.position);
        if (track.rotation >= 0) track.rotation = fillRotations(track.rotation, node.rotation);
        if (track.scale >= 0) track.scale = fillVectors(track.scale, node.scale);
    }
}

std::shared_ptr<const PackedKeys> PackedKeys::of(const AnimationClip& clip) {
    // Packed on every call, since only the contents tell whether the earlier copy still holds. If
    // it does, the new one is dropped.
    auto packed = std::make_shared<const PackedKeys>(clip);
    std::weak_ptr<const PackedKeys>& known = packedClips[&clip];
    if (const std::shared_ptr<const PackedKeys> earlier = known.lock(); earlier && *earlier == *packed) return earlier;
    known = packed;
    return packed;
}

void PackedKeys::sample(float time, std::vector<Vec3>& vectors, std::vector<Quat>& rotations) const {
    vectors.resize(vectorCount);
    rotations.resize(rotationCount);
    for (const Group& group : groups) {
        const KeySpan span = KeySpan::find(group.times, time);
        VectorKeys::betweenEach(row(group.vectors, span.before, group.vectorColumns),
                                row(group.vectors, span.after, group.vectorColumns), span.fraction,
                                std::span(vectors).subspan(group.firstVector, group.vectorColumns));
        RotationKeys::betweenEach(row(group.rotations, span.before, group.rotationColumns),
                                  row(group.rotations, span.after, group.rotationColumns), span.fraction,
                                  std::span(rotations).subspan(group.firstRotation, group.rotationColumns));
    }
}

bool PackedKeys::operator==(const PackedKeys& other) const {
    const auto sameTrack = [](const Track& one, const Track& other) {
        return one.position == other.position && one.rotation == other.rotation && one.scale == other.scale;
    };
    const auto sameGroup = [](const Group& one, const Group& other) {
        return one.firstVector == other.firstVector && one.vectorColumns == other.vectorColumns &&
               one.firstRotation == other.firstRotation && one.rotationColumns == other.rotationColumns &&
               sameBits(one.times, other.times) && sameBits(one.vectors, other.vectors) &&
               sameBits(one.rotations, other.rotations);
    };
    return std::ranges::equal(tracks, other.tracks, sameTrack) && std::ranges::equal(groups, other.groups, sameGroup);
}

// Adding a group may move the others, so a reference from an earlier call must not be kept across
// this one. While the tables are filled all times are known already, and none is added.
PackedKeys::Group& PackedKeys::groupOf(const std::vector<float>& times) {
    const auto group = std::ranges::find_if(groups, [&](const Group& known) { return sameBits(known.times, times); });
    return group != groups.end() ? *group : groups.emplace_back(Group{.times = times});
}

int PackedKeys::fillVectors(int column, const VectorKeys& keys) {
    Group& group = groupOf(keys.times);
    copyColumn(keys.values, group.vectors, group.vectorColumns, column);
    return group.firstVector + column;
}

int PackedKeys::fillRotations(int column, const RotationKeys& keys) {
    Group& group = groupOf(keys.times);
    copyColumn(keys.values, group.rotations, group.rotationColumns, column);
    return group.firstRotation + column;
}

}  // namespace engine
