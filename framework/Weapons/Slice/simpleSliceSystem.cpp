/*
 * Keeps the list of body parts that can come off, registers the body with sliceSystemUtils and
 * forwards each cut to it. Registration normally happens once, from onCreate or the first
 * enabling, and sliceInitialized remembers it. The identifier in randomString, once set, is kept
 * by both setters and later serves to destroy the pieces that carry it. The remaining methods are
 * editor tools that hand over to VLM_Utils.
 */
#include "framework/Weapons/Slice/simpleSliceSystem.h"

#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr std::string_view identifierAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int shortestIdentifier = 10;
constexpr int longestIdentifier = 19;

}  // namespace

void simpleSliceSystem::onCreate() {
    // The flag is already true here; the call is made for the registration that the setter does.
    if (sliceEnabled) setSliceEnabledState(true);
}

void simpleSliceSystem::activateSlice(Ref<Collider> objectCollider, Vec3 newNormalInWorldSpaceValue,
                                      Vec3 positionInWorldSpace, Vec3 slicePosition, bool updateLastObjectSpeed,
                                      Vec3 lastSpeed) {
    if (!sliceEnabled) return;
    if (!objectToSlice) objectToSlice = Ref(object());
    // The cut goes through this point, taken on the collider's bounds, or through the given
    // position when there is no collider. slicePosition only places the particles.
    const Vec3 point =
        objectCollider ? objectCollider->closestPointOnBounds(positionInWorldSpace) : positionInWorldSpace;

    if (mainSurfaceToSlice && mainSurfaceToSlice->useParticlesOnSlice && mainSurfaceToSlice->particlesOnSlicePrefab)
        instantiate(mainSurfaceToSlice->particlesOnSlicePrefab, slicePosition,
                    Quat::lookRotation(newNormalInWorldSpaceValue, Vec3::up));

    sliceSystemUtils::sliceCharacter(objectToSlice, point, newNormalInWorldSpaceValue, updateLastObjectSpeed,
                                     lastSpeed);
    if (showDebugPrint) Log::debug("Activate Slice on Character {}", objectToSlice ? objectToSlice->name() : "");
}

void simpleSliceSystem::searchBodyParts() {
    if (!objectToSlice) objectToSlice = Ref(object());
    severables.clear();
    for (const Ref<Rigidbody>& body : objectToSlice->getComponentsInChildren<Rigidbody>(Inactive::Include)) {
        // One solid collider on the body's own object is enough, even beside triggers. A body
        // whose colliders are all triggers, or that has none on its own object, is left out.
        bool solid = false;
        for (const Ref<Collider>& collider : body->object().getComponents<Collider>())
            if (!collider->isTrigger()) solid = true;
        if (solid) severables.add(Ref(body->transform()));
    }
    if (!Application::isPlaying()) updateComponent();
}

// Both early returns come before the clear, so an empty object or one without a ragdollBuilder
// leaves the present list as it was.
void simpleSliceSystem::setNewSeverablesList(Ref<SceneObject> newObject) {
    if (!newObject) return;
    const Ref<ragdollBuilder> builder = newObject->getComponent<ragdollBuilder>();
    if (!builder) return;
    severables.clear();
    for (const ragdollBuilder::boneParts& bone : builder->bones) severables.add(bone.boneTransform);
}

void simpleSliceSystem::setTagOnBodyParts(const std::string& newTag) {
    // Empty entries are skipped, since the bone transforms are put in the list without a check.
    for (const Ref<Transform>& part : severables)
        if (part) part->object().setTag(newTag);
}

void simpleSliceSystem::setSliceEnabledState(bool state) {
    sliceEnabled = state;
    // Switching off and on again changes only the flag, because sliceInitialized stays true after
    // the first registration.
    if (!state || sliceInitialized) return;
    sliceSystemUtils::initializeValuesOnHackableComponent(Ref(object()), Ref(*this));
    sliceInitialized = true;
}

// Registers without looking at sliceInitialized or sliceEnabled, which is what lets a changed body
// be registered again. Setting the flag keeps a later enabling from repeating the work.
void simpleSliceSystem::initializeValuesOnHackableComponent() {
    sliceSystemUtils::initializeValuesOnHackableComponent(Ref(object()), Ref(*this));
    sliceInitialized = true;
}

void simpleSliceSystem::setRandomString() {
    if (!setCustomIDOnSliceSpieces || !randomString.empty()) return;
    // The upper bound of the integer range is excluded, hence the + 1 for a longest length of 19.
    // The same rule lets the alphabet's size of 36 serve as the bound below, giving indices 0 to
    // 35.
    const int length = Random::range(shortestIdentifier, longestIdentifier + 1);
    for (int index = 0; index < length; ++index)
        randomString += identifierAlphabet[Random::range(0, static_cast<int>(identifierAlphabet.size()))];
}

void simpleSliceSystem::setRandomString(const std::string& newValue) {
    if (randomString.empty()) randomString = newValue;
}

const std::string& simpleSliceSystem::getRandomString() const {
    return randomString;
}

void simpleSliceSystem::destroyAllSlicedPiecesByRandomString() {
    if (setCustomIDOnSliceSpieces && !randomString.empty())
        sliceSystemUtils::destroyAllSlicedPiecesByRandomString(randomString, Ref(object()));
}

Ref<SceneObject> simpleSliceSystem::getMainAlternatePrefab() const {
    return alternatePrefab;
}

const List<Ref<Transform>>& simpleSliceSystem::getSeverables() const {
    return severables;
}

void simpleSliceSystem::createRagdollPrefab(Ref<SceneObject> characterMeshPrefab, const std::string& newPrefabsPath) {
    VLM_Utils::createSliceRagdollPrefab(characterMeshPrefab, newPrefabsPath, sliceMaterial, setTagOnSkeletonRigidbodies,
                                        tagOnSkeletonRigidbodies);
}

// Sets the flag without registering the body, unlike setSliceEnabledState.
void simpleSliceSystem::setSliceEnabledStateFromEditor(bool state) {
    sliceEnabled = state;
    updateComponent();
}

void simpleSliceSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
