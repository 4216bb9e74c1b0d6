#pragma once

#include "game/Game.h"

#include <array>
#include <map>
#include <span>
#include <tuple>

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

namespace Brackwater {

class BrackwaterCamera;

/// One way in which the third-person camera behaves.
class CameraState {
public:
    explicit CameraState(Ref<BrackwaterCamera> camera) : brackwaterCamera(camera) {}
    virtual ~CameraState() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    /// Turns the view right and up by these degrees, if it can be steered.
    virtual void turn(float /*yaw*/, float /*pitch*/) {}
    /// Turns the view onto `point` as the camera goes to its place, where it can be steered: the view that the state
    /// was entered from had it under the crosshair.
    virtual void keepInSight(Vec3 /*point*/) {}

protected:
    /// Metres that the camera keeps from walls: as far as the corners of its near plane reach, and no less than a
    /// tenth.
    float wallClearance() const;
    /// How far a ball of that radius goes from `origin` before it meets a wall within `reach`; nothing where none is.
    /// With `throughPosts`, posts and lamps are no walls, nor is a pillar or a mast's foot that the ball comes out of
    /// again, with its room to spare, before it stops, nor a tent's cloth, which it may stand in: the player's camera
    /// sees through them.
    std::optional<float> wallAlong(Vec3 origin, Vec3 direction, float reach, LayerMask walls,
                                   bool throughPosts = false) const;
    /// As `wallAlong`, for what only a ray meets: a car's tyres, which keep walkers out of the wheels but which balls
    /// pass by. The camera keeps the same room from them, so that it never stands in a wheel.
    std::optional<float> tyreAlong(Vec3 origin, Vec3 direction, float reach, LayerMask walls) const;
    /// Puts the camera in front of a wall within `reach` of the pivot; false when there is none.
    bool stopAtWall(Vec3 direction, float reach, LayerMask walls) const;
    /// Whether a solid reaches no higher than a low wall beside the player, so that the camera looks over it at him.
    bool isLowSolid(const engine::Collider& solid) const;
    /// `speed` is the share of the difference for each second.
    void zoomTowards(float fieldOfView, float speed) const;

    Ref<BrackwaterCamera> brackwaterCamera;
};

/// Follows the player, turns with the look input, and turns the player along.
class CameraFollowState : public CameraState {
public:
    using CameraState::CameraState;

    void OnEnter() override;
    void turn(float yaw, float pitch) override;
    void keepInSight(Vec3 point) override;

protected:
    /// `place` is where the container belongs, in the pivot's space.
    void follow(Vec3 place);

    /// The share of the way back to its place that walls behind the player took from the camera as it last followed:
    /// 0 in the open, near 1 pulled in onto his head.
    float pulledIn = 0;
    /// Whether a wall that leaves the camera no room behind his shoulder raises it, up over the wall or along it,
    /// looking down at him. Not in the sights, where the camera's look is his aim.
    bool risesOverWalls = false;

private:
    /// Where walls let the container go on its way out to `place`, and how much of the way they leave.
    struct Framing {
        Vec3 position;
        bool walled = false;
        float room = 0;  ///< Metres from the pivot.
        float depth = 0;  ///< Metres of the way back from beside the pivot that the walls leave.
        bool throughPillar = false;  ///< It passed a pillar that stands between it and the player.
        bool cameInFromTheSide = false;  ///< Walls left it further back nearer the line behind his head.
    };
    /// `sideKept` is the share of the shoulder's offset that `place` keeps: the less, and the less of it a wall at his
    /// side leaves, the higher a camera that walls pull in rises.
    Framing frame(Vec3 place, float sideKept = 1) const;
    /// The least climb, in metres, over the way back from `shoulder` to `shoulder + back` at which that way is clear
    /// and the camera at its end sees the player's head; none where a low climb does not clear it, as behind a wall or
    /// a container. With `overWreck`, a wrecked tank's hull is looked over as a car is.
    std::optional<float> climbOverLowSolid(Vec3 place, Vec3 shoulder, Vec3 back, bool overWreck) const;
    /// Metres that the camera climbs at the most over the vehicle that first stops the way back from `shoulder` to
    /// `shoulder + back`, to clear its roof; none where no vehicle stops it, or where its roof stands too high.
    std::optional<float> climbOverVehicle(Vec3 shoulder, Vec3 back) const;
    /// Metres along `back` from `shoulder`, past `wall`, where the way back is stopped, to the farthest place within
    /// its length where the camera stands wholly inside the one solid block that stopped it, drawn all round it: a
    /// container, a row of them or the high end of a car jump. From inside, none of its faces turn to the lens, and the
    /// player stays in the picture instead of the camera coming onto his head. None where no such place lies clearly
    /// further back.
    std::optional<float> standInSolidBlock(Vec3 shoulder, Vec3 back, float wall) const;
    /// `atShoulder`, the framing of `place`, where walls pull the camera in: it comes in from the side, nearer to the
    /// line behind the player, only where that leaves it clearly further back; otherwise it keeps the shoulder's
    /// offset, so that the crosshair stays right of his figure.
    Framing frameInPicture(Vec3 place, Framing atShoulder) const;
    /// `place` raised round the pivot by `degrees`, as its way back up over his shoulder would stand.
    static Vec3 raisedPlace(Vec3 place, float degrees);
    /// As `frame` and `frameInPicture`, of `place` raised by `degrees`.
    Framing frameRaised(Vec3 place, float degrees) const;
    /// The fewest degrees to raise the camera by, so that `held`, the framing of `place` that walls pull in, leaves
    /// him whole in the picture; failing that, the degrees that keep the most of him, where that is more than `held`
    /// keeps; 0 where it is not to rise.
    float raiseWanted(Vec3 place, const Framing& held) const;
    /// Moves the rise on towards what the walls call for, and answers the framing at the rise it has come to.
    Framing raiseOverWalls(Vec3 place, const Framing& held);
    /// Looks the camera down over his shoulder by as much as its rise calls for, or back up level.
    void lookDownFromRise(Vec3 place);
    /// The least and the most pitch, in degrees, for the way the player stands.
    std::pair<float, float> pitchLimits() const;
    /// While `keepInSight` holds, turns the view so that the camera, on its way to `place` in this frame, looks at
    /// what the crosshair was on, turned by a few degrees at the most, and then by as much again as the player has
    /// turned it since.
    void turnOntoSight(Vec3 place);
    /// The yaw of the rig and the pitch of the pivot, in degrees, at which the camera at `lens`, in the pivot's space,
    /// looks at `point`; none where it lies too near to be looked at from there.
    std::optional<Vec2> lookAt(Vec3 point, Vec3 lens) const;

    Vec3 pivotCurrentLocalRotation;  ///< What the pivot is steered to.
    /// Degrees that the camera stands raised round the pivot now, and that it looks down by beyond the pivot's pitch.
    float raisedDegrees = 0;
    float raisedLook = 0;
    /// What the last search for a rise was made for: the place, the framing that walls held it at, and the pivot.
    struct RaiseSearch {
        Vec3 place;
        Vec3 held;
        bool walled = false;
        Vec3 pivot;
        Quat turn;
    };
    std::optional<RaiseSearch> lastRaiseSearch;
    float lastRaiseWanted = 0;  ///< Degrees, what that search found.
    std::optional<Vec3> sight;  ///< What the crosshair was on as the state was entered, while it is kept in view.
    float sightSince = 0;  ///< Game time.
    Vec2 sightFrom;  ///< Degrees: the yaw of the rig and the pitch of the pivot as the sight was taken.
    Vec2 ownTurn;  ///< Degrees, right and up, that the view has been turned by since then.
};

/// Over the shoulder.
class CameraPlayerState : public CameraFollowState {
public:
    CameraPlayerState(Ref<BrackwaterCamera> camera, Vec3 containerLocalPosition)
        : CameraFollowState(camera), cachedContainerLocalPos(containerLocalPosition) {
        risesOverWalls = true;
    }

    void OnEnter() override;
    void OnUpdate() override;

private:
    Vec3 cachedContainerLocalPos;
};

/// At the place and the zoom that the weapon in the hands asks for.
class CameraPlayerAimingState : public CameraFollowState {
public:
    static constexpr const char* StartMovementSequence = "aimS";

    using CameraFollowState::CameraFollowState;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};

/// Far behind the pivot, following nothing.
class CameraVehicleState : public CameraState {
public:
    using CameraState::CameraState;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

private:
    Vec3 currentPivotRotation;
    Vec3 cachedPivotLocalPos;
};

/// Of a killer that the death view frames: his middle, from his feet to his chest; his head; a side of him.
enum class KillerPart { Middle, Head, Side };

/// Frozen for good, once it has drawn back to frame the fallen player, and his killer where he is near: clear of the
/// bars along the top and the bottom of the screen and of its title, and with no post or wall between, nor anybody
/// close round the camera.
class NoMovementState : public CameraState {
public:
    using CameraState::CameraState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;  ///< Degrees.
    };
    struct Body {
        Vec3 middle;
        Vec3 half;  ///< From the middle to the head or the feet.
        List<Vec3> limbs;  ///< Its head, hips, hands and feet as they lie, where it has such bones.
        std::optional<Vec3> killer;  ///< His chest, where he is near.
        std::optional<Vec3> killerHead;  ///< Where he has one: a tall foe's stands high over his chest.
        Ref<engine::Transform> killerBody;  ///< What he stands for, where he is near.
        float killerGirth = 0;  ///< Metres from his middle to his side.
        /// The box of what is drawn of him, where he is near: the boss's arms and spikes reach far past his solid.
        std::optional<engine::Bounds> killerDrawn;
        /// His chest, where the view leaves him out, but is not to show him under its title.
        std::optional<Vec3> leftOut;
        std::optional<engine::Bounds> leftOutDrawn;  ///< The box of what is drawn of him.
        bool leftOutFarOff = false;  ///< He is left out as too far off to be framed with the body.
    };
    struct Search;
    static const Search searches[3];
    /// Which of the searches a look for a view tries: all, only those that look at the killer from the side, or only
    /// those that look down on him from above.
    enum class Pitches { All, FromTheSide, FromAbove };
    /// How a look for a view turns the camera at each place that it tries: as the search looks, looked further down
    /// to lift the body clear of the buttons, or turned aside to lay the killer himself beside the words.
    enum class Aim { AsSearched, Lifted, KillerAside };
    /// Where across the picture, from its left, a view turned aside from the body lays it, where none that looks at
    /// it keeps the killer clear of the death screen's title; a view that is not turned lays it in the middle.
    static const float turnsAside[6];
    static constexpr float noTurn[] = {0.5f};
    Body fallenBody() const;
    /// The body as it will come to rest, before it has fallen: his length back along the ground from his feet, as
    /// he falls.
    Body fallingBody() const;
    /// The place and the turn of the camera that frame the body, and the killer where he can be framed with it; none
    /// where every place round him that the search tries has something in the way. `killerSpoilt` tells whether the
    /// view is the last choice, where what is drawn of the killer it leaves out reaches into it, or is see-through.
    std::optional<View> framing(const Body& fallen, bool* killerSpoilt = nullptr, bool turnAside = true) const;
    /// As `framing`, but only a view that frames the killer with the body; with `clearOfTitleOnly`, only one that
    /// keeps him clear of the death screen's title, and with `underTitleOnly` only one that does not; with `tolerant`,
    /// also one with a roof across the top of the picture or a post beside the body.
    std::optional<View> framingWithKiller(const Body& fallen, bool clearOfTitleOnly = false, bool tolerant = false,
                                          bool underTitleOnly = false, Pitches pitches = Pitches::All,
                                          std::optional<bool> roomByLookOnly = std::nullopt) const;
    /// A view of the body and the killer, clear of the title, from a place of the searches turned aside from them.
    /// With `movedWithPost`, only one looked further down or turned to the killer, with a roof across the top of the
    /// picture or a post beside the body.
    std::optional<View> framingTurnedAside(const Body& fallen, Pitches pitches = Pitches::All,
                                           std::optional<bool> roomByLookOnly = std::nullopt,
                                           bool movedWithPost = false) const;
    /// A view that frames the killer anew, once he has walked on: as `framing` looks, from the side first, but never
    /// one that leaves him out; with `clearOfTitleOnly`, only one that keeps him clear of the death screen's title.
    std::optional<View> framingKillerAnew(const Body& fallen, bool clearOfTitleOnly) const;
    static bool tries(Pitches pitches, const Search& search);
    /// A view of the body that leaves his killer out: wholly out of the picture, or wholly in it beside the body, a
    /// big one. `spoilt` takes the first view where what is drawn of him is partly in it, or see-through.
    std::optional<View> framingAlone(const Body& fallen, std::optional<View>& spoilt) const;
    /// The killer's chest and feet lie in the part of the picture that the death view keeps him in; with
    /// `clearOfTitle`, neither his middle nor his head stands under the death screen's title.
    bool showsKiller(const Body& fallen, bool clearOfTitle) const;
    /// The camera, where it stands, draws what is drawn of the killer see-through: over the body, or filling the
    /// picture at its lens.
    bool fadesKiller(const Body& fallen) const;
    /// The box of its head, hips, hands and feet as they lie, or of the ends of its outline.
    static engine::Bounds outlineBox(const Body& fallen);
    /// How far ahead of `camera` the middle of the body's figure lies, as the camera weighs what covers it.
    float bodyDepthIn(const engine::Camera& camera) const;
    /// The killer has gone on from where he stood when the camera last framed him.
    bool walkedOn(const Body& fallen) const;
    /// His feet, his chest and his head, each at his middle and at either side across the picture, `across` being its
    /// right; each with the part of him that it is.
    static List<std::pair<Vec3, KillerPart>> killerOutline(const Body& fallen, Vec3 chest, Vec3 across);
    /// Somebody stands within `characterRoom` of the camera at `eye`; `byLook`, what is drawn of him does.
    static bool crowds(Vec3 eye, bool byLook);
    /// Begins to draw from where the camera stands to `view`, swinging round the body at `body` where walls let it.
    void drawTo(const View& view, Vec3 body);
    /// Where the camera stands, and how it is turned, at `share` of its way from `from` to `to`.
    View swungAt(float share) const;
    /// Stands the camera at `view` at once.
    void placeAt(const View& view);
    /// With `clearOfButtons` and `clearOfTitle`, the killer stands where the buttons of the screen after a death, and
    /// its title, leave him in sight. With `standBack`, it tries places further back than the search's own, where the
    /// killer, framed or left out, is as big as the boss: none otherwise. What is drawn of the framed killer lies
    /// wholly in the picture, and of a big one left out wholly in it or wholly out; with `cut`, the first view found
    /// where it reaches out past the picture's edge, and is otherwise clear, goes there, where `cut` holds none yet.
    /// With `tolerant`, it bears what spoils a view less than a killer drawn see-through over the body: a roof or an
    /// awning across the top of the picture, and a post beside the body or between it and the killer. With `shifted`,
    /// it also tries views whose middle lies on the body, or past it away from the killer, rather than between them.
    /// From each place it tries the view turned to lay the body at each of `turns` across the picture.
    std::optional<View> framingOf(const Body& fallen, const Search& search, bool clearOfButtons = false,
                                  bool clearOfTitle = false, bool roomByLook = true, bool standBack = false,
                                  std::optional<View>* cut = nullptr, bool tolerant = false, bool shifted = false,
                                  std::span<const float> turns = noTurn, Aim aim = Aim::AsSearched) const;
    /// Nothing stands between `eye` and `point`, unless within `against` metres of the point; with `drawnOnly`, nothing
    /// that is drawn there: a gate's collider reaches far up over its doors, and the air above them hides nothing.
    bool seesFrom(Vec3 eye, Vec3 point, float against = 0, bool drawnOnly = false) const;

    float diedAt = 0;
    bool framed = false;
    float drawnFrom = 0;  ///< Game time at which the camera began to draw to `to`.
    float killerLookedAt = 0;  ///< Game time at which it last looked whether the killer is still in the picture.
    std::optional<Vec3> killerMissedAt;  ///< His chest where the killer last stood out of every view that was tried.
    std::optional<Vec3> killerFramedAt;  ///< His chest where the killer stood when the camera last framed him.
    std::optional<Vec3> killerFadedAt;  ///< His chest where the camera last looked anew for drawing him see-through.
    /// A place that a search tried, by the search, the place and the turn, and whether it bore a roof or a post.
    using OpenPlace = std::tuple<const Search*, std::array<float, 7>, bool>;
    /// Of the places tried in one look for a view, whether the walls and the furniture leave the body in sight.
    mutable std::map<OpenPlace, bool> openPlaces;
    /// Of those places, whatever the turn: whether the way from over the body to it is open, with room round it, and
    /// the body in sight from it.
    mutable std::map<std::pair<const Search*, std::array<float, 3>>, bool> roomyPlaces;
    /// Of one look for a view: the body that it frames; the posts and lamps round it, at its height; and those further
    /// round it, among which stand the ones near the places that it tries.
    struct Surroundings {
        Vec3 body;
        List<Vec3> posts;
        List<Ref<engine::Collider>> slender;
    };
    mutable std::optional<Surroundings> surroundings;
    View from;  ///< Where the camera stood as it began to draw back.
    float fromFieldOfView = 0;  ///< Degrees, as it began to draw back.
    std::optional<View> to;
    /// The body that the camera swings round on its way to `to`; none where it goes straight.
    std::optional<Vec3> swingRound;
};

}  // namespace Brackwater
