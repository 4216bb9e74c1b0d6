/*
 * Looks types up by name, then reads, writes and calls the members of the specimens through View,
 * Value and Method, and compares the results with the plain C++ objects behind them. Refusals
 * count as much as successes: a value that does not fit must throw Error, and a member that cannot
 * be expressed must be absent from the table.
 */
#include "engine/Reflection/Call.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Reflection/Specimens.h"

namespace specimens {
// Awkward holds a unique_ptr<Hidden>, whose destruction needs the complete type, so its
// constructor and destructor follow the definition here. Code that sees just the header has to
// cope with Hidden being incomplete.
struct Awkward::Hidden {};
Awkward::Awkward() = default;
Awkward::~Awkward() = default;
}  // namespace specimens

namespace engine::reflection {
namespace {

using namespace specimens;
using ReflectionTest = EngineTest;

// Finds the overload by the arguments given, as a caller that knows just a name would. The
// returned Value is a temporary, so what as() points to must be read within the same expression.
template <class... Args>
Value callOn(View instance, std::string_view name, const Args&... args) {
    const std::vector<View> arguments{View::of(args)...};
    const Method* method = chooseOverload(instance.type().findMethods(name), arguments);
    if (!method) throw Error("no overload fits");
    return call(*method, instance, arguments);
}

TEST_F(ReflectionTest, FindsTypesByAnyUniqueTailOfTheirName) {
    EXPECT_EQ(Type::find("specimens::Probe"), &typeOf<Probe>());
    EXPECT_EQ(Type::find("Probe"), Type::find(typeid(Probe)));
    EXPECT_EQ(Type::find("Curve::Key")->name, "engine::Curve::Key");
    // More than one type name ends in "Key", so the short name finds nothing, while "Curve::Key"
    // is long enough to be unique.
    EXPECT_EQ(Type::find("Key"), nullptr);
    EXPECT_GE(Type::findAll("Key").size(), 2u);
    EXPECT_EQ(Type::find("Stop::Side")->findEnumerator("Right")->value, 200);
}

TEST_F(ReflectionTest, ReachesPrivateInheritedAndTemplateFields) {
    Probe& probe = make<Probe>();
    // The view is made from a base class, yet it must find the fields of the whole Probe, those
    // inherited from its templates included.
    const View view = View::of<IDamageable>(probe);
    view.field("health").setInteger(5);
    view.field("label").string() = "crate";
    // The elements are converted one by one, as the list given holds int and the field float.
    view.field("held").assign(View::of(List<int>{1, 2}));
    view.field("span").field("high").assign(View::of(Vec3::up));
    view.field("weights").at(1).setNumber(0.5);
    // Text is matched with the name of an enumerator, here First, which is -1.
    setMember(view, "loose", View::of(std::string("First")));
    setMember(view, "maybe", View::of(Vec2(1, 2)));

    EXPECT_EQ(probe.Health(), 5);
    EXPECT_EQ(probe.label, "crate");
    EXPECT_EQ(probe.held, (List<float>{1, 2}));
    EXPECT_EQ(probe.span.high, Vec3::up);
    EXPECT_EQ(probe.weights[1], 0.5f);
    EXPECT_EQ(probe.loose, First);
    EXPECT_EQ(probe.maybe, Vec2(1, 2));
    // Owning and raw pointers and events are no fields. The event is listed among events()
    // instead.
    for (const char* absent : {"switchedOn", "owner", "scratch", "raw", "changed"})
        EXPECT_FALSE(view.field(absent)) << absent;
    EXPECT_EQ(view.type().events().front().name, "changed");
}

TEST_F(ReflectionTest, RefusesValuesThatDoNotFit) {
    Probe& probe = make<Probe>();
    const View view = View::of(probe);
    Stop stop;
    // Side is stored in a std::uint8_t, so 256 is one more than fits.
    EXPECT_THROW(View::of(stop).field("Side").setInteger(256), Error);
    EXPECT_THROW(view.field("health").setNumber(1.5), Error);
    // The largest float is about 3.4e38, so 1e39 would become infinity.
    EXPECT_THROW(view.field("weights").at(0).setNumber(1e39), Error);
    EXPECT_THROW(view.field("weights").resize(3), Error);
    EXPECT_THROW(setMember(view, "loose", View::of(std::string("Third"))), Error);
    // The number is not turned into the text "1" here, though convert() can do that.
    EXPECT_THROW(setMember(view, "label", View::of(1)), Error);
    EXPECT_THROW(view.field("victim").setObject(&probe.transform()), Error);
    // Shape is abstract and cannot be made, and Stop can be made but is no Shape.
    EXPECT_THROW(view.field("shape").emplace(typeOf<Shape>()), Error);
    EXPECT_THROW(view.field("shape").emplace(typeOf<Stop>()), Error);

    view.field("victim").setObject(&probe);
    // Calling through the interface checks that the stored pointer was adjusted to the virtual
    // base: 100 - 1 = 99.
    probe.victim->Damage(1);
    EXPECT_EQ(probe.Health(), 99);
}

TEST_F(ReflectionTest, CallsOverloadsDefaultsAndProperties) {
    Probe& probe = make<Probe>();
    const View view = View::of(probe);
    callOn(view, "hear", 3);
    callOn(view, "hear", 3.5);
    callOn(view, "hear", std::string("hello"));
    callOn(view, "hear", probe.transform());
    callOn(view, "hear", Ref<SceneNode>(probe.object()));
    EXPECT_EQ(probe.heard, (List<std::string>{"int 3", "float", "text hello", "transform Object", "object Object"}));

    // The default of the second parameter fills in: 1 + 20 = 21.
    EXPECT_EQ(*callOn(view, "sum", 1).as<int>(), 21);
    EXPECT_EQ(*callOn(view, "sum", 1, 2).as<int>(), 3);
    EXPECT_EQ(*callOn(view, "twice", 4).as<int>(), 8);
    EXPECT_EQ(*callOn(view, "self").as<Ref<Probe>>(), probe);
    callOn(view, "hold", 2);
    EXPECT_EQ(probe.held, List<float>{2});

    // A getter and setter pair acts as one member. Writing 500 goes through SetHealth, which caps
    // it at 100, where the field itself would have taken 500.
    setMember(view, "Health", View::of(500));
    EXPECT_EQ(getMember(view, "Health").view().integer(), 100);
    setMember(view, "enabled", View::of(false));
    EXPECT_FALSE(probe.enabled());
}

TEST_F(ReflectionTest, LeavesOutWhatItCannotExpress) {
    const Type& type = typeOf<Awkward>();
    ASSERT_EQ(type.fields().size(), 1u);
    const Value awkward(type);
    awkward.view().field("kept").setInteger(4);
    // The const and the plain overload both fit; the call must settle on one instead of failing as
    // ambiguous.
    EXPECT_EQ(*callOn(awkward, "both").as<int>(), 4);
    EXPECT_TRUE(type.findMethods("take").empty());
    EXPECT_FALSE(typeOf<OwnsUnknown>().isConstructible());
}

TEST_F(ReflectionTest, AssetsMadeByNameKnowTheirOwner) {
    const Shared<Asset> asset = createShared<Asset>(*Type::find("specimens::Paint"));
    // The object is made from a type known at run time, and shared_from_this() works only if its
    // owner was registered through the Asset base.
    EXPECT_EQ(asset->shared_from_this(), asset.owner());
    EXPECT_TRUE(asset.as<Paint>());
}

TEST_F(ReflectionTest, KnowsWhichHooksAClassOverrides) {
    struct Local : Probe {};
    // Probe overrides onUpdate itself and inherits onLateUpdate from Holder; both count. Local has
    // no table, so every hook is assumed to be overridden.
    EXPECT_EQ(overriddenHooks(typeid(Probe)), hookSet(Hook::Update, Hook::LateUpdate));
    EXPECT_EQ(overriddenHooks(typeid(Transform)), 0u);
    EXPECT_EQ(overriddenHooks(typeid(Local)), ~HookSet{0});
}

}  // namespace
}  // namespace engine::reflection
