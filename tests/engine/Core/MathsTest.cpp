/*
 * Pins down the number conventions that other code relies on: rotation order and handedness,
 * clamping, rounding, noise, curves, text formats and the parallel loop. The tests stand alone,
 * except that the Random calls share one global generator, which is seeded before it is read. Edge
 * inputs such as zero vectors, NaN and empty ranges have fixed answers here, so changing one of
 * them is a change of contract.
 */
#include <atomic>

#include "engine/Core/Curve.h"
#include "engine/Core/Workers.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_TRUE(isNear(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(isNear(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down));
    // The roll about z is applied first, then the pitch about x, then the yaw about y; the note
    // lists where the vector points after each.
    EXPECT_TRUE(isNear(Quat::euler(90, 90, 90) * Vec3::right, Vec3::right));  // Up, then forward, then right.
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::right, Vec3::up), 90, 1e-3f);
}

TEST(Rotations, EulerAnglesReadBackWithinAFullTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 400 becomes 40. At a pitch of 90
    // or -90 yaw and roll turn about the same axis, and the split expected is all yaw with no
    // roll.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 400}, {350, 270, 40}},
                                           {{90, 30, 0}, {90, 30, 0}},
                                           {{-90, 30, 0}, {270, 30, 0}},
                                           {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(isNear(Quat::euler(given).eulerAngles(), read, 0.01f));
}

TEST(Rotations, LookAndFromToSurviveZeroParallelAndOppositeAxes) {
    EXPECT_EQ(Quat::lookRotation(Vec3::zero), Quat::identity);
    EXPECT_EQ(Quat::fromTo(Vec3::zero, Vec3::up), Quat::identity);
    // Up and down are parallel to the usual up axis, and turning -aim into aim is a half turn; in
    // both cases a cross product vanishes and gives no axis to build on.
    for (const Vec3 aim : {Vec3::up, Vec3::down, Vec3::back, Vec3(1, 2, 3).normalized()}) {
        EXPECT_TRUE(isNear(Quat::lookRotation(aim) * Vec3::forward, aim));
        EXPECT_TRUE(isNear(Quat::fromTo(-aim, aim) * -aim, aim));
    }
    // The right axis stays level, so looking along a slanted direction adds no roll.
    EXPECT_NEAR((Quat::lookRotation({1, 2, 3}) * Vec3::right).y, 0, 1e-6f);
    // A yaw of 270 is only 90 away the short way round, still more than the 30 allowed, so the
    // step is exactly 30.
    EXPECT_NEAR(angle(Quat::identity, rotateTowards(Quat::identity, Quat::euler(0, 270, 0), 30)), 30, 1e-3f);
}

TEST(Scalars, AreSafeAtTheEdges) {
    EXPECT_EQ(lerp(2.0f, 4.0f, infinity), 4);
    EXPECT_EQ(toInt(std::nanf("")), 0);
    EXPECT_EQ(toInt(3e10f), std::numeric_limits<int>::max());
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(Vec3(1e-6f, 0, 0).normalized().x, 0);
    // The short way across 360: 20, not -340.
    EXPECT_EQ(deltaAngle(350, 10), 20);
}

TEST(Scalars, SmoothDampArrivesWithoutOvershootAndRestsAtZeroTime) {
    float value = 0;
    float velocity = 0;
    // The assignment sits inside the check, so value and velocity both carry over from frame to
    // frame. 120 frames of 1/60 s make 2 s, ten times the smoothing time of 0.2.
    for (int frame = 0; frame < 120; ++frame) ASSERT_LE(value = smoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f), 1);
    EXPECT_NEAR(value, 1, 1e-3f);
    EXPECT_EQ(smoothDamp(5, 1, velocity, 0.2f, 0), 5);
}

TEST(Placements, InvertWithShear) {
    // Uneven scale applied after a 40 degree turn gives shear, which no single position, rotation
    // and scale can express, so the inverse has to come from the full matrix.
    const Affine placement =
        Affine::from({1, 2, 3}, Quat::euler(10, 20, 30), {1, 2, 3}) * Affine::from({4, 5, 6}, Quat::euler(40, 0, 0));
    EXPECT_TRUE(isNear(placement.inverse().point(placement.point({7, 8, 9})), {7, 8, 9}));
}

TEST(RandomNumbers, IntegerRangesExcludeTheTop) {
    RandomStream random(3);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(RandomNumbers, RepeatForTheSameSeed) {
    Random::seed(11);
    // Elements in braces are evaluated left to right, so both arrays draw from the generator in
    // the same order.
    const float first[] = {Random::value(), Random::range(-5.0f, 5.0f), Random::onUnitSphere().x};
    Random::seed(11);
    const float again[] = {Random::value(), Random::range(-5.0f, 5.0f), Random::onUnitSphere().x};
    EXPECT_EQ(std::vector(std::begin(first), std::end(first)), std::vector(std::begin(again), std::end(again)));
    Random::seed(12);
    EXPECT_NE(Random::value(), first[0]);
}

TEST(Noise, IsSmoothWithinTheUnitRangeAndAHalfAtWholeCoordinates) {
    EXPECT_FLOAT_EQ(perlinNoise(3, -7), 0.5f);
    // These start at the wrong ends so that the first sample replaces them both.
    float lowest = 1;
    float highest = 0;
    for (float x = -4; x < 4; x += 0.01f) {
        const float here = perlinNoise(x, 0.37f * x + 0.5f);
        ASSERT_LT(std::abs(perlinNoise(x + 0.01f, 0.37f * x + 0.5f) - here), 0.05f) << x;
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    // Keeps a constant function, which would pass the other checks, from passing.
    EXPECT_GT(highest - lowest, 0.3f);
}

TEST(Curves, InterpolateAndWrap) {
    // Slopes of 2 at both facing ends make the segment a straight line from 0 to 2, so 0.25 gives
    // 0.5.
    Curve curve{{{0, 0, 0, 2}, {1, 2, 2, 0}}};
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 0.5f);
    EXPECT_EQ(curve.evaluate(7), 2);
    curve.wrap = Curve::Wrap::PingPong;
    // On the way back 1.75 mirrors to 0.25. Before the wrap was set, time 7 held the last value.
    EXPECT_FLOAT_EQ(curve.evaluate(1.75f), 0.5f);
}

TEST(Formatting, FollowsThePattern) {
    // Halves round away from zero here, unlike in roundToInt: 2.5 gives 3 and -1.25 gives -1.3. A
    // negative number that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {3.14159, "0.00", "3.14"}, {0.5, "#.##", ".5"},    {7, "00", "07"},
        {2.5, "F0", "3"},          {-0.004, "F2", "0.00"}, {1234567.0, "N0", "1,234,567"},
        {-1.25, "f1", "-1.3"},     {42, "D4", "0042"},     {0.05, "0.00", "0.05"},
        {12, "0 m", "12 m"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(formatNumber(value, pattern), text);
    // 125.7 s is 2 min 5.7 s, and the fraction is cut off, not rounded.
    EXPECT_EQ(formatDuration(125.7, "mm\\:ss"), "02:05");
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(3.0f), "3");
    EXPECT_EQ(parseInt(" 12 "), 12);
    EXPECT_EQ(parseInt("12x"), std::nullopt);
}

TEST(Workers, VisitEveryIndexOnce) {
    // Atomic because callbacks may run on several threads at once. Counting the entries equal to 1
    // catches skipped and repeated indexes alike.
    std::vector<std::atomic<int>> visits(1000);
    Workers::forEach(1000, [&](int index) { ++visits[index]; });
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 1000);
}
