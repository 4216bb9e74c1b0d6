/*
 * Compares keys packed for sampling a whole clip at once with the clip's own tracks, which serve
 * as the reference. A clip built to hit the special cases is packed, sampled at chosen times and
 * compared bit by bit, track by track. A second test edits the clip in place and expects the
 * shared packed keys to be replaced.
 */
#include "engine/Animation/Private/PackedKeys.h"

#include <fmt/core.h>

#include <cstring>

#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

Quat negated(Quat rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, -rotation.w};
}

/// Tracks whose keys share their times, blended four at a time, one turning too far for the cheaper blend and one
/// given with the other sign; and tracks with a jump, with a single key and with none.
AnimationClip mixedClip() {
    // Nine rotation tracks use the same three times, so blending by fours leaves one over. The
    // order matters: the tests reach tracks by index, with Hips at 0 and Spine at 9.
    AnimationClip clip;
    const std::vector<float> times{0, 1, 2};
    const auto turning = [&](std::string node, Vec3 first, Vec3 second, Vec3 third) {
        clip.nodeTracks.add({.node = std::move(node),
                             .rotation = {times, {Quat::euler(first), Quat::euler(second), Quat::euler(third)}}});
    };
    turning("Hips", {0, 10, 0}, {0, 14, 0}, {0, 20, 0});
    clip.nodeTracks.back().position = {times, {{0, 1, 0}, {0, 2, 0}, {1, 1, 0}}};
    turning("Neck", {0, 0, 1}, {0, 0, 5}, {0, 0, 12});
    turning("LeftArm", {3, 0, 0}, {8, 2, 0}, {10, 5, 1});
    turning("RightArm", {-3, 0, 0}, {-8, -2, 0}, {-10, -5, -1});
    turning("LeftLeg", {0, 0, 0}, {0, 90, 0}, {0, 100, 0});
    turning("RightLeg", {5, 0, 0}, {7, 0, 0}, {9, 0, 0});
    turning("LeftFoot", {0, 5, 0}, {0, 7, 0}, {0, 9, 0});
    turning("RightFoot", {0, 0, 5}, {0, 0, 7}, {0, 0, 9});
    // A negated quaternion is the same rotation, but a blend that ignores the sign would go the
    // long way round.
    clip.nodeTracks.back().rotation.values[1] = negated(clip.nodeTracks.back().rotation.values[1]);
    turning("Toes", {1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    // Two keys at 0.5 make the rotation jump from 9 to 170 degrees, while the scale keeps the
    // shared times.
    clip.nodeTracks.add(
        {.node = "Spine",
         .rotation = {{0, 0.5f, 0.5f, 2},
                      {Quat::euler(0, 0, 5), Quat::euler(0, 0, 9), Quat::euler(0, 0, 170), Quat::euler(0, 0, -120)}},
         .scale = {times, {{1, 1, 1}, {2, 1, 1}, {1, 3, 1}}}});
    clip.nodeTracks.add({.node = "Head", .rotation = {{0.5f}, {Quat::euler(0, 0, 45)}}});
    clip.nodeTracks.add({.node = "Tail"});
    clip.onLoaded();
    return clip;
}

// Nine significant digits tell any two floats apart, so values that differ in the last bit also
// print differently.
std::string exactly(Vec3 value) {
    return fmt::format("({:.9g}, {:.9g}, {:.9g})", value.x, value.y, value.z);
}

std::string exactly(Quat value) {
    return fmt::format("({:.9g}, {:.9g}, {:.9g}, {:.9g})", value.x, value.y, value.z, value.w);
}

template <class Value>
testing::AssertionResult sameBits(const Value& sampled, const Value& own) {
    // Stricter than `==` on floats: 0 and -0 count as different.
    if (std::memcmp(&sampled, &own, sizeof(Value)) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << exactly(sampled) << " is not " << exactly(own);
}

/// Each track, sampled from the packed keys, gives exactly what its own keys give.
void expectSameAsTracks(const AnimationClip& clip, const PackedKeys& keys, float time) {
    std::vector<Vec3> vectors;
    std::vector<Quat> rotations;
    // Positions and scales both land in `vectors`; each track's place says which entry is its own,
    // and is negative where the track has no such keys.
    keys.sample(time, vectors, rotations);
    for (int index = 0; index < clip.nodeTracks.count(); ++index) {
        const NodeTrack& track = clip.nodeTracks[index];
        const PackedKeys::Track& place = keys.track(index);
        SCOPED_TRACE(track.node + " at " + std::to_string(time));
        ASSERT_EQ(place.position >= 0, !track.position.empty());
        ASSERT_EQ(place.rotation >= 0, !track.rotation.empty());
        ASSERT_EQ(place.scale >= 0, !track.scale.empty());
        if (place.position >= 0) {
            EXPECT_TRUE(sameBits(vectors[place.position], track.position.at(time)));
        }
        if (place.rotation >= 0) {
            EXPECT_TRUE(sameBits(rotations[place.rotation], track.rotation.at(time)));
        }
        if (place.scale >= 0) {
            EXPECT_TRUE(sameBits(vectors[place.scale], track.scale.at(time)));
        }
    }
}

class PackedKeysTest : public EngineTest {};

TEST_F(PackedKeysTest, GiveWhatEachTrackGivesBeforeBetweenOnAndAfterItsKeys) {
    const AnimationClip clip = mixedClip();
    const PackedKeys keys(clip);
    // 0.5 falls on Spine's jump and on Head's only key, 1 on a middle key, and -1 and 5 outside
    // all keys.
    for (const float time : {-1.0f, 0.0f, 0.3f, 0.5f, 0.75f, 1.0f, 1.9f, 2.0f, 5.0f})
        expectSameAsTracks(clip, keys, time);
}

TEST_F(PackedKeysTest, AreSharedUntilTheClipsKeysChange) {
    AnimationClip clip = mixedClip();
    // Holding `first` keeps the old keys alive, so the new ones cannot turn up at the same address
    // and look unchanged.
    const std::shared_ptr<const PackedKeys> first = PackedKeys::of(clip);
    EXPECT_EQ(PackedKeys::of(clip), first);

    clip.nodeTracks[0].rotation.values[1] = Quat::euler(0, 20, 0);
    clip.nodeTracks[9].rotation.times[1] = 0.4f;
    const std::shared_ptr<const PackedKeys> changed = PackedKeys::of(clip);
    EXPECT_NE(changed, first);
    // 0.45 now lies between Spine's moved key at 0.4 and the one at 0.5, and 1 is the time of the
    // changed Hips key.
    for (const float time : {0.45f, 1.0f}) expectSameAsTracks(clip, *changed, time);
}

}  // namespace
}  // namespace engine
