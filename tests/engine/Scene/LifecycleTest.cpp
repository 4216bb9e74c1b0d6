/*
 * Checks the life of scene objects from creation to shutdown, the clocks that drive them, the
 * searches that find them and the transforms that place them. Tracer components append each hook
 * they get to one global string; a test runs frames, then takes the string and compares it with
 * the exact order expected. Taking it also empties it, so each comparison covers just the hooks
 * since the one before. The clock tests count physics steps instead, and the search tests tell
 * objects apart by marker classes and names.
 */
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/TransformWatch.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all tracers of a test. Each entry is "name.hook" with a space behind it, which is why
// the expected strings end in a space.
std::string trace;

/// Writes its hooks into `trace`, and runs `react` after each.
struct Tracer : Component {
    // Read through executionOrder(), where lower runs earlier. It can still be set after
    // addComponent as long as the object is dormant.
    int order = 0;
    // Does nothing by default but is not empty, since calling an empty std::function would throw
    // from every hook.
    std::function<void(std::string_view)> react = [](std::string_view) {};

    int executionOrder() const override { return order; }
    // The entry is written before `react` runs, so it stays in the trace even if `react` throws or
    // destroys this tracer. Hooks set off from within `react` come back here and are written
    // behind it.
    void note(const char* hook) {
        trace += fmt::format("{}.{} ", object().name(), hook);
        react(hook);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool) override { note("pause"); }
    void onApplicationQuit() override { note("quit"); }
};

struct StepCounter : Component {
    int steps = 0;
    // Time::delta() as seen inside a physics step, where it is the length of the step and not that
    // of the frame.
    float delta = 0;

    void onPhysicsStep() override {
        ++steps;
        delta = Time::delta();
    }
};

// The marker classes are empty, as only their types matter. A search for Marker must find each
// class derived from it, Marked<kind> and FinalMark alike, and pass over Unmarked<kind>, which has
// no tie to it.
struct Marker : Component {};
template <int kind>
struct Marked : Marker {};
template <int kind>
struct Unmarked : Component {};
struct FinalMark final : Marker {};

// Adds one component per kind and family, all Unmarked first. With 12 kinds an object gets 24
// components of 24 classes, half of which a search for Marker should find.
template <int... kinds>
void addMarkedAndUnmarked(SceneObject& object, std::integer_sequence<int, kinds...>) {
    (object.addComponent<Unmarked<kinds>>(), ...);
    (object.addComponent<Marked<kinds>>(), ...);
}

class LifecycleTest : public EngineTest {
protected:
    // The trace is global and outlives each fixture, so what an earlier test left in it has to go
    // first.
    LifecycleTest() { trace.clear(); }

    // Makes an active object at once, outside any scene load. Without a parent it becomes a root.
    static Tracer& tracer(std::string name, Ref<Transform> parent = nullptr) {
        return SceneObject::create(name, parent).addComponent<Tracer>();
    }
    // Returns the trace and leaves it empty in one step.
    static std::string taken() { return std::exchange(trace, {}); }
};

// No hook runs while the scene's function is still building, so the order of -1 counts although it
// is set after the component was added. Creation and enabling then go object by object, and the
// starts follow once all are enabled. The disabled one is created but neither enabled, started nor
// updated.
TEST_F(LifecycleTest, ASceneIsCreatedWholeThenStartedInExecutionOrder) {
    Scenes::add({"Level", [] {
                     SceneObject::createDormant("a").addComponent<Tracer>();
                     SceneObject::createDormant("early").addComponent<Tracer>().order = -1;
                     SceneObject::createDormant("off").addComponent<Tracer>().setEnabled(false);
                 }});
    Scenes::load("Level");
    runFrames();
    EXPECT_EQ(taken(),
              "early.create early.enable a.create a.enable off.create early.start a.start early.update a.update ");
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndThenSparesOnlyPersistentObjects) {
    Scenes::add({"Next", [] {}});
    // Held as Refs, which can be asked after the load whether their target still exists; a plain
    // reference to the destroyed tracer could not.
    const Ref<Tracer> passing = tracer("passing");
    const Ref<Tracer> kept = tracer("kept");
    kept->object().makePersistent();

    const Shared<SceneLoad> load = Scenes::loadAsync("Next");
    load->allowActivation = false;
    runFrames(10);
    // A held load stops at 0.9 however many frames pass, and the old scene's objects live on until
    // activation is allowed.
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    runFrames();
    EXPECT_TRUE(load->isDone() && kept && !passing);
    EXPECT_EQ(Scenes::activeName(), "Next");

    // An unknown scene is reported as an error, and load returns normally.
    expectError("no scene \"Nowhere\"");
    Scenes::load("Nowhere");
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    SceneObject& shelf = SceneObject::create("shelf");
    shelf.setActive(false);
    // Under an inactive parent not even onCreate runs; it is put off until the object first
    // becomes active.
    Tracer& child = tracer("c", shelf.transform());
    runFrames();
    EXPECT_EQ(taken(), "");

    // As a root the child is active and gets create and enable at once. Going back under the
    // inactive shelf disables it again before any frame has run, so onStart has to wait for the
    // frame after the shelf is activated.
    child.transform().setParent(nullptr);
    child.transform().setParent(shelf.transform());
    shelf.setActive(true);
    runFrames();
    EXPECT_EQ(taken(), "c.create c.enable c.disable c.enable c.start c.update ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndUnsetsEveryReference) {
    const Ref<Tracer> parent = tracer("p");
    const Ref<Tracer> child = tracer("c", parent->transform());
    // Refs serve as map keys here, so their order must not change when their targets die.
    // Otherwise the lookup of 2 below would miss.
    const std::map<Ref<Tracer>, int> keyed{{parent, 1}, {child, 2}};
    // Runs in each hook of the child, its onDestroy included. The parent's Ref must hold even
    // there, after the parent's own onDestroy, and is unset only when the whole tree is done.
    child->react = [&](std::string_view) { EXPECT_TRUE(parent); };
    runFrames();
    taken();

    destroy(parent->object());
    runFrames();
    EXPECT_EQ(taken(), "p.update c.update p.disable c.disable p.destroy c.destroy ");
    // A new object may take over the memory of the destroyed ones, yet the old Refs must not come
    // to life again and point to it.
    tracer("reuses the slots");
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(keyed.at(child), 2);
    // Going through an unset Ref throws an Error instead of touching freed memory.
    EXPECT_THROW(child->enabled(), Error);
}

TEST_F(LifecycleTest, AHookMayDestroyItselfAndOthersOrThrowAndTheFrameGoesOn) {
    Tracer& first = tracer("first");
    Tracer& victim = tracer("victim");
    tracer("last");
    runFrames();
    first.react = [&](std::string_view hook) {
        // Destroying `first` below runs its onDisable and onDestroy, which call this function
        // again. Without the check those calls would start the destruction over.
        if (hook != "update") return;
        // The victim comes after `first` in the frame, so it loses its update: its disable and
        // destroy are written in the middle of first.update.
        destroyNow(victim.object());
        destroyNow(first.object());
        // Indexing an empty list throws. The error is reported with the name of the component and
        // the object, and `last` still gets its update.
        List<int>()[0] = first.order;
    };
    taken();

    expectError("Tracer on first failed: index 0 is out of range");
    runFrames();
    EXPECT_EQ(taken(), "first.update victim.disable victim.destroy first.disable first.destroy last.update ");
}

TEST_F(LifecycleTest, ShuttingDownPausesBeforeItQuits) {
    tracer("t");
    taken();
    Application::shutDown();
    // The hooks for pause and quit reach a component that is still enabled; disabling and
    // destroying come after both.
    EXPECT_EQ(taken(), "t.pause t.quit t.disable t.destroy ");
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTime) {
    auto& counter = make<StepCounter>();
    run(1s);
    // 1 s in steps of 0.02 s makes 50 steps, though the frames are 1/60 s long, so some frames
    // hold no step at all and others hold one.
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(counter.delta, 0.02f);

    Time::setScale(0);
    run(1s);
    EXPECT_EQ(Time::delta(), 0);
    Time::setScale(1);
    // A step of 0 turns physics steps off. Neither this second nor the one at scale 0 adds to the
    // count.
    Time::setPhysicsStep(0);
    run(1s);
    Time::setPhysicsStep(0.1f);
    // 1.05 s hold ten steps of 0.1 s, which lead from 50 to 60. The extra 0.05 s keep the end away
    // from the moment of a step, where rounding could decide the count.
    run(1.05s);
    EXPECT_EQ(counter.steps, 60);
}

TEST_F(LifecycleTest, InTheBackgroundOnlyRealTimePasses) {
    auto& counter = make<StepCounter>();
    run(0.5s);
    const double game = Time::preciseNow(), real = Time::preciseReal();

    Application::setPaused(true);
    run(1s);
    // Compared exactly, as a paused game must not add even a rounding error to its time. The real
    // clock runs on and is allowed one.
    EXPECT_EQ(Time::preciseNow(), game);
    EXPECT_EQ(Time::delta(), 0);
    EXPECT_NEAR(Time::preciseReal(), real + 1, 1e-6);
    EXPECT_EQ(counter.steps, 25);

    Application::setPaused(false);
    run(0.5s);
    EXPECT_NEAR(Time::preciseNow(), game + 0.5, 1e-6);
    // 25 steps from each half second of play. The second spent paused is not caught up on.
    EXPECT_EQ(counter.steps, 50);
}

TEST_F(LifecycleTest, ClocksFollowTheScaleButRealTimeAndTheDateDoNot) {
    // Game time first, real time second.
    const double start[] = {Time::preciseNow(), Time::preciseReal()};
    const int firstFrame = Time::frame();
    const auto firstDate = Time::date();
    Time::setScale(0.5f);
    run(1s);
    EXPECT_NEAR(Time::preciseNow() - start[0], 0.5, 1e-6);
    EXPECT_NEAR(Time::preciseReal() - start[1], 1, 1e-6);
    // At half scale a frame of 1/60 s is 1/120 s of game time, while its real length is unchanged.
    EXPECT_FLOAT_EQ(Time::delta(), 0.5f / 60);
    EXPECT_FLOAT_EQ(Time::realDelta(), 1.0f / 60);
    EXPECT_EQ(Time::frame() - firstFrame, 60);
    EXPECT_NEAR(std::chrono::duration<double>(Time::date() - firstDate).count(), 1, 1e-3);

    Time::setScale(1);
    Application::runFrame(1);  // A long stall slows the game down instead of making it jump.
    // Game time takes at most 0.1 s from one frame, and the real delta keeps the full second.
    EXPECT_FLOAT_EQ(Time::delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::realDelta(), 1);

    expectError("is no time scale");
    // A negative scale is reported and dropped, and the scale set before stays in force.
    Time::setScale(-1);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsAndTemplates) {
    Tracer& root = tracer("root");
    Tracer& hidden = tracer("hidden", root.transform());
    Tracer& leaf = tracer("leaf", hidden.transform());
    // This makes `leaf` inactive as well, through its parent, so by default only `root` is found.
    hidden.object().setActive(false);
    // Has the name that findObject looks for below, so a search that took in templates would find
    // it.
    SceneObject& original = SceneObject::createTemplate("leaf");
    original.addComponent<Tracer>();

    EXPECT_EQ(findComponents<Tracer>().count(), 1);
    EXPECT_EQ(findComponents<Tracer>(Inactive::Include), (List<Ref<Tracer>>{root, hidden, leaf}));
    EXPECT_FALSE(findObject("leaf"));
    EXPECT_FALSE(findObject("root/hidden/leaf"));
    EXPECT_EQ(findObject("/root/hidden/leaf", Inactive::Include), leaf.object());
    // A search that starts from a given object looks in that object too. Started at an inactive
    // object it still finds both components, without Inactive::Include, and the same goes for the
    // template.
    EXPECT_EQ(hidden.getComponentsInChildren<Tracer>().count(), 2);
    EXPECT_TRUE(original.getComponentInChildren<Tracer>());
}

TEST_F(LifecycleTest, SearchesTellClassesApartHoweverManyTheyMeet) {
    // More classes than a search keeps answers for, met in turn, so that answers are made again and displaced.
    SceneObject& root = SceneObject::create("root");
    for (int index = 0; index < 3; ++index) {
        SceneObject& child = SceneObject::create(fmt::format("child {}", index), root.transform());
        addMarkedAndUnmarked(child, std::make_integer_sequence<int, 12>());
        // Just one child gets it, so that an answer carried over from one of the other classes
        // would show up as a wrong count or a wrong child.
        if (index == 1) child.addComponent<FinalMark>();
    }

    // The second round asks the same again, after the many other classes have been through the
    // search.
    for (int round = 0; round < 2; ++round) {
        // Three children with 12 Marked each and the one FinalMark make 37.
        EXPECT_EQ(root.getComponentsInChildren<Marker>().count(), 3 * 12 + 1);
        EXPECT_EQ(root.getComponentsInChildren<Marked<7>>().count(), 3);
        EXPECT_EQ(root.getComponentsInChildren<Unmarked<11>>().count(), 3);
        EXPECT_EQ(root.getComponentInChildren<FinalMark>()->object().name(), "child 1");
        // Looks at the root alone, which has no components of these classes; its children do not
        // count here.
        EXPECT_FALSE(root.getComponent<Marker>());
    }
}

TEST_F(LifecycleTest, SearchesOfTheSceneAnswerInHierarchyOrderHoweverTheObjectsWereMade) {
    // With a few of a class the search orders them itself, with many it walks the scene: the answers are the same.
    for (const int crowd : {0, 20}) {
        SCOPED_TRACE(fmt::format("{} more", crowd));
        // Asked before the class has a component: a class not met yet in the first round, one whose components are
        // all gone in the second.
        const auto askedEarly = [&] {
            return crowd == 0 ? Ref<Marker>(findComponent<Marked<2>>()) : Ref<Marker>(findComponent<Marked<1>>());
        };
        EXPECT_FALSE(askedEarly());
        // The objects are made, moved and given components in an order unlike the final hierarchy.
        // At the end `first` holds `front` and `early`, `early` holds `moved`, and `second` holds
        // `late` and `hidden`. Thus neither the order of creation nor that of adding components
        // gives the expected answer.
        SceneObject& first = SceneObject::create("first");
        SceneObject& second = SceneObject::create("second");
        SceneObject& late = SceneObject::create("late", second.transform());
        late.addComponent<Marked<1>>();
        SceneObject& moved = SceneObject::create("moved", second.transform());
        moved.addComponent<Marked<2>>();
        SceneObject& early = SceneObject::create("early", first.transform());
        early.addComponent<Marked<3>>();
        early.addComponent<FinalMark>();
        SceneObject& front = SceneObject::create("front", first.transform());
        front.addComponent<Marked<4>>();
        // Made after `early`, but now the first child, so it has to be found before it.
        front.transform().setSiblingIndex(0);
        // Leaves `second` for a place below `early`, and so comes ahead of `late`, which was made
        // before it.
        moved.transform().setParent(early.transform());
        first.addComponent<Marked<5>>();
        SceneObject& hidden = SceneObject::create("hidden", second.transform());
        hidden.addComponent<Marked<6>>();
        hidden.setActive(false);
        SceneObject::create("gone", first.transform()).addComponent<Marked<7>>();
        destroyNow(findObject("gone"));
        SceneObject::createTemplate("template").addComponent<Marked<8>>();
        SceneObject& tail = SceneObject::create("tail");
        // These come last in the hierarchy. They raise the number of markers without changing the
        // order of the others, and `names` leaves them out.
        for (int index = 0; index < crowd; ++index) tail.addComponent<Marked<5>>();

        const auto names = [](Inactive inactive) {
            std::string listed;
            for (const Ref<Marker>& found : findComponents<Marker>(inactive))
                if (found->object().name() != "tail") listed += found->object().name() + " ";
            return listed;
        };
        // `early` is listed twice because it has two components that are markers, Marked<3> and
        // FinalMark. The search returns components, not objects.
        EXPECT_EQ(names(Inactive::Skip), "first front early early moved late ");
        EXPECT_EQ(names(Inactive::Include), "first front early early moved late hidden ");
        // 6 without the crowd and 26 with it; the hidden, destroyed and template markers are not
        // counted.
        EXPECT_EQ(findComponents<Marker>().count(), 6 + crowd);
        EXPECT_EQ(findComponent<Marker>()->object().name(), "first");
        EXPECT_EQ(findComponent<FinalMark>()->object().name(), "early");
        EXPECT_EQ(askedEarly()->object().name(), crowd == 0 ? "moved" : "late");
        EXPECT_EQ(findComponent<Marked<6>>(Inactive::Include)->object().name(), "hidden");
        EXPECT_FALSE(findComponent<Marked<6>>());
        EXPECT_FALSE(findComponent<Marked<7>>());
        EXPECT_FALSE(findComponent<Marked<8>>());

        // Activation alone must change the answer, as no component has been added or removed since
        // the search that found none.
        hidden.setActive(true);
        EXPECT_EQ(findComponent<Marked<6>>()->object().name(), "hidden");
        // Asked while there is none, then again after one is added and after it is destroyed: an
        // earlier answer must not stick.
        EXPECT_FALSE(findComponent<Marked<10>>());
        second.addComponent<Marked<10>>();
        EXPECT_EQ(findComponent<Marked<10>>()->object().name(), "second");
        // The children go with their roots. This also leaves Marked<1> without active components
        // for the question at the start of the second round.
        for (SceneObject* root : {&first, &second, &tail}) destroyNow(*root);
        EXPECT_FALSE(findComponent<Marked<10>>());
        runFrames();
    }
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndBadPosesAreRefused) {
    Transform& parent = SceneObject::create("parent").transform();
    // The quarter turn lines the child's x axis up with the parent's z axis, so the child can keep
    // a world scale of one. It takes a local scale of (1/8, 1/4, 1/2) under the parent's (2, 4,
    // 8).
    parent.setPose({1, 2, 3}, Quat::euler(0, 90, 0));
    parent.setLocalScale({2, 4, 8});
    Transform& child = SceneObject::create("child").transform();
    child.setPosition({5, 0, 0});

    child.setParent(parent);
    EXPECT_TRUE(isNear(child.position(), {5, 0, 0}));
    EXPECT_TRUE(isNear(child.forward(), Vec3::forward));
    EXPECT_TRUE(isNear(child.worldScale(), Vec3::one));
    // A transform cannot go below its own child. Such a cycle throws, whereas the bad position
    // below is reported and the old one kept.
    EXPECT_THROW(parent.setParent(child), Error);

    expectError("not finite");
    child.setPosition({std::nanf(""), 0, 0});
    EXPECT_TRUE(isNear(child.position(), {5, 0, 0}));
}

TEST_F(LifecycleTest, ChildrenKeepTheirOrderAndFollowTheParentAsTheyComeAndGo) {
    Transform& parent = SceneObject::create("parent").transform();
    Transform& elsewhere = SceneObject::create("elsewhere").transform();
    const auto names = [&] {
        std::string joined;
        for (const Transform* child : parent.childrenView()) joined += child->object().name();
        return joined;
    };
    // A few children, then many, then a few again.
    for (const char name : std::string_view("abcde")) SceneObject::create(std::string(1, name), parent);
    // Moves e to the front: abcde becomes eabcd.
    parent.child(4).setSiblingIndex(0);
    EXPECT_EQ(names(), "eabcd");
    for (const char name : std::string_view("fghijk")) SceneObject::create(std::string(1, name), parent);
    // The eleven children are eabcdfghijk. Moving k to index 1 gives ekabcdfghij, and taking e
    // away leaves kabcdfghij, in which d has index 4.
    parent.child(10).setSiblingIndex(1);
    parent.child(0).setParent(elsewhere);
    EXPECT_EQ(names(), "kabcdfghij");
    EXPECT_EQ(parent.find("d")->siblingIndex(), 4);

    parent.setPosition({0, 3, 0});
    // Each child still has a local position of zero, so it has to be exactly where the parent is,
    // whether it came early or late.
    for (const Transform* child : parent.childrenView()) EXPECT_EQ(child->position(), Vec3(0, 3, 0));
    // Taken from the front, the middle and the end, and not in sibling order, so that the rest
    // have to close up around many gaps.
    for (const char* gone : {"k", "b", "f", "h", "j", "a"}) destroyNow(parent.find(gone)->object());
    runFrames();
    EXPECT_EQ(names(), "cdgi");
    EXPECT_EQ(parent.childCount(), 4);
    EXPECT_EQ(elsewhere.childCount(), 1);
}

TEST_F(LifecycleTest, PosesSetInWorldSpaceAndWorldScalesFollowEachMoveOfTheParents) {
    Transform& first = SceneObject::create("first").transform();
    Transform& second = SceneObject::create("second").transform();
    Transform& firstChild = SceneObject::create("first child", first).transform();
    Transform& secondChild = SceneObject::create("second child", second).transform();
    // One parent is turned and moved, the other only scaled, so whatever is worked out for one
    // gives a wrong pose if it is used for the other.
    first.setPose({1, 0, 0}, Quat::euler(0, 90, 0));
    second.setLocalScale({2, 2, 2});

    // Children of different parents, placed in turn, then the first parent moves and grows.
    for (const Vec3 target : {Vec3(3, 1, 0), Vec3(-2, 4, 1)}) {
        firstChild.setPose(target, Quat::identity);
        secondChild.setPose(target, Quat::identity);
        EXPECT_TRUE(isNear(firstChild.position(), target));
        EXPECT_TRUE(isNear(secondChild.position(), target));
        // The first child's local scale is one, so it has its parent's: (1, 1, 1) in the first
        // round and (3, 3, 3) in the second.
        EXPECT_TRUE(isNear(firstChild.worldScale(), first.localScale()));
        EXPECT_TRUE(isNear(secondChild.worldScale(), {2, 2, 2}));
        // Changes the parent after its child was placed. In the second round setPose has to work
        // from this new pose and scale, not from the ones used before.
        first.setPose({0, 5, 0}, Quat::euler(30, 0, 0));
        first.setLocalScale({3, 3, 3});
    }
}

TEST_F(LifecycleTest, WorldPosesAreTheProductsOfTheParentsToTheLastBit) {
    Transform& parent = SceneObject::create("parent").transform();
    Transform& child = SceneObject::create("child", parent).transform();
    Transform& placed = SceneObject::create("placed", parent).transform();
    const auto same = [](const auto& first, const auto& second) {
        // Compares bytes, which is stricter than ==: 0 and -0 count as different, and a difference
        // in the last bit is enough to fail.
        return std::memcmp(&first, &second, sizeof first) == 0;
    };

    // Scales of the parent and the child: none, only the parent's, only the child's, and a parent
    // mirrored along x with an evenly scaled child.
    const std::pair<Vec3, Vec3> scales[] = {
        {Vec3::one, Vec3::one}, {{2, 0.5f, 3}, Vec3::one}, {Vec3::one, {0.3f, 1, 7}}, {{-1, 2, 1}, {1.5f, 1.5f, 1.5f}}};
    for (const auto& [parentScale, childScale] : scales) {
        parent.setPose({1, -2, 3}, Quat::euler(10, 70, -35));
        parent.setLocalScale(parentScale);
        child.setLocalPose({0.4f, 1.1f, -0.6f}, Quat::euler(-50, 15, 80));
        child.setLocalScale(childScale);

        // The order of the factors matters: the child's local pose applies first and the parent's
        // after it.
        const Affine expected =
            parent.localToWorld() * Affine::from(child.localPosition(), child.localRotation(), childScale);
        EXPECT_TRUE(same(child.localToWorld(), expected));
        EXPECT_TRUE(same(child.rotation(), parent.rotation() * child.localRotation()));
        // The world scale is the part of each matrix axis that lies along the matching axis of the
        // rotation, not its length. It can thus be negative: an axis of (-2, 0, 0) against (1, 0,
        // 0) gives -2, where a length would give 2.
        const Affine axes = Affine::from(Vec3::zero, child.rotation());
        EXPECT_TRUE(
            same(child.worldScale(), Vec3(dot(axes.x, expected.x), dot(axes.y, expected.y), dot(axes.z, expected.z))));

        // Through the parent's inverse, as by who places many of its children in a row.
        placed.setPose(child.position(), child.rotation());
        // Kept before the second placement overwrites them.
        const Vec3 position = placed.localPosition();
        const Quat rotation = placed.localRotation();
        // Takes the parent's inverse from the caller, who can then work it out once for many
        // children. It has to match the parent's present pose for the result to equal that of
        // setPose.
        placed.setPoseBelow(parent.localToWorld().inverse(), child.position(), child.rotation());
        EXPECT_TRUE(same(placed.localPosition(), position));
        EXPECT_TRUE(same(placed.localRotation(), rotation));
    }
}

TEST_F(LifecycleTest, AWatchHearsOnceOfEachMoveOfAnAncestor) {
    static TransformWatch watch;
    Transform& parent = SceneObject::create("parent").transform();
    watch.add(SceneObject::create("child", parent).transform());

    for (const float x : {1.0f, 2.0f}) {
        // Two moves before one drain are heard as one, and the position read then is the latest.
        // The child itself is never moved; it is told because its parent was.
        parent.setPosition({-x, 0, 0});
        parent.setPosition({x, 0, 0});
        List<Vec3> heard;
        // Draining also makes the watch ready for the next move, which the second round relies on.
        watch.drain([&](Transform& moved) { heard.add(moved.position()); });
        EXPECT_EQ(heard, List<Vec3>{Vec3(x, 0, 0)});
    }
}

TEST_F(LifecycleTest, AWatchPassesOverADismissedChangeAndHearsTheNextOneInItsPlace) {
    static TransformWatch watch;
    Transform& first = SceneObject::create("first").transform();
    Transform& second = SceneObject::create("second").transform();
    watch.add(first);
    watch.add(second);
    const auto heard = [&] {
        List<std::string> names;
        watch.drain([&](Transform& moved) { names.add(moved.object().name()); });
        return names;
    };

    first.setPosition({1, 0, 0});
    // Takes back the change that is waiting, but the transform stays watched. Nothing is heard of
    // `second` either, so adding a transform does not count as a change.
    watch.dismiss(first);
    EXPECT_EQ(heard(), List<std::string>{});

    first.setPosition({2, 0, 0});
    watch.dismiss(first);
    second.setPosition({2, 0, 0});
    // The dismissed change has kept its place in the queue, so `first` is heard before `second`
    // although its last move came later.
    first.setPosition({3, 0, 0});
    EXPECT_EQ(heard(), (List<std::string>{"first", "second"}));

    first.setPosition({4, 0, 0});
    watch.dismiss(first);
    // A change of layer is heard like a move, also right after a dismissed one.
    first.object().setLayer(3);
    EXPECT_EQ(heard(), List<std::string>{"first"});
    EXPECT_EQ(heard(), List<std::string>{});
}

TEST_F(LifecycleTest, TheGameIsPlayedAtEveryStartUntilASetupToolSaysOtherwise) {
    EXPECT_TRUE(Application::isPlaying());
    // Holds until the next start only, since restart() brings the playing state back.
    Application::setPlaying(false);
    EXPECT_FALSE(Application::isPlaying());
    restart();
    EXPECT_TRUE(Application::isPlaying());
}

}  // namespace
