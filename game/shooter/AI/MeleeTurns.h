#pragma once

#include <map>
#include <optional>

#include "game/Game.h"

namespace engine {
class Renderer;
}

namespace Brackwater {

class ZombieBehaviour;

/// Makes a crowd that fights the player hand to hand take turns, fairly to one who sees only what the camera shows. An
/// attacker strikes while the camera shows it ahead of the player, clear of his body and of the edges of the picture,
/// or did a moment ago. One that he cannot readily shoot, beside him, out at his shoulder, at his back, under the
/// buttons or out of the picture, holds each blow for `corneredWindUp` seconds beyond its weapon's interval while it
/// goes round him to the crosshair's side of the picture, in front of him, and for `unseenWindUp` should it stand there
/// unseen; so does one that finds no way round, as in an alley, for `corneredWindUp`, the time to turn round to it. One
/// that the picture shows well beside the crosshair on its way round, as he turns or steps past it, out at his shoulder
/// or under the stick, holds its blow there, unless a wall leaves it no way round: it would claw at his side. It holds
/// there too where only low or small things, a flower bed, a bench or a lamp, over which he sees it, leave it none.
/// Once twice `corneredWindUp` have passed since it was first shown there or since its last blow, it strikes from right
/// of the crosshair, no wider of it than its place, but never from his left. Of those out of sight only one strikes at
/// a time. None strikes from behind his figure, however far the camera has faded it, unless the crosshair is on its
/// body, nor from between the camera and him: it steps out to where the picture shows it past him first, beside him
/// where walls leave no way round. However one is held, after `longestLull` seconds with no blow on a player who
/// neither steps nor turns, the one within its reach that came first, or else the first at close quarters that a way
/// leads to, strikes from where it stands, wherever that is, or comes straight to him to strike; from inside his figure
/// or between the camera and him, it steps out first where walls leave room. One across a wall from him with no way
/// round never does, and holds none of the others back; nor does one held below a ramp or stairs that he stands on,
/// out of its reach with no way up, hold a turn: it waits at its place on the ground below, in front of him. At most
/// `mostAtOnce` strike at a time; the others wait at their stop distance, each at a place of its own, side by side and
/// in rows further out, as far as close quarters reach, the places as far apart as the room that their bodies keep, and
/// taken by the bodies that stand there; those for whom none is left wait in line beyond close quarters, in front of
/// him (`PlaceInLine`). One in the picture strikes with the crosshair on it, so that the foe he shoots is the one that
/// claws at him: beside the crosshair, it holds its blow, and one on the crosshair takes the turn before it; only where
/// those on the crosshair are kept out of reach, as by the others round him when he faces bars or a wall, does one at
/// its place beside the crosshair strike from there. Where one stands or waits is kept round the player as the world
/// lies, not as the view does, so that he turns the crosshair onto it rather than after it; it goes round again only
/// once he has turned well away. Zombies, mutants and the big mutant ask it once they are at close quarters, and the
/// big mutant also before a jump at anybody else whose blast would reach him; switched off, it lets each strike from
/// where it stands. Place it on the player's character, beside its `CombatUnit`.
///
/// Where he faces a wall or a container from close by, so that the picture shows no ground in front of him, one that
/// would wait there waits instead on the crosshair's line on the camera's side of him, within its reach and clear of
/// the line from the camera to him, where the picture shows it with the crosshair on it, and strikes from there as
/// one at its place out of sight does, rather than from wherever it stands, at his left as often as not.
class MeleeTurns : public engine::Component {
public:
    /// Attackers that hold a turn on the player at a time. In the picture, one beside the crosshair holds its blow
    /// while another stands on it, unless that one is kept out of reach: a pack in front of him claws as fast as one.
    int mostAtOnce = 2;
    /// Seconds beyond its weapon's interval that an attacker out of sight, at its waiting place, waits before each
    /// blow.
    float unseenWindUp = 1;
    /// Seconds beyond its weapon's interval that an attacker out of sight waits before each blow where a wall leaves
    /// it no way round into the picture: long enough for the player, whom the hit marker and the sound of the blow
    /// tell where it stands, to turn round and face it.
    float corneredWindUp = 2.5f;
    float sightMemory = 0.5f;  ///< Seconds for which an attacker that was in the picture still counts as seen.
    /// Seconds without a blow on a player who neither steps nor turns, while attackers ask for their turns, after which
    /// the one within its reach that has asked longest, or else the first at close quarters that can come to him,
    /// strikes, however it is held: longer than any hold above, but a bound, so that one who stands still where none
    /// can come round to the crosshair is still hurt.
    float longestLull = 10;
    /// Share of the picture's width and height at each edge, where an attacker shows too little of itself, or stands
    /// under the buttons, to count.
    float edgeMargin = 0.1f;
    /// Share of the picture's width and height, from its lower right corner, that the fire, grenade, aim and reload
    /// buttons and the ammunition counter cover: an attacker there does not count as seen.
    float buttonsWidth = 0.25f, buttonsHeight = 0.45f;
    float chestHeight = 1.2f;  ///< Metres above an attacker's feet of the point that has to be in the picture.
    /// Metres farther from the camera than the player beyond which an attacker stands in front of him. One beside him,
    /// about as near the camera as he is, stays out at the side of the picture however he turns, since he turns about
    /// it: like one at his back, it goes round to the crosshair. Less than the depth of the second waiting place, side
    /// by side with the first, or the one that waits there would count as out of sight.
    float frontDepth = 0.8f;
    /// Degrees round the player, to the right of where the crosshair's line passes at its distance from him, at which a
    /// waiting attacker stands, by whichever side it came round: with the crosshair on its body, so that the player
    /// need not turn to shoot it, and clear of his figure, which fills the picture just left of the crosshair.
    float crosshairSpread = 5;
    /// Degrees round the player by which one that came straight into view counts how many places from the crosshair
    /// it stands.
    float sideBySide = 25;
    /// Metres left between the rooms that two waiting attackers keep about their bodies: the places side by side, and
    /// those of the rows behind in the gaps of the row in front, lie that much further apart than the two rooms
    /// together, so that those who wait there do not shove each other aside, out at his shoulder or into his figure.
    float placeMargin = 0.2f;
    /// Degrees round the player that a waiting attacker makes for at once, so that it does not cut through him.
    float roundStep = 60;
    /// Degrees round the player, either side of where the crosshair's line passes at its distance from him, within
    /// which an attacker keeps its place in the world while he turns, and that place is still in the picture and clear
    /// of his figure: a turn towards it puts the crosshair on it. Beyond, left of the crosshair beyond
    /// `leftOfCrosshair`, or behind his figure once he has stayed turned off it for a moment, it goes round again. Nor
    /// does one farther round than this count as seen, though the picture shows it out at his shoulder: a small turn
    /// would not bring the crosshair onto it.
    float keepAngle = 35;
    /// Degrees round the player, left of where the crosshair's line passes at its distance from him, towards his
    /// figure, beyond which an attacker does not count as seen: the crosshair passes beside it there, and a small turn
    /// would not bring it on, since the camera goes round him as he turns.
    float leftOfCrosshair = 12;
    /// Degrees across the picture, off the crosshair, within which an attacker in view strikes hand to hand: where
    /// the player shoots it without a turn. One further off holds each blow for `corneredWindUp` seconds, and while
    /// another stands on the crosshair. Turned past a little, it keeps its place, for him to turn back onto it;
    /// once it has waited that long, and none other stands there, it steps onto the crosshair's line, in front of him,
    /// rather than claw at him from beside it. One on the crosshair takes its turn before it.
    float strikeSpread = 4;
    float standOff = 0.3f;  ///< Metres beyond its reach at which a waiting attacker stands.
    /// Metres between the rows in which attackers wait, once the places side by side within `keepAngle` are taken.
    float rowBehind = 1;
    /// Metres beyond its reach within which an attacker asks for its turn. No waiting place lies further out.
    float closeQuarters = 1.5f;
    /// Metres beyond close quarters over which, while every place there is held, those that come on wait in line: in
    /// front of him, on the crosshair's line and right of it, where he sees them coming, side by side and in rows, as
    /// those at close quarters wait, a row clear of the last row there. The first in line comes in as a place there
    /// comes free.
    float lineDepth = 4;
    /// Seconds after which the first in line comes in, though no place has come free.
    float longestInLine = 10;
    /// Metres from the player within which a gunman that he cannot shoot without a turn goes round to where he can:
    /// as far as the longest gun, a rifle, carries. One that shot from beyond the edge of the picture beside him, or
    /// from behind him, would hurt him from where he cannot answer, however far off it stood.
    float crowdingGunman = 16;
    /// Seconds for which such a gunman holds its fire where the picture shows no ground in front of him to go round
    /// to, as when he faces a wall, before it shoots from where it stands: a bound, as `longestLull` is for blows.
    float longestHeldFire = 10;
    /// Metres from the player, at the least, of the spot from which a gunman shoots.
    float nearestFiringSpot = 3;
    /// The player's drawn figure. Thinned to `seeThroughShare` of its pixels or less, or out of the picture, it hides
    /// nothing: what stands behind it shows through.
    Ref<engine::Renderer> figure;
    float seeThroughShare = 0.5f;
    /// Blows that have landed from attackers in the picture, and from those out of it, since it was made.
    int seenBlows = 0, unseenBlows = 0;
    /// Of those, the blows that landed from attackers that his figure hid, however thinned, or that stood in the way
    /// between the camera and him.
    int hiddenBlows = 0;
    /// Degrees across the picture off the crosshair of the chest of the attacker in the picture whose blow landed
    /// widest of it, since it was last set to 0: how far the player would have had to turn to shoot back.
    float widestBlow = 0;
    /// Share of the picture's width and height, from its lower left corner, that the move stick covers.
    float stickWidth = 0.2f, stickHeight = 0.33f;
    /// Seconds for which an attacker that asks has stood, without a break, where the player cannot shoot it without a
    /// turn: round him left of the crosshair beyond `leftOfCrosshair`, behind his figure, in the way between the
    /// camera and him, or under the move stick; the longest since it was last set to 0.
    float longestAside = 0;
    /// Seconds for which an attacker that asks has stood, without a break, where the picture shows its chest under the
    /// buttons or at its right edge, where the player sees too little of it to shoot; the longest since it was last set
    /// to 0.
    float longestUnderButtons = 0;
    /// Seconds for which an attacker that asks has stood, without a break, where the picture shows its chest under the
    /// move stick at its lower left, where the thumb on the stick hides it; the longest since it was last set to 0.
    float longestUnderStick = 0;
    /// The attacker whose blow landed last, and by which leave it struck: "seen", "unseen" after its wait out of sight,
    /// "beside" the crosshair while those on it were kept out of reach, or "lull" at the end of a lull.
    Ref<ZombieBehaviour> lastStriker;
    std::string lastLeave;

    /// Asked in each frame by an attacker at close quarters; true when it may strike now. An attacker that stops
    /// asking gives up its turn. A jump, not `handToHand`, lands where he sees it, on the crosshair or not, or after
    /// `longestLull` where the picture shows it in front of him.
    bool MayStrike(ZombieBehaviour& attacker, bool handToHand = true);
    /// Whether the camera shows it, or did a moment ago. Known only for an attacker that asks, or that waits in line.
    bool IsSeen(ZombieBehaviour& attacker) const;
    /// Whether the camera shows it now, clear of the edges, the buttons and his figure, where he can shoot it: known
    /// for any attacker, also one that does not ask.
    bool IsInView(ZombieBehaviour& attacker) const { return isInView(attacker); }
    /// Whether it stands within its weapon's reach of the player with no wall, window or car between them: where its
    /// blow lands.
    bool IsWithinItsReach(ZombieBehaviour& attacker) const { return isWithinItsReach(attacker); }
    /// Whether its chest is behind the player's figure, however thinned, with the crosshair not on it.
    bool IsInFigure(ZombieBehaviour& attacker) const { return isInFigure(attacker); }
    /// Whether its chest is behind the player's figure, however thinned, with the crosshair not on it, or its body
    /// stands in the way between the camera and him.
    bool IsHiddenByPlayer(ZombieBehaviour& attacker) const { return isHiddenByPlayer(attacker); }
    /// Whether it runs on its way to a closer place: out of sight at his left, beside him or in front, left of the
    /// crosshair beyond `leftOfCrosshair`, it is still on its way round to where he sees it, and a walk would keep it
    /// there for seconds, however he turns towards it; so, by touch, is one that the picture shows under the buttons
    /// or at its right edge, as on its way round past his right shoulder. In view it steps over calmly, and so it does
    /// at his back, as in an alley, where it has no way round him, and once its turn has come, rather than sweep across
    /// the picture as it strikes.
    bool RunsRound(ZombieBehaviour& attacker) const;
    /// Where an attacker waits for its turn: round the player, right of the crosshair's line, in front of him,
    /// `standOff` beyond its `reach`, and there, or where it has since stood in view, from then on while that stays in
    /// front of him (`keepAngle`). On the way there it makes for a point a step further round. Where he faces a wall
    /// from close by, so that no ground lies there, on the crosshair's line on the camera's side of him. None where a
    /// wall leaves no room to go round him.
    std::optional<Vec3> WaitingPlace(ZombieBehaviour& attacker, float reach);
    /// For one in view that has not come to its place yet, or stands beside another's place, further from the
    /// crosshair, that has come free: the way there, to the place nearest the crosshair that is free; for one on its
    /// way whose place the body of another has taken, as one that strikes from there does, while no other place at
    /// close quarters is free, its spot in line. None otherwise.
    std::optional<Vec3> CloserPlace(ZombieBehaviour& attacker, float reach);
    /// Asked by an attacker beyond close quarters, within `lineDepth` of them: while the places at close quarters are
    /// all held, by the bodies standing there or by those on their way, where it waits in line, just beyond close
    /// quarters in front of him; none once a place is free for it, in the order in which they came, or where no open
    /// ground lies in front of him. A big mutant, which leaps at him from beyond close quarters, never waits in line.
    std::optional<Vec3> PlaceInLine(ZombieBehaviour& attacker, float reach);
    /// For a gunman within `crowdingGunman` metres of the player that the picture does not show, behind the camera or
    /// his figure, under the stick or the buttons or out of the picture: the spot that it
    /// shoots from, on ground that the picture shows in front of him, on the crosshair's line, at about its distance
    /// and no farther than `range`. None for one in view, or farther off, which shoots from where it stands, and none
    /// where no such ground lies in the picture, as when he faces a wall: `IsCrowding` tells that one apart.
    std::optional<Vec3> FiringSpot(ZombieBehaviour& gunman, float range) const;
    /// Whether a gunman stands within `crowdingGunman` metres of the player where the picture does not show it to
    /// shoot: one whose shots would come at him from where he cannot shoot back.
    bool IsCrowding(ZombieBehaviour& gunman) const;
    /// Whether the picture shows a gunman where the player can shoot it: clear of the edges, the stick and the buttons,
    /// in front of him, and not behind his figure unless it is thinned.
    bool IsShownToShoot(ZombieBehaviour& gunman) const;
    /// Whether it holds a turn, striking or, off the crosshair, holding its blow.
    bool HoldsTurn(ZombieBehaviour& attacker) const;
    /// Its blow has landed: the next that it deals out of sight waits again.
    void Struck(ZombieBehaviour& attacker);
    /// The attackers that hold a turn.
    int Striking() const;
    /// The attackers at close quarters that asked for a turn a moment ago, with it or waiting for it.
    int Asking() const;
    /// Whether it asked a moment ago, last for a blow hand to hand or, not `handToHand`, before a jump.
    bool IsAsking(ZombieBehaviour& attacker, bool handToHand) const;
    /// Whether the player's figure, taken as his capsule, stands between the main camera and `point`; not while it is
    /// thinned enough to show what is behind it.
    bool IsBehindFigure(Vec3 point) const;
    /// Whether it waits beyond close quarters, below a ramp that he stands on, out of its reach with no way up: the
    /// ramp hides the ground nearer him from the camera. It goes on asking from there, rather than wait in line.
    bool WaitsFurtherOut(ZombieBehaviour& attacker) const;

private:
    struct Attacker {
        float lastSeen = -engine::infinity;  ///< Game seconds.
        float waitingSince = 0;  ///< For its next blow out of sight.
        float lastAsked = 0;
        float askingSince = 0;  ///< Game seconds since when it has asked without a break.
        bool askedHandToHand = true;  ///< It last asked for a blow hand to hand, not before a jump.
        bool endsLull = false;  ///< It strikes from where it stands, as one that has asked longest through a lull.
        /// Game seconds since when, ending a lull from inside his figure or from between the camera and him, it has
        /// stepped out of the way before its blow; unset otherwise.
        std::optional<float> steppingOutSince;
        bool hasTurn = false;
        bool mayStrikeUnseen = false;  ///< It has waited long enough out of sight, until its blow lands.
        bool cornered = false;  ///< A wall left it no way round to its waiting place when last it looked for one.
        /// Game seconds since when, beside the player, its step round him by its own side has found no ground; unset
        /// while it finds some, or at his back.
        std::optional<float> ownWayBarredSince;
        float ownWayLookedAt = -engine::infinity;  ///< Game seconds when last it looked for its step round him.
        /// What left it no way round is low or small, a flower bed, a bench or a lamp, over which the player sees it
        /// and turns onto it, not the walls of an alley that hide it.
        bool inClutter = false;
        float atPlaceAt = -engine::infinity;  ///< Game seconds when last it stood at its waiting place, out of sight.
        /// The side of the player, 1 on his right as the camera sees him and -1 on his left, by which it goes round
        /// him; 0 while it is seen. Kept, so that one straight behind him does not waver between the two.
        float side = 0;
        /// Level, of length 1, from the player to where it goes round to, and from then on to where it stands while
        /// seen; zero until it first goes round. Kept as the world lies, so that turning the view does not move it.
        Vec3 place;
        /// Of the places side by side that it went round to, counted from the crosshair; -1 for one that came straight
        /// into view.
        int slot = -1;
        bool settled = false;  ///< It has come to its place, and keeps it as the world lies.
        float beyond = 0;  ///< Metres beyond the front row of the row of its place.
        /// Its place lies beyond close quarters, where a ramp that he stands on hides the ground nearer him.
        bool furtherOut = false;
        /// In view beside the crosshair and within its reach, it strikes from there, since those on the crosshair were
        /// kept out of reach: it keeps its place while it keeps the turn, rather than leave in the middle of a blow.
        bool strikesBeside = false;
        /// Game seconds since when it has stood in view off the crosshair, holding its blows; unset while it has not.
        std::optional<float> heldOffSince;
        /// Game seconds since when, out of sight with its wait over, the picture has shown it well beside the
        /// crosshair, holding its blow while it goes round, or since its last blow after that. Kept while it is seen
        /// or waits again; unset once, out of sight with its wait over, it is not shown there.
        std::optional<float> shownBesideSince;
        float room = 0.3f;  ///< Metres of room that it keeps about its body among the others.
        /// Level, of length 1, the way that the view looked when the picture first showed it settled at its place.
        std::optional<Vec3> lookWhenSettled;
        /// Game seconds since when the player's figure, as he turned off it, has stood between the camera and it at
        /// the place that it keeps; unset while it does not.
        std::optional<float> inFigureSince;
        /// Game seconds since when it has stood where he cannot shoot it without a turn, as `longestAside` counts.
        std::optional<float> asideSince;
        /// Game seconds since when the picture has shown it under the buttons, as `longestUnderButtons` counts.
        std::optional<float> underButtonsSince;
        /// Game seconds since when the picture has shown it under the stick, as `longestUnderStick` counts.
        std::optional<float> underStickSince;
        /// Where the step round from far round that it was last sent on lies, and the game seconds when it was sent:
        /// it keeps to that step till it comes there, rather than take each frame a new one ahead of where it stands,
        /// which by a stand or a car ends on ground that it cannot reach. Unset while it goes round no longer.
        std::optional<Vec3> roundStepTo;
        float roundStepAt = 0;
        /// Where he stood when it was sent on it: once he has moved off, the step no longer leads round him.
        Vec3 roundStepAbout;
        /// Metres, over the ground, that it has come nearest to that step, and the game seconds when it last came
        /// nearer, moved on by any while that it was not asked; when it was last asked; and when it last gave a step up
        /// for coming no nearer, as a big body held at a narrow way round does.
        float roundStepNearest = 0;
        float roundStepNearerAt = 0;
        float roundStepAskedAt = 0;
        float roundStepGivenUpAt = -1e9f;
        /// Game seconds since when the picture has shown it on the crosshair, out of its reach of the player.
        std::optional<float> outOfReachOnCrosshairSince;
        /// Whether a way over the ground leads it from where it stands to within its reach of him, and the game
        /// seconds when that was last looked for; unset until it has been.
        bool wayLeadsToHim = false;
        std::optional<float> wayLookedForAt;
        /// The way round him, 1 or -1 as it turns about him seen from above, by which its step to a closer place fell
        /// across a wall from him, or was reached only by squeezing past his body, while it was out of sight; 0 while
        /// none has, or once it is seen.
        float wayBarred = 0;
        /// Whether his body, in the gap between him and a wall's end, barred that way: its waiting place goes round by
        /// the other way meanwhile.
        bool barredByHim = false;
    };

    /// Where the waiting place `slot` lies, for bodies that keep `room` about them, with the front row `frontRow`
    /// from the player: degrees round him right of the crosshair's line, and metres beyond the front row.
    struct SlotInRows {
        float degrees;
        float beyond;
    };
    SlotInRows slotInRows(int slot, float frontRow, float room) const;
    /// The waiting places, for bodies that keep `room` about them, that lie within close quarters.
    int placesAtCloseQuarters(float frontRow, float room) const;
    /// Whether another than `asking` has gone to wait at `place`, or its body stands there, within the room that the
    /// two keep.
    bool isPlaceTaken(Vec3 place, const Attacker* asking, float room) const;

    /// Level, of length 1, from the player to the waiting place `slot`, in the front row `radius` from him or in one
    /// further out; `pushedAside` says whether his figure, in a camera pulled in close, moved it to the right.
    Vec3 slotBearing(int slot, float radius, float room, bool* pushedAside = nullptr) const;

    /// In the picture, clear of its edges and the buttons, and not behind the player's body.
    bool isInView(ZombieBehaviour& attacker) const;
    /// Whether a body standing at `feet` is round the player left of the crosshair's line by more than
    /// `leftOfCrosshair`, where it does not count as seen and no waiting place lies.
    bool isLeftOfSeen(Vec3 feet) const;
    /// Its chest is anywhere in the picture, edges and buttons too, and not behind his figure.
    bool isInPicture(ZombieBehaviour& attacker) const;
    /// The picture shows its chest anywhere, the edges, the stick and the buttons too, clear of his figure, and well
    /// off the crosshair: off it, and by half as much again as `strikeSpread`, whether or not it counts as seen.
    bool isShownOffCrosshair(ZombieBehaviour& attacker) const;
    /// The step round from far round that it keeps to, while it has neither come there, nor been sent on it long ago,
    /// nor come no nearer to it over a while of being asked, nor has he moved off from where he stood when it was sent;
    /// none otherwise, and none is kept from then on.
    std::optional<Vec3> keptRoundStep(ZombieBehaviour& attacker, Attacker& record) const;
    /// Whether a point seen at `seen` in the camera's viewport lies clear of the edges of the picture and the buttons.
    bool isClearOfEdges(Vec3 seen) const;
    /// Whether a viewport point lies under the buttons at the lower right, or at the right edge beside them.
    bool isUnderButtons(Vec3 seen) const;
    /// Whether the picture shows its chest under the buttons or at the right edge beside them.
    bool isShownUnderButtons(ZombieBehaviour& attacker) const;
    bool isSeen(const Attacker& attacker) const;
    /// Degrees across the picture between the crosshair and its chest.
    float offCrosshair(ZombieBehaviour& attacker) const;
    /// The same, of a body standing at `feet`, to the right of the crosshair, and less than 0 to its left.
    float offCrosshairAt(Vec3 feet) const;
    /// Further from the crosshair than `strikeSpread`: left of it, or right of the crosshair's own place by half that,
    /// or, where his figure has pushed that place aside, right of it where the crosshair's line does not meet its body.
    bool isOffCrosshair(ZombieBehaviour& attacker) const;
    /// Whether the crosshair's line, seen from above, passes through a body of `radius` standing at `feet`.
    bool isMetByCrosshair(const engine::Camera& camera, Vec3 feet, float radius) const;
    /// Close enough to strike hand to hand, rather than to jump.
    bool isAtHandReach(ZombieBehaviour& attacker) const;
    /// Whether the player has stepped or turned the view, since he last did, by more than he does standing still.
    bool hasStirred();
    /// Of those asking that stand within their reach of him, or where none does, of those asking that a way leads to
    /// him, it has asked the longest.
    bool isLongestAsking(const Attacker& attacker);
    /// Whether a way over the ground leads it all the way from where it stands to within its reach of him: none for one
    /// across a wall or a shop window with no way round. Looked for again at most every `wayLookedForAgain` seconds.
    bool hasWayToHim(ZombieBehaviour& attacker, Attacker& record) const;
    /// Another in the picture stands on the crosshair, striking or waiting for a turn.
    bool isAnotherOnCrosshair(const Attacker& attacker) const;
    /// Within its weapon's reach of the player, where its blow lands: not across a wall, a shop window or a car.
    bool isWithinItsReach(ZombieBehaviour& attacker) const;
    /// Whether a body standing at `feet` is within `reach` of the player, with no wall, window or car between them: the
    /// height between them counts, as where he stands up a ramp above it.
    bool isWithinReachFrom(Vec3 feet, float reach) const;
    /// Whether the way over the ground from `feet` to `to` bends round the end of a wall closer to the player than his
    /// body and one of radius `room` keep apart, as through the gap between him and the end of a shop's front that he
    /// stands by: his body fills it, and one sent that way presses against him there.
    bool isWayThroughHim(Vec3 feet, Vec3 to, float room) const;
    /// Others in the picture stand on the crosshair, none of them within its reach, and one has stood there out of
    /// reach for a moment: the crowd round the player, or the bars or the wall that he faces, keep them from him.
    bool isCrosshairBlocked(const Attacker& attacker) const;
    /// Takes the bearing on which an attacker in view stands as its place, unless his figure hides the place there.
    void keepWhereItStands(ZombieBehaviour& attacker, Attacker& record) const;
    /// Keeps `longestAside` for an attacker that asks.
    void noteWhereItStands(ZombieBehaviour& attacker, Attacker& record);
    /// Gives `attacker`, in view, the turn of another that holds one out of sight, or, on the crosshair, off it.
    bool takeTurnHeldOff(Attacker& attacker);
    /// Takes the turn from another that holds one, for `attacker` that ends a lull.
    void dropTurnOfAnother(const Attacker& attacker);
    /// 1 when it stands on the player's right as the camera sees him, -1 on his left.
    float sideOf(ZombieBehaviour& attacker) const;
    /// The way round him, 1 or -1 as it turns about him seen from above, that leads from his back to `side` of him.
    float wayRoundBy(float side) const;
    /// Level, of length 1, from the camera to the player.
    Vec3 sightLine() const;
    /// Level, of length 1, from the player to where the crosshair's line crosses the ring of `radius` round him, in
    /// front of him; towards that line where it passes wider of him.
    Vec3 crosshairBearing(float radius) const;
    /// Whether its place, `radius` from the player, is in the picture and within `keepAngle` of the crosshair's line,
    /// and no part of a body that stands there, or on the ground nearest, is behind his figure, unless he turned off it
    /// there a moment ago.
    bool isKept(const Attacker& attacker, float radius) const;
    /// It has come to its waiting place, stands there still, and the player has not turned away from that place.
    bool isStillAtItsPlace(ZombieBehaviour& attacker, const Attacker& record, float reach) const;
    /// The picture shows it no wider of the crosshair than its waiting place lies as the player looks now.
    bool isShownAsItsPlace(ZombieBehaviour& attacker, const Attacker& record) const;
    /// As `isShownAsItsPlace`, against the place that it was sent to, which lies wider where its place as the player
    /// looks now has no ground, as on a bench beside him; false where that place has ground, which it goes to.
    bool isShownWhereItWasSent(ZombieBehaviour& attacker, const Attacker& record) const;
    /// Unless `thinnedShows` is false, not while the figure is thinned enough to show what is behind it.
    bool isBehindFigure(const engine::Camera& camera, Vec3 point, bool thinnedShows = true) const;
    /// Its chest is behind the player's figure, however thinned, and the crosshair is not on it.
    bool isInFigure(ZombieBehaviour& attacker) const;
    /// Whether the player's figure, however thinned, stands between the camera and the chest of a body of `radius`
    /// standing at `feet`, and the crosshair's line passes beside that body.
    bool isShielded(const engine::Camera& camera, Vec3 feet, float radius) const;
    /// Whether his figure, however thinned, hides any of a body that stands at the place `feet`, its middle or its
    /// sides, and the crosshair's line passes beside that body: no place to keep.
    bool isPlaceHidden(const engine::Camera& camera, Vec3 feet) const;
    static float bodyRadius(ZombieBehaviour& attacker);
    /// Its chest is behind the player's figure, however thinned, or its body stands in the way between the camera and
    /// him: the crosshair cannot be brought onto it there.
    bool isHiddenByPlayer(ZombieBehaviour& attacker) const;
    /// The waiting place along `bearing`, `radius` from the player, where it has ground in the picture clear of his
    /// figure and of any lamp post or sign; where a crate or a rail stands there, or a post before it, the nearest
    /// place that has, further right or left within reach of the crosshair, at `radius` or nearer, down to within
    /// `reach`. None where none of those has. Asked for an attacker that goes to wait, `asking`, one where no other
    /// waits or goes to wait, while there is one.
    /// Out to `farthest`, where that lies beyond, it looks further out along the same bearings too.
    std::optional<Vec3> groundInView(Vec3 bearing, float radius, float reach, const Attacker* asking = nullptr,
                                     float farthest = 0) const;
    /// Whether he stands where no ground that those on foot walk on lies under him, as up a ramp or a flight of stairs.
    bool isAboveTheGround() const;
    /// The ground that the navigation mesh has within `radius` of `point`, or, where he stands on a ramp or stairs
    /// above it, within `radius` of the ground below that point. None where neither has.
    std::optional<Vec3> groundNear(Vec3 point, float radius) const;
    /// Where no waiting place in front of the player has ground, and a wall or a container closes the picture there,
    /// as when he faces it from close by: a place within `reach` on the camera's side of him, where the picture shows
    /// it with the crosshair on it, clear of the line from the camera to him and of the places of the others, by a
    /// short way from him. None where none of those has ground.
    std::optional<Vec3> nearTheCameraOnCrosshair(ZombieBehaviour& attacker, float reach, const Attacker* asking) const;
    /// For one hidden by the player that finds no way round him: a place within its reach, at the same end of him,
    /// beside the line from the camera to him. None where walls leave no room on either side.
    std::optional<Vec3> outOfTheWay(ZombieBehaviour& attacker, float reach) const;
    /// Whether scenery, as a lamp post or a sign, stands between the camera, or his chest, and the middle of the chest
    /// of a body standing at `feet`: his shots, or its way in to him, would meet that, not the body.
    bool isSightBlocked(const engine::Camera& camera, Vec3 feet) const;
    /// Whether nothing solid but low or small things, over which he sees, stands at chest height along `bearing` from
    /// the player for `radius`: a flower bed, a bench or a low wall, not the wall of a house or an alley.
    bool isOpenAtChest(Vec3 bearing, float radius) const;
    /// The step round the player from `from` towards its place along `goal`, first along `toward`, `radius` from him,
    /// as a bearing and a distance: where the way there passes through the room that another at close quarters keeps,
    /// as one that strikes on the crosshair does, the crowd would hold it at his left or inside his figure, and it
    /// steps shorter, round along the ring, or where that is not enough, half a row wider round him.
    std::pair<Vec3, float> clearStepRound(const Attacker& record, ZombieBehaviour& attacker, Vec3 from, Vec3 goal,
                                          Vec3 toward, float radius) const;
    /// Where it waits in line, `asking` at close quarters or beyond them: by the order in which it came into line, side
    /// by side and in rows from the crosshair's line just beyond close quarters. None where no open ground lies there.
    std::optional<Vec3> lineSpot(ZombieBehaviour& attacker, float reach, bool asking);
    /// Another attacker out of sight holds a turn.
    bool isAnotherUnseenStriking(const Attacker& attacker) const;
    void forgetThoseGone();

    std::map<Ref<ZombieBehaviour>, Attacker> attackers;
    /// Those waiting in line beyond close quarters: the order in which each came into line, game seconds when it last
    /// asked, and whether it has left the line for a place that has come free and is on its way in.
    struct InLine {
        int order = 0;
        float since = 0;  ///< Game seconds since when it has waited in line.
        float lastAsked = 0;
        bool comingIn = false;
        float lastSeen = -engine::infinity;  ///< Game seconds when the camera last showed it where it waits.
        std::optional<Vec3> spot;  ///< Where it was last sent to wait.
    };
    std::map<Ref<ZombieBehaviour>, InLine> line;
    int joinedLine = 0;  ///< Those that have come into line since it was made.
    /// Level, of length 1, the way from him to where the crosshair's line crossed the line's front row when it was
    /// laid out; zero while none waits in line.
    Vec3 lineAhead;
    /// Game seconds of the last blow on him, or since when attackers have asked, or since he last stirred, if later.
    float lullSince = 0;
    Vec3 stillAt, stillLooking;  ///< Where he stood, and the level way that the view looked, when he last stirred.
};

}  // namespace Brackwater
