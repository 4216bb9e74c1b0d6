/*
 * Turns the clip samples of a playback into a pose, properties and root motion for one skeleton.
 * `writePose` starts from the rest pose, mixes the layers in order, holds the root bone and writes
 * what changed to the transforms. `rootMotion` gives as travel what that hold takes out of the
 * pose, and `writeProperties` applies the clips' other tracks. What follows from graph and
 * skeleton alone is worked out once as a `Fit`, which mixers made alike share. The samples read
 * must still be those of the playback's latest advance, so these calls come before another
 * playback advances.
 */
#include "engine/Animation/Private/PoseMixer.h"

#include <cstring>

#include "engine/Scene/SceneObject.h"

namespace engine {
namespace {

constexpr int hips = static_cast<int>(HumanBone::Hips);

/// `sum` plus `weight` times whichever sign of `rotation` lies nearer to `reference`.
Quat addRotation(Quat sum, Quat rotation, float weight, Quat reference) {
    // A quaternion and its negative are the same turn, and added with mixed signs they would
    // cancel out. The sum is not of unit length, so it needs normalising after the last addition.
    weight *= sign(dot(rotation, reference));
    return {sum.x + rotation.x * weight, sum.y + rotation.y * weight, sum.z + rotation.z * weight,
            sum.w + rotation.w * weight};
}

/// Bit for bit: a write invalidates the bone and everything below it, so one that changes nothing is left out.
template <class Value>
bool holdsAlready(const Value& held, const Value& wanted) {
    return std::memcmp(&held, &wanted, sizeof(Value)) == 0;
}

// The factor from authored lengths to this skeleton's: authored 2 and actual 1 give 0.5. When
// either is close to 0 the ratio would be meaningless or a division by 0, so lengths are then left
// as they are.
float stretchBetween(Vec3 authored, Vec3 actual) {
    constexpr float shortestBone = 0.01f;
    return std::min(authored.length(), actual.length()) < shortestBone ? 1 : actual.length() / authored.length();
}

/// How much a quantity changes over the sample's stretch, where each round of a loop goes on from the last.
template <class Change>
auto overRounds(const ClipSample& sample, Change between) {
    const float length = sample.clip->source->length;
    const double firstRound = sample.loops ? std::floor(sample.from) : 0;
    const double lastRound = sample.loops ? std::floor(sample.to) : 0;
    const auto from = static_cast<float>(sample.from - firstRound) * length;
    const auto to = static_cast<float>(sample.to - lastRound) * length;
    const auto wholeRounds = static_cast<float>(lastRound - firstRound);
    if (wholeRounds == 0) return between(from, to);
    // From 0.75 to 2.25 with length L, this adds 0.75 L to L, one whole round, and 0 to 0.25 L.
    // The plain difference between the two clip times would count the jump from the end back to
    // the start as movement.
    if (wholeRounds > 0) return between(from, length) + between(0, length) * (wholeRounds - 1) + between(0, to);
    return between(from, 0) + between(length, 0) * (-wholeRounds - 1) + between(length, to);
}

}  // namespace

// Working space that all mixers share. Each use fills it anew and nothing in it is needed after
// the call, but a mix begun inside another would overwrite it.
std::vector<PoseMixer::Pose> PoseMixer::pose;
std::vector<PoseMixer::Sum> PoseMixer::sums;
std::vector<Vec3> PoseMixer::sampledVectors;
std::vector<Quat> PoseMixer::sampledRotations;

std::vector<std::weak_ptr<const PoseMixer::Fit>> PoseMixer::fits;
const StateReset PoseMixer::fitsReset([] { fits.clear(); });

PoseMixer::PoseMixer(const CompiledGraph& graph, Skeleton skeleton) : graph(graph), body(std::move(skeleton)) {
    for (const Skeleton::Bone& bone : body.bones()) transforms.push_back(bone.rest.bone);
    boneTransforms.resize(transforms.size());
    boneTransformsAsOf = Object::retirements() - 1;  // So that the first pose looks them up.
    fit = share(fitSkeleton());
}

// Gathers only what fits are compared by; `share` adds the rest if no earlier fit matches. The
// skeleton's bones must begin in the order of `boneNames`, as one index reads both.
PoseMixer::Fit PoseMixer::fitSkeleton() const {
    Fit made;
    for (const CompiledGraph::Clip& clip : graph.clips) {
        made.clips.push_back(clip.source);
        made.packedKeys.push_back(clip.keys);
        made.boneOfTrack.push_back(clip.boneOfTrack);
    }
    for (int bone = 0; bone < graph.boneNames.count(); ++bone) {
        const RestPose& rest = body.bones()[bone].rest;
        made.hasBone.push_back(body.transform(bone) != nullptr);
        made.restPose.push_back({rest.position, rest.rotation, rest.scale});
    }
    for (const CompiledGraph::Layer& layer : graph.layers) {
        // An empty mask lets every bone through, and a bone within `except` is left out even if
        // the mask has it.
        std::vector<char>& mask = made.masks.emplace_back();
        for (int bone = 0; bone < graph.boneNames.count(); ++bone)
            mask.push_back((layer.mask.empty() || body.isWithin(bone, layer.mask)) &&
                           !body.isWithin(bone, layer.except));
    }
    return made;
}

std::shared_ptr<const PoseMixer::Fit> PoseMixer::share(Fit made) {
    // Dropping the expired ones first is what lets the loop below use `lock` without a null check.
    std::erase_if(fits, [](const std::weak_ptr<const Fit>& known) { return known.expired(); });
    for (const std::weak_ptr<const Fit>& known : fits)
        if (std::shared_ptr<const Fit> earlier = known.lock(); earlier->isMadeAlike(made)) return earlier;

    made.isScaled.resize(made.hasBone.size());
    // The bindings point into the clips and their packed keys, not into `made` itself, so they
    // stay valid when it is moved. `isScaled` needs its size before this, as `bind` marks bones in
    // it.
    for (std::size_t clip = 0; clip < made.clips.size(); ++clip) made.bind(static_cast<int>(clip));
    auto shared = std::make_shared<const Fit>(std::move(made));
    fits.push_back(shared);
    return shared;
}

void PoseMixer::Fit::bind(int clip) {
    std::vector<Binding>& bound = bindings.emplace_back();
    const List<NodeTrack>& tracks = clips[clip]->nodeTracks;
    for (int index = 0; index < tracks.count(); ++index) {
        const NodeTrack& track = tracks[index];
        const int bone = boneOfTrack[clip][index];
        if (!hasBone[bone]) continue;

        const Vec3 rest = restPose[bone].position, authored = track.restPosition.value_or(rest);
        // A sampled position p becomes offset + p * stretch, which takes the authored rest
        // position to this skeleton's. Authored (0, 2, 0) against (0, 1, 0) gives stretch 0.5 and
        // offset 0, so a key at (0, 3, 0) lands at (0, 1.5, 0). Without an authored rest position,
        // the values pass unchanged.
        const float stretch = stretchBetween(authored, rest);
        bound.push_back({&track, &packedKeys[clip]->track(index), bone, rest - authored * stretch, stretch});
        if (!track.scale.empty()) isScaled[bone] = true;
    }
}

bool PoseMixer::Fit::isMadeAlike(const Fit& other) const {
    // `bindings` and `isScaled` are not compared, as they follow from the rest. The sizes come
    // before the bytes, or `memcmp` could read past the shorter pose.
    return clips == other.clips && packedKeys == other.packedKeys && boneOfTrack == other.boneOfTrack &&
           hasBone == other.hasBone && masks == other.masks && restPose.size() == other.restPose.size() &&
           std::memcmp(restPose.data(), other.restPose.data(), restPose.size() * sizeof(Pose)) == 0;
}

void PoseMixer::writePose(const GraphPlayback& playback) {
    // Starting from rest means that a bone which no layer touches goes back to rest, and does not
    // keep the pose of the call before.
    pose.assign(fit->restPose.begin(), fit->restPose.end());
    for (int index = 0; index < graph.layers.count(); ++index) {
        const float weight = playback.allLayers()[index].weight;
        if (weight <= 0) continue;
        const std::span<const ClipSample> samples = playback.samples(index);
        if (samples.empty()) continue;
        if (graph.layers[index].additive)
            mixAdditive(samples, weight, fit->masks[index]);
        else
            mixOverride(samples, weight, fit->masks[index]);
    }
    // After the last layer, as any of them may move the root, and before the transforms are
    // written.
    holdRootBone();

    // The plain pointers are used until `retirements` gives another number, and then all are
    // looked up again. A null one marks a bone to skip.
    if (boneTransformsAsOf != Object::retirements()) {
        std::ranges::transform(transforms, boneTransforms.begin(), &Ref<Transform>::get);
        boneTransformsAsOf = Object::retirements();
    }
    for (int bone = 0; bone < std::ssize(pose); ++bone) {
        Transform* transform = boneTransforms[bone];
        if (!transform) continue;
        const Pose& wanted = pose[bone];
        if (!holdsAlready(transform->localPosition(), wanted.position) ||
            !holdsAlready(transform->localRotation(), wanted.rotation))
            transform->setLocalPose(wanted.position, wanted.rotation);
        // A bone that no bound clip scales keeps whatever scale it was given elsewhere.
        if (fit->isScaled[bone] && !holdsAlready(transform->localScale(), wanted.scale))
            transform->setLocalScale(wanted.scale);
    }
}

void PoseMixer::mixOverride(std::span<const ClipSample> samples, float layerWeight, const std::vector<char>& mask) {
    sums.assign(pose.size(), {});
    for (const ClipSample& sample : samples) {
        const float weight = sample.weight * layerWeight;
        // Every track at once, reading the clip's keys in the order in which they lie.
        sample.clip->keys->sample(sample.time(), sampledVectors, sampledRotations);
        for (const Binding& binding : bindingsOf(sample)) {
            if (!mask[binding.bone]) continue;
            Sum& sum = sums[binding.bone];
            const PackedKeys::Track& sampled = *binding.keys;
            if (sampled.position >= 0) {
                sum.pose.position += (binding.offset + sampledVectors[sampled.position] * binding.stretch) * weight;
                sum.positionWeight += weight;
            }
            if (sampled.rotation >= 0) {
                // The reference is the sum so far, so clips that store one turn with opposite
                // signs add up.
                sum.pose.rotation =
                    addRotation(sum.pose.rotation, sampledRotations[sampled.rotation], weight, sum.pose.rotation);
                sum.rotationWeight += weight;
            }
            if (sampled.scale >= 0) {
                sum.pose.scale += sampledVectors[sampled.scale] * weight;
                sum.scaleWeight += weight;
            }
        }
    }

    // Whatever weight the clips leave over stays with the pose below.
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        // With the layer at 0.5 and clips at 0.6 and 0.4, a bone that both clips key sums to 0.5
        // and keeps half of the pose below. If only the first keys it, it sums to 0.3 and keeps
        // 0.7. Positions, rotations and scales are weighed apart for this reason.
        const Sum& sum = sums[bone];
        Pose& below = pose[bone];
        below.position = sum.pose.position + below.position * (1 - sum.positionWeight);
        // Only a bone that some clip scales is given its scale.
        if (fit->isScaled[bone]) below.scale = sum.pose.scale + below.scale * (1 - sum.scaleWeight);
    }
    std::size_t bone = 0;
    for (; bone + lanes <= pose.size(); bone += lanes) leaveOverRotations(&sums[bone], &pose[bone]);
    for (; bone < pose.size(); ++bone) {
        const Sum& sum = sums[bone];
        if (sum.rotationWeight == 0) continue;
        pose[bone].rotation =
            addRotation(sum.pose.rotation, pose[bone].rotation, 1 - sum.rotationWeight, sum.pose.rotation).normalized();
    }
}

// Does for four bones at once what the loop at the end of `mixOverride` does for one. Both
// pointers must have `lanes` entries to read, and results go to `below`.
void PoseMixer::leaveOverRotations(const Sum* sum, Pose* below) {
    using Lanes = float __attribute__((vector_size(16)));
    using Bits = int __attribute__((vector_size(16)));
    constexpr float shortest = 1e-12f;  ///< Below which `Quat::normalized` gives the identity.
    const Lanes weight{sum[0].rotationWeight, sum[1].rotationWeight, sum[2].rotationWeight, sum[3].rotationWeight};
    const Bits isMixed = weight != 0;
    if (!(isMixed[0] | isMixed[1] | isMixed[2] | isMixed[3])) return;

    const Quat* summed[lanes] = {&sum[0].pose.rotation, &sum[1].pose.rotation, &sum[2].pose.rotation,
                                 &sum[3].pose.rotation};
    const Quat* kept[lanes] = {&below[0].rotation, &below[1].rotation, &below[2].rotation, &below[3].rotation};
    const auto lanesOf = [](const Quat* const* four, float Quat::*part) {
        return Lanes{four[0]->*part, four[1]->*part, four[2]->*part, four[3]->*part};
    };
    const Lanes sumX = lanesOf(summed, &Quat::x), sumY = lanesOf(summed, &Quat::y), sumZ = lanesOf(summed, &Quat::z),
                sumW = lanesOf(summed, &Quat::w);
    const Lanes belowX = lanesOf(kept, &Quat::x), belowY = lanesOf(kept, &Quat::y), belowZ = lanesOf(kept, &Quat::z),
                belowW = lanesOf(kept, &Quat::w);

    // As `addRotation` and then `normalized` do, one lane for each bone.
    const Lanes alignment = belowX * sumX + belowY * sumY + belowZ * sumZ + belowW * sumW;
    const Lanes left = (1 - weight) * (alignment >= 0 ? Lanes{} + 1 : Lanes{} - 1);
    const Lanes x = sumX + belowX * left, y = sumY + belowY * left, z = sumZ + belowZ * left, w = sumW + belowW * left;
    const Lanes squared = x * x + y * y + z * z + w * w;
    const Lanes size{std::sqrt(squared[0]), std::sqrt(squared[1]), std::sqrt(squared[2]), std::sqrt(squared[3])};
    const Bits isZero = size < shortest;
    // Both choices are worked out for every lane, so a sum of 0 does get divided by 0, but its
    // lane then takes the identity.
    const Lanes unitX = isZero ? Lanes{} : x / size, unitY = isZero ? Lanes{} : y / size,
                unitZ = isZero ? Lanes{} : z / size, unitW = isZero ? Lanes{} + 1 : w / size;
    for (int lane = 0; lane < lanes; ++lane)
        if (isMixed[lane]) below[lane].rotation = {unitX[lane], unitY[lane], unitZ[lane], unitW[lane]};
}

// A clip counts by its change since its first key, so at that key it adds nothing. The binding's
// offset plays no part, as it would cancel out of the difference; the stretch does not.
void PoseMixer::mixAdditive(std::span<const ClipSample> samples, float layerWeight, const std::vector<char>& mask) {
    for (const ClipSample& sample : samples) {
        const float time = sample.time(), weight = sample.weight * layerWeight;
        for (const Binding& binding : bindingsOf(sample)) {
            if (!mask[binding.bone]) continue;
            const NodeTrack* track = binding.track;
            Pose& below = pose[binding.bone];
            if (binding.hasPositions())
                below.position +=
                    (track->position.at(time) - track->position.values.front()) * (binding.stretch * weight);
            if (binding.hasScales()) below.scale += (track->scale.at(time) - track->scale.values.front()) * weight;
            if (binding.hasRotations()) {
                // The change is counted in the bone's own axes, hence the product on the right. A
                // clip that has gone from 10 to 30 degrees about one axis turns the bone by 10
                // more at weight 0.5.
                const Quat change = track->rotation.values.front().inverse() * track->rotation.at(time);
                below.rotation = below.rotation * lerp(Quat::identity, change, weight);
            }
        }
    }
}

void PoseMixer::holdRootBone() {
    const Transform* root = graph.rootBone < 0 ? nullptr : body.transform(graph.rootBone);
    // `travel` makes the same test, so movement that stays in the pose here is not counted as
    // travel too.
    if (!root || !root->parent()) return;

    const RestPose& rest = body.bones()[graph.rootBone].rest;
    Pose& held = pose[graph.rootBone];
    // Hips keep their rotation and their rise and fall, and lose only the drift over the ground.
    // With rest (0, 1, 0) and y up, (2, 1.2, 3) becomes (0, 1.2, 0).
    if (graph.rootBone == hips) {
        const Vec3 up = root->parent()->directionToLocal(body.character().up());
        held.position = rest.position + project(held.position - rest.position, up);
    } else {
        // Any other root gives up its whole movement and rotation, which leaves only the mixed
        // scale.
        held = {rest.position, rest.rotation, held.scale};
    }
}

void PoseMixer::writeProperties(const GraphPlayback& playback) {
    // Copied first, as the setters may call anything, also another animator's advance.
    std::vector<ClipSample> shown;
    for (int index = 0; index < playback.allLayers().count(); ++index) {
        if (!(playback.allLayers()[index].weight > 0)) continue;
        const std::span<const ClipSample> samples = playback.samples(index);
        // Properties are not blended: the heaviest clip of a layer sets them alone, the first one
        // among equals. Later layers are applied after earlier ones, so they win where both set
        // the same property.
        const auto heaviest = std::ranges::max_element(samples, {}, &ClipSample::weight);
        if (heaviest != samples.end() && !heaviest->clip->source->tracks.empty()) shown.push_back(*heaviest);
    }
    for (const ClipSample& sample : shown) {
        const auto [entry, isNew] = properties.try_emplace(sample.motion->clip);
        if (isNew) entry->second = PropertyBinding::bindAll(*sample.clip->source, body.character());
        for (const PropertyBinding& binding : entry->second) binding.apply(sample.time());
    }
}

PoseMixer::RootMotion PoseMixer::travel(const ClipSample& sample) const {
    const Transform& character = body.character();
    const float seconds = static_cast<float>(sample.to - sample.from) * sample.clip->source->length;
    RootMotion motion{character.localToWorld().vector(sample.motion->velocity * seconds),
                      sample.motion->turn * seconds};

    const Transform* root = sample.clip->rootTrack < 0 ? nullptr : body.transform(graph.rootBone);
    if (!root || !root->parent()) return motion;

    const NodeTrack& track = sample.clip->source->nodeTracks[sample.clip->rootTrack];
    const RestPose& rest = body.bones()[graph.rootBone].rest;
    const Vec3 up = root->parent()->directionToLocal(character.up());
    const Vec3 ahead = perpendicular(up);
    // The rotation of hips stays in the pose, so only another root hands its turn to the
    // character.
    const bool turns = graph.rootBone != hips && !track.rotation.empty();
    const auto turnBetween = [&](float from, float to) {
        if (!turns) return 0.0f;
        // Only the turn about `up` counts: a level direction is turned by the change, laid flat
        // again and measured against itself.
        const Quat change = track.rotation.at(to) * track.rotation.at(from).inverse();
        return signedAngle(ahead, projectOnPlane(change * ahead, up), up);
    };
    // The character has already made the turn that the clip has come to.
    const auto movementBetween = [&](float from, float to) {
        if (track.position.empty()) return Vec3();
        // If the clip has turned by 90 degrees at `from`, the step between its keys is turned back
        // by 90, which makes it relative to where the character now faces.
        return Quat::angleAxis(-turnBetween(0, from), up) * (track.position.at(to) - track.position.at(from));
    };

    Vec3 movement = overRounds(sample, movementBetween);
    // The counterpart of `holdRootBone`: the part along `up` stays in the pose and the rest goes
    // here, so neither is applied twice.
    if (graph.rootBone == hips) movement = projectOnPlane(movement, up);
    // A root whose rest position is half as long as the authored one travels half as far.
    movement *= stretchBetween(track.restPosition.value_or(rest.position), rest.position);
    return {motion.movement + root->parent()->localToWorld().vector(movement),
            motion.turn + overRounds(sample, turnBetween)};
}

PoseMixer::RootMotion PoseMixer::rootMotion(const GraphPlayback& playback) const {
    RootMotion total;
    for (int index = 0; index < graph.layers.count(); ++index) {
        const bool movesRoot =
            graph.rootBone < 0 ? graph.layers[index].mask.empty() : fit->masks[index][graph.rootBone];
        if (graph.layers[index].additive || !movesRoot) continue;

        // A layer without weight adds only zeros, or else the NaNs of a broken clip.
        const float weight = playback.allLayers()[index].weight;
        if (weight == 0) continue;
        // Each sample is measured against the same motion, so weight that the clips leave over
        // stays with the layers below. With 2 below and clips of 4 and 6 at weights 0.5 and 0.25,
        // the total is 2 + 1 + 1 = 4.
        const RootMotion below = total;
        for (const ClipSample& sample : playback.samples(index)) {
            const RootMotion own = travel(sample);
            total.movement += (own.movement - below.movement) * (sample.weight * weight);
            total.turn += (own.turn - below.turn) * (sample.weight * weight);
        }
    }
    return total;
}

}  // namespace engine
