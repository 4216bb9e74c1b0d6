#include "engine/Navigation/NavigationAgent.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/InputControllers/InputController.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

/// The player stands on the open range, the camera at its place behind his right shoulder.
class MeleeTurnsTest : public PlayerTest {
protected:
    static MeleeTurns& turns() { return *player().getComponent<MeleeTurns>(); }
    /// A chest, 1.2 m up, at `ahead` metres in front of the player and `right` metres to his right.
    static Vec3 chest(float right, float ahead) { return player().transform().pointToWorld(Vec3(right, 1.2f, ahead)); }
    /// Turned as the mouse turns him, the camera with him.
    static void faceAt(float yaw) {
        InputController::HorizontalRotation = yaw - player().transform().eulerAngles().y;
        runFrames();
        InputController::HorizontalRotation = 0;
        run(1s);
    }
    /// A pack of `count` mutants, held still at his left, at close quarters, that have asked for their turns: all but
    /// the first wait. They stand clear of the places in front of him, which their bodies would take.
    static std::vector<Ref<ZombieBehaviour>> heldPack(int count) {
        run(1s);
        std::vector<Ref<ZombieBehaviour>> pack;
        for (int i = 0; i < count; ++i) {
            SceneObject& mutant = spawn("from: game/npcs/mutant.yaml");
            mutant.transform().setPosition(player().transform().pointToWorld(Vec3(-2, 0, -0.6f + 0.5f * i)));
            pack.push_back(mutant.getComponentInChildren<ZombieBehaviour>());
        }
        runFrames();
        for (const Ref<ZombieBehaviour>& mutant : pack) mutant->setEnabled(false);
        for (const Ref<ZombieBehaviour>& mutant : pack) turns().MayStrike(*mutant);
        return pack;
    }
    /// A mutant `ahead` metres in front of the player and `right` metres to his right.
    static Ref<ZombieBehaviour> mutantAt(float right, float ahead) {
        SceneObject& mutant = spawn("from: game/npcs/mutant.yaml");
        place(mutant.getComponentInChildren<ZombieBehaviour>(), right, ahead);
        return mutant.getComponentInChildren<ZombieBehaviour>();
    }
    /// A mutant put there, let settle for a frame and then held still.
    static Ref<ZombieBehaviour> stillMutantAt(float right, float ahead) {
        const Ref<ZombieBehaviour> mutant = mutantAt(right, ahead);
        runFrames();
        mutant->setEnabled(false);
        return mutant;
    }
    static void place(const Ref<ZombieBehaviour>& mutant, float right, float ahead) {
        mutant->transform().setPosition(player().transform().pointToWorld(Vec3(right, 0, ahead)));
    }
    /// Asked in turn where to wait, and set down at each step round that it is sent to until it stands at its place,
    /// each comes to a place, and the first `apart` each to one of its own, at least `least` metres from the others.
    static void expectPlacesApart(const std::vector<Ref<ZombieBehaviour>>& pack, std::size_t apart, float least) {
        const float reach = pack.front()->CurrentHandHitAttackData()->distanceAttack;
        std::vector<Vec3> places;
        for (const Ref<ZombieBehaviour>& mutant : pack) {
            for (int step = 0; step < 4; ++step) {
                const std::optional<Vec3> place = turns().WaitingPlace(*mutant, reach);
                ASSERT_TRUE(place);
                if (distance(place->withY(0), mutant->transform().position().withY(0)) < 0.05f) break;
                mutant->transform().setPosition(*place);
            }
            places.push_back(mutant->transform().position());
        }
        for (std::size_t i = 0; i < apart; ++i)
            for (std::size_t j = i + 1; j < apart; ++j)
                EXPECT_GT(distance(places[i].withY(0), places[j].withY(0)), least)
                    << "asked by numbers " << i + 1 << " and " << j + 1;
    }
    /// A waiting place within `reach` of him, nearer the camera than he is, whose chest the picture shows by the
    /// crosshair in the middle of it.
    static void expectByTheCrosshairNearTheCamera(Vec3 place, float reach) {
        const Ref<Camera> camera = Camera::main();
        ASSERT_TRUE(camera);
        const Vec3 him = player().transform().position();
        EXPECT_LE(distance(place, him), reach);
        EXPECT_LT(dot(place - him, camera->transform().forward()), 0);
        const Vec3 seen = camera->worldToViewport(place + Vec3::up * turns().chestHeight);
        EXPECT_NEAR(seen.x, 0.5f, 0.05f);
    }
    /// Seconds until `foe`, asked each frame where to wait with `reach`, may strike; twice the longest lull where it
    /// never may.
    static float secondsUntilItMayStrike(ZombieBehaviour& foe, float reach) {
        const float start = Time::now();
        const float longest = 2 * turns().longestLull;
        while (Time::now() - start < longest) {
            turns().WaitingPlace(foe, reach);
            if (turns().MayStrike(foe)) return Time::now() - start;
            runFrames();
        }
        return longest;
    }
};

TEST_F(MeleeTurnsTest, TheFigureHidesWhatItsCapsuleCoversFromTheCamera) {
    struct Case {
        float yaw, right, ahead;
        bool hidden;
    };
    // At the reach of a zombie's claws, and a little farther: in front of him, beside him as the camera shows him
    // (the camera stands half a metre to his right), and at his back.
    const Case cases[] = {
        {0, 0, 1.3f, true},     {0, -0.4f, 1.3f, true},   {0, 0.2f, 1.3f, true},   {0, -0.7f, 1.3f, false},
        {0, 0.6f, 1.3f, false}, {0, -0.9f, 2, false},     {0, 0, -1.3f, false},    {0, 0.5f, -1.3f, false},
        {45, 0, 1.3f, true},    {45, -0.7f, 1.3f, false}, {45, 0.6f, 1.3f, false}, {90, -0.7f, 1.3f, false},
    };
    for (const Case& test : cases) {
        if (std::abs(player().transform().eulerAngles().y - test.yaw) > 0.1f) faceAt(test.yaw);
        EXPECT_EQ(turns().IsBehindFigure(chest(test.right, test.ahead)), test.hidden)
            << "facing " << test.yaw << ", " << test.right << " m right and " << test.ahead << " m ahead";
    }
}

TEST_F(MeleeTurnsTest, AThinnedFigureShowsWhatStandsBehindIt) {
    run(1s);
    ASSERT_TRUE(turns().figure);
    ASSERT_TRUE(turns().IsBehindFigure(chest(0, 1.3f)));

    // As the camera fades him when it hides a foe close in front: still enough of him to hide it.
    turns().figure->shownShare = 0.55f;
    EXPECT_TRUE(turns().IsBehindFigure(chest(0, 1.3f)));
    // As walls pull the camera in on him.
    turns().figure->shownShare = 0.2f;
    EXPECT_FALSE(turns().IsBehindFigure(chest(0, 1.3f)));
}

TEST_F(MeleeTurnsTest, ThoseForWhomNoPlaceIsLeftWaitInLineInFrontOfHim) {
    // A pack of five ask in turn where to wait. The places at close quarters lie as far apart as the room that the
    // bodies keep, so that they do not shove each other out at his shoulder or into his figure; the later ones find
    // them taken and wait in line beyond close quarters, in front of him, right of the middle of the picture where he
    // sees them coming, rather than share a place at his side.
    const std::vector<Ref<ZombieBehaviour>> pack = heldPack(5);
    ASSERT_TRUE(pack.front()->CurrentHandHitAttackData());
    const float reach = pack.front()->CurrentHandHitAttackData()->distanceAttack;
    const float room = pack.front()->NavMeshAgent()->radius;
    std::vector<Vec3> places;
    for (const Ref<ZombieBehaviour>& mutant : pack) {
        const std::optional<Vec3> place = turns().WaitingPlace(*mutant, reach);
        ASSERT_TRUE(place);
        places.push_back(*place);
    }
    // Those at close quarters are sent a step round him at a time; those in line straight to their places in it.
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec3 off = places[i] - player().transform().position();
        if (Vec3(off.x, 0, off.z).length() <= reach + turns().closeQuarters) continue;
        const Vec3 seen = Camera::main()->worldToViewport(places[i] + Vec3::up * 1.2f);
        EXPECT_GT(seen.z, 0) << "asked by number " << i + 1;
        EXPECT_GT(seen.x, 0.5f) << "asked by number " << i + 1;
        EXPECT_LT(seen.x, 0.9f) << "asked by number " << i + 1;
        for (const Vec3 other : line)
            EXPECT_GE(distance(places[i].withY(0), other.withY(0)), 2 * room - 0.1f) << "asked by number " << i + 1;
        line.push_back(places[i]);
    }
    EXPECT_EQ(line.size(), 3u);

    // While the first two ask at close quarters, the others wait in line; once one of those is gone, the first in
    // line comes in for its place, and the others wait on.
    run(0.5s);
    for (std::size_t i = 0; i < 2; ++i) turns().MayStrike(*pack[i]);
    for (std::size_t i = 2; i < pack.size(); ++i) EXPECT_TRUE(turns().PlaceInLine(*pack[i], reach)) << i + 1;
    destroyNow(pack[0]->transform().root().object());
    runFrames();
    turns().MayStrike(*pack[1]);
    EXPECT_FALSE(turns().PlaceInLine(*pack[2], reach));
    EXPECT_TRUE(turns().PlaceInLine(*pack[3], reach));
    EXPECT_TRUE(turns().PlaceInLine(*pack[4], reach));
}

TEST_F(MeleeTurnsTest, ABigMutantWhosePlaceIsTakenIsNotSentIntoLine) {
    // The places at close quarters are held by two that went round to them. The big mutant, which leaps at him from
    // beyond close quarters, shares the last rather than wait in line; on its way there, finding it taken, it is not
    // sent out into line either, from where it would only run back in.
    const std::vector<Ref<ZombieBehaviour>> pack = heldPack(2);
    const float reach = pack.front()->CurrentHandHitAttackData()->distanceAttack;
    for (const Ref<ZombieBehaviour>& mutant : pack) ASSERT_TRUE(turns().WaitingPlace(*mutant, reach));

    SceneObject& spawned = spawn("from: game/npcs/bigMutant.yaml");
    const Ref<ZombieBehaviour> boss = spawned.getComponentInChildren<ZombieBehaviour>();
    place(boss, -2.5f, 0.5f);
    runFrames();
    boss->setEnabled(false);
    const HandHitAttackData* claws = boss->CurrentHandHitAttackData();
    ASSERT_TRUE(claws);
    for (const Ref<ZombieBehaviour>& mutant : pack) turns().MayStrike(*mutant);
    turns().MayStrike(*boss);
    const std::optional<Vec3> waiting = turns().WaitingPlace(*boss, claws->distanceAttack);
    ASSERT_TRUE(waiting);
    const auto fromHim = [](Vec3 point) {
        const Vec3 off = point - player().transform().position();
        return Vec3(off.x, 0, off.z).length();
    };
    EXPECT_LE(fromHim(*waiting), claws->distanceAttack + turns().closeQuarters);
    if (const std::optional<Vec3> closer = turns().CloserPlace(*boss, claws->distanceAttack)) {
        EXPECT_LE(fromHim(*closer), claws->distanceAttack + turns().closeQuarters);
    }
    EXPECT_FALSE(turns().PlaceInLine(*boss, claws->distanceAttack));
}

TEST_F(MeleeTurnsTest, WaitersAskingInTurnAreSentToPlacesOfTheirOwn) {
    // The second and the third to ask find the places nearer the crosshair taken and go a row out or into line: none
    // is sent to where another already waits, to stand in its body.
    expectPlacesApart(heldPack(3), 3, 2 * 0.55f);
}

TEST_F(MeleeTurnsTest, WaitersByACrateAreSentToPlacesOfTheirOwn) {
    // So too with a crate ahead on his right, as on a quay, where the places in view that have ground lie nearer him
    // or further round than those on open ground, and are fewer: the first two are sent apart, and the third, for
    // whom none is left, shares one rather than finding none and striking from out at his shoulder.
    SceneObject& crate = spawn("layer: Earth\nBoxCollider:\nNavigationObstacle:");
    crate.transform().setPosition(player().transform().pointToWorld(Vec3(0.7f, 1, 2)));
    crate.transform().setLocalScale(Vec3(0.8f, 2, 0.8f));
    expectPlacesApart(heldPack(3), 2, 0.4f);
}

TEST_F(MeleeTurnsTest, OneBesideTheCrosshairStrikesOnceItHasWaitedUnlessAnotherStandsOnIt) {
    // One at his right hand holds its blow, for the player to turn onto it, and strikes once it has waited; another
    // further out to the right in the picture, which asks before a jump as the big mutant does, is not on the crosshair
    // and does not hold it back for good. One on the crosshair does, as long as it stands there.
    run(1s);
    const Ref<ZombieBehaviour> beside = mutantAt(1.5f, 1.5f);
    const Ref<ZombieBehaviour> jumper = mutantAt(2.5f, 5);
    runFrames();
    for (const Ref<ZombieBehaviour>& mutant : {beside, jumper}) mutant->setEnabled(false);
    ASSERT_TRUE(turns().IsInView(*beside));
    ASSERT_TRUE(turns().IsInView(*jumper));

    const auto secondsUntilItStrikes = [&](const Ref<ZombieBehaviour>& other, bool handToHand) {
        const float start = Time::now();
        while (Time::now() - start < 4) {
            turns().MayStrike(*other, handToHand);
            if (turns().MayStrike(*beside)) return Time::now() - start;
            runFrames();
        }
        return 4.f;
    };
    EXPECT_NEAR(secondsUntilItStrikes(jumper, false), turns().corneredWindUp, 0.1f);

    // On the crosshair, a little in front of him, another holds it back, turn after turn.
    place(jumper, 0.5f, 2);
    run(1s);
    turns().Struck(*beside);
    EXPECT_EQ(secondsUntilItStrikes(jumper, true), 4.f);
}

TEST_F(MeleeTurnsTest, AJumpEndsTheLongestLullOnlyWhereThePictureShowsItInFrontOfHim) {
    // Unseen, a jump waits, however long: its blast would come down where his fire does not meet it. A player who
    // stands still through the longest lull, as where sandbags keep the big mutant's bulk from its way round to the
    // crosshair, is hurt by it then where the picture shows it in front of him, left of his figure; not out of the
    // picture at his back, where it would come down on him unseen, over the camera or at his side.
    struct Case {
        float right, ahead;
        bool leaps;
    };
    for (const Case test : {Case{-1.5f, 3, true}, Case{-3, -1, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << test.right << ", " << test.ahead);
        run(1s);
        const Ref<ZombieBehaviour> jumper = mutantAt(test.right, test.ahead);
        runFrames();
        jumper->setEnabled(false);
        ASSERT_FALSE(turns().IsInView(*jumper));

        const float start = Time::now();
        const float longest = 2 * turns().longestLull;
        std::optional<float> leaptAfter;
        while (Time::now() - start < longest && !leaptAfter) {
            if (turns().MayStrike(*jumper, false)) leaptAfter = Time::now() - start;
            runFrames();
        }
        EXPECT_EQ(leaptAfter.has_value(), test.leaps);
        if (test.leaps && leaptAfter) {
            EXPECT_NEAR(*leaptAfter, turns().longestLull, 0.2f);
        }
        destroyNow(jumper->transform().root().object());
    }
}

TEST_F(MeleeTurnsTest, OneShownAtHisLeftShoulderHoldsItsBlowWhileItStandsThere) {
    // Out at his left shoulder, where the picture shows it well beside the crosshair though it does not count as seen,
    // it holds its blow for as long as his turns keep it there, long past twice the wait of one in an alley, short of
    // the longest lull: it would claw from where his fire passes beside it. Out of the picture, its wait long over, it
    // strikes.
    run(1s);
    const Ref<ZombieBehaviour> mutant = stillMutantAt(-1.2f, 1.3f);
    ASSERT_FALSE(turns().IsInView(*mutant));

    const auto secondsUntilItStrikes = [&](float within) {
        const float start = Time::now();
        while (Time::now() - start < within) {
            if (turns().MayStrike(*mutant)) return Time::now() - start;
            runFrames();
        }
        return within;
    };
    // Its wait out of sight, then twice that of one in an alley, but short of the longest lull.
    const float pastTheHolds = mutant->CurrentHandHitAttackData()->intervalAttack + 3 * turns().corneredWindUp + 0.5f;
    ASSERT_LT(pastTheHolds, turns().longestLull);
    EXPECT_EQ(secondsUntilItStrikes(pastTheHolds), pastTheHolds);
    place(mutant, -3, -1);
    runFrames();
    EXPECT_LT(secondsUntilItStrikes(1), 0.5f);
}

TEST_F(MeleeTurnsTest, OneKeptFromTheCrosshairByAFlowerBedHoldsItsBlowWhileOneByAWallComesOntoItByTheCamera) {
    // In front of him, where the crosshair's side of the picture has its ground, stands a flower bed, over which he
    // sees, or a wall: neither leaves a foe at his right shoulder a way round. Over the bed, where the picture shows it
    // beside the crosshair, it holds its blow for him to turn onto it, until the longest lull has passed, since he
    // stands still. By the wall, which leaves no ground in the picture in front of him, it waits on the crosshair's
    // line on the camera's side of him, and strikes from there once it has waited as one at its place out of sight.
    struct Case {
        const char* name;
        float height;
        bool holds;
    };
    for (const Case& test : {Case{"flower bed", 0.5f, true}, Case{"wall", 3, false}}) {
        SCOPED_TRACE(test.name);
        SceneObject& block = spawn("layer: Earth\nBoxCollider:\nNavigationObstacle:");
        block.transform().setPosition(player().transform().pointToWorld(Vec3(0, test.height / 2, 1.4f)));
        block.transform().setRotation(player().transform().rotation());
        block.transform().setLocalScale(Vec3(8, test.height, 1.2f));
        run(1s);
        const Ref<ZombieBehaviour> mutant = stillMutantAt(1.2f, 0.3f);
        const HandHitAttackData* weapon = mutant->CurrentHandHitAttackData();
        ASSERT_TRUE(weapon);
        const std::optional<Vec3> waiting = turns().WaitingPlace(*mutant, weapon->distanceAttack);
        if (test.holds) {
            ASSERT_FALSE(waiting);
        } else {
            ASSERT_TRUE(waiting);
            expectByTheCrosshairNearTheCamera(*waiting, weapon->distanceAttack);
            mutant->transform().setPosition(*waiting);
            runFrames();
        }

        const float struckAfter = secondsUntilItMayStrike(*mutant, weapon->distanceAttack);
        EXPECT_NEAR(struckAfter, test.holds ? turns().longestLull : weapon->intervalAttack + turns().unseenWindUp,
                    0.2f);
        EXPECT_FALSE(turns().IsHiddenByPlayer(*mutant));
        destroyNow(mutant->transform().root().object());
        destroyNow(Ref<SceneObject>(block));
        run(1s);
    }
}

TEST_F(MeleeTurnsTest, ACarAcrossTheCrosshairsSideKeepsAFoeFromItAsAWallDoes) {
    // A truck stands across his front, a step ahead, its cab where the crosshair's side of the picture has its ground:
    // the cab stands as high as his chest, and he does not see a foe at his right shoulder over it. As by a wall, the
    // foe waits on the crosshair's line on the camera's side of him and strikes from there once it has waited, rather
    // than hold its blow for the longest lull.
    SceneObject& car = spawn("from: game/vehicles/truck.yaml");
    car.transform().setPosition(player().transform().pointToWorld(Vec3(0, 0, 2)));
    car.transform().setRotation(player().transform().rotation() * Quat::angleAxis(90, Vec3::up));
    run(1s);
    const Ref<ZombieBehaviour> mutant = stillMutantAt(1.2f, 0.3f);
    const HandHitAttackData* weapon = mutant->CurrentHandHitAttackData();
    ASSERT_TRUE(weapon);
    const std::optional<Vec3> waiting = turns().WaitingPlace(*mutant, weapon->distanceAttack);
    ASSERT_TRUE(waiting);
    expectByTheCrosshairNearTheCamera(*waiting, weapon->distanceAttack);
    mutant->transform().setPosition(*waiting);
    runFrames();

    const float struckAfter = secondsUntilItMayStrike(*mutant, weapon->distanceAttack);
    EXPECT_LT(struckAfter, turns().longestLull - 0.5f);
}

TEST_F(MeleeTurnsTest, OneKeptBehindHisFigureStandsInTheWayOfNoneOnceHeHasStayedTurnedOffIt) {
    // One settled at its place, which his turn to the right has put behind his figure, keeps it there for a moment
    // and meanwhile stands in the way of none. Once that moment is over, as for one knocked down there that cannot go
    // round again yet, those on the crosshair that cannot come to him are kept from him, and one beside it within its
    // reach strikes from there rather than hold its blow for as long as the other lies there.
    run(1s);
    const Ref<ZombieBehaviour> behind = mutantAt(0.5f, 2.05f);
    const Ref<ZombieBehaviour> beside = mutantAt(-6, 8);
    const Ref<ZombieBehaviour> onCrosshair = mutantAt(6, 8);
    runFrames();
    for (const Ref<ZombieBehaviour>& mutant : {behind, beside, onCrosshair}) mutant->setEnabled(false);
    const float reach = behind->CurrentHandHitAttackData()->distanceAttack;
    ASSERT_TRUE(turns().IsInView(*behind));
    turns().MayStrike(*behind);
    turns().WaitingPlace(*behind, reach);
    turns().MayStrike(*behind);

    for (int frame = 0; frame < 60 && !turns().IsInFigure(*behind); ++frame) {
        InputController::HorizontalRotation = 1;
        runFrames();
        turns().MayStrike(*behind);
    }
    InputController::HorizontalRotation = 0;
    ASSERT_TRUE(turns().IsInFigure(*behind));

    place(onCrosshair, 0.5f, 3);
    place(beside, 1.2f, 1.2f);
    runFrames();
    ASSERT_TRUE(turns().IsInView(*onCrosshair));
    ASSERT_TRUE(turns().IsInView(*beside));
    const float start = Time::now();
    float struckAfter = 6;
    while (Time::now() - start < 6) {
        turns().MayStrike(*behind);
        turns().MayStrike(*onCrosshair);
        if (turns().MayStrike(*beside)) {
            struckAfter = Time::now() - start;
            break;
        }
        runFrames();
    }
    ASSERT_TRUE(turns().IsInFigure(*behind));
    EXPECT_NEAR(struckAfter, turns().corneredWindUp, 0.2f);
    turns().Struck(*beside);
    EXPECT_EQ(turns().lastLeave, "beside");
}

TEST_F(MeleeTurnsTest, OneAcrossAWallWithNoWayRoundLeavesTheLullsEndToThoseThatCanCome) {
    // A mutant penned in at his left, within its claws' reach of him but for the pen's wall, asks first; two more, at
    // his left shoulder on open ground, further out, hold their blows there as he stands still. Once the longest lull
    // has passed, one of those two ends it, coming straight to him, rather than the penned one, which would run into
    // the wall for good while the others went on holding their blows.

    // Its walls, each a centre at his right and ahead of him, and a width and a depth, as he faces.
    struct Wall {
        float right, ahead, width, depth;
    };
    for (const Wall side : {Wall{-2.5f, 1.5f, 0.1f, 2.1f}, Wall{-0.5f, 1.5f, 0.1f, 2.1f}, Wall{-1.5f, 0.5f, 2.1f, 0.1f},
                            Wall{-1.5f, 2.5f, 2.1f, 0.1f}}) {
        SceneObject& wall = spawn("layer: Earth\nBoxCollider:\nNavigationObstacle:");
        wall.transform().setPosition(player().transform().pointToWorld(Vec3(side.right, 1.25f, side.ahead)));
        wall.transform().setRotation(player().transform().rotation());
        wall.transform().setLocalScale(Vec3(side.width, 2.5f, side.depth));
    }
    run(1s);
    const Ref<ZombieBehaviour> penned = stillMutantAt(-1.2f, 1.3f);
    const float reach = penned->CurrentHandHitAttackData()->distanceAttack;
    ASSERT_LE(distance(penned->transform().position(), player().transform().position()), reach);
    ASSERT_FALSE(turns().IsWithinItsReach(*penned));
    turns().MayStrike(*penned);
    const Ref<ZombieBehaviour> first = stillMutantAt(-2.9f, 0.4f);
    const Ref<ZombieBehaviour> second = stillMutantAt(-2.8f, 1.4f);

    const float start = Time::now();
    Ref<ZombieBehaviour> striker;
    float struckAfter = 0;
    while (!striker && Time::now() - start < 2 * turns().longestLull) {
        for (const Ref<ZombieBehaviour>& mutant : {penned, first, second}) {
            turns().WaitingPlace(*mutant, reach);
            if (!striker && turns().MayStrike(*mutant)) {
                striker = mutant;
                struckAfter = Time::now() - start;
            }
        }
        runFrames();
    }
    ASSERT_TRUE(striker) << "none ended the lull";
    EXPECT_EQ(striker, first);
    EXPECT_NEAR(struckAfter, turns().longestLull, 0.5f);
    turns().Struck(*striker);
    EXPECT_EQ(turns().lastLeave, "lull");
}

TEST_F(MeleeTurnsTest, OneBesideHimKeptFromItsFullStepRoundGoesOnByItsSideForAMomentOfLooking) {
    // A stand at his left front takes the full step round of a foe come round to his left, not the shorter one: for a
    // moment of looking it goes on round by that side, and turns back the other way round him only once it has found
    // the full step barred for as long, look after look. A moment of not looking, as while he saw it, is no part of
    // that: asked again after it, it goes on by its side as at first.
    SceneObject& stand = spawn("layer: Earth\nBoxCollider:\nNavigationObstacle:");
    stand.transform().setPosition(player().transform().pointToWorld(Vec3(-1.35f, 1, 1.9f)));
    stand.transform().setRotation(player().transform().rotation());
    stand.transform().setLocalScale(Vec3(2.1f, 2, 1.9f));
    run(1s);
    const Ref<ZombieBehaviour> mutant = stillMutantAt(-1.6f, -0.2f);
    const float reach = mutant->CurrentHandHitAttackData()->distanceAttack;
    turns().MayStrike(*mutant);
    const auto ahead = [&](const std::optional<Vec3>& place) {
        return place ? player().transform().pointToLocal(*place).z : -infinity;
    };
    const auto look = [&] { return turns().WaitingPlace(*mutant, reach); };
    ASSERT_GT(ahead(look()), 0) << "the first look goes on by its side";

    run(1s);
    EXPECT_GT(ahead(look()), 0) << "asked again after a while of not looking";

    for (int frame = 0; frame < 20; ++frame) {
        runFrames();
        look();
    }
    EXPECT_LT(ahead(look()), -0.5f) << "barred look after look, it turns back round him";
}

TEST_F(MeleeTurnsTest, AGunmanCloseBehindHimIsSentRoundWithinItsGunsReach) {
    run(1s);
    const Ref<ZombieBehaviour> gunman = stillMutantAt(0, -2);
    ASSERT_FALSE(turns().IsShownToShoot(*gunman));
    // Its first step round, and the spot in view, lie within its reach: beyond it, it would run back in and round
    // again.
    for (const float range : {11.f, 2.5f}) {
        const std::optional<Vec3> spot = turns().FiringSpot(*gunman, range);
        ASSERT_TRUE(spot) << "with a reach of " << range << " m";
        const float apart = distance(spot->withY(0), player().transform().position().withY(0));
        EXPECT_LE(apart, range + 0.3f) << "with a reach of " << range << " m";
        EXPECT_GE(apart, std::min(turns().nearestFiringSpot, range) - 0.3f) << "with a reach of " << range << " m";
    }
}

/// Behind him, held still, one waits while another holds the turn; a stand where its step round would fall sends it
/// wider round past the stand. The foe, and the step that it is sent on.
struct SentPastAStand {
    Ref<ZombieBehaviour> mutant;
    Vec3 step;
    float reach;
};

class KeptRoundStepTest : public MeleeTurnsTest {
protected:
    static SentPastAStand sentPastAStand() {
        run(1s);
        const Ref<ZombieBehaviour> first = stillMutantAt(0, 2);
        const Ref<ZombieBehaviour> mutant = stillMutantAt(-0.6f, -2.5f);
        const float reach = mutant->CurrentHandHitAttackData()->distanceAttack;
        turns().MayStrike(*first);
        turns().MayStrike(*mutant);
        const std::optional<Vec3> open = turns().WaitingPlace(*mutant, reach);
        EXPECT_TRUE(open);
        if (!open) return {};
        SceneObject& stand = spawn("layer: Earth\nBoxCollider:\nNavigationObstacle:");
        stand.transform().setPosition(open->withY(1));
        stand.transform().setLocalScale(Vec3(1, 2, 1));
        run(1s);
        const Vec3 centre = player().transform().position().withY(0);
        const std::optional<Vec3> past = turns().WaitingPlace(*mutant, reach);
        EXPECT_TRUE(past);
        if (!past) return {};
        EXPECT_GT(distance(past->withY(0), centre), distance(open->withY(0), centre) + 0.3f) << "wider round the stand";
        return {mutant, *past, reach};
    }
    static bool keeps(const SentPastAStand& sent) {
        const std::optional<Vec3> step = turns().CloserPlace(*sent.mutant, sent.reach);
        return step && distance(*step, sent.step) < 0.05f;
    }
};

TEST_F(KeptRoundStepTest, AStepRoundPastAStandIsKeptOnlyWhileHeStaysWhereItWasTaken) {
    const SentPastAStand sent = sentPastAStand();
    ASSERT_TRUE(sent.mutant);
    ASSERT_TRUE(keeps(sent)) << "kept while he stands";

    player().transform().setPosition(player().transform().position() + Vec3(6, 0, 6));
    runFrames();
    EXPECT_FALSE(keeps(sent)) << "kept after he has moved off";
}

TEST_F(KeptRoundStepTest, ItGivesItsStepUpForComingNoNearerOnlyOverTimeThatItWasAsked) {
    // Not asked for a while, as while it lies knocked down or he looks at it, it has not been held at the stand.
    const SentPastAStand sent = sentPastAStand();
    ASSERT_TRUE(sent.mutant);
    run(1s);
    EXPECT_TRUE(keeps(sent)) << "after a second of not being asked";

    // Asked look after look while it stands still, it gives the step up.
    const float start = Time::now();
    while (Time::now() - start < 1 && keeps(sent)) runFrames();
    EXPECT_LT(Time::now() - start, 1) << "held where it stands";
}
