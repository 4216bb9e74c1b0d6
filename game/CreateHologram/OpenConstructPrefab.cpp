/*
 * Decides at the start whether the object is already discovered: if so, the marker reports the id
 * and removes itself, otherwise the object is frozen and made immortal. From then on each late
 * update measures how near it is to the middle of the screen and switches the hologram when the
 * answer changes. release() undoes the freeze and the immortality, reports the id and removes the
 * marker.
 */
#include "game/CreateHologram/OpenConstructPrefab.h"

#include "engine/Core/Options.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/CreateHologram/HologramRenderer.h"
#include "game/CreateHologram/ScanViewHologram.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Quillmark {

void OpenConstructPrefab::onCreate() {
    _mainCamera = Camera::main();
    _hologramRenderer = object().getOrAddComponent<HologramRenderer>();
}

void OpenConstructPrefab::onStart() {
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    if (!playerSystem) return;

    const int id = WorldSystem::GetIDPrefabInScene(object());
    PlayerData& record = playerSystem->PlayerData();
    // Adding the id first sends a test object down the discovered path below; the check avoids a
    // duplicate entry.
    if (isOpenTest && !record.IsFindID(id)) record.openIDCreatePrefabs.add(id);

    if (record.IsFindID(id)) {
        OnFindIDEvent(id);
        destroy(this);
    } else {
        OnKinematic();
        makeInvulnerable();
    }
}

void OpenConstructPrefab::makeInvulnerable() {
    // An ObjectHealth takes precedence and ends the method. Failing that, an NPC is protected only
    // if it also has a CombatUnit.
    if (const Ref<ObjectHealth> health = getComponentInChildren<ObjectHealth>()) return health->SetIsImmortality(true);

    const Ref<ZombieBehaviour> npc = getComponentInChildren<ZombieBehaviour>();
    if (npc && getComponentInChildren<CombatUnit>()) npc->SetIsImmortality(true);
}

void OpenConstructPrefab::release() {
    // Lifts both kinds of immortality without asking which one was set.
    if (const Ref<ObjectHealth> health = getComponentInChildren<ObjectHealth>()) health->SetIsImmortality(false);
    if (const Ref<ZombieBehaviour> npc = getComponentInChildren<ZombieBehaviour>()) npc->SetIsImmortality(false);
    OffKinematic();
    OnFindIDEvent(WorldSystem::GetIDPrefabInScene(object()));
    destroy(this);
}

void OpenConstructPrefab::OnKinematic() {
    if (const Ref<Rigidbody> body = getComponent<Rigidbody>()) {
        // try_emplace keeps the first value: on a second call the body is already kinematic from
        // the freeze, and recording that would leave it stuck after OffKinematic.
        dictionaryRigidbody.try_emplace(body, body->isKinematic());
        body->setKinematic(true);
    }
    setPuppetOn(true);
}

void OpenConstructPrefab::OffKinematic() {
    for (const auto& [body, wasKinematic] : dictionaryRigidbody)
        if (body) body->setKinematic(wasKinematic);
    setPuppetOn(false);
}

void OpenConstructPrefab::setPuppetOn(bool on) {
    if (const Ref<ZombieBehaviour> npc = getComponentInChildren<ZombieBehaviour>()) npc->SetIsActiveTethrig(on);
}

void OpenConstructPrefab::onLateUpdate() {
    // The camera may be missing or replaced since creation; without one the state simply stays as
    // it was.
    if (!_mainCamera) _mainCamera = Camera::main();
    if (!_mainCamera) return;

    // A window of 1920 by 1080 gives the centre (960, 540).
    _screenCenter = Vec3(options().width, options().height, 0) / 2;  // Anew each time: a window can be resized.
    const bool inCircle =
        distance(_mainCamera->worldToScreen(transform().position()), _screenCenter) < _hologramData->RadiusAction;
    _offAimTime = inCircle ? 0 : _offAimTime + Time::delta();
    // With a hold of 0.6, an object that left the circle 0.5 seconds ago still shows, and at 0.6
    // it stops; coming back sets the count to 0. The test of _previousState keeps an object that
    // was never in the circle from showing during its first moments.
    _isChecked = inCircle || (_previousState && _offAimTime < holdTime);
    // Stores the new state and goes on only when it differs from the last, so materials are not
    // swapped every frame.
    if (std::exchange(_previousState, _isChecked) == _isChecked) return;

    if (_isChecked)
        ActivateHologram();
    else if (!isScanned())
        DeactivateHologram();
}

bool OpenConstructPrefab::isScanned() const {
    return std::ranges::any_of(findComponents<ScanViewHologram>(),
                               [this](Ref<ScanViewHologram> scanner) { return scanner->IsFind(&object()); });
}

void OpenConstructPrefab::ActivateHologram() {
    DeactivateHologram();  // The scanner may be showing it already.
    _hologramRenderer->SetHologramMaterial(_hologramData->HologramMaterial);
    _hologramRenderer->SetVfxPrefab(_hologramData->VfxPrefab);
    _hologramRenderer->CreateHologram(object());
}

void OpenConstructPrefab::DeactivateHologram() {
    // onDestroy comes here too, when the renderer may already be gone.
    if (_hologramRenderer) _hologramRenderer->DestroyHologram();
}

}  // namespace Quillmark
