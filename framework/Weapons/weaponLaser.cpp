/*
 * Runs a weapon's continuous laser beam: while switched on, it spends ammunition on a timer,
 * repeats its sound and casts from the camera. The cast then drives the drawn line, the smoke and
 * sparks, the damage and the check for puzzle devices. An empty magazine or a reload ends the beam
 * through the same method as a manual switch-off, and a flag then refuses to light it until rounds
 * are back. A hit can link a laser device to a receiver or cube only after setLaserInfo has
 * supplied that device, and the link switches this object off.
 */
#include "framework/Weapons/weaponLaser.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// Length of a beam that hits nothing, metres.
constexpr float missDistance = 1000;
/// The smoke sits this far back along the beam from the hit point, metres.
constexpr float smokeOffset = 0.02f;

// Compares squared distance over all four channels, so colours match when they lie less than
// 0.00001 apart. One channel off by 0.001 gives 1e-6, which is already a mismatch.
bool sameColor(Color a, Color b) {
    const float difference =
        (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    return difference < 1e-10f;
}
}  // namespace

void weaponLaser::onStart() {
    laserEffectAudioElement.clip = laserEffect;
    if (mainAudioSource) laserEffectAudioElement.audioSource = mainAudioSource;
    start(laserAnimation());
    // The authored value counts bounces while castRefractedBeam counts casts, the first one
    // included: 3 bounces need 4 casts.
    ++reflactionLimit;
    if (lRenderer) lRenderer->points.clear();
    initializeComponents();
}

void weaponLaser::initializeComponents() {
    // Without a weapon manager the flag stays false, so the next switch of the beam tries again.
    if (componentsInitialized || !weaponManager) return;
    // The character and its camera come from the character's hub; a weapon without one uses its own record of them.
    player = weaponManager->playerControllerGameObject;
    mainCameraTransform = weaponManager->mainCameraTransform;
    if (const Ref<playerWeaponsManager> manager = weaponManager->weaponsManager) {
        if (const Ref<playerComponentsManager> hub = manager->getComponent<playerComponentsManager>()) {
            if (const Ref<playerController> controller = hub->getPlayerController()) player = Ref(controller->object());
            if (const Ref<playerCamera> camera = hub->getPlayerCamera())
                if (camera->getCameraTransform()) mainCameraTransform = camera->getCameraTransform();
        }
    }
    componentsInitialized = true;
}

// Switching.

void weaponLaser::enableWeaponLaser() {
    setWeaponLaserState(true);
}

void weaponLaser::disableWeaponLaser() {
    setWeaponLaserState(false);
}

void weaponLaser::setWeaponLaserState(bool state) {
    // During a reload even a request to switch off stops here. The light, line and effects were
    // already dealt with when onUpdate ended the beam.
    if (reloading) {
        weaponLaserEnabled = false;
        return;
    }
    initializeComponents();
    weaponLaserEnabled = state;
    // Only a real change from off to on restarts the time that damageTarget measures from;
    // enabling a lit beam again does not.
    if (state != laserActivePreviously) {
        if (state) lastTimeLaserActive = Time::now();
        laserActivePreviously = state;
    }
    if (laserLight) laserLight->setActive(state);

    if (state) {
        // Detached while the beam is on, so turning this object does not swing the smoke around;
        // it is attached again on switching off.
        if (hitSmoke) hitSmoke->transform().setParent(nullptr);
        return;
    }
    if (lRenderer) lRenderer->points.clear();
    hideImpactEffects();
    if (hitSmoke) hitSmoke->transform().setParent(Ref(transform()));
}

// Every frame.

void weaponLaser::onUpdate() {
    if (!weaponManager) return;
    // Clears the block once the weapon is carried, loaded and done reloading. The beam itself
    // stays off until it is enabled again.
    if (reloading && weaponManager->remainAmmoInClip() &&
        (weaponManager->carryingWeaponInFirstPerson || weaponManager->carryingWeaponInThirdPerson) &&
        !weaponManager->isWeaponReloading())
        reloading = false;
    if (!weaponLaserEnabled) return;

    if (Time::now() > lastTimeUsed + useEnergyRate) {
        if (weaponManager->remainAmmoInClip() && !weaponManager->isWeaponReloading()) {
            lastTimeUsed = Time::now();
            weaponManager->useAmmo(amountEnergyUsed);
            if (weaponManager->weaponsManager) weaponManager->weaponsManager->checkToUpdateInventoryWeaponAmmoText();
        }
        // Checked again because the use just above may have spent the last round. It sits inside
        // the timed block, so an empty magazine is noticed at the next energy tick, not at once.
        if (!weaponManager->remainAmmoInClip() || weaponManager->isWeaponReloading()) {
            // Must come before the flag is set: with reloading true, the call would return early
            // and leave the line and effects showing.
            setWeaponLaserState(false);
            reloading = true;
            return;
        }
    }

    if (Time::now() > lastTimeSoundPlayed + playSoundRate) {
        playWeaponSoundEffect();
        lastTimeSoundPlayed = Time::now();
    }

    if (!mainCameraTransform || !lRenderer) return;
    if (lasertype == laserDevice::laserType::simple)
        castSimpleBeam();
    else
        castRefractedBeam();
}

// Casting.

void weaponLaser::castSimpleBeam() {
    animateLaser();
    const Vec3 forward = mainCameraTransform->forward();
    const Vec3 origin = transform().position();

    // The ray starts at the camera so the beam lands where the player looks, while the line is
    // drawn from this object. The stored distance is therefore the camera's.
    if (const std::optional<RayHit> hit = Physics::castRay(mainCameraTransform->position(), forward, infinity, layer)) {
        const Ref<SceneObject> hitObject = Ref(hit->collider->object());
        transform().lookAt(hit->point);
        checkConnection(hitObject);
        if (hitObject != player) damageTarget(hitObject, -forward, hit->point);
        laserDistance = hit->distance;
        showImpactEffects(*hit);
        lRenderer->points = {origin, hit->point};
        nPoints = 2;
        return;
    }

    // Has to precede the line below, whose end point is read from this rotation.
    transform().setRotation(Quat::lookRotation(forward));
    hideImpactEffects();
    laserDistance = missDistance;
    // The end of a beam that hits nothing lies along its own forward from where it starts.
    lRenderer->points = {origin, origin + transform().forward() * missDistance};
    nPoints = 2;
}

void weaponLaser::castRefractedBeam() {
    // At least one cast is made even if the limit is zero or negative.
    const int limit = std::max(reflactionLimit, 1);
    const Vec3 origin = transform().position();
    ray = Ray{mainCameraTransform->position(), mainCameraTransform->forward().normalized()};
    List<Vec3> points{origin};

    for (int cast = 1; cast <= limit; ++cast) {
        const std::optional<RayHit> hit = Physics::castRay(ray.origin, ray.direction, infinity, layer);
        // Only a first cast that misses draws the long beam. A later miss ends the line at the
        // last hit: two hits and then a miss give three points, the origin included.
        if (!hit) {
            if (cast == 1) {
                laserDistance = missDistance;
                transform().setRotation(mainCameraTransform->rotation());
                hideImpactEffects();
                points.add(origin + transform().forward() * missDistance);
            }
            break;
        }
        const Vec3 direction = ray.direction;
        // Mirrors the direction about the surface normal. Going (0.6, -0.8, 0) onto a floor with
        // normal (0, 1, 0), the dot product is -0.8 and the result is (0.6, 0.8, 0).
        inDirection = (direction - 2 * dot(direction, hit->normal) * hit->normal).normalized();
        ray = Ray{hit->point, inDirection};
        points.add(hit->point);
        laserDistance = hit->distance;

        const Ref<SceneObject> hitObject = Ref(hit->collider->object());
        if (hitObject != player) damageTarget(hitObject, -inDirection, hit->point);
        // Effects and puzzle devices belong to the last permitted cast alone; earlier hits only
        // bend the beam and do damage.
        if (cast == limit && limit >= 2) {
            showImpactEffects(*hit);
            checkConnection(hitObject);
        }
    }
    lRenderer->points = points;
    nPoints = static_cast<int>(points.size());
}

void weaponLaser::showImpactEffects(const RayHit& hit) {
    // With the beam running along z from 0 to a hit at 5, the smoke sits at 4.98, just clear of
    // the surface, and the sparks at 5 face out along the normal.
    const Vec3 along = (hit.point - transform().position()).normalized();
    if (hitSmoke) {
        hitSmoke->setActive(true);
        hitSmoke->transform().setPosition(hit.point - along * smokeOffset);
        hitSmoke->transform().setRotation(Quat::identity);
    }
    if (hitSparks) {
        hitSparks->setActive(true);
        hitSparks->transform().setPosition(hit.point);
        hitSparks->transform().setRotation(Quat::lookRotation(hit.normal, transform().up()));
    }
}

void weaponLaser::hideImpactEffects() {
    if (hitSparks) hitSparks->setActive(false);
    if (hitSmoke) hitSmoke->setActive(false);
}

void weaponLaser::checkConnection(Ref<SceneObject> hitObject) {
    if (hitObject->getComponent<laserReceiver>() || hitObject->getComponent<refractionCube>()) connectLasers(hitObject);
}

// Damage.

void weaponLaser::damageTarget(Ref<SceneObject> objectToDamage, Vec3 laserDirection, Vec3 hitPoint) {
    canDamage = false;
    // Without the rate switch, every call does damage. With it, calls in the first moments after
    // switch-on all do, and later ones are spaced by the rate: with a minimum time of 0.5 and a
    // rate of 0.2, a beam lit at 10 damages on each call until 10.5, then at most once per 0.2
    // seconds. The timer is shared by the whole beam, not kept per target.
    if (!useMinTimeToUseLaserDamageRate || Time::now() < lastTimeLaserActive + minTimeToUseLaserDamageRate) {
        canDamage = true;
    } else if (Time::now() > lastTimeLaserDamage + laserDamageRate) {
        canDamage = true;
        lastTimeLaserDamage = Time::now();
    }
    if (!canDamage || !weaponManager) return;

    const weaponInfo& settings = weaponManager->weaponSettings;
    // Callers pass the direction pointing back against the beam, so it is negated here to point
    // along it.
    applyDamage::checkHealth(objectToDamage, {.projectile = Ref(object()),
                                              .damageAmount = laserDamage,
                                              .direction = -laserDirection,
                                              .position = hitPoint,
                                              .projectileOwner = player,
                                              .damageConstant = true,
                                              .searchClosestWeakSpot = true,
                                              .ignoreShield = settings.ignoreShield,
                                              .ignoreDamageInScreen = false,
                                              .canActivateReactionSystemTemporally = false,
                                              .damageReactionID = -1,
                                              .damageTypeID = settings.damageTypeID});
}

// Puzzle devices.

Color weaponLaser::beamTint() {
    const Ref<Renderer> renderer = beamRenderer();
    return renderer ? renderer->material()->getColor(propertyNameID) : Color::clear;
}

void weaponLaser::connectLasers(Ref<SceneObject> hitObject) {
    const Ref<laserReceiver> receiver = hitObject->getComponent<laserReceiver>();
    const Ref<refractionCube> cube = hitObject->getComponent<refractionCube>();
    bool matchedReceiver = false;
    if (receiver) {
        // A receiver accepts only a beam of its own colour, and a mismatch ends the attempt before
        // anything is changed.
        if (!sameColor(receiver->colorNeeded, beamTint())) return;
        receiver->laserConnected(beamTint());
        matchedReceiver = true;
    } else if (!cube || cube->refractingLaser) {
        return;
    }
    // A matching receiver has been notified by now even if no device is held; the hand-over below
    // needs one.
    if (!currentLaser) return;

    // From here the device's connector replaces this beam, running from the stored device position
    // towards the hit object. It is placed before it is aimed, because the aim depends on where it
    // stands.
    object().setActive(false);
    const Ref<laserDevice> device = currentLaser->getComponent<laserDevice>();
    const Ref<SceneObject> connectorObject = device ? device->laserConnector : nullptr;
    if (!connectorObject) return;
    connectorObject->setActive(true);
    connectorObject->transform().setPosition(laserHitPosition);
    connectorObject->transform().lookAt(hitObject->transform().position());
    const Ref<laserConnector> connector = connectorObject->getComponent<laserConnector>();

    if (cube) {
        // Reached only by an object that is both receiver and cube, since a plain cube already
        // refracting was turned away above. The connector goes off again and the cube is freed.
        if (matchedReceiver && cube->refractingLaser) {
            connectorObject->setActive(false);
            cube->refractingLaser = false;
            return;
        }
        if (connector) connector->cubeRefractionLaser = hitObject;
        if (cube->cubeLaserDeviceGameObject)
            cube->cubeLaserDeviceGameObject->transform().setRotation(connectorObject->transform().rotation());
        cube->refractingLaser = true;
    }
    currentLaser->sendMessage("assignLaser");
    if (connector) {
        connector->currentLaser = currentLaser;
        connector->setColor();
    }
    // Forgetting the device keeps a later hit from linking it twice; setLaserInfo has to supply
    // the next one.
    currentLaser = nullptr;
}

void weaponLaser::setLaserInfo(int type, Ref<SceneObject> laserObject, Vec3 position) {
    currentLaser = laserObject;
    laserHitPosition = position;
    // A renderer already held is kept, so removeLaserInfo must run between two devices for the
    // second one's colour to be taken.
    if (!currentLaserRenderer && laserObject) currentLaserRenderer = laserObject->getComponent<Renderer>();
    setColor();
    // The number is cast unchecked, and onUpdate treats whatever is not simple as a refracted
    // beam.
    lasertype = static_cast<laserDevice::laserType>(type);
    if (lasertype != laserDevice::laserType::refraction && lRenderer) {
        // Cuts a bounced line back to two points, keeping its second point or using zero when
        // there was none.
        const Vec3 end = lRenderer->points.size() > 1 ? lRenderer->points[1] : Vec3::zero;
        lRenderer->points = {Vec3::zero, end};
    }
}

void weaponLaser::removeLaserInfo() {
    currentLaserRenderer = nullptr;
}

void weaponLaser::setColor() {
    if (!currentLaserRenderer) return;
    const Shared<Material> deviceMaterial = currentLaserRenderer->material();
    // A device material lacking the property leaves the beam's colour as it was. The colour copied
    // below is what connectLasers later compares with a receiver's.
    if (!deviceMaterial->hasProperty(propertyNameID)) return;
    if (const Ref<Renderer> renderer = beamRenderer())
        renderer->ownMaterial()->setColor(propertyNameID, deviceMaterial->getColor(propertyNameID));
}

void weaponLaser::playWeaponSoundEffect() {
    Audio::AudioPlayer::PlayOneShot(&laserEffectAudioElement, Ref(object()), 1);
}

}  // namespace Velmora
