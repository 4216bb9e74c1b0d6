#pragma once

#include <map>

#include "game/Game.h"

namespace engine {
struct Bounds;
class Camera;
class Collider;
struct RayHit;
}  // namespace engine

namespace Brackwater {

class BrackwaterCamera;
class CombatUnit;
class RenderRagdoll;

/// Whether a solid is a post, a lamp, a pillar, a stem or a slim board leaning at most 45 degrees, such as a tower's
/// brace: narrow, and taller than a person, so that from behind it hides the player like a bar across the picture. The
/// camera does not go round such a thing, which would pull it in onto the player's head; it looks through it instead.
bool isSlenderScenery(const engine::Collider& collider);

/// Whether a solid is no longer than a ramp, a flight of stairs or a car jump: where its edge crosses the player's legs
/// or hips, and not his chest, it is seen through, and the camera need not come in past it onto his head.
bool isSlopePiece(const engine::Collider& collider);

/// Whether `point` stands over the slope of `solid`, such a piece, clear of it by `room` metres and not far above it:
/// over a face that rises at a ramp's angle, and with the slope on the way from there to `towards` no higher than
/// `point`, or rising over it only to end at one of its sides, as the camera beside the high middle of a car jump
/// stands, where the slope rises as high as the lens. The slope's edge between there and the player is seen through,
/// whatever of him it hides, and the camera need not come in past it onto his head. Not where the high end of a flight
/// of stairs rises over the lens on the way to him: that is a wall between them.
bool isOverSlope(const engine::Collider& solid, Vec3 point, Vec3 towards, float room);

/// Whether `point` stands over the slope of `solid`, such a piece, clear of it by `room` metres and not far above it,
/// while `under` lies beneath it, under a flight of stairs with room below: the camera behind a player who stands
/// there looks down at him through the stairs rather than come in under them onto his head.
bool isOverSlopeAbove(const engine::Collider& solid, Vec3 point, Vec3 under, float room);

/// Whether `point` lies below the slope of `solid`, such a piece, inside it or under it, where the slope runs down to
/// the foot of the piece as a ramp's or a car jump's does, not a roof that ends at its eaves: a piece that walls
/// nothing off, so that the camera standing in it may look out of it through any of its faces.
bool isUnderSlope(const engine::Collider& solid, Vec3 point);

/// Whether a solid is the awning of a market stall or the fringe that hangs from its edge: thin, and over the head of
/// one who stands by the stall. Looking down at a player with his back to the stall, the camera behind him rises into
/// the awning: it stands in it, and the stall thins round it, rather than come in under its edge onto his head, where
/// the crosshair sits on his cap.
bool isStallAwning(const engine::Collider& solid);

/// Whether a solid is a pier or a pillar: narrow, and taller than a person, such as the pier of a gateway, which makes
/// way when it stands beside the camera and fills much of its view.
bool isStoutScenery(const engine::Collider& collider);

/// Whether the line from `from` to `to` passes right through `solid` as through a pillar, from outside it at both ends:
/// a pillar's width across, reaching well over the line, and with nothing else of `others` standing right beside it
/// but the bars of a gate (`isGateBars`) hung on it, as on the pier of a gateway. So is the foot of a radio mast, or
/// the leg of a crane, though that is one piece with the rest of the crane, and the slim leaning leg or the chain of an
/// open frame, such as a swing's, lower than a person's height over the line; not a wall, nor a piece of one that a
/// player built. The camera passes such a thing and looks back through it at the
/// player, rather than stop in front of it, a hand's breadth behind his head, in the open.
bool isPillarAcross(const engine::Collider& solid, Vec3 from, Vec3 to, LayerMask others);

/// Whether a solid is the closed doors of a gateway: bars, thinner than a wall, that close a way from one area to the
/// next. The camera behind a player with his back to them stands beyond them and looks through the bars at him, rather
/// than stop in front of them at his cap, where his figure goes out of the picture.
bool isGateBars(const engine::Collider& solid);

/// Whether the line from `inside`, where the player stands in a room, out to `outside` passes right through `solid` as
/// through one of the room's walls: no thicker than a wall, measured across it however slantwise the line goes
/// through, reaching well over and under the line, with a roof over `inside` and none over `outside`, an awning there
/// or not; or with `outside` under the roof of the next building, in its room, as in the next shop of a row built
/// wall to wall. A shop is a room of a few paces, where the camera behind a player who backs
/// towards a wall would stand at his cap: it stands beyond the wall instead, outside or in the next shop, and looks
/// back through it at him. Not a wall that he stands outside of, as under an awning, where the camera would go into
/// the shop, nor one between two rooms of his own building.
bool isRoomWallAcross(const engine::Collider& solid, Vec3 inside, Vec3 outside, LayerMask others);
/// Whether the line from `player`, out in the open or under an awning, to `camera`, in a room, passes right through
/// `solid` as through the room's wall: no thicker than a wall, reaching well over and under the line, with `camera`
/// within what the wall's object walls in, under a roof, and `player` out of it. With his back to a shop's front, the
/// camera behind him would stand at his cap, where his figure goes out of the picture: it may stand in the shop
/// instead and look out through the wall at him.
bool isOuterWallAcross(const engine::Collider& solid, Vec3 player, Vec3 camera, LayerMask others);
/// Whether `point` lies on `wall`, or against it, as a window's frame drawn on it or a row of shelves does.
bool isOnWall(const engine::Collider& wall, Vec3 point);
/// Whether what a line from `outside` to `inside` meets is such a wall, or drawn on one; or, where the camera at
/// `outside` has gone into a room that he stands outside of, the room's outer wall.
bool isInRoomWallAcross(const engine::RayHit& hit, Vec3 inside, Vec3 outside, LayerMask others);

/// Keeps the player in view: the bodies that come between the camera and the player, or so close to the camera that its
/// near plane would cut them open, and the crowns and shades it stands in or looks through are faded, so the player
/// shows through them; they fill in again once they are out of the way. What makes way is everything below the parent
/// of the collider that was met: an NPC's body with what it wears, from its capsule, or a tree, from its crown. A sign
/// makes way when it stands near that line, not only across it: its board and posts, seen from behind, hide much of the
/// view around the player; and so does one that stands beside him, reaching nearer to the camera than he stands, where
/// it fills much of the view, as the board of a coin point does beside one who stands on its disc. A character makes
/// way too by its picture rather than its capsule: when the camera stands in or at the edge of what is drawn of it (a
/// body thrown over the camera, arms that reach past the capsule), or when it stands nearer than the player and fills
/// much of the view, as a friend beside the camera does. Posts, lamps and pillars (`isSlenderScenery`,
/// `isPillarAcross`) between the camera and the player's head, chest or hips are thinned the same way, they alone and
/// not what they stand in, and one so near the camera that it stands from the bottom of the picture to its top goes
/// out of it whole, since a ghost of it would be a band down the screen, as does one beside that line, nearer than
/// he stands, that spans the picture so; so is the wall of a room that he stands in,
/// where the camera stands beyond it, outside or in the next shop
/// (`isRoomWallAcross`), with the whole building, which fades only as far as he stands and is drawn whole beyond him,
/// so that the room round him still reads as a room, and which makes way so too where he stands in its room or its
/// doorway and its wall beside the camera, outside, fills much of the view; and so is the wall of a room that the
/// camera has gone into, with
/// him outside against it or in the next room (`isOuterWallAcross`), which goes out of the picture whole with its
/// building, since a ghost of a wall across the whole view would wash it out pale.
/// So are the low things, a crate or a barrel, between it and his legs, or right beside the camera, nearer than he
/// stands, where they fill a lower corner of the view,
/// the pieces of a railing where it crosses them, and a ramp or a flight of stairs whose edge crosses them below his
/// hips, or higher where the camera stands over its slope (`isOverSlope`), and the upright side of one that the camera
/// stands beside, reaching nearer than the player and filling much of the view; so are the stout
/// ones, a gateway's pier or a pillar, or the leg of a crane, though one piece with the crane, that stand right beside
/// the camera, nearer than the player, and fill much of its view (one of them, or a lamp post, that runs there from the
/// bottom of the picture to its top goes out whole), or
/// just past the player on the line through the crosshair, though one there that his shots would meet is
/// thinned only lightly and stays plainly in the way; and so is an awning or a balcony that the camera stands under,
/// whose front edge would hang across the top of the view, and a market stall beside it that reaches nearer than the
/// player and fills much of the view. A car that stands beside the camera, reaching nearer than the player,
/// and fills much of its view is thinned too, so that its roll cage does not take a third of the picture, and so is a
/// wrecked tank there. A tent's cloth that the camera stands in goes out of the picture whole, and one between the
/// camera and him thins; so does a sign whose board and posts stand from the bottom of the picture to its top. An enemy
/// of the player stays whole where it stands beside the camera without covering him, since that is one that he has to
/// see to fight, as in the close fight in a shop, unless it comes within a step of the lens, where every character but
/// the boss fades by its nearness as a prop at the lens does, also in front of the sight while he aims down it, though
/// not below `aimedFoeShownShare` where it is under his crosshair and not cut open by the near plane; only
/// the boss, which from there hides the whole picture, is thinned, lightly, also where it covers him. Another that
/// stands on the camera's line to him and covers much of his figure is thinned, but less than other bodies, so that
/// both read: he through it, and it as a foe to shoot. And one whose picture the camera stands in, or that the near
/// plane cuts open, which would fill the view with a pale shape and hide the player, makes way as any body does. The
/// player's own body, with what it carries, goes out of the picture while the camera stands inside it, and thins as the
/// camera comes close to its head and shoulders, down to a faint figure that still shows where he stands, so that his
/// head does not fill the view beside the crosshair, and goes with the camera right at his head, or where even that
/// faint figure would fill much of the view; it is thinned lightly while it hides an enemy close in front of it, which
/// the camera behind the shoulder would otherwise lose behind the body just as it comes within reach, or one farther
/// off that has him for its target and in sight, as a gunman down the street, or any part of the boss farther off,
/// though not the one close in front while a foe covers it from the camera's side, while it stands over the crosshair,
/// and while it hides where a grenade that he aims comes down; it is taken out of the picture while the player looks
/// through a first-person scope. In construct mode, whose view has no player in it, the characters near the camera or
/// filling its view make way, foes as well, and so does the scenery whose picture it stands in, and the crowns that it
/// stands in or close beside, and the signs between it and what its crosshair looks at, where a piece would go, as a
/// sign before the player on foot does. Place it beside the `BrackwaterCamera`.
class CameraSeeThrough : public engine::Component {
public:
    LayerMask bodyLayers = LayerMask::none;  ///< Characters that make way.
    LayerMask foliageLayers = LayerMask::none;  ///< Triggers round what the camera may stand in, such as a crown.
    LayerMask signLayers = LayerMask::none;  ///< Boards on posts, wide enough to fill the view beside the player.
    LayerMask ragdollLayers = LayerMask::none;  ///< Parts of characters' bodies, which stand for the whole character.
    LayerMask sceneryLayers = LayerMask::none;  ///< Where posts, lamps and pillars are, which make way.
    LayerMask vehicleLayers = LayerMask::none;  ///< Cars that make way where they fill the view beside the camera.
    /// Building pieces and props, of which one wall piece standing on its own makes way beside the camera as a pier
    /// does.
    LayerMask pieceLayers = LayerMask::none;
    /// The tag of scenery that looks like a car, a wrecked tank, and makes way beside the camera as a car does.
    std::string wreckTag = "Wreck";
    /// Whether a solid is a part of such a wreck.
    bool isWreck(const engine::Collider& solid) const;
    float targetHeight = 1.2f;  ///< Metres above the player's feet of the point that stays in view.
    float castRadius = 0.3f;  ///< Metres round the line from the camera to that point.
    float nearDistance =
        1.2f;  ///< Metres from the camera within which a body makes way, whether or not it hides the player.
    float signReach = 1.5f;  ///< Metres round the line to the player within which a sign makes way.
    /// Metres past the player within which a post or a pillar that the line through the crosshair meets makes way: a
    /// cactus or a mast just beyond the player fills the middle of the view and hides what he aims at.
    float crosshairPostReach = 1.5f;
    /// How much still shows of such a post that his shots would meet, rather than pass through on their way to him: a
    /// lamp just ahead of him that takes every round stays plainly in the way, not a ghost with a foe in clear view
    /// behind it.
    float inTheShotShownShare = 0.75f;
    /// Metres from the camera within which a character, or a stout piece of scenery, is weighed by its picture.
    float fillReach = 3;
    float fillShare = 0.12f;  ///< Of the view, above which a character nearer than the player makes way.
    /// Of the view, above which a stout piece of scenery, or a car, nearer than the player makes way.
    float besideShare = 0.2f;
    /// Of the view, above which a crown that stands ahead of the camera, nearer than the player, makes way. Lower than
    /// for a wall: leaves hide no way that he could walk, and a crown hanging over the top corner of the picture beside
    /// him, as one does when he gets out of a car under a tree, is a slab of solid green in front of the street.
    float crownShare = 0.12f;
    float drawnMargin = 0.3f;  ///< Metres round the box of a character's picture within which the camera is in it.
    float shownShare = 0.2f;  ///< How much of a character that makes way still shows.
    /// Metres from the lens within which a character, foes too, fades as a prop at the lens does, each part by its own
    /// distance: a zombie a step from the eye while he aims down the sight, or one come round beside the camera, would
    /// otherwise stand across half the picture, cut open by the near plane. At `lensFadeEnd` and nearer it keeps
    /// `shownShare`.
    float lensFadeStart = 1.2f;
    float lensFadeEnd = 0.5f;
    /// How much at least still shows, while he aims, of a foe of his under the crosshair within `lensFadeStart` of
    /// the lens: it is the one that he shoots at, a step before the sight, and a ghost of it would hide what he fights.
    /// One whose picture the camera stands in, which the near plane cuts open, fades as any other does.
    float aimedFoeShownShare = 0.8f;
    /// How much of the scenery, a sign, a crown or a car that makes way still shows. Fainter than a character: a leg of
    /// a tower or a crown right at the lens spans much of the picture, and at a character's share it still reads as a
    /// grey slab across the sky.
    float sceneryShownShare = 0.08f;
    /// How much of the boss still shows where he makes way: come up behind the player, he stays readable, only
    /// lightly faded, rather than a ghost. Other foes of the player stay whole there.
    float bossShownShare = 0.75f;
    /// Of the player's figure in the picture, the share that a foe nearer the camera has to cover before it makes way.
    float coveringShare = 0.35f;
    /// How much of such a foe still shows: under half, so that where the two overlap his own colours lead and his
    /// figure reads through the foe's, while the foe stays plain enough to be told apart and shot at.
    float coveringShownShare = 0.4f;
    /// Metres from the player within which an enemy that the player's body hides shows through it.
    float hiddenEnemyReach = 3;
    /// Of such an enemy's width in the picture, its head and arms too, the share that the body has to hide before it
    /// shows through the body.
    float hiddenEnemyShare = 0.7f;
    /// Metres from the player within which an enemy that has taken him for its target, and has him in sight, shows
    /// through his body where the body hides it: a gunman far down the street shoots him from behind his head.
    float hiddenAttackerReach = 80;
    /// Metres from the player within which the boss shows through his body where the body hides any part of it.
    float hiddenBossReach = 30;
    /// How much of the player's body still shows while it hides such an enemy: enough of both to tell them apart.
    float hidingShownShare = 0.55f;
    /// Metres from the camera to the player's head and shoulders within which the player's own figure begins to fade
    /// out, as walls pull the camera in on it, so that the head does not fill a corner of the view; at
    /// `closeFadeEnd` and nearer it keeps `closeShownShare`, with what he carries, and fills in again as the camera
    /// draws off. The camera over the shoulder while aiming stands further off than `closeFadeStart`, and the player
    /// stays whole there.
    float closeFadeStart = 2.2f;
    float closeFadeEnd = 1.6f;
    /// How much of the player's figure still shows with the camera pulled in close on his head: backed against a
    /// sofa or a shop's back wall he stays in the picture as a thin figure, so that the player always sees where he
    /// is, rather than being left with a gun firing from nowhere. Only a camera inside his body, or nearer than
    /// `closeGoneEnd`, takes him out.
    float closeShownShare = 0.35f;
    /// Metres from his head and shoulders within which what is left of his figure fades out too, gone at
    /// `closeGoneEnd`: with his back to the outer wall or to the bars of a gate, the camera stands a hand's breadth
    /// behind his cap, where even a faint figure is a cap and a shoulder filling the lower half of the picture, and
    /// the rest of him is out of frame anyway.
    float closeGoneStart = 1.1f;
    float closeGoneEnd = 0.9f;
    /// Of the view, the share of his figure's picture beyond which a camera pulled in close takes him out of it too,
    /// gone at `closeFillEnd`: at the side of a gate's pier the camera stands an arm's length off at a widened view,
    /// where his thinned figure is still a wall of faint shoulder and bag beside the crosshair. Backed against a sofa,
    /// where he stands to one side from head to hips, his figure takes less and stays.
    float closeFillStart = 0.21f;
    float closeFillEnd = 0.25f;
    float fadeTime = 0.15f;  ///< Seconds to thin out or fill in.
    /// Metres round the builder's view within which a crown fades, though the view is not in it: flown up beside a
    /// tree, the view would have a third of its picture filled with leaves.
    float builderCrownReach = 1.2f;
    /// Metres out along the line through the builder's crosshair within which a sign before what it looks at makes
    /// way, where that line meets nothing nearer.
    float builderSightReach = 30;

    /// What the player's figure keeps, by how close to its head and shoulders a camera at `eye` stands; 1 when far
    /// enough that he stays whole.
    float shareByCloseness(Vec3 eye) const;

    /// Late, after the camera has moved.
    int executionOrder() const override { return 110; }

protected:
    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    void hideOwnBodyInScope() const;
    void findInTheWay(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay);
    /// An enemy within `hiddenEnemyReach` of the player stands behind the player's body, its chest in the body's
    /// picture, and no foe `covering` it; or the boss, within `hiddenBossReach`, has a part of its height there.
    /// Any enemy that has taken him for its target and has him in sight, from where it stands, shows so too; and so
    /// do the marker where a grenade that he aims comes down and the end of its arc.
    bool hidesEnemy(const engine::Camera& camera) const;
    /// Whether `foe` is of a unit that has taken `own` for its target, with no wall between it and his `chest`.
    bool isAttackerInSight(const engine::Collider& foe, const Ref<CombatUnit>& own, Vec3 chest) const;
    /// The share of the view that the player's figure covers, taken as that of his capsule.
    float figureViewShare() const;
    /// The player's own figure is the first thing on the line through the crosshair.
    bool coversCrosshair(const engine::Camera& camera) const;
    /// The posts, lamps and pillars between `eye` and the player, and the low things between it and his legs.
    void findSlenderInTheWay(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay);
    /// A tent's cloth that the camera stands in, which goes into `acrossTheView` too, or that stands between it and
    /// his figure.
    void findClothInTheWay(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay);
    /// Whether `solid` is the wall of a room that he stands in or that the camera has gone into, on the line from the
    /// point `body` of his figure to `eye`.
    bool isWallAcross(const engine::Collider& solid, Vec3 body, Vec3 eye) const;
    /// Puts the renderers of `post` into `acrossTheView` where it stands from the bottom of the picture to its top.
    void noteAcrossTheView(const engine::Collider& post);
    /// The building whose room the camera stands in, with him outside it or in its doorway: all of it, as where the
    /// camera looks out at him through its front.
    void findRoomAroundCamera(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay) const;
    /// The building whose room he stands in, where the camera stands outside it and a wall of it beside the camera,
    /// nearer than he stands, fills much of the view: at the door post, as he walks in.
    void findRoomBesideCamera(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay);
    /// The closed doors of a gateway that the camera stands beyond and looks through at him: their bars and the board
    /// across them, a metre from the lens, would stand as dark stripes over his figure.
    void findGateBarsInTheWay(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay) const;
    /// The stout posts and pillars on the line through the crosshair, up to `crosshairPostReach` past the player; those
    /// that his shots would meet go into `inTheShot` too, but for trees, which are left to the rest.
    void findPostsAtCrosshair(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay);
    /// The piers, pillars and stalls nearer than `playerDepth` that fill much of the view; a pier or a post among them
    /// that stands from the bottom of the picture to its top goes into `acrossTheView` too.
    void findSceneryBeside(const engine::Camera& camera, Vec3 eye, float playerDepth,
                           List<Ref<engine::Renderer>>& inTheWay);
    /// `solid`, whose box is too big for a pier, where a leg or a pillar of it stands within `reach` metres beside the
    /// camera, and what of it stands nearer than `playerDepth` fills much of the view, as a crane does with the leg and
    /// the foot beside the camera; where that stands from the bottom of the picture to its top, it goes into
    /// `acrossTheView` too.
    void findPillarBeside(const engine::Camera& camera, const engine::Collider& solid, float playerDepth, float reach,
                          List<Ref<engine::Renderer>>& inTheWay);
    /// The cars, not one that the player drives, and the wrecks among the scenery, that reach nearer than
    /// `playerDepth` and fill much of the view.
    void findVehiclesBeside(const engine::Camera& camera, Vec3 eye, float playerDepth,
                            List<Ref<engine::Renderer>>& inTheWay) const;
    /// The cars, not one that the player drives, before a part of the boss's height in the picture, within
    /// `hiddenBossReach` of him.
    void findVehiclesHidingBoss(const engine::Camera& camera, List<Ref<engine::Renderer>>& inTheWay) const;
    /// Fills `hulls` with the body collider of each car within `reach` of `centre`, each car once. False, and nothing
    /// weighed, where no layers hold cars or while the player drives one.
    bool findVehicleHulls(Vec3 centre, float reach, List<Ref<engine::Collider>>& hulls) const;
    /// An awning, a balcony or a shop's trim that the camera stands under: its front edge would hang across the top
    /// of the picture. Not a ceiling or a roof, which are thick.
    void findOverhangs(Vec3 eye, List<Ref<engine::Renderer>>& inTheWay) const;
    /// The signs within `reach` of `eye`, each taken whole with its board and posts, that reach nearer than
    /// `playerDepth` and fill much of the view.
    void findSignsBeside(const engine::Camera& camera, Vec3 eye, float playerDepth, float reach,
                         List<Ref<engine::Renderer>>& inTheWay);
    /// In construct mode, the signs between the view and what it looks at, where a piece would go: near the line
    /// through the crosshair, or nearer than that place and filling much of the view, as a sign does before the
    /// player on foot.
    void findSignsBeforeTheBuild(const engine::Camera& view, List<Ref<engine::Renderer>>& inTheWay);
    /// Puts the renderers of the sign of `piece` into `acrossTheView` where its board and posts stand from the bottom
    /// of the picture to its top, or `camera` stands at them.
    void noteSignAcrossTheView(const engine::Camera& camera, const engine::Collider& piece);
    /// The crowns, each with its tree, that reach nearer than `playerDepth` and fill much of the view: backing under a
    /// tree, the camera has the crown hanging over a third of the picture though it stands clear of the leaves.
    void findCrownsBeside(const engine::Camera& camera, Vec3 eye, float playerDepth,
                          List<Ref<engine::Renderer>>& inTheWay) const;
    /// The foes of the player nearer than `playerDepth` whose pictures cover much of his figure's; they go into
    /// `covering` too.
    void findCoveringFoes(const engine::Camera& camera, Vec3 eye, float playerDepth,
                          List<Ref<engine::Renderer>>& inTheWay);
    /// Characters nearer than `playerDepth` that fill much of the camera's view, or whose picture it stands in, which
    /// its near plane cuts open, and the parts of any that come within `lensFadeStart` of it; not those within `own`.
    void findFillingTheView(const engine::Camera& camera, Vec3 eye, float playerDepth, Ref<engine::Transform> own,
                            List<Ref<engine::Renderer>>& inTheWay);
    /// The parts of `body` within `lensFadeStart` of `eye`, each noted in `nearTheLens` with what of it shows, no
    /// less than `least`.
    void addPartsNearTheLens(const RenderRagdoll& body, Vec3 eye, float least, List<Ref<engine::Renderer>>& inTheWay);
    /// Whether the player aims at `body`, drawn in `drawn`, a foe of his that the line through the crosshair meets.
    bool isAimedFoe(const engine::Camera& camera, const RenderRagdoll& body, const engine::Bounds& drawn) const;
    /// In construct mode, the scenery whose picture the camera or its near plane stands in, where no collider keeps it
    /// out: the arms of a cactus, the eaves of a roof.
    void findSceneryAround(const engine::Camera& view, List<Ref<engine::Renderer>>& inTheWay) const;
    /// The over-the-shoulder camera is in charge, following the player on foot: not the builder's view, nor the car's.
    bool followsPlayer() const;
    void fade(const List<Ref<engine::Renderer>>& inTheWay);
    /// The share of its pixels that `renderer` keeps while it makes way, where it is of a character whose picture the
    /// camera stands in or not.
    float shareInTheWay(const engine::Renderer& renderer, bool atTheLens) const;

    Ref<BrackwaterCamera> rig;
    std::map<Ref<engine::Renderer>, float> thinned;  ///< Each with its share now.
    /// Of the characters whose picture the camera stands in this frame: a foe there too keeps only `shownShare`.
    List<Ref<engine::Renderer>> lens;
    /// Of the characters' parts within `lensFadeStart` of the lens this frame, each with the most of it that shows.
    std::map<Ref<engine::Renderer>, float> nearTheLens;
    /// Of the foes this frame, those that cover the player's figure: they keep `coveringShownShare`.
    List<Ref<engine::Renderer>> covering;
    /// Of the posts on the line through the crosshair this frame, those that take his shots: they keep
    /// `inTheShotShownShare`.
    List<Ref<engine::Renderer>> inTheShot;
    /// Of the posts and pillars in the way this frame, those that stand from the bottom of the picture to its top, so
    /// near the camera that a ghost of one is a smear down the screen: they go out of the picture whole.
    List<Ref<engine::Renderer>> acrossTheView;
    /// Of the buildings in the way this frame, those whose room he stands in, seen from beyond its wall: they fade
    /// only up to his depth, and are drawn whole beyond it.
    List<Ref<engine::Renderer>> roomAround;
    float ownBodyShare = 1;  ///< What the player's body keeps while it makes way, by why it does.
};

}  // namespace Brackwater
