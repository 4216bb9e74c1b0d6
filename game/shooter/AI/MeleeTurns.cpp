#include "game/shooter/AI/MeleeTurns.h"

#include "engine/Core/Geometry.h"
#include "engine/Input/Input.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/ViewRay.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Game seconds without asking after which an attacker counts as gone, and its turn is free.
constexpr float forgetAfter = 0.25f;
/// Metres off the waiting place within which the navigation mesh has to reach for an attacker to stand there.
constexpr float roomAround = 0.3f;
/// Degrees round the player off its place within which an attacker stands there.
constexpr float besideItsPlace = 10;
/// Degrees short of straight across the player from its place within which an attacker out of sight goes round him by
/// the side that it keeps: the shorter way flips there as it shuffles.
constexpr float acrossHim = 30;
/// Metres beside the line from the camera to the player, beyond its own body, at which an attacker that finds no way
/// round him stands to strike: out of his way, where the picture shows it at his side.
constexpr float besideTheSightLine = 0.35f;
/// Degrees round the player by which a waiting place moves further right at a time until the player's figure no longer
/// covers it.
constexpr float clearingStep = 5;
/// Metres further out than its step round the player at which an attacker goes round a stand or a crate that stands
/// where the step would take it.
constexpr float widerRound[] = {0.6f, 1.2f};
/// Seconds for which an attacker on the crosshair stands out of its reach of the player before it counts as kept from
/// him by the crowd round him.
constexpr float keptFromHim = 1;
/// Share of its reach from the player at which an attacker that steps out of the line strikes from.
constexpr float withinReach = 0.9f;
/// Seconds for which an attacker settled at its place keeps it behind the player's figure, where his turn off it has
/// put it, for him to turn back onto it, holding its blows there.
constexpr float turnBackTime = 1.5f;
/// Seconds for which the step round beside the player by an attacker's own side may find no ground, while a shorter
/// one on that side does, before it turns back the other way round him.
constexpr float turnBackAfter = 0.2f;
/// Metres further right at a time, beside the crosshair's line, at which an attacker that waits on the camera's side of
/// the player stands, until its body is out of the way between the camera and him.
constexpr float besideTheCrosshairsLine = 0.05f;
/// Seconds for which one that ends a lull from inside the player's figure, or from between the camera and him, steps
/// out of the way before it strikes wherever it has got to.
constexpr float stepOutTime = 1;

/// Metres round an attacker's body within which the line from the camera to the player's chest counts as passing
/// through it.
constexpr float clearOfSightLine = 0.15f;
/// How much longer than the straight line from the player the way to a waiting place may be, for it to stand on open
/// ground beside him rather than beyond a wall.
constexpr float straightWay = 1.3f;
/// Metres to either side of a line that a post stands in at which it is open again.
constexpr float besidePost = 0.45f;
/// Metres that the player steps, and degrees that he turns the view, beyond which he does not stand still: those held
/// at his side come round onto the crosshair as he does.
constexpr float stillStep = 0.5f, stillTurn = 10;
/// Cosine of the angle round the player, from straight behind him on the camera's line through him, within which an
/// attacker stands at his back rather than beside him: 60 degrees.
constexpr float atHisBack = 0.5f;
/// Metres a second below which an attacker's body stands where it is, and takes up the waiting place there.
constexpr float standingSpeed = 0.5f;
/// Metres: the radius of an attacker without a capsule of its own.
constexpr float defaultBodyRadius = 0.3f;
/// Metres from the camera over which the crosshair's line is followed.
constexpr float crosshairReach = 30;
/// Seconds for which an attacker's way to the player, once looked for, still holds: long enough that a crowd does not
/// search the whole mesh in every frame, short enough to see a door that opens or a car that drives off.
constexpr float wayLookedForAgain = 0.5f;
/// Metres off its feet within which a way over the ground has to begin to be its own, not one from the far side of the
/// wall that pens it in.
constexpr float wayFromItsFeet = 0.5f;
/// Metres below him within which the ground round a player on a ramp or a flight of stairs is looked for.
constexpr float groundBelowHim = 4;
/// Seconds for which one going round from far round keeps to the step that it was sent on.
constexpr float keepRoundStep = 3;
/// Metres from the step round within which it has come there.
constexpr float atItsStep = 0.5f;
/// Seconds for which one that comes no nearer to its step round by `nearerBy` metres keeps to it.
constexpr float comesNoNearer = 0.75f;
constexpr float nearerBy = 0.1f;
/// Metres over the ground that he moves from where he stood when it was sent on its step round, after which the step,
/// taken about him there, no longer leads round him: it is taken anew.
constexpr float stepTakenAbout = 1;
/// Metres beyond a body's room round the bend of a way within which a wall at chest height stands at that bend.
constexpr float wallMargin = 0.1f;
/// Seconds between two looks at its step round beyond which it was not asked meanwhile, as while it lay knocked down,
/// held a turn or was seen: that time does not count as coming no nearer.
constexpr float notAskedFor = 0.25f;

/// The least distance between the segments from `start` to `end` and from `low` to `high`.
float distanceBetweenSegments(Vec3 start, Vec3 end, Vec3 low, Vec3 high) {
    const Vec3 along = end - start;
    const Vec3 axis = high - low;
    const Vec3 apart = start - low;
    const float alongLength = dot(along, along);
    const float axisLength = dot(axis, axis);
    const float across = dot(along, axis);
    const float onAlong = dot(along, apart);
    const float onAxis = dot(axis, apart);
    // Where the lines come closest, as shares of each segment: each clamped to its segment, and the other taken
    // again from it.
    const float denominator = alongLength * axisLength - across * across;
    float onSight =
        denominator > 1e-8f ? std::clamp((across * onAxis - onAlong * axisLength) / denominator, 0.f, 1.f) : 0;
    float onBody = axisLength > 1e-8f ? (across * onSight + onAxis) / axisLength : 0;
    if (onBody < 0 || onBody > 1) {
        onBody = std::clamp(onBody, 0.f, 1.f);
        onSight = alongLength > 1e-8f ? std::clamp((across * onBody - onAlong) / alongLength, 0.f, 1.f) : 0;
    }
    return distance(start + along * onSight, low + axis * onBody);
}

/// The level part of `vector`, of length 1.
Vec3 level(Vec3 vector) {
    return Vec3(vector.x, 0, vector.z).normalized();
}

/// Characters, living or fallen, their limbs and triggers aside: what stands there, the scenery, a car or a crate. A
/// car is a unit too, one that shots wear down, but it stands in the way as a wall does.
bool isScenery(const RayHit& hit) {
    if (!hit.collider || hit.collider->getComponent<CharacterController>()) return false;
    const Ref<CombatUnit> unit = hit.collider->getComponentInParent<CombatUnit>();
    return (!unit || unit->type() == CombatUnitType::Vehicle) &&
           !hit.collider->getComponentInParent<ZombieBehaviour>() &&
           !hit.collider->getComponentInParent<RenderRagdoll>();
}

/// A big mutant leaps at him from beyond close quarters, in its turn: held in line there, out of its leap's reach, it
/// would stand idle, and sent out from close quarters it would run back and forth.
bool waitsInLine(ZombieBehaviour& attacker) {
    const Ref<CombatUnit> unit = attacker.CombatUnitMy();
    return !unit || unit->type() != CombatUnitType::BigMutant;
}

/// Whether the big mutant stands at the player's back, nearer the camera than he is: its bulk fills the foot of the
/// picture there, and a leap from there comes down on him over the camera, where the picture shows its legs and no
/// more.
bool standsAtHisBack(ZombieBehaviour& attacker, const MeleeTurns& turns) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 eye = camera->transform().position().withY(0);
    const Vec3 him = turns.transform().position().withY(0);
    const Vec3 feet = attacker.transform().position().withY(0);
    const float toHim = distance(eye, him);
    return toHim > 0.01f && dot(feet - eye, (him - eye) / toHim) < toHim;
}

}  // namespace

bool MeleeTurns::MayStrike(ZombieBehaviour& attacker, bool handToHand) {
    forgetThoseGone();
    const float now = Time::now();
    if (attackers.empty() || hasStirred()) lullSince = now;
    const auto [entry, isNew] = attackers.try_emplace(Ref<ZombieBehaviour>(attacker));
    Attacker& record = entry->second;
    if (isNew) record.waitingSince = record.askingSince = now;
    record.lastAsked = now;
    record.askedHandToHand = handToHand;
    if (const Ref<NavigationAgent> walker = attacker.NavMeshAgent()) record.room = walker->radius;
    // Come in from the line, it asks for its turn here.
    if (const auto inLine = line.find(entry->first); inLine != line.end() && inLine->second.comingIn)
        line.erase(inLine);
    noteWhereItStands(attacker, record);
    if (!record.hasTurn || !isSeen(record) || !isWithinItsReach(attacker)) record.strikesBeside = false;
    if (isInView(attacker)) {
        // One that has gone round to its place keeps where it stands now; one that came straight into view has none.
        if (record.place != Vec3::zero) keepWhereItStands(attacker, record);
        record.lastSeen = now;
    }
    // Settled at its place in view, it stays there as the world lies while he turns off it, also where his figure
    // comes to stand before it, holding its blows there: for a moment, for him to turn back onto it, rather than walk
    // round with the view to the crosshair at once. Not one that walked in there while he looked the same way.
    const Ref<Camera> camera = Camera::main();
    const Vec3 look = camera ? level(camera->transform().forward()) : Vec3::zero;
    if (!record.settled || record.place == Vec3::zero)
        record.lookWhenSettled.reset();
    else if (!record.lookWhenSettled && isInView(attacker))
        record.lookWhenSettled = look;
    if (!record.lookWhenSettled || !isInFigure(attacker))
        record.inFigureSince.reset();
    else if (!record.inFigureSince && isSeen(record) && angle(look, *record.lookWhenSettled) >= clearingStep)
        record.inFigureSince = now;

    // On the crosshair and not yet within its reach, it may be coming; kept there, it is held off by the others.
    if (!isSeen(record) || isOffCrosshair(attacker) || isWithinItsReach(attacker))
        record.outOfReachOnCrosshairSince.reset();
    else if (!record.outOfReachOnCrosshairSince)
        record.outOfReachOnCrosshairSince = now;

    // Held however long, by whatever rule, it would leave a player who stands still unhurt for good, as where low
    // things at his side leave it no way round to the crosshair, its place lies well beside it, or an alley leaves it
    // no room to step out from behind him: after a lull that long, with him neither stepping nor turning, the one that
    // has asked longest strikes, from where it stands or coming straight to him.
    // So would a jump that waits to be seen, where sandbags or a stand keep the big mutant's bulk from its way round
    // to the crosshair: it comes down on him then, as its claws would, where the picture shows it in front of him.
    record.endsLull = now - lullSince >= longestLull && isLongestAsking(record);
    // Not a jump from his back, where the big mutant would land on him over the camera, nor from out of the picture
    // at his side: he would never see it come. Its claws end the lull there, stepping out first, or it comes round.
    if (record.endsLull && !handToHand && (standsAtHisBack(attacker, *this) || !isInPicture(attacker))) return false;
    if (record.endsLull) {
        // In the place of one that holds a turn without striking, or more than `mostAtOnce` would strike at once.
        if (!record.hasTurn && Striking() >= mostAtOnce) dropTurnOfAnother(record);
        record.hasTurn = true;
        // Inside his figure or in the way between the camera and him, it steps out first, as others do, unless walls
        // leave it no room, and strikes once out, or once it has tried for a moment.
        const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
        if (!weapon || !isHiddenByPlayer(attacker) || !outOfTheWay(attacker, weapon->distanceAttack)) {
            record.steppingOutSince.reset();
            return true;
        }
        if (!record.steppingOutSince) record.steppingOutSince = now;
        return now - *record.steppingOutSince >= stepOutTime;
    }
    record.steppingOutSince.reset();
    // Out of its reach of him, with no way over the ground to within it, as on the ground below the ramp or the
    // stairs that he stands on, it would run in to the foot of them, at his side or under the stick, and stand there
    // for good: it holds no turn, and waits at its place, where he sees it. Not a leap, which comes down on him up
    // there as it does on the flat.
    if (handToHand && !isWithinItsReach(attacker) && !hasWayToHim(attacker, record)) {
        record.hasTurn = false;
        record.mayStrikeUnseen = false;
        return false;
    }

    if (isSeen(record)) {
        record.waitingSince = now;
        record.side = 0;
        // Where it came to stand in view is no waiting place: turned away from, it has to go round again first.
        record.atPlaceAt = -engine::infinity;
    } else {
        if (record.side == 0) record.side = sideOf(attacker);
        // A jump lands where he sees it, however long it has waited: out of sight, as where a stand or sandbags keep
        // the big mutant's bulk from its way round, its blast would come down on him from his left or his back, where
        // his fire does not meet it. Its claws, asked for in the same frame, wait as any others do.
        if (!handToHand) return false;
        const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
        const float interval = weapon ? weapon->intervalAttack : 0;
        // Two out of sight at once would take health faster than a player can find them: its wait begins once the
        // other has struck.
        if (!record.hasTurn && isAnotherUnseenStriking(record)) {
            record.waitingSince = now;
            record.mayStrikeUnseen = false;
        }
        // One that strikes from its place no longer asks the way there: it is still at its place while it stands there
        // and the player has not turned away from it, or its blows would stop short each time the mark grew old. Not
        // at a place well beside the crosshair, where the one on the crosshair strikes first, unless those there are
        // kept out of reach, as by the others round him where he faces bars or a wall.
        if (record.hasTurn && weapon && isStillAtItsPlace(attacker, record, weapon->distanceAttack)) {
            if (!isShownOffCrosshair(attacker) || (isShownAsItsPlace(attacker, record) && isCrosshairBlocked(record)))
                record.atPlaceAt = now;
            // Sent wider than that, as past a bench where its place has no ground, it asks the way again as the mark
            // grows old, and strikes on while the way leads nowhere else. Held for the frame until it asked, it would
            // call off each blow that it began there, and none would land; turned away from, it is held as before.
            else if (now - record.atPlaceAt > forgetAfter && isShownWhereItWasSent(attacker, record))
                WaitingPlace(attacker, weapon->distanceAttack);
        }
        // Still on its way round, or kept from it by a wall or the crowd, it holds its blow as long as one in an alley:
        // the player would not see where it came from.
        // Hidden by his figure in front of him, where the crosshair passes beside it and a turn moves it only a little
        // across the picture, it is not at its place, however near it stands.
        // Nor is it, kept there as he turned right past it, left of the crosshair beyond where it would count as seen:
        // every waiting place lies right of the crosshair, and from there it would claw at his figure's side.
        const bool atPlace = now - record.atPlaceAt <= forgetAfter && !isInFigure(attacker) &&
                             !isLeftOfSeen(attacker.transform().position());
        const float windUp = record.cornered || !atPlace ? corneredWindUp : unseenWindUp;
        if (now - record.waitingSince >= interval + windUp) record.mayStrikeUnseen = true;
        if (!record.mayStrikeUnseen) {
            record.hasTurn = false;
            return false;
        }
        // Out at his shoulder, under the stick, or as he turns or steps past it, the picture may show it well beside
        // the crosshair though it does not count as seen there: it would claw from where he sees it and his fire
        // passes beside it, and stay at his side however he turns. It goes on round to its place first, and strikes
        // from there. Only where a wall leaves it no way round does it strike where it stands; and where the crowd
        // round him, or his turns, have kept it from its place for twice the time that one in an alley waits, from
        // right of the crosshair no wider of it than its place: never from his left, nor from out at his shoulder.
        // So does one that clutter keeps from its place, a flower bed or a bench over which he sees it: he turns onto
        // it there.
        if (handToHand && (!record.cornered || record.inClutter) && !atPlace && isAtHandReach(attacker) &&
            isShownOffCrosshair(attacker)) {
            if (!record.shownBesideSince) record.shownBesideSince = now;
            if (now - *record.shownBesideSince < 2 * corneredWindUp || !isShownAsItsPlace(attacker, record) ||
                offCrosshairAt(attacker.transform().position()) < 0) {
                record.hasTurn = false;
                return false;
            }
        } else if (!atPlace || !isShownOffCrosshair(attacker) || !isShownAsItsPlace(attacker, record)) {
            // At its place beside the crosshair, which counts only while it strikes from there, the time that the
            // picture has shown it there goes on counting between its blows.
            record.shownBesideSince.reset();
        }
    }
    // Inside his figure, however thinned, or in the way between the camera and him, it would strike from where he
    // cannot bring the crosshair onto it: it steps out first, and counts as unseen until it has.
    if (isHiddenByPlayer(attacker)) {
        record.lastSeen = -engine::infinity;
        record.hasTurn = false;
        return false;
    }
    // In view but off the crosshair, it would claw at him from where his fire passes beside it: it steps onto the
    // crosshair's line first. Where it finds no way there, it holds each blow as one out of sight does where a wall
    // leaves it no way round; not while another stands on the crosshair, which takes the turn from it.
    if (handToHand && isSeen(record) && isAtHandReach(attacker) && isOffCrosshair(attacker)) {
        if (!record.heldOffSince) record.heldOffSince = now;
        // It keeps its turn meanwhile, so that one out of sight does not take it and come out on the crosshair's
        // line past it.
        // Only while those on the crosshair can come to him: where the one beside it, or the bars or the wall that he
        // faces, keep them out of reach, none would strike at all, and it strikes from where it stands, within its
        // reach, until it loses its turn.
        const bool blocked = isCrosshairBlocked(record) && isWithinItsReach(attacker);
        if (blocked && now - *record.heldOffSince >= corneredWindUp) record.strikesBeside = true;
        if (now - *record.heldOffSince < corneredWindUp ||
            (isAnotherOnCrosshair(record) && !blocked && !record.strikesBeside)) {
            if (!record.hasTurn) record.hasTurn = Striking() < mostAtOnce || takeTurnHeldOff(record);
            return false;
        }
    } else {
        record.heldOffSince.reset();
    }
    if (!record.hasTurn) record.hasTurn = Striking() < mostAtOnce || takeTurnHeldOff(record);
    return record.hasTurn;
}

void MeleeTurns::keepWhereItStands(ZombieBehaviour& attacker, Attacker& record) const {
    const Vec3 offset = attacker.transform().position() - transform().position();
    const Vec3 standing = level(offset);
    // Not a bearing on which his figure hides the place, which is never kept: at the edge of his figure, the place
    // would be where it stands in one frame and back round in the next, and it would step to and fro there for good.
    // Tested as the waiting place tests it: at its own distance, within its reach and its row.
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    const float reach = weapon ? weapon->distanceAttack : 0;
    const float row = std::max(reach + standOff + record.beyond, reach);
    const float radius = std::clamp(Vec3(offset.x, 0, offset.z).length(), reach, row);
    const Ref<Camera> camera = Camera::main();
    if (camera && isShielded(*camera, transform().position() + standing * radius, defaultBodyRadius)) return;
    record.place = standing;
}

void MeleeTurns::noteWhereItStands(ZombieBehaviour& attacker, Attacker& record) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 seen = camera->worldToViewport(attacker.transform().position() + Vec3::up * chestHeight);
    const bool inPicture = seen.z > camera->nearClip && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    const float now = Time::now();
    if (!isShownUnderButtons(attacker)) {
        record.underButtonsSince.reset();
    } else {
        if (!record.underButtonsSince) record.underButtonsSince = now;
        longestUnderButtons = std::max(longestUnderButtons, now - *record.underButtonsSince);
    }
    const bool underStick = inPicture && seen.x < stickWidth && seen.y < stickHeight;
    if (!underStick) {
        record.underStickSince.reset();
    } else {
        if (!record.underStickSince) record.underStickSince = now;
        longestUnderStick = std::max(longestUnderStick, now - *record.underStickSince);
    }
    if (!underStick && !isLeftOfSeen(attacker.transform().position()) && !isHiddenByPlayer(attacker)) {
        record.asideSince.reset();
        return;
    }
    if (!record.asideSince) record.asideSince = now;
    longestAside = std::max(longestAside, now - *record.asideSince);
}

bool MeleeTurns::hasStirred() {
    const Ref<Camera> camera = Camera::main();
    const Vec3 here = transform().position();
    const Vec3 look = camera ? level(camera->transform().forward()) : Vec3::zero;
    if (distance(here, stillAt) <= stillStep && angle(look, stillLooking) <= stillTurn) return false;
    stillAt = here;
    stillLooking = look;
    return true;
}

bool MeleeTurns::isLongestAsking(const Attacker& attacker) {
    const float now = Time::now();
    // Of those within their reach, where a blow lands, or where none is, of all that ask: one at his back between the
    // camera and him too, as in an alley too narrow for it to step out of the way or to go round him.
    const Attacker* longest = nullptr;
    bool longestInReach = false;
    for (auto& [other, record] : attackers) {
        if (!other || now - record.lastAsked > forgetAfter) continue;
        const bool inReach = isWithinItsReach(*other);
        // Across a wall from him with no way round, it would run into the wall for good, and the others would go on
        // holding their blows.
        if (!inReach && !hasWayToHim(*other, record)) continue;
        if (longest && (longestInReach && !inReach)) continue;
        if (!longest || (inReach && !longestInReach) || record.askingSince < longest->askingSince) {
            longest = &record;
            longestInReach = inReach;
        }
    }
    return longest == &attacker;
}

bool MeleeTurns::isAnotherOnCrosshair(const Attacker& attacker) const {
    const float now = Time::now();
    return std::ranges::any_of(attackers, [&](const auto& entry) {
        // Where it stands, not whether it holds a blow: one that asks before a jump from further out, as the big
        // mutant does, is seen but need not be on the crosshair, and would otherwise hold this one back for good.
        const Attacker& other = entry.second;
        return &other != &attacker && entry.first && now - other.lastAsked <= forgetAfter && isSeen(other) &&
               !isOffCrosshair(*entry.first);
    });
}

bool MeleeTurns::hasWayToHim(ZombieBehaviour& attacker, Attacker& record) const {
    const float now = Time::now();
    if (record.wayLookedForAt && now - *record.wayLookedForAt < wayLookedForAgain) return record.wayLeadsToHim;
    record.wayLookedForAt = now;
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    const Vec3 feet = attacker.transform().position();
    // The search takes the nearest ground to either end, which may lie across the wall from one penned in, or from
    // him: the way has to begin at its feet and end within its reach of him.
    const NavigationPath way = Navigation::findPath(feet, transform().position());
    record.wayLeadsToHim =
        weapon && way.status == PathStatus::Complete && !way.corners.empty() &&
        Vec3(way.corners.front().x - feet.x, 0, way.corners.front().z - feet.z).length() <= wayFromItsFeet &&
        isWithinReachFrom(way.corners.back(), weapon->distanceAttack);
    return record.wayLeadsToHim;
}

bool MeleeTurns::isWithinItsReach(ZombieBehaviour& attacker) const {
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    return weapon && isWithinReachFrom(attacker.transform().position(), weapon->distanceAttack);
}

bool MeleeTurns::isWithinReachFrom(Vec3 feet, float reach) const {
    // Up on a ramp or a flight of stairs, he is out of the reach of one on the ground below, however near it stands
    // beside him: its blow, which it deals only within its reach of him, is never dealt.
    if (distance(feet, transform().position()) > reach) return false;
    // Its reach passes through a thin wall, as from inside a shop to him on the pavement past its window; its blow
    // does not. Taken as within its reach there, it would end a lull with blows that never land, for good.
    const Vec3 chest = transform().position() + Vec3::up * chestHeight;
    const Vec3 toHim = chest - (feet + Vec3::up * chestHeight);
    const float length = toHim.length();
    return length < 1e-3f || !Physics::castRay(chest - toHim, toHim / length, length, Physics::defaultLayers,
                                               Triggers::Ignore, isScenery);
}

bool MeleeTurns::isWayThroughHim(Vec3 feet, Vec3 to, float room) const {
    const NavigationPath way = Navigation::findPath(feet, to);
    if (way.status != PathStatus::Complete) return false;
    const Ref<CharacterController> capsule = getComponent<CharacterController>();
    const float apart = room + (capsule ? capsule->radius() : defaultBodyRadius);
    const Vec3 centre = transform().position();
    const Vec3 chest = centre + Vec3::up * chestHeight;
    // Not the leg that sets off beside him or the one that ends there: those at close quarters start and stop near
    // him; only a turn of the way between the two takes it past him, and only round a wall that stands as high as his
    // chest there, as the end of a shop's front does: past a stand or a crate lower down, bodies slide by.
    for (size_t corner = 1; corner + 1 < way.corners.size(); ++corner) {
        const Vec3 bend = way.corners[corner];
        const Vec3 toBend = Vec3(bend.x - centre.x, 0, bend.z - centre.z);
        const float gap = toBend.length();
        if (gap >= apart || gap < 1e-3f) continue;
        const Vec3 atBend = Vec3(bend.x, chest.y, bend.z);
        bool wall = false;
        for (int turn = 0; turn < 8 && !wall; ++turn) {
            const Vec3 look = Quat::angleAxis(45.f * static_cast<float>(turn), Vec3::up) * (toBend / gap);
            wall =
                Physics::castRay(atBend, look, room + wallMargin, Physics::defaultLayers, Triggers::Ignore, isScenery)
                    .has_value();
        }
        if (wall) return true;
    }
    return false;
}

std::optional<Vec3> MeleeTurns::keptRoundStep(ZombieBehaviour& attacker, Attacker& record) const {
    if (!record.roundStepTo) return std::nullopt;
    const float now = Time::now();
    if (const float unasked = now - record.roundStepAskedAt; unasked > notAskedFor) record.roundStepNearerAt += unasked;
    record.roundStepAskedAt = now;
    const float left = distance(record.roundStepTo->withY(0), attacker.transform().position().withY(0));
    if (left < record.roundStepNearest - nearerBy) {
        record.roundStepNearest = left;
        record.roundStepNearerAt = now;
    }
    // Come there, or sent on it long ago, it is done with it; held where it stands, it gives it up.
    if (now - record.roundStepNearerAt >= comesNoNearer) record.roundStepGivenUpAt = now;
    const bool hasMoved = distance(record.roundStepAbout.withY(0), transform().position().withY(0)) > stepTakenAbout;
    if (left <= atItsStep || now - record.roundStepAt >= keepRoundStep ||
        now - record.roundStepNearerAt >= comesNoNearer || hasMoved)
        record.roundStepTo.reset();
    return record.roundStepTo;
}

bool MeleeTurns::isCrosshairBlocked(const Attacker& attacker) const {
    const float now = Time::now();
    bool blocked = false;
    for (const auto& [other, record] : attackers) {
        // One that keeps its place behind his figure for a moment, as he turned off it, may stand in the way of those
        // that come onto the crosshair: they are not kept from him for long. Only for that moment: one still there
        // after it, as one knocked down there is while it gets up, would keep the others holding their blows as long.
        if (&record != &attacker && other && now - record.lastAsked <= forgetAfter && record.inFigureSince &&
            now - *record.inFigureSince < turnBackTime)
            return false;
        if (&record == &attacker || !other || now - record.lastAsked > forgetAfter || !isSeen(record)) continue;
        if (isOffCrosshair(*other)) continue;
        if (isWithinItsReach(*other)) return false;
        if (record.outOfReachOnCrosshairSince && now - *record.outOfReachOnCrosshairSince >= keptFromHim)
            blocked = true;
    }
    return blocked;
}

bool MeleeTurns::takeTurnHeldOff(Attacker& attacker) {
    // In view, it goes before one that holds a turn out of sight, which goes round into the picture meanwhile; on the
    // crosshair, where his fire meets it, also before one that holds a turn beside it: the one that he shoots is the
    // one that claws at him.
    if (!isSeen(attacker)) return false;
    const auto yields = [&](const Attacker& other) {
        return !isSeen(other) || (!attacker.heldOffSince && other.heldOffSince);
    };
    for (auto& [other, record] : attackers) {
        if (&record == &attacker || !record.hasTurn || !yields(record)) continue;
        record.hasTurn = false;
        record.mayStrikeUnseen = false;
        record.waitingSince = Time::now();
        return true;
    }
    return false;
}

void MeleeTurns::dropTurnOfAnother(const Attacker& attacker) {
    for (auto& [other, record] : attackers) {
        if (&record == &attacker || !record.hasTurn) continue;
        record.hasTurn = false;
        record.mayStrikeUnseen = false;
        record.waitingSince = Time::now();
        return;
    }
}

float MeleeTurns::offCrosshair(ZombieBehaviour& attacker) const {
    return std::abs(offCrosshairAt(attacker.transform().position()));
}

float MeleeTurns::offCrosshairAt(Vec3 feet) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 0;
    // Across the picture only: the crosshair is at a head's height, above the chest.
    const Vec3 look = level(camera->transform().forward());
    const Vec3 toChest = level(feet + Vec3::up * chestHeight - camera->transform().position());
    return angle(look, toChest) * (dot(toChest, cross(Vec3::up, look)) < 0 ? -1.f : 1.f);
}

bool MeleeTurns::isOffCrosshair(ZombieBehaviour& attacker) const {
    const float off = offCrosshairAt(attacker.transform().position());
    if (std::abs(off) <= strikeSpread) return false;
    if (off < 0) return true;
    // Where walls pull the camera in close behind him, his figure covers more of the picture and moves the
    // crosshair's own place further right: one that stands there is on the crosshair, while the crosshair's line still
    // meets its body. A body so near spans more of the picture than `strikeSpread`; one that the line misses is off it,
    // however far his figure has pushed its waiting place to the right.
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    const float radius = (weapon ? weapon->distanceAttack : 0) + standOff;
    bool pushedAside = false;
    const Vec3 place = transform().position() + slotBearing(0, radius, defaultBodyRadius, &pushedAside) * radius;
    if (off > offCrosshairAt(place) + strikeSpread / 2) return true;
    if (!pushedAside) return false;
    const Ref<Camera> camera = Camera::main();
    return camera && !isMetByCrosshair(*camera, attacker.transform().position(), bodyRadius(attacker));
}

bool MeleeTurns::isMetByCrosshair(const Camera& camera, Vec3 feet, float radius) const {
    const Vec3 look = level(camera.transform().forward());
    const Vec3 offset = feet - camera.transform().position();
    // Across the picture only, as `offCrosshairAt` measures: how high the player aims is his to choose.
    return dot(offset, look) > 0 && std::abs(dot(offset, cross(Vec3::up, look))) <= radius;
}

bool MeleeTurns::isAtHandReach(ZombieBehaviour& attacker) const {
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    const Vec3 offset = attacker.transform().position() - transform().position();
    return weapon && Vec3(offset.x, 0, offset.z).length() <= weapon->distanceAttack + closeQuarters;
}

bool MeleeTurns::IsSeen(ZombieBehaviour& attacker) const {
    const Ref<ZombieBehaviour> self(attacker);
    if (const auto entry = attackers.find(self); entry != attackers.end()) return isSeen(entry->second);
    // One that waits in line beyond close quarters does not ask, yet it stands where he sees it coming.
    const auto inLine = line.find(self);
    return inLine != line.end() && !inLine->second.comingIn && Time::now() - inLine->second.lastSeen <= sightMemory;
}

bool MeleeTurns::RunsRound(ZombieBehaviour& attacker) const {
    // One whose turn has come, out of sight, has waited there: it steps, rather than sweep across the picture as it
    // strikes.
    if (IsSeen(attacker) || HoldsTurn(attacker)) return false;
    // By touch, under the buttons at his right hand or at the picture's right edge, a walk would keep it there, where
    // he sees too little of it to shoot, as long as one at his left.
    if (Input::isTouchDevice() && isShownUnderButtons(attacker)) return true;
    const Vec3 from = level(attacker.transform().position() - transform().position());
    return dot(from, -sightLine()) < atHisBack && isLeftOfSeen(attacker.transform().position());
}

bool MeleeTurns::HoldsTurn(ZombieBehaviour& attacker) const {
    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    return entry != attackers.end() && entry->second.hasTurn;
}

bool MeleeTurns::isSeen(const Attacker& attacker) const {
    return Time::now() - attacker.lastSeen <= sightMemory;
}

void MeleeTurns::Struck(ZombieBehaviour& attacker) {
    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    if (entry == attackers.end()) return;
    lullSince = Time::now();
    lastStriker = Ref<ZombieBehaviour>(attacker);
    lastLeave = entry->second.endsLull        ? "lull"
                : entry->second.strikesBeside ? "beside"
                : isSeen(entry->second)       ? "seen"
                                              : "unseen";
    ++(isSeen(entry->second) ? seenBlows : unseenBlows);
    if (isHiddenByPlayer(attacker)) ++hiddenBlows;
    // Also one that the picture shows out at his shoulder, left of the crosshair or beside his figure, though it does
    // not count as seen there: he sees where it claws from.
    if (isSeen(entry->second) || isInPicture(attacker)) widestBlow = std::max(widestBlow, offCrosshair(attacker));
    entry->second.waitingSince = Time::now();
    entry->second.mayStrikeUnseen = false;
    if (entry->second.heldOffSince) entry->second.heldOffSince = Time::now();
    if (entry->second.shownBesideSince) entry->second.shownBesideSince = Time::now();
}

int MeleeTurns::Striking() const {
    return static_cast<int>(std::ranges::count_if(attackers, [](const auto& entry) { return entry.second.hasTurn; }));
}

int MeleeTurns::Asking() const {
    const float now = Time::now();
    return static_cast<int>(std::ranges::count_if(attackers, [now](const auto& entry) {
        const auto& [attacker, record] = entry;
        return attacker && now - record.lastAsked <= forgetAfter;
    }));
}

bool MeleeTurns::IsAsking(ZombieBehaviour& attacker, bool handToHand) const {
    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    return entry != attackers.end() && Time::now() - entry->second.lastAsked <= forgetAfter &&
           entry->second.askedHandToHand == handToHand;
}

void MeleeTurns::forgetThoseGone() {
    const float now = Time::now();
    std::erase_if(attackers, [now](const auto& entry) {
        const auto& [attacker, record] = entry;
        return !attacker || now - record.lastAsked > forgetAfter;
    });
}

bool MeleeTurns::isInView(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return true;

    const Vec3 chest = attacker.transform().position() + Vec3::up * chestHeight;
    const Vec3 seen = camera->worldToViewport(chest);
    if (seen.z <= camera->nearClip || !isClearOfEdges(seen)) return false;

    // One between the camera and the player is at his back, however large it looms at the foot of the picture: he
    // would have to turn round to face it. One at his side turns with him.
    const float playerDepth = camera->worldToViewport(transform().position() + Vec3::up * chestHeight).z;
    if (seen.z < playerDepth + frontDepth) return false;

    // Out at his shoulder, it is in the picture, but he would have to turn well round to shoot it.
    const Vec3 offset = attacker.transform().position() - transform().position();
    const float radius = Vec3(offset.x, 0, offset.z).length();
    const Vec3 crosshair = crosshairBearing(radius);
    if (angle(level(offset), crosshair) > keepAngle) return false;
    // Left of the line, towards his figure, the crosshair passes beside it, and since the camera goes round him as he
    // turns, a turn moves one that near only a third as far across the picture: a small one would not reach it.
    if (dot(level(offset), cross(Vec3::up, crosshair)) < 0 && angle(level(offset), crosshair) > leftOfCrosshair)
        return false;

    // However thinned, his figure stands where the crosshair would have to go.
    return !isShielded(*camera, attacker.transform().position(), bodyRadius(attacker));
}

bool MeleeTurns::isLeftOfSeen(Vec3 feet) const {
    const Vec3 offset = feet - transform().position();
    const Vec3 from = level(offset);
    if (from == Vec3::zero) return false;
    const Vec3 crosshair = crosshairBearing(Vec3(offset.x, 0, offset.z).length());
    return dot(from, cross(Vec3::up, crosshair)) < 0 && angle(from, crosshair) > leftOfCrosshair;
}

bool MeleeTurns::isInPicture(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 seen = camera->worldToViewport(attacker.transform().position() + Vec3::up * chestHeight);
    return seen.z > camera->nearClip && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 &&
           !isInFigure(attacker);
}

bool MeleeTurns::isShownOffCrosshair(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 seen = camera->worldToViewport(attacker.transform().position() + Vec3::up * chestHeight);
    // Anywhere in the picture, the edges, the stick and the buttons too: he sees where it stands.
    return seen.z > camera->nearClip && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 &&
           !isInFigure(attacker) && isOffCrosshair(attacker) && offCrosshair(attacker) > 1.5f * strikeSpread;
}

bool MeleeTurns::isClearOfEdges(Vec3 seen) const {
    const float far = 1 - edgeMargin;
    if (seen.x < edgeMargin || seen.x > far || seen.y < edgeMargin || seen.y > far) return false;
    return !isUnderButtons(seen);
}

bool MeleeTurns::isShownUnderButtons(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 seen = camera->worldToViewport(attacker.transform().position() + Vec3::up * chestHeight);
    return seen.z > camera->nearClip && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 &&
           isUnderButtons(seen);
}

bool MeleeTurns::isUnderButtons(Vec3 seen) const {
    // The viewport's y runs up from its foot.
    return seen.x > 1 - edgeMargin || (seen.x >= 1 - buttonsWidth && seen.y <= buttonsHeight);
}

bool MeleeTurns::IsBehindFigure(Vec3 point) const {
    const Ref<Camera> camera = Camera::main();
    return camera && isBehindFigure(*camera, point);
}

bool MeleeTurns::isInFigure(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    return camera && isShielded(*camera, attacker.transform().position(), bodyRadius(attacker));
}

bool MeleeTurns::isHiddenByPlayer(ZombieBehaviour& attacker) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    if (isInFigure(attacker)) return true;
    // In the way between the camera and him: the picture shows its back where his should be, and the crosshair,
    // beside him, passes over its shoulder.
    const Vec3 eye = camera->transform().position();
    const Vec3 chest = transform().position() + Vec3::up * chestHeight;
    const Vec3 feet = attacker.transform().position();
    const float radius = bodyRadius(attacker);
    return distanceBetweenSegments(eye, chest, feet + Vec3::up * radius, feet + Vec3::up * chestHeight) <
           radius + clearOfSightLine;
}

bool MeleeTurns::isShielded(const Camera& camera, Vec3 feet, float radius) const {
    if (!isBehindFigure(camera, feet + Vec3::up * chestHeight, false)) return false;
    // Where walls pull the camera in close behind him, his figure fills the middle of the picture, and the crosshair
    // reaches the body that shows through it.
    const Vec3 eye = camera.transform().position();
    const Vec3 low = feet + Vec3::up * radius;
    const Vec3 high = feet + Vec3::up * chestHeight;
    return distanceBetweenSegments(eye, eye + camera.transform().forward() * crosshairReach, low, high) >= radius;
}

bool MeleeTurns::isPlaceHidden(const Camera& camera, Vec3 feet) const {
    if (isShielded(camera, feet, defaultBodyRadius)) return true;
    // Its sides, across the line from the camera: a place whose middle lies just clear of the edge of his figure has
    // half the body that stands there behind it, and the few centimetres by which that body stands off the place put
    // its chest behind it too.
    const Vec3 eye = camera.transform().position();
    const Vec3 aside = cross(Vec3::up, level(feet - eye)) * defaultBodyRadius;
    const bool sideHidden = isBehindFigure(camera, feet + aside + Vec3::up * chestHeight, false) ||
                            isBehindFigure(camera, feet - aside + Vec3::up * chestHeight, false);
    // Not where the crosshair's line meets that body, as where walls pull the camera in close behind him.
    return sideHidden && distanceBetweenSegments(eye, eye + camera.transform().forward() * crosshairReach,
                                                 feet + Vec3::up * defaultBodyRadius,
                                                 feet + Vec3::up * chestHeight) >= defaultBodyRadius;
}

float MeleeTurns::bodyRadius(ZombieBehaviour& attacker) {
    const Ref<CharacterController> body = attacker.getComponent<CharacterController>();
    return body ? body->radius() : defaultBodyRadius;
}

bool MeleeTurns::isBehindFigure(const Camera& camera, Vec3 point, bool thinnedShows) const {
    if (figure && ((thinnedShows && figure->shownShare <= seeThroughShare) ||
                   !camera.cullingMask.contains(figure->object().layer())))
        return false;
    // The body is taken as its capsule, which the arms and the bag overhang a little: not as a box about it, whose
    // corners nearest the camera cover much more of the picture than the figure, and whose width grows as he turns.
    const Ref<CharacterController> capsule = getComponent<CharacterController>();
    if (!capsule) return false;
    const Vec3 centre = transform().pointToWorld(capsule->center());
    const Vec3 half = Vec3::up * std::max(capsule->height() / 2 - capsule->radius(), 0.f);
    return distanceBetweenSegments(camera.transform().position(), point, centre - half, centre + half) <
           capsule->radius();
}

bool MeleeTurns::isSightBlocked(const Camera& camera, Vec3 feet) const {
    const Vec3 chest = feet + Vec3::up * chestHeight;
    const Vec3 eye = camera.transform().position();
    const auto isBlocked = [&](Vec3 from) {
        const Vec3 toChest = chest - from;
        const float length = toChest.length();
        if (length < 1e-3f) return false;
        // The middle half of the body, not only the line through its middle, which may pass a post by a hair while the
        // post covers the chest that the crosshair is put on.
        const Vec3 aside = cross(Vec3::up, level(toChest)) * (defaultBodyRadius / 2);
        return std::ranges::any_of(std::array{Vec3::zero, aside, -aside}, [&](Vec3 offset) {
            const Vec3 to = chest + offset - from;
            const Ray sight{from, to.normalized()};
            // Not what the view looks past, as the wall of a house that the camera stands in where he hugs its side,
            // which his shots pass too: only what stands in the way beyond him.
            const auto blocks = [&](const RayHit& hit) {
                return isScenery(hit) && (from != eye || !isLookedPast(Ref<Transform>(transform()), sight, hit));
            };
            return Physics::castRay(from, sight.direction, to.length(), Physics::defaultLayers, Triggers::Ignore,
                                    blocks)
                .has_value();
        });
    };
    return isBlocked(eye) || isBlocked(transform().position() + Vec3::up * chestHeight);
}

bool MeleeTurns::isOpenAtChest(Vec3 bearing, float radius) const {
    const Vec3 chest = transform().position() + Vec3::up * chestHeight;
    const auto isOpen = [&](float aside) {
        return !Physics::castRay(chest + cross(Vec3::up, bearing) * aside, bearing, radius, Physics::defaultLayers,
                                 Triggers::Ignore, isScenery);
    };
    // A lamp post or a signpost stands in the way of one line only: there is room on both sides of it, as there is
    // not beside the wall of an alley, nor at its corner.
    return isOpen(0) || (isOpen(besidePost) && isOpen(-besidePost));
}

bool MeleeTurns::isAboveTheGround() const {
    return !Navigation::nearestPoint(transform().position(), roomAround);
}

bool MeleeTurns::WaitsFurtherOut(ZombieBehaviour& attacker) const {
    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    return entry != attackers.end() && Time::now() - entry->second.lastAsked <= forgetAfter &&
           entry->second.furtherOut && entry->second.place != Vec3::zero && !entry->second.wayLeadsToHim &&
           isAboveTheGround();
}

std::optional<Vec3> MeleeTurns::groundNear(Vec3 point, float radius) const {
    if (const std::optional<Vec3> ground = Navigation::nearestPoint(point, radius)) return ground;
    // On a ramp or a flight of stairs he stands above the ground that those round him walk on: a place at his height
    // lies in the air, and the ground for it is below, off the ramp's side. Not the top of a crate or of the ramp
    // itself, which no way leads onto.
    const std::optional<RayHit> below =
        Physics::castRay(point + Vec3::up * roomAround, Vec3::down, groundBelowHim + roomAround, Physics::defaultLayers,
                         Triggers::Ignore, isScenery);
    if (!below || below->point.y > point.y - radius) return std::nullopt;
    return Navigation::nearestPoint(below->point, radius);
}

bool MeleeTurns::isAnotherUnseenStriking(const Attacker& attacker) const {
    return std::ranges::any_of(attackers, [&](const auto& entry) {
        return &entry.second != &attacker && entry.second.hasTurn && !isSeen(entry.second);
    });
}

float MeleeTurns::sideOf(ZombieBehaviour& attacker) const {
    // Right, where the crosshair is, for one straight ahead or behind.
    const Vec3 from = attacker.transform().position() - transform().position();
    return dot(from, cross(Vec3::up, sightLine())) < 0 ? -1.f : 1.f;
}

float MeleeTurns::wayRoundBy(float side) const {
    const Vec3 sight = sightLine();
    const Vec3 itsSide = cross(Vec3::up, sight) * side;
    return dot(Quat::angleAxis(90, Vec3::up) * -sight, itsSide) > 0 ? 1.f : -1.f;
}

Vec3 MeleeTurns::sightLine() const {
    // The camera need not look at the player, who stands beside the crosshair: the sides are those of the line to him.
    const Ref<Camera> camera = Camera::main();
    const Vec3 along = camera ? level(transform().position() - camera->transform().position()) : Vec3::zero;
    return along == Vec3::zero ? level(transform().forward()) : along;
}

Vec3 MeleeTurns::crosshairBearing(float radius) const {
    const Ref<Camera> camera = Camera::main();
    const Vec3 look = camera ? level(camera->transform().forward()) : Vec3::zero;
    if (look == Vec3::zero) return sightLine();
    // Seen from above, the crosshair's line runs from the camera along `look`; the far one of the points where it
    // crosses the ring lies in front of the player.
    Vec3 from = camera->transform().position() - transform().position();
    from.y = 0;
    const float along = dot(from, look);
    const float beyond = along * along - (dot(from, from) - radius * radius);
    const Vec3 place = level(from + look * (std::sqrt(std::max(beyond, 0.f)) - along));
    return place == Vec3::zero ? sightLine() : place;
}

bool MeleeTurns::isKept(const Attacker& attacker, float radius) const {
    if (attacker.place == Vec3::zero) return false;
    if (angle(attacker.place, crosshairBearing(radius)) > keepAngle) return false;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return true;
    const Vec3 chest = transform().position() + attacker.place * radius + Vec3::up * chestHeight;
    const Vec3 seen = camera->worldToViewport(chest);
    if (seen.z <= camera->nearClip || seen.x < edgeMargin || seen.x > 1 - edgeMargin) return false;
    if (seen.x >= 1 - buttonsWidth && seen.y <= buttonsHeight) return false;
    // Where the ground there lies a little off it, round a bench or the player's own feet, it stands on that ground.
    // Where none lies there any more, as once he has stepped up to a wall or a gate and the place has moved into it,
    // it looks for another: kept, it would find no way there and strike from where it stands, at his left.
    const Vec3 place = transform().position() + attacker.place * radius;
    const std::optional<Vec3> ground = groundNear(place, roomAround);
    if (!ground) return false;
    // Behind his figure, however thinned, the crosshair passes beside it: it goes round again, once he has stayed
    // turned off it for a moment.
    if (attacker.inFigureSince && Time::now() - *attacker.inFigureSince < turnBackTime) return true;
    // Left of the crosshair beyond where one counts as seen, a small turn would not bring the crosshair onto it: it
    // goes round again.
    if (isLeftOfSeen(place)) return false;
    return !isPlaceHidden(*camera, place) && !isPlaceHidden(*camera, *ground);
}

MeleeTurns::SlotInRows MeleeTurns::slotInRows(int slot, float frontRow, float room) const {
    // Spaced by the room that the bodies keep, not by angle alone: in the front row, so near him, two side by side
    // take a wide angle round him. The rows further out stand in the gaps of the row in front of them, half a place
    // further right, so that the picture shows each between those nearer.
    const auto apart = [&](int row) {
        const float radius = frontRow + rowBehind * static_cast<float>(row);
        return 2 * std::asin(std::min((room + placeMargin / 2) / std::max(radius, 0.01f), 1.f)) * radiansToDegrees;
    };
    const auto firstInRow = [&](int row) { return crosshairSpread + (row % 2 == 1 ? apart(row) / 2 : 0); };
    const auto placesInRow = [&](int row) {
        return std::max(1, static_cast<int>(std::floor((keepAngle - firstInRow(row)) / apart(row))) + 1);
    };
    int row = 0;
    while (slot >= placesInRow(row)) slot -= placesInRow(row++);
    return {firstInRow(row) + apart(row) * static_cast<float>(slot), rowBehind * static_cast<float>(row)};
}

int MeleeTurns::placesAtCloseQuarters(float frontRow, float room) const {
    int places = 0;
    while (standOff + slotInRows(places, frontRow, room).beyond <= closeQuarters) ++places;
    return places;
}

bool MeleeTurns::isPlaceTaken(Vec3 place, const Attacker* asking, float room) const {
    const Vec3 centre = transform().position();
    const float now = Time::now();
    return std::ranges::any_of(attackers, [&](const auto& entry) {
        const auto& [other, held] = entry;
        if (&held == asking || !other || now - held.lastAsked > forgetAfter) return false;
        const float apart = room + held.room;
        // A body that stands there, not one that passes by on its way; one that holds a turn strikes from there,
        // though it steps about as it gives ground or comes in.
        const Vec3 body = other->transform().position();
        const Ref<NavigationAgent> walker = other->NavMeshAgent();
        const bool stands = !walker || walker->velocity().withY(0).length() < standingSpeed || held.hasTurn;
        if (stands && Vec3(body.x - place.x, 0, body.z - place.z).length() < apart) return true;
        // One that holds a turn has left its place to strike, or is on its way: its body alone takes room.
        if (held.place == Vec3::zero || held.slot < 0 || held.hasTurn) return false;
        const HandHitAttackData* weapon = other->CurrentHandHitAttackData();
        const Vec3 itsPlace = centre + held.place * ((weapon ? weapon->distanceAttack : 0) + standOff + held.beyond);
        // The places in a row lie the margin further apart than the two rooms; one in the row behind, in the gap, may
        // lie a few centimetres nearer, as the crosshair's line, which passes beside him, crosses the rows.
        return Vec3(itsPlace.x - place.x, 0, itsPlace.z - place.z).length() < apart - placeMargin;
    });
}

Vec3 MeleeTurns::slotBearing(int slot, float radius, float room, bool* pushedAside) const {
    const SlotInRows inRows = slotInRows(slot, radius, room);
    radius += inRows.beyond;
    const Vec3 ahead = crosshairBearing(radius);
    const Vec3 right = cross(Vec3::up, ahead);
    const auto bearing = [&](float degrees) {
        return ahead * std::cos(degrees * degreesToRadians) + right * std::sin(degrees * degreesToRadians);
    };
    float degrees = inRows.degrees;
    // Where walls pull the camera in close behind him, his figure covers more of the picture: the place moves further
    // right, until the whole body that stands there, not only the middle of it, is clear of his figure.
    const Vec3 aside = cross(Vec3::up, sightLine()) * defaultBodyRadius;
    if (const Ref<Camera> camera = Camera::main())
        while (degrees + clearingStep <= keepAngle &&
               isShielded(*camera, transform().position() + bearing(degrees) * radius - aside, defaultBodyRadius))
            degrees += clearingStep;
    if (pushedAside) *pushedAside = degrees != inRows.degrees;
    return bearing(degrees);
}

std::optional<Vec3> MeleeTurns::CloserPlace(ZombieBehaviour& attacker, float reach) {
    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    if (entry == attackers.end()) return std::nullopt;
    Attacker& record = entry->second;
    const float now = Time::now();
    // One that ends a lull from inside his figure or between the camera and him steps out of the way first.
    // Where a wall leaves no room to go round the player, it strikes from where it stands, and so does one that ends
    // a lull, and one in view that holds a turn beside the crosshair while those on it are kept out of reach.
    if (record.endsLull && record.steppingOutSince && now - *record.steppingOutSince < stepOutTime)
        return outOfTheWay(attacker, reach);
    if (record.cornered || record.endsLull) return std::nullopt;
    // Further out below a ramp, the ramp hides it from the camera short of its place, though the picture's frame holds
    // it: it goes all the way there.
    if (WaitsFurtherOut(attacker)) {
        const Vec3 place = transform().position() + record.place * (reach + standOff + record.beyond);
        const std::optional<Vec3> ground = groundNear(place, roomAround);
        const Vec3 feet = attacker.transform().position();
        if (!ground || Vec3(ground->x - feet.x, 0, ground->z - feet.z).length() <= roomAround) return std::nullopt;
        return ground;
    }
    if (record.hasTurn && isSeen(record) && isWithinItsReach(attacker) &&
        (record.strikesBeside || isCrosshairBlocked(record)))
        return std::nullopt;
    const Vec3 centre = transform().position();
    const float radius = reach + standOff;
    const Vec3 from = level(attacker.transform().position() - centre);
    // Out of sight on its way round from far round, it keeps to the step that it was sent on, though the way there
    // leads it nearer him than its reach: a step from here towards its place would fall on the stand or the crate
    // that it goes round, and send it the other way round that, through him.
    if (!isSeen(record) && !record.hasTurn)
        if (const std::optional<Vec3> step = keptRoundStep(attacker, record)) return step;
    // One that came straight into view counts from the place where it first stood, once: turning the view away from
    // it later must not make it follow the crosshair.
    if (record.slot < 0) {
        if (!isSeen(record)) return std::nullopt;
        const Vec3 first = slotBearing(0, radius, record.room);
        const float off = angle(from, first);
        record.slot = dot(from, cross(Vec3::up, first)) > 0 ? static_cast<int>(std::round(off / sideBySide)) : 0;
        record.settled = true;
    }
    // Held by another that has gone to it, or taken by the body of one that stands there, as one that strikes on the
    // crosshair does; not by one that holds a turn, which has left its place to strike: its body alone takes room.
    const auto isHeld = [&](int slot) {
        const Vec3 place =
            centre + slotBearing(slot, radius, record.room) * (radius + slotInRows(slot, radius, record.room).beyond);
        return std::ranges::any_of(attackers,
                                   [&](const auto& other) {
                                       return &other.second != &record && other.second.slot == slot &&
                                              !other.second.hasTurn && now - other.second.lastAsked <= forgetAfter;
                                   }) ||
               isPlaceTaken(place, &record, record.room);
    };
    int slot = 0;
    while (slot < record.slot && isHeld(slot)) ++slot;
    // On its way to wait, it finds its own place taken by a body that stands there: it goes on to the next that is
    // free at close quarters, rather than be held by the crowd at his side or inside his figure.
    const int places = placesAtCloseQuarters(radius, record.room);
    if (!record.settled && !record.hasTurn && slot == record.slot && isHeld(slot)) {
        while (slot + 1 < places && isHeld(slot)) ++slot;
        // None is: it waits in line in front of him, rather than shove at the body on its own place, which holds it
        // at his left or behind his figure, as one that strikes from there does. Not the big mutant, which leaps at him
        // from beyond close quarters: it would only run back in from there.
        if (isHeld(slot)) {
            if (waitsInLine(attacker))
                if (const std::optional<Vec3> inLine = lineSpot(attacker, reach, true)) return inLine;
            slot = record.slot;
        }
    }
    // It holds a turn, but the player has turned the crosshair off it, and it has waited: it comes onto the
    // crosshair's line, in front of him, to strike there.
    const bool hasWaited = record.heldOffSince && now - *record.heldOffSince >= corneredWindUp;
    const bool comesToStrike =
        record.hasTurn && hasWaited && isSeen(record) && isOffCrosshair(attacker) && !isAnotherOnCrosshair(record);
    if (comesToStrike) {
        slot = 0;
        record.settled = false;
    }
    // Settled at its place, it keeps it as the world lies while the player turns, until a nearer one comes free; one
    // that came into view on its way there goes on to it.
    if (record.settled && slot == record.slot) return std::nullopt;
    // One that holds a turn comes in to strike, not out to a row further back.
    if (record.hasTurn && slotInRows(slot, radius, record.room).beyond > 0) return std::nullopt;
    record.slot = slot;
    record.settled = false;

    // Where a crate or a rail stands at the place, the nearest in the picture that has ground; where none has, it
    // stays where it is.
    const std::optional<Vec3> ground = groundInView(slotBearing(slot, radius, record.room),
                                                    radius + slotInRows(slot, radius, record.room).beyond, reach);
    if (!ground) return std::nullopt;
    const Vec3 there = *ground - centre;
    const Vec3 goal = level(there);
    record.beyond = Vec3(there.x, 0, there.z).length() - radius;
    if (angle(from, goal) < besideItsPlace) {
        record.settled = true;
        record.place = goal;
        return std::nullopt;
    }
    // Its way round by the shorter side, once a step that way fell across a wall from him, stays barred while it
    // is out of sight and that way is still the shorter: judged anew each look, the step moves on as it walks, in and
    // out of the wall's shadow, and the waiting place sends it back the other way between the two.
    // Out of sight across him from its place, it goes by the side of him that it keeps: there, as where he stands
    // before a shop's door that it came out of, the shorter way flipped as it shuffled, and it paced to and fro at his
    // back.
    const bool farRound = !isSeen(record) && record.side != 0 && angle(from, goal) > 180 - acrossHim;
    const float way = farRound ? wayRoundBy(record.side) : dot(cross(from, goal), Vec3::up) > 0 ? 1.f : -1.f;
    if (isSeen(record) || record.wayBarred != way) record.wayBarred = 0;
    if (record.wayBarred != 0) return std::nullopt;
    const Vec3 toward = farRound ? Quat::angleAxis(way * roundStep, Vec3::up) * from
                                 : rotateTowards(from, goal, roundStep * degreesToRadians, 0);
    const auto [bearing, stepRadius] =
        clearStepRound(record, attacker, from, goal, level(toward), radius + record.beyond);
    // Not onto the floor inside a shop whose doorway it stands in, across the front wall from him: from there it
    // comes no further round, and it would shuffle in the doorway at his side.
    const std::optional<Vec3> step = groundNear(centre + bearing * stepRadius, roomAround);
    // Far round, barred from the way that leads round to the side of him that it keeps, it keeps to the other side from
    // then on: its waiting place, which goes round by that side, would send it back that way.
    const auto bar = [&](bool byHim) {
        record.wayBarred = way;
        record.barredByHim = byHim;
        if (record.side != 0 && angle(from, goal) > 90 && wayRoundBy(record.side) == way) record.side = -record.side;
    };
    if (step && !isWithinReachFrom(*step, engine::infinity)) {
        if (!isSeen(record)) bar(false);
        return std::nullopt;
    }
    // Nor by a way that squeezes past him round the end of that wall, where his body fills the gap: it would press
    // against him there, out of sight at his side, and the step, falling beside the wall's end, would be taken one
    // look and missed the next.
    if (step && !isSeen(record) && isWayThroughHim(attacker.transform().position(), *step, bodyRadius(attacker))) {
        bar(true);
        return std::nullopt;
    }
    return step;
}

std::pair<Vec3, float> MeleeTurns::clearStepRound(const Attacker& record, ZombieBehaviour& attacker, Vec3 from,
                                                  Vec3 goal, Vec3 toward, float radius) const {
    const Vec3 centre = transform().position();
    const Vec3 feet = attacker.transform().position().withY(0);
    const float now = Time::now();
    const auto isClear = [&](Vec3 to) {
        return std::ranges::none_of(attackers, [&](const auto& entry) {
            const auto& [other, held] = entry;
            if (&held == &record || !other || now - held.lastAsked > forgetAfter) return false;
            const Vec3 body = other->transform().position().withY(0);
            const Vec3 along = to.withY(0) - feet;
            const float share = std::clamp(dot(body - feet, along) / std::max(dot(along, along), 1e-6f), 0.f, 1.f);
            return distance(feet + along * share, body) < record.room + held.room;
        });
    };
    if (isClear(centre + toward * radius)) return {toward, radius};
    for (const float wider : {0.f, rowBehind / 2})
        for (float step = roundStep; step >= roundStep / 4; step /= 2) {
            const Vec3 bearing = level(rotateTowards(from, goal, step * degreesToRadians, 0));
            if (isClear(centre + bearing * (radius + wider))) return {bearing, radius + wider};
        }
    return {toward, radius};
}

bool MeleeTurns::IsShownToShoot(ZombieBehaviour& gunman) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return true;
    const Vec3 chest = gunman.transform().position() + Vec3::up * chestHeight;
    const Vec3 seen = camera->worldToViewport(chest);
    if (seen.z <= camera->nearClip || !isClearOfEdges(seen)) return false;
    // The viewport's y runs up from its foot.
    if (seen.x < stickWidth && seen.y < stickHeight) return false;
    const float playerDepth = camera->worldToViewport(transform().position() + Vec3::up * chestHeight).z;
    return seen.z >= playerDepth + frontDepth && !isBehindFigure(*camera, chest);
}

bool MeleeTurns::IsCrowding(ZombieBehaviour& gunman) const {
    const Vec3 offset = gunman.transform().position() - transform().position();
    return Vec3(offset.x, 0, offset.z).length() <= crowdingGunman && !IsShownToShoot(gunman);
}

std::optional<Vec3> MeleeTurns::FiringSpot(ZombieBehaviour& gunman, float range) const {
    if (!IsCrowding(gunman)) return std::nullopt;
    const Vec3 offset = gunman.transform().position() - transform().position();
    const float apart = Vec3(offset.x, 0, offset.z).length();
    // At about the distance at which it stands, a step right of the crosshair's line, clear of his figure: his shots
    // meet it there without a turn.
    const float farthest = std::min(range, crowdingGunman);
    const float radius = std::clamp(apart, std::min(nearestFiringSpot, farthest), farthest);
    const Vec3 ahead = crosshairBearing(radius);
    const Vec3 right = cross(Vec3::up, ahead);
    const float aside = crosshairSpread * degreesToRadians;
    const std::optional<Vec3> spot =
        groundInView(ahead * std::cos(aside) + right * std::sin(aside), radius, std::min(nearestFiringSpot, radius));
    // From behind him it goes round him a step at a time, as those at close quarters do, rather than run through him
    // and be knocked off its feet.
    const Vec3 from = level(offset), to = spot ? level(*spot - transform().position()) : Vec3::zero;
    if (!spot || from == Vec3::zero || to == Vec3::zero || angle(from, to) <= roundStep) return spot;
    const float turn = (dot(cross(from, to), Vec3::up) < 0 ? -roundStep : roundStep) * degreesToRadians;
    const Vec3 side = cross(Vec3::up, from);
    const Vec3 step = from * std::cos(turn) + side * std::sin(turn);
    return groundNear(transform().position() + step * radius, 1).value_or(*spot);
}

std::optional<Vec3> MeleeTurns::PlaceInLine(ZombieBehaviour& attacker, float reach) {
    const float now = Time::now();
    std::erase_if(line,
                  [now](const auto& entry) { return !entry.first || now - entry.second.lastAsked > forgetAfter; });
    if (line.empty()) lineAhead = Vec3::zero;
    if (!waitsInLine(attacker)) return std::nullopt;
    const Ref<ZombieBehaviour> self(attacker);
    const Ref<NavigationAgent> walker = attacker.NavMeshAgent();
    const float room = walker ? walker->radius : defaultBodyRadius;
    // The places at close quarters, less those that the others there, asking for their turns, hold, and those that
    // have left the line for them and are on their way in. One that a wall or a flower bed keeps from any place holds
    // none: it holds its blows at his side, and the one in line comes in to the crosshair meanwhile.
    const auto held = std::ranges::count_if(attackers, [&](const auto& entry) {
        return entry.first && entry.first != self && now - entry.second.lastAsked <= forgetAfter &&
               !entry.second.cornered;
    });
    const auto comingIn = std::ranges::count_if(line, [&](const auto& other) {
        return other.first != self && other.second.comingIn && !attackers.contains(other.first);
    });
    const auto free = placesAtCloseQuarters(reach + standOff, room) - held - comingIn;
    // As many come in, in the order in which they came into line, as places there are free.
    const auto [entry, isNew] = line.try_emplace(self);
    if (isNew) {
        entry->second.order = joinedLine++;
        entry->second.since = now;
    }
    entry->second.lastAsked = now;
    const auto ahead = std::ranges::count_if(line, [&](const auto& other) {
        return other.first != self && !other.second.comingIn && other.second.order < entry->second.order;
    });
    // The first in line comes in all the same once it has waited `longestInLine`: those at close quarters may be held
    // there for long, at his side by a flower bed or as he turns, without a blow.
    entry->second.comingIn = ahead < free || (ahead == 0 && now - entry->second.since >= longestInLine);
    if (entry->second.comingIn) return std::nullopt;
    return lineSpot(attacker, reach, false);
}

std::optional<Vec3> MeleeTurns::lineSpot(ZombieBehaviour& attacker, float reach, bool asking) {
    const float now = Time::now();
    const Ref<ZombieBehaviour> self(attacker);
    const auto [entry, isNew] = line.try_emplace(self);
    if (isNew || entry->second.comingIn) {
        entry->second.order = joinedLine++;
        entry->second.since = now;
    }
    entry->second.comingIn = false;
    entry->second.lastAsked = now;
    if (isInView(attacker)) entry->second.lastSeen = now;
    // Its place in line, counted from the first, which waits by the crosshair's line just beyond close quarters.
    const int inLine = static_cast<int>(std::ranges::count_if(line, [&](const auto& other) {
        return other.first && other.first != self && now - other.second.lastAsked <= forgetAfter &&
               !other.second.comingIn && other.second.order < entry->second.order;
    }));
    const Ref<NavigationAgent> walker = attacker.NavMeshAgent();
    const float room = walker ? walker->radius : defaultBodyRadius;
    // The places go on beyond those at close quarters, in the rows further out and in their gaps, a row clear of
    // the last there: those going round to a place there pass between the line and those that strike.
    const float frontRow = reach + standOff;
    const int atCloseQuarters = placesAtCloseQuarters(frontRow, room);
    const float lastRow = slotInRows(std::max(atCloseQuarters - 1, 0), frontRow, room).beyond;
    int slot = atCloseQuarters;
    while (slotInRows(slot, frontRow, room).beyond < lastRow + 1.5f * rowBehind) ++slot;
    slot += inLine;
    float radius = frontRow + slotInRows(slot, frontRow, room).beyond;
    const Vec3 centre = transform().position();
    // Kept as the world lies while he turns, as the waiting places are, so that the line does not run round him with
    // the view: laid out anew only once he has turned well away from it.
    const Vec3 ahead = crosshairBearing(radius);
    if (lineAhead == Vec3::zero || angle(lineAhead, ahead) > keepAngle) lineAhead = ahead;
    const auto bearingOf = [&](int inRows) {
        return level(Quat::fromTo(crosshairBearing(frontRow + slotInRows(inRows, frontRow, room).beyond), lineAhead) *
                     slotBearing(inRows, frontRow, room));
    };
    Vec3 bearing = bearingOf(slot);
    // Open ground in front of him, as the waiting places are, and short of the line's end; else it comes in and shares
    // a place, as before there was a line.
    const auto isOnOpenGround = [&](Vec3 spot) {
        const NavigationPath way = Navigation::findPath(centre, spot);
        return way.status == PathStatus::Complete && way.length() <= radius * straightWay;
    };
    const Ref<Camera> camera = Camera::main();
    // Of the rows looked at, the spot furthest out that has open ground in view, though one ahead in line waits there.
    std::optional<Vec3> lastHeld;
    const auto openSpotInRow = [&]() -> std::optional<Vec3> {
        const Vec3 right = cross(Vec3::up, lineAhead);
        const float from = angle(bearing, lineAhead) * (dot(bearing, right) < 0 ? -1.f : 1.f);
        // Back left, nearest first, past the crosshair's line as far as one still counts as seen: further right lies
        // what took the ground, or his figure.
        List<float> turns;
        for (float degrees = from - clearingStep; degrees >= -leftOfCrosshair; degrees -= clearingStep)
            turns.push_back(degrees);
        const auto isTaken = [&](Vec3 spot) {
            return std::ranges::any_of(line, [&](const auto& other) {
                const auto& [them, waits] = other;
                return them && them != self && now - waits.lastAsked <= forgetAfter && !waits.comingIn &&
                       waits.order < entry->second.order && waits.spot &&
                       Vec3(waits.spot->x - spot.x, 0, waits.spot->z - spot.z).length() < 2 * room + placeMargin;
            });
        };
        std::optional<Vec3> heldInRow;
        for (const float degrees : turns) {
            const Vec3 there =
                lineAhead * std::cos(degrees * degreesToRadians) + right * std::sin(degrees * degreesToRadians);
            const std::optional<Vec3> spot = groundNear(centre + there * radius, roomAround);
            if (!spot || angle(level(*spot - centre), there) >= besideItsPlace / 2) continue;
            if (camera && (isPlaceHidden(*camera, *spot) || isSightBlocked(*camera, *spot))) continue;
            if (!isOnOpenGround(*spot)) continue;
            if (!isTaken(*spot)) return spot;
            if (!heldInRow) heldInRow = spot;
        }
        if (heldInRow) lastHeld = heldInRow;
        return std::nullopt;
    };
    std::optional<Vec3> place;
    while (!place && radius <= reach + closeQuarters + lineDepth) {
        place = groundNear(centre + bearing * radius, roomAround);
        const bool offGround = !place;
        if (place && !isOnOpenGround(*place)) place.reset();
        // Where its spot lies where something takes the ground, a ramp beside him onto which his figure pushed it, or
        // a rail or a ship's side that closes the ground right of the crosshair, the nearest back along the same row
        // that has ground, in the picture clear of his figure, where none ahead of it in line waits: rather than come
        // in to share a place at close quarters, where the body that stands there would hold it at his left.
        if (!place) place = openSpotInRow();
        // Where that row is full too, as along the narrow lane that a rail leaves, the next row further out.
        if (place || !offGround) break;
        bearing = bearingOf(++slot);
        radius = frontRow + slotInRows(slot, frontRow, room).beyond;
    }
    // Every spot in view along the line is held: it shares the one furthest out, in front of him, with the one that
    // waits there, rather than come in to share a place at close quarters at his left.
    if (!place) place = lastHeld;
    if (!place) {
        line.erase(self);
        return std::nullopt;
    }
    entry->second.spot = *place;
    // One sent out from close quarters goes no longer round to a place there.
    if (asking)
        if (const auto record = attackers.find(self); record != attackers.end()) {
            record->second.slot = -1;
            record->second.settled = false;
            record->second.place = Vec3::zero;
            record->second.beyond = 0;
        }
    return place;
}

std::optional<Vec3> MeleeTurns::WaitingPlace(ZombieBehaviour& attacker, float reach) {
    const Vec3 centre = transform().position();
    const Vec3 offset = attacker.transform().position() - centre;
    const Vec3 from = level(offset);
    if (from == Vec3::zero) return std::nullopt;

    const auto entry = attackers.find(Ref<ZombieBehaviour>(attacker));
    Attacker* record = entry != attackers.end() ? &entry->second : nullptr;
    const float frontRow = reach + standOff;
    float radius = frontRow + (record ? record->beyond : 0);
    // One that stands at its place, as one that struck from there does, stays at its reach, and is kept there only
    // while the picture shows it where it stands, not where it would wait.
    if (record && record->place != Vec3::zero && angle(from, record->place) < besideItsPlace)
        radius = std::clamp(Vec3(offset.x, 0, offset.z).length(), reach, radius);
    Vec3 goal;
    bool noneInView = false;
    if (record && isKept(*record, radius)) {
        // Where it stood or went: turning the view onto it must not send it off again.
        goal = record->place;
    } else {
        // The crosshair is beside the player, not on him: the place is on its line, a little to its right, where he
        // shoots it without a turn and his figure, just left of the crosshair, does not cover it. Those that come
        // round by either side wait at the same place: the camera orbits him, so that a turn moves one that near only
        // a third as far across the picture, and a place further right would take a wide turn to reach.
        // The first place that no other attacker has taken, each `sideBySide` further right, so that those who wait
        // do not crowd the one that strikes into his figure, and once those are taken, in rows further out: while
        // places are left, no two are sent to the same place, to stand in each other's bodies or out at his shoulder
        // beside it.
        // A place is taken by one that has gone to it and by a body that stands there, each keeping its room.
        const float room = record ? record->room : defaultBodyRadius;
        const int places = std::max(placesAtCloseQuarters(frontRow, room), 1);
        int slot = 0;
        bool shares = false;
        for (;; ++slot) {
            goal = slotBearing(slot, frontRow, room);
            const float beyond = slotInRows(slot, frontRow, room).beyond;
            // Also one that another has gone to, though it stands beside it: seen, it keeps where it stands rather
            // than the place itself, and the two would make for the same place, the one out of sight shoved behind
            // the first at his left or inside his figure.
            const bool taken = isPlaceTaken(centre + goal * (frontRow + beyond), record, room) ||
                               std::ranges::any_of(attackers, [&](const auto& other) {
                                   return &other.second != record && other.first && other.second.slot == slot &&
                                          Time::now() - other.second.lastAsked <= forgetAfter;
                               });
            // Not in a row beyond close quarters: those for whom no place is left there wait in line beyond, in front
            // of him, where he sees them coming; where no open ground lies there, they share the last.
            const bool isLast = slot + 1 >= places;
            shares = taken;
            if (!taken || isLast) break;
        }
        if (shares && waitsInLine(attacker))
            if (const std::optional<Vec3> inLine = lineSpot(attacker, reach, true)) return inLine;
        radius = frontRow + slotInRows(slot, frontRow, room).beyond;
        // A crate or a rail where the place would be, as on a quay: the nearest other place in view that has ground,
        // further right or nearer him, and that no other has gone to while places are left, rather than none, which
        // would leave it to strike from out at his shoulder.
        // Up a ramp, the ramp itself may hide the ground near him from the camera, to well beyond close quarters:
        // one below that cannot reach him there waits further out, where the picture shows it, rather than at the
        // ramp's foot at his left or under the stick.
        const bool mayWaitFurther =
            isAboveTheGround() && !isWithinItsReach(attacker) && (!record || !hasWayToHim(attacker, *record));
        const float farthest = mayWaitFurther ? reach + closeQuarters + lineDepth : 0;
        if (const std::optional<Vec3> ground = groundInView(goal, radius, reach, shares ? nullptr : record, farthest)) {
            const Vec3 there = *ground - centre;
            goal = level(there);
            radius = Vec3(there.x, 0, there.z).length();
        } else if (const std::optional<Vec3> near = nearTheCameraOnCrosshair(attacker, reach, record)) {
            // He faces a wall or a container from close by, and the picture shows no ground in front of him: it waits
            // on the crosshair's line on the camera's side of him, where he shoots it without a turn, rather than
            // strike from wherever it stands, at his left as often as not.
            if (record) {
                const Vec3 there = *near - centre;
                record->slot = slot;
                record->place = level(there);
                record->beyond = Vec3(there.x, 0, there.z).length() - frontRow;
                record->furtherOut = false;
                record->cornered = false;
                record->inClutter = false;
                record->roundStepTo.reset();
                record->ownWayBarredSince.reset();
                record->settled = distance(near->withY(0), attacker.transform().position().withY(0)) < roomAround;
                if (record->settled) record->atPlaceAt = Time::now();
            }
            return near;
        } else {
            noneInView = true;
        }
        if (record) record->furtherOut = radius > reach + closeQuarters;
        if (record) {
            record->slot = slot;
            record->settled = false;
            record->place = goal;
            record->beyond = radius - frontRow;
        }
    }
    Vec3 toward = rotateTowards(from, goal, roundStep * degreesToRadians, 0);
    // From far round, by its own side, so that it goes round in front of the player rather than behind him or
    // through him, and one straight behind him does not waver between the two ways.
    const float side = record && record->side != 0 ? record->side : sideOf(attacker);
    float way = 0;
    if (angle(from, goal) > 90) {
        way = wayRoundBy(side);
        toward = Quat::angleAxis(way * roundStep, Vec3::up) * from;
    }
    // Its way round by the shorter side barred by his own body, in the gap between him and the end of a wall, it goes
    // round by the other, as one from far round does: the step that way would press it against him, out of sight.
    const float shorterWay = dot(cross(from, goal), Vec3::up) > 0 ? 1.f : -1.f;
    if (record && record->wayBarred != 0 && record->barredByHim && !isSeen(*record) &&
        (way == 0 ? shorterWay : way) == record->wayBarred) {
        way = -record->wayBarred;
        toward = Quat::angleAxis(way * roundStep, Vec3::up) * from;
    }
    // Far round, it goes round at the front row's distance, clear of the camera behind him, and steps back to its
    // row at the end.
    float roundRadius = angle(from, goal) > roundStep ? frontRow : radius;
    if (record && way == 0) {
        const std::pair<Vec3, float> step = clearStepRound(*record, attacker, from, goal, level(toward), roundRadius);
        toward = step.first;
        roundRadius = step.second;
    }
    // The step round along `bearing`: at `roundRadius`, or where a stand, a crate or a barrel stands there, wider
    // round it, on open ground beside him and by a way no longer than a step past it: not beyond a wall, from him or
    // from it, which the way would have to go round.
    const Vec3 feet = attacker.transform().position();
    const auto isShortWay = [](Vec3 from, Vec3 to) {
        const NavigationPath way = Navigation::findPath(from, to);
        return way.status == PathStatus::Complete && way.length() <= distance(from, to) * straightWay + roomAround;
    };
    // Nor onto ground across a wall from him, as the floor inside a shop whose doorway it stands in, beside him on a
    // pavement too narrow to pass: walls, not clutter, keep it from its place there. Only the step that finds ground
    // where it falls is tried so: a step wider round past a stand or a crate has the stand between it and him, which a
    // short way from him passes, and that short way is what tells clutter from a wall.
    bool pastIt = false, acrossAWall = false;
    const auto isAcrossAWall = [&](Vec3 there) {
        const bool across = !isWithinReachFrom(there, engine::infinity);
        acrossAWall = acrossAWall || across;
        return across;
    };
    const auto stepRound = [&](Vec3 bearing) -> std::optional<Vec3> {
        pastIt = false;
        if (const std::optional<Vec3> there = groundNear(centre + bearing * roundRadius, roomAround))
            return isAcrossAWall(*there) ? std::nullopt : there;
        for (const float wider : widerRound) {
            const std::optional<Vec3> there = groundNear(centre + bearing * (roundRadius + wider), roomAround);
            if (there && isShortWay(centre, *there) && isShortWay(feet, *there)) {
                pastIt = true;
                return there;
            }
        }
        return std::nullopt;
    };
    // On its way round from far round, the step that it was sent on, till it comes there: taken anew from where it
    // stands, the step ahead of it moves on as it walks, onto a stand beside him, and it would turn back behind him
    // and be sent on again past the stand, between the two, at his left, out of view.
    const float now = Time::now();
    std::optional<Vec3> place;
    if (!noneInView && way != 0 && record)
        if (const std::optional<Vec3> step = keptRoundStep(attacker, *record))
            if (angle(level(*step - centre), level(toward)) < angle(from, level(toward))) place = step;
    // Where no place in the picture has ground, it has no way round.
    if (!noneInView && !place) place = stepRound(level(toward));
    // Only a step wider round past a stand or a crate by its own side is kept to: a step that finds ground where it
    // falls is taken anew each look, a shorter one is for a moment, and one the other way round is where it turns
    // back.
    const std::optional<Vec3> fullStep =
        pastIt || (record && place && place == record->roundStepTo) ? place : std::nullopt;
    // Come round to his side, where the step would end beside a stand or sandbags, a shorter step on by its own side
    // for a moment, over ground that it reaches straight: turned back the other way round at once for a step that
    // finds no ground for a frame, it would make for his back while the way on to the crosshair still led it forward,
    // and stand at his left between the two until the lull ended.
    const bool besideHim = dot(from, -sightLine()) < atHisBack;
    // Barred look after look: one that has not looked for a while, as while he saw it, begins its moment anew.
    if (record) {
        if (place || way == 0 || !besideHim || Time::now() - record->ownWayLookedAt > turnBackAfter)
            record->ownWayBarredSince.reset();
        if (!place && way != 0 && besideHim && !record->ownWayBarredSince) record->ownWayBarredSince = Time::now();
        record->ownWayLookedAt = Time::now();
    }
    if (!noneInView && !place && way != 0 && besideHim && record &&
        Time::now() - *record->ownWayBarredSince < turnBackAfter)
        for (float step = roundStep / 2; !place && step >= roundStep / 4; step /= 2) {
            const std::optional<Vec3> there = Navigation::nearestPoint(
                centre + level(Quat::angleAxis(way * step, Vec3::up) * from) * roundRadius, roomAround);
            if (there && isShortWay(feet, *there)) place = there;
        }
    // From his back, where a stand or a crate takes that way, the other way round him: only walls at both sides, as
    // in an alley, leave it none.
    if (!noneInView && !place && way != 0) {
        place = stepRound(level(Quat::angleAxis(-way * roundStep, Vec3::up) * from));
        if (place && record) {
            record->side = -side;
            record->ownWayBarredSince.reset();
        }
    }
    // A crate or a rail on the way round, as on a quay: a shorter step, and at last the place itself, which the way
    // there leads round the crate to, rather than none, which would leave it to strike from out at his shoulder. Only
    // for one beside him or in front: one at his back, as in an alley, could not get past him, and strikes from there
    // once it has waited, out of the camera's line. One in front that his figure hides has open ground round it: no
    // wall keeps it there, and taken as cornered it would strike from his left as it steps out.
    const bool mayGoRound =
        !noneInView && !place && dot(from, sightLine()) > 0 && (!isHiddenByPlayer(attacker) || isInFigure(attacker));
    for (float step = roundStep / 2; mayGoRound && !place && step >= roundStep / 4; step /= 2)
        place =
            groundNear(centre + level(rotateTowards(from, goal, step * degreesToRadians, 0)) * roundRadius, roomAround);
    if (mayGoRound && !place) place = groundNear(centre + goal * radius, roomAround);
    if (record) {
        // Not the big mutant, whose bulk a narrow way round does not let past: its step is taken anew each look.
        if (way == 0 || !place || place != fullStep || !waitsInLine(attacker)) {
            record->roundStepTo.reset();
        } else if (record->roundStepTo != place && now - record->roundStepGivenUpAt >= keepRoundStep) {
            record->roundStepTo = place;
            record->roundStepAt = record->roundStepNearerAt = record->roundStepAskedAt = now;
            record->roundStepNearest = distance(place->withY(0), feet.withY(0));
            record->roundStepAbout = centre;
        }
        record->cornered = !place;
        // Kept from its place by a flower bed, a bench or a lamp rather than by walls: over them, he sees it.
        record->inClutter = !place && !acrossAWall && isOpenAtChest(goal, radius + defaultBodyRadius) &&
                            isOpenAtChest(level(toward), roundRadius + widerRound[1]);
        if (place && angle(from, goal) < besideItsPlace) {
            record->atPlaceAt = Time::now();
            record->settled = true;
        }
    }
    if (!place && isHiddenByPlayer(attacker)) return outOfTheWay(attacker, reach);
    return place;
}

bool MeleeTurns::isStillAtItsPlace(ZombieBehaviour& attacker, const Attacker& record, float reach) const {
    if (!record.settled || record.place == Vec3::zero) return false;
    const Vec3 from = level(attacker.transform().position() - transform().position());
    return angle(from, record.place) < besideItsPlace && isKept(record, reach + standOff + record.beyond);
}

bool MeleeTurns::isShownAsItsPlace(ZombieBehaviour& attacker, const Attacker& record) const {
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    if (!weapon || record.slot < 0) return false;
    const float frontRow = weapon->distanceAttack + standOff;
    const float radius = frontRow + slotInRows(record.slot, frontRow, record.room).beyond;
    const float placeShown =
        std::abs(offCrosshairAt(transform().position() + slotBearing(record.slot, frontRow, record.room) * radius));
    return offCrosshair(attacker) <= placeShown + strikeSpread / 2;
}

bool MeleeTurns::isShownWhereItWasSent(ZombieBehaviour& attacker, const Attacker& record) const {
    const HandHitAttackData* weapon = attacker.CurrentHandHitAttackData();
    if (!weapon || record.place == Vec3::zero || record.slot < 0) return false;
    const Vec3 centre = transform().position();
    const float frontRow = weapon->distanceAttack + standOff;
    const float radius = frontRow + record.beyond;
    if (groundNear(centre + slotBearing(record.slot, frontRow, record.room) * radius, roomAround)) return false;
    const float placeShown = std::abs(offCrosshairAt(centre + record.place * radius));
    return offCrosshair(attacker) <= placeShown + strikeSpread / 2;
}

std::optional<Vec3> MeleeTurns::groundInView(Vec3 bearing, float radius, float reach, const Attacker* asking,
                                             float farthest) const {
    const Vec3 centre = transform().position();
    // Where another already waits, or is on its way to wait: by a crate the places with ground are few, and the
    // nearest one would be the same for each that asks.
    const auto isHeld = [&](Vec3 place) {
        return std::ranges::any_of(attackers, [&](const auto& entry) {
            const Attacker& other = entry.second;
            if (&other == asking || other.place == Vec3::zero) return false;
            const Vec3 held = centre + other.place * (reach + standOff + other.beyond);
            return Vec3(held.x - place.x, 0, held.z - place.z).length() < 2 * defaultBodyRadius;
        });
    };
    const Ref<Camera> camera = Camera::main();
    const Vec3 ahead = crosshairBearing(radius);
    const Vec3 right = cross(Vec3::up, ahead);
    const float from = angle(bearing, ahead) * (dot(bearing, right) < 0 ? -1.f : 1.f);
    // Its own place first; then further right, where his figure covers nothing, and back left as far as the crosshair
    // still reaches; at its row, then at its reach.
    List<float> turns{from};
    for (float degrees = from + clearingStep; degrees <= keepAngle; degrees += clearingStep) turns.push_back(degrees);
    for (float degrees = from - clearingStep; degrees >= -leftOfCrosshair; degrees -= clearingStep)
        turns.push_back(degrees);
    std::optional<Vec3> shared;
    List<float> distances{radius, reach, reach * withinReach};
    for (float further = radius + rowBehind / 2; further <= farthest; further += rowBehind / 2)
        distances.push_back(further);
    for (const float distance : distances) {
        for (const float degrees : turns) {
            const Vec3 there =
                ahead * std::cos(degrees * degreesToRadians) + right * std::sin(degrees * degreesToRadians);
            const std::optional<Vec3> place = groundNear(centre + there * distance, roomAround);
            // The ground nearest may lie round the crate's corner, behind his figure: that is no place in view.
            if (!place || angle(level(*place - centre), there) >= besideItsPlace / 2) continue;
            if (camera && isShielded(*camera, *place, defaultBodyRadius)) continue;
            // A lamp post or a sign between the camera, or him, and the chest of one that waited there would take his
            // shots, or keep it from him.
            if (camera && isSightBlocked(*camera, *place)) continue;
            // Open ground beside him, not the far side of a wall or a crate, where his fire would not meet it.
            const NavigationPath way = Navigation::findPath(centre, *place);
            if (way.status != PathStatus::Complete || way.length() > distance * straightWay) continue;
            if (!asking || !isHeld(*place)) return place;
            if (!shared) shared = place;
        }
    }
    // Where every place in view is held, it shares the first, as those do for whom no place is left on open ground.
    return shared;
}

std::optional<Vec3> MeleeTurns::nearTheCameraOnCrosshair(ZombieBehaviour& attacker, float reach,
                                                         const Attacker* asking) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    // Only where a wall or a container closes the picture in front of him: over a flower bed or a basin he sees those
    // beyond it, and turns onto them there.
    const float frontRow = reach + standOff;
    if (isOpenAtChest(crosshairBearing(frontRow), frontRow)) return std::nullopt;
    const Vec3 centre = transform().position();
    const Vec3 eye = camera->transform().position();
    const Vec3 chest = centre + Vec3::up * chestHeight;
    const Vec3 look = level(camera->transform().forward());
    const Vec3 right = cross(Vec3::up, look);
    const float radius = reach * withinReach;
    const float room = asking ? asking->room : defaultBodyRadius;
    const float body = bodyRadius(attacker);
    // The crosshair's line passes beside him: where it crosses the ring of its reach on the camera's side of him, the
    // picture shows a body that stands there by the crosshair, below his shoulder. Further right, a little at a time,
    // where that body would stand in the way between the camera and him, as long as the crosshair is still on it.
    for (float aside = 0;; aside += besideTheCrosshairsLine) {
        Vec3 from = eye + right * aside - centre;
        from.y = 0;
        const float along = dot(from, look);
        const float beyond = along * along - (dot(from, from) - radius * radius);
        if (beyond < 0) return std::nullopt;
        const Vec3 there = centre + from + look * (-along - std::sqrt(beyond));
        if (dot(there - eye, look) <= 0 || offCrosshairAt(there) > strikeSpread) return std::nullopt;
        const std::optional<Vec3> ground = groundNear(there, roomAround);
        if (!ground) continue;
        const Vec3 seen = camera->worldToViewport(*ground + Vec3::up * chestHeight);
        if (seen.z <= camera->nearClip || !isClearOfEdges(seen)) continue;
        const float inTheWay =
            distanceBetweenSegments(eye, chest, *ground + Vec3::up * body, *ground + Vec3::up * chestHeight);
        if (inTheWay < body + clearOfSightLine) continue;
        if (!isWithinReachFrom(*ground, reach) || isSightBlocked(*camera, *ground)) continue;
        if (isPlaceTaken(*ground, asking, room)) continue;
        const NavigationPath way = Navigation::findPath(centre, *ground);
        if (way.status != PathStatus::Complete || way.length() > radius * straightWay) continue;
        return ground;
    }
}

std::optional<Vec3> MeleeTurns::outOfTheWay(ZombieBehaviour& attacker, float reach) const {
    const Vec3 centre = transform().position();
    const Vec3 from = level(attacker.transform().position() - centre);
    // The line from the camera runs on through him: the side of it, in front of him or behind, where it stands.
    const Vec3 sight = sightLine();
    const Vec3 along = dot(from, sight) >= 0 ? sight : -sight;
    const float radius = reach * withinReach;
    const float aside = bodyRadius(attacker) + besideTheSightLine;
    const float off =
        aside >= radius ? pi / 2 : std::min(std::asin(aside / radius) + besideItsPlace * degreesToRadians, pi / 2);
    // By its own side first; where a wall stands there, by the other.
    const Vec3 right = cross(Vec3::up, sight);
    const float side = sideOf(attacker);
    for (const float way : {side, -side}) {
        const Vec3 bearing = along * std::cos(off) + right * (way * std::sin(off));
        if (const std::optional<Vec3> place = groundNear(centre + bearing * radius, roomAround)) return place;
    }
    return std::nullopt;
}

}  // namespace Brackwater
