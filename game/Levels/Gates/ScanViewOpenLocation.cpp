#include "game/Levels/Gates/ScanViewOpenLocation.h"

#include "engine/Core/Options.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Levels/Gates/OpenLocationCollider.h"
#include "game/Levels/Gates/OpenLocationDialogPanel.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/shooter/GameManager.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

bool isPlayerInFight() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::GetInstance();
    return player && player->IsInDanger();
}

/// Whether a question put now would still stand when the player answers it, with no foe about to come near.
bool isPlayerAskable() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::GetInstance();
    return !player || player->MayBeAsked();
}

}  // namespace

void ScanViewOpenLocation::onStart() {
    playerSystem = WorldSystem::currentPlayerSystem();
    if (playerSystem) playerExperienceBehavior = playerSystem->PlayerExperienceBehavior();
    if (playerExperienceBehavior)
        playerExperienceBehavior->OpenLocationDialogPanel()->Declined.subscribe(this,
                                                                                &ScanViewOpenLocation::OnDeclined);
}

void ScanViewOpenLocation::OnDeclined() {
    declinedGate = askedGate;
}

void ScanViewOpenLocation::onDisable() {
    scanning.stop();
    HeldQuestionLine::Release(*this);
}

Vec2 ScanViewOpenLocation::ScreenPos() const {
    return Vec2(options().width, options().height) * HALF;
}

void ScanViewOpenLocation::onUpdate() {
    // The key that the player pressed as the question went, for what he saw, still answers it.
    if (playerExperienceBehavior) playerExperienceBehavior->OpenLocationDialogPanel()->TakeLateAnswer();
}

Routine ScanViewOpenLocation::scan() {
    while (true) {
        if (playerExperienceBehavior && Camera::main()) look();
        co_await realSeconds(timeUpdate);
    }
}

void ScanViewOpenLocation::look() {
    OpenLocationDialogPanel& dialog = *playerExperienceBehavior->OpenLocationDialogPanel();
    if (dialog.IsAnnouncing()) return;
    // The dead player's view may rest on a gate, under the screen that follows the death.
    if (Brackwater::GameManager::IsGameFinished) {
        HeldQuestionLine::Release(*this);
        return dialog.Hide();
    }
    // A press came while it was shown: the key answers it as it lets go, wherever the look is by then.
    if (dialog.IsBeingAnswered()) return;
    // In a fight, or with a foe at his side that claws at someone beside him, it would hang over the foes: a gate, like
    // a stand, asks once the fight is over, and says so while the look rests on it.
    const bool inFight = isPlayerInFight();
    if (inFight) dialog.Withdraw();
    // Nor is it put with a foe a few steps off, which would take it away before it is answered; one already up stays.
    const bool heldBack = inFight || (!dialog.object().active() && !isPlayerAskable());
    const Ray view = Camera::main()->screenRay(ScreenPos());
    const auto hit = Physics::castRay(view, std::max(distance, hintDistance), layerMask);
    const bool facing = hit && isFacing(*hit, view.direction);
    // From farther off it asks nothing, but says why while the look rests on it. Not in a fight: the player who looks
    // across at a gate as he shoots at a foe before it would be sent to walk up into the fire for a question that waits
    // for the fight to end anyway. Walked up to, a gate that is held for the fight says so.
    const bool tooFar = facing && hit->distance > distance;
    const bool onGate = facing && !tooFar;
    const Ref<OpenLocationCollider> gate = onGate ? hit->collider->getComponent<OpenLocationCollider>() : nullptr;
    // The line asks nothing, so it has no answer to wait for: it goes with the first look away.
    if (tooFar && !inFight && hit->collider->getComponent<OpenLocationCollider>())
        HeldQuestionLine::Tell(*this, farText);
    else if (!gate || !heldBack)
        HeldQuestionLine::Release(*this);
    if (!onGate) {
        heldForFight = false;
        lookedAwayFor += timeUpdate;
        if (lookedAwayFor >= lookAwayTime) declinedGate = nullptr;
        // One that came up as the fight ended, while the player was already turning away, was never being read: it
        // goes with the first look away, not after the grace that keeps a question that he answers.
        if (lookedAwayFor >= lookAwayTime || (askedAfterFight && dialog.object().active())) dialog.Withdraw();
        return;
    }
    lookedAwayFor = 0;

    if (!gate) return;
    // "Later" holds for as long as the look stays on the gate: asked again at once, the player would find that his
    // answer did nothing. Nor does a fight there promise him the question that he put off.
    if (gate != declinedGate) declinedGate = nullptr;
    if (declinedGate) {
        heldForFight = false;
        return HeldQuestionLine::Release(*this);
    }
    if (heldBack) {
        heldForFight = true;
        return HeldQuestionLine::Hold(*this, heldText);
    }
    if (dialog.object().active()) {
        // Read for as long as a jolt of the view lasts, it is kept as any question is.
        readFor += timeUpdate;
        if (readFor >= lookAwayTime) askedAfterFight = false;
        return;
    }
    askedAfterFight = std::exchange(heldForFight, false);
    readFor = 0;
    offer(*gate);
}

bool ScanViewOpenLocation::isFacing(const RayHit& hit, Vec3 direction) const {
    // A gate runs along its own x, so that its face looks along its z.
    const Transform& gate = hit.collider->transform();
    const float square = std::abs(dot(direction.normalized(), gate.forward()));
    if (square >= std::cos(alongGateAngle * degreesToRadians)) return true;
    const bool onMiddle = std::abs(gate.pointToLocal(hit.point).x) <= middleHalfWidth;
    return onMiddle && square >= std::cos(middleGateAngle * degreesToRadians);
}

void ScanViewOpenLocation::offer(OpenLocationCollider& gate) {
    OpenLocationDialogPanel& dialog = *playerExperienceBehavior->OpenLocationDialogPanel();
    const OpenLocationColliderData& location = gate.setting->openLocationColliderData;
    dialog.Show();
    if (location.ImageLocation) dialog.SetImage(location.ImageLocation);
    dialog.SetHiderText(location.NameLocation);

    askedGate = &gate;
    dialog.SetIsOpen(gate.IsLevelUp());
    if (!gate.IsLevelUp()) return dialog.SetAction(nullptr);
    dialog.SetAction(
        [scanner = Ref(*this), gate = Ref(gate), name = location.NameLocation] { scanner->open(gate, name); });
}

void ScanViewOpenLocation::open(Ref<OpenLocationCollider> gate, const std::string& name) {
    PlayerData& playerData = playerSystem->PlayerData();
    playerData.openNameLocation.add(name);
    --playerData.availableLevel;
    playerExperienceBehavior->SetIsLocationOpen(false);
    if (gate) gate->OnDestroyObj();
    playerExperienceBehavior->OpenLocationDialogPanel()->Announce(name);
    openedAt = Time::now();
    LocationOpened();
    _analyticsProvider->TrackEvent("Open_location", {{"OpenLocation", name}});
}

}  // namespace Quillmark
