/*
 * Hands YAML texts to the content system under file names and checks the objects and assets built
 * from them. A test provides its files first, then spawns or loads something that refers to them,
 * and reads the result back from the components. The loaders registered below serve made-up file
 * endings, which lets the tests follow caching, fallbacks and model templates without real
 * formats. Faults are caught as text, because their wording, file and line are part of what is
 * checked.
 */
#include "engine/Content/Content.h"

#include "engine/Content/AssetLoader.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Content/Specimens.h"

namespace engine {
namespace {

using ContentFiles::provide;
using specimens::Gadget;
using specimens::Lamp;
using specimens::Paint;

// The gloss adds the length of the file's contents to that of the part's name, so a test can see
// that both arrived: "four" with the part "lid" gives 4 + 3 = 7.
Shared<Paint> loadTin(const AssetRequest& request) {
    const auto paint = makeShared<Paint>();
    paint->gloss = static_cast<float>(request.read().size() + request.part.size());
    return paint;
}

// Ignores the request and builds root, Arm and Hand in a line, so a .rig name works without a file
// being provided for it.
void importRig(const AssetRequest&, SceneObject& root) {
    SceneObject::create("Hand", SceneObject::create("Arm", root.transform()).transform());
}

const AssetLoader tins({".tin"}, loadTin);
const AssetLoader cans(
    {".can"}, loadTin, +[] { return makeShared<Paint>(); });
const ObjectImporter rigs({".rig"}, importRig);

class ContentTest : public EngineTest {
protected:
    static Gadget& gadget(const std::string& fields) {
        return *spawnFromText("Gadget: {" + fields + "}")->getComponent<Gadget>();
    }
    template <class T>
    static T& at(std::string_view path) {
        // Finds inactive objects too, since some tests switch theirs off. Neither the object nor
        // the component is checked for null, so both must exist.
        return *findObject(path, Inactive::Include)->getComponent<T>();
    }
    // Gives the fault's text, or "no fault" when nothing was thrown; a search for the expected
    // reason then fails and the message shows why. Exceptions other than Error pass through.
    static std::string faultOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const Error& failure) {
            return failure.what();
        }
        return "no fault";
    }
};

TEST_F(ContentTest, ReadsEveryKindOfValue) {
    Layers::setName(9, "Enemy");
    // Covers short and long forms side by side: a single 2 fills all three sizes, a gun may be a
    // list in the order of its fields or a map of some of them, and a step may be a bare name or a
    // map with its type. The quotes around 007 keep it text.
    const Gadget& read = gadget(R"(on: true, count: layer Enemy, speed: (1 + 2) * -0.5, label: "007", mood: Angry,
        size: 2, turn: 90, curve: [[0, 0], [2, 1]], gradient: ["#000", "#fff"], mask: {except: [Enemy, UI]},
        gun: {name: Pistol}, guns: [[Rifle, 30], {ammo: 1}], prices: {tea: 3}, limit: 4,
        steps: [Pause, {type: Pause, seconds: 2}], level: 21, enabled: false)");

    EXPECT_TRUE(read.on);
    EXPECT_EQ(read.count, 9);
    EXPECT_EQ(read.speed, -1.5f);
    EXPECT_EQ(read.label, "007");
    EXPECT_EQ(read.mood, specimens::Mood::Angry);
    EXPECT_EQ(read.size, Vec3(2, 2, 2));
    EXPECT_TRUE(isNear(read.turn * Vec3::forward, Vec3::right));
    // The curve runs straight from (0, 0) to (2, 1), so at 0.5 it has risen to 0.25.
    EXPECT_FLOAT_EQ(read.curve.evaluate(0.5f), 0.25f);
    EXPECT_EQ(read.gradient.evaluate(0.5f), Color::grey);
    EXPECT_EQ(read.mask, ~(LayerMask::of(9) | LayerMask::of(Layers::ui)));
    // The pistol was given no ammo and keeps the field's default.
    EXPECT_EQ(read.gun.ammo, 5);
    EXPECT_EQ(read.guns[0].ammo, 30);
    EXPECT_EQ(read.prices.at("tea"), 3);
    EXPECT_EQ(read.limit, 4);
    EXPECT_EQ(read.steps[1].as<specimens::Pause>()->seconds, 2);
    EXPECT_EQ(read.level(), 21);
    EXPECT_FALSE(read.enabled());
}

TEST_F(ContentTest, ReadsColours) {
    provide("common/palette.yaml", "{red: '#ff0000', wine: red*0.5}");
    // A factor below 1 darkens, while one above 1 goes towards white: red*1.5 is halfway there,
    // with green and blue at 0.5. A percentage after the colour sets its alpha, and so do the last
    // two digits of an eight-digit code.
    const std::pair<std::string, Color> cases[] = {{"'#00ff0000'", {0, 1, 0, 0}}, {"'#00f'", {0, 0, 1}},
                                                   {"[1, 0.5, 0]", {1, 0.5f, 0}}, {"wine", {0.5f, 0, 0}},
                                                   {"red*1.5", {1, 0.5f, 0.5f}},  {"red*0.5 25%", {0.5f, 0, 0, 0.25f}}};
    for (const auto& [text, color] : cases) EXPECT_EQ(gadget("color: " + text).color, color) << text;
}

// Values pass through three levels, and the one nearest the instance wins. The range is 3 in the
// base, 4 from tall.yaml and 5 from Changed; the lamp doubles what arrives, which gives 8 for
// Plain and 10 for Changed. The title is not given again, so Changed keeps Tall.
TEST_F(ContentTest, AnInstanceOverridesItsTemplateAndItsTemplatesTemplate) {
    provide("base.yaml", R"(
params: {range: 3, title: Base}
Gadget: {lamp: Bulb, speed: 1, count: 1, label: "${title}!", guns: [[A, 1]], target: Cap}
children:
  Shade: {children: {Bulb: {Lamp: {range: $range * 2}}}}
  Cap:
)");
    provide("tall.yaml", "{from: base.yaml, with: {range: 4, title: Tall}, Gadget: {speed: 2}, tag: Tall}");
    spawnFromText(R"(
objects:
  Plain: tall.yaml
  Changed:
    from: tall.yaml
    with: {range: 5}
    treeLayer: UI
    Gadget: {count: 7, guns.0.ammo: 8, guns+: [[B, 2]], size.y: 3}
    Lamp:
    Lamp#2: {range: 9}
    remove: Cap
    children: {Extra: {layer: 2}}
    edit:
      Bulb: {active: false, children: {Moth: }}
)");

    // The range is noted when the gadget is created, so this also shows that the lamp had its
    // reference and value by then.
    EXPECT_EQ(at<Gadget>("Plain").lampRangeAtCreation, 8);
    // The gun that Changed appends must not reach the template or its other instance.
    EXPECT_EQ(at<Gadget>("Plain").guns.count(), 1);
    const Gadget& changed = at<Gadget>("Changed");
    EXPECT_EQ(changed.lamp->object().path(), "Changed/Shade/Bulb");
    EXPECT_EQ(changed.lampRangeAtCreation, 10);
    EXPECT_EQ(changed.label, "Tall!");
    EXPECT_EQ(changed.object().tag(), "Tall");
    // The speed comes from tall.yaml, the count from the instance, and size.y changes one part of
    // a value.
    EXPECT_EQ(std::tuple(changed.speed, changed.count, changed.size.y), std::tuple(2, 7, 3));
    // guns.0.ammo replaces a single field, so the first gun keeps its name A, and guns+ appends
    // instead of replacing the list.
    EXPECT_EQ(std::tuple(changed.guns[0].name, changed.guns[0].ammo, changed.guns[1].name), std::tuple("A", 8, "B"));
    EXPECT_EQ(changed.getComponents<Lamp>()[1]->range, 9);
    // The base aims at Cap, which the instance removes, so the reference ends up empty instead of
    // being a fault.
    EXPECT_FALSE(changed.target);
    EXPECT_FALSE(changed.lamp->object().active());
    EXPECT_TRUE(changed.lamp->transform().find("Moth"));
    // treeLayer reaches down to objects that come from the template, but Extra's own layer wins
    // over it.
    EXPECT_EQ(changed.lamp->object().layer(), Layers::ui);
    EXPECT_EQ(findObject("Changed/Extra")->layer(), 2);
}

TEST_F(ContentTest, ASwitchGivenToATemplateTurnsOnePartOnAndAnotherOff) {
    // One parameter drives two objects in opposite ways: with ai false the root is on and Brain is
    // off, and with ai true it is the other way round.
    provide("switched.yaml", "{params: {ai: false}, Gadget: {on: not $ai}, children: {Brain: {Gadget: {on: $ai}}}}");
    spawnFromText("objects: {Plain: switched.yaml, Driven: {from: switched.yaml, with: {ai: true}}}");
    EXPECT_TRUE(at<Gadget>("Plain").on);
    EXPECT_FALSE(findObject("Plain/Brain")->getComponent<Gadget>()->on);
    EXPECT_FALSE(at<Gadget>("Driven").on);
    EXPECT_TRUE(findObject("Driven/Brain")->getComponent<Gadget>()->on);

    EXPECT_NE(faultOf([&] { spawnFromText("objects: {Odd: {Gadget: {on: not true}}}"); }).find("true or false"),
              std::string::npos);
}

TEST_F(ContentTest, ResolvesReferences) {
    provide("seeker.yaml", "{params: {prey: null}, Gadget: {target: $prey}, children: {Twin: }}");
    // References are looked up from Me, where the gadget sits. A bare name takes an own child
    // before others of that name, and a leading slash starts at the roots. B/Deep may leave out
    // the level between, and an id works like a name.
    const std::pair<std::string, std::string> cases[] = {
        {"Twin", "A/Me/Twin"}, {"../Twin", "A/Twin"},    {".", "A/Me"},          {"..", "A"},
        {"/Twin", "Twin"},     {"B/Deep", "B/Mid/Deep"}, {"Deep", "B/Mid/Deep"}, {"hidden", "B/Mid"}};
    for (const auto& [reference, path] : cases) {
        // The doubled braces come out of fmt as single ones, and the one plain pair takes the
        // reference. The spawn returns the first object, A, whose only gadget is the one on Me.
        const Ref<SceneObject> first = spawnFromText(fmt::format(R"(
objects:
  A: {{children: {{Me: {{from: seeker.yaml, with: {{prey: {}}}}}, Twin: }}}}
  B: {{children: {{Mid: {{id: hidden, children: {{Deep: }}}}}}}}
  Twin:
)",
                                                                 reference));
        EXPECT_EQ(first->getComponentInChildren<Gadget>()->target->path(), path) << reference;
    }
}

TEST_F(ContentTest, AModelServesAsATemplateAndTakesThingsOnItsBones) {
    // Torch is written as a child of the root but names Hand as its parent, and its position then
    // counts from Hand.
    const Ref<SceneObject> hero =
        spawnFromText("{from: hero.rig, children: {Torch: {parent: Hand, position: [0, 1, 0]}}}");
    EXPECT_EQ(hero->transform().find("Arm/Hand/Torch")->localPosition(), Vec3::up);
    EXPECT_TRUE(instantiate(loadTemplate("hero.rig"))->transform().find("Arm/Hand"));
}

TEST_F(ContentTest, PlacesOneThingManyTimes) {
    provide("post.yaml", "{params: {n: 0}, Gadget: {count: $n}}");
    spawnFromText(R"(
objects:
  Route:
    Gadget: {points: Route/*}
    children:
      Post: {from: post.yaml, places: [[1, 0, 0], [2, 0, 0, 90, 3], {position: [3, 0, 0], with: {n: 7}}]}
      Row ${index}: {from: post.yaml, with: {n: $index}, position: [0, 1, 0], repeat: {count: 2, step: [0, 0, 5]}}
      Cell: {from: post.yaml, with: {n: $x + 10 * $z}, repeat: {count: [2, 1, 2], step: [2, 0, 3]}}
)");
    const List<Ref<Transform>>& points = at<Gadget>("Route").points;
    // Three posts, two rows and 2 * 1 * 2 = 4 cells make 9, listed in the order they are written:
    // posts at 0 to 2, rows at 3 and 4, cells from 5 on.
    ASSERT_EQ(points.count(), 9);
    // The short form of a place holds position, turn and scale. Turned by 90 degrees, forward
    // points along x, and the scale of 3 carries it from 2 to 5.
    EXPECT_TRUE(isNear(points[1]->pointToWorld(Vec3::forward), {5, 0, 0}));
    EXPECT_EQ(points[2]->getComponent<Gadget>()->count, 7);
    EXPECT_EQ(at<Gadget>("Row 1").count, 1);
    // Copies are counted from 0, so Row 1 stands one step of 5 beyond the written position.
    EXPECT_EQ(at<Transform>("Row 1").position(), Vec3(0, 1, 5));
    // The last cell has x = 1 and z = 1: it stands at one step both ways, and its count is 1 + 10
    // * 1 = 11.
    EXPECT_EQ(points[8]->position(), Vec3(2, 0, 3));
    EXPECT_EQ(points[8]->getComponent<Gadget>()->count, 11);
}

TEST_F(ContentTest, BindsCallbacks) {
    const Ref<SceneObject> root = spawnFromText(R"(
params: {bulb: Bulb}
Gadget:
  onUse:
    - Bulb.flash
    - Bulb.dim
    - {Bulb.dim: 1, Bulb.aim: [1, 2, 3]}
    - Bulb:Lamp.say: [hi, 2]
    - $bulb.say: ho
    - Bulb.follow: Bulb
    - setActive: false
children: {Bulb: {Lamp: }}
)");
    // The calls are made on a copy, whose callbacks have to reach the copy's own Bulb and leave
    // the first root untouched.
    const Ref<SceneObject> copy = instantiate(root);
    copy->getComponent<Gadget>()->onUse(0.5f);
    // Calls run in the order they are listed. dim without a value takes the event's 0.5, while a
    // written 1 replaces it. The last call switches the copy off, so the lamp is found just by
    // including inactive objects.
    EXPECT_EQ(copy->getComponentInChildren<Lamp>(Inactive::Include)->calls, "flash dim0.5 dim1 aim3 hix2 hox1 Bulb ");
    EXPECT_FALSE(copy->active());
    EXPECT_TRUE(root->active());
}

TEST_F(ContentTest, TemplatesAndAssetsMayReferToEachOtherInCircles) {
    provide("hen.yaml", "{Gadget: {other: egg.yaml, lamp: egg.yaml#Yolk, paint: shell.yaml}}");
    provide("egg.yaml",
            "{Gadget: {other: hen.yaml, target: {from: egg.yaml, tag: Rotten}}, children: {Yolk: {Lamp: }}}");
    provide("shell.yaml", "{type: Paint, splash: hen.yaml}");

    const Ref<Gadget> hen = loadTemplate("hen.yaml")->getComponent<Gadget>();
    // The circle closes on the same hen; loading egg.yaml does not build a second one.
    EXPECT_EQ(hen->other->other, hen);
    EXPECT_EQ(hen->lamp->object().path(), "egg/Yolk");
    EXPECT_EQ(hen->paint->splash, hen->object());
    // The target is a variant of egg.yaml written inside egg.yaml itself, with its own tag.
    EXPECT_EQ(hen->other->target->tag(), "Rotten");
    // A loaded template has its references but has not been through creation as a spawned object
    // has, so the range noted there is still 0. It does not show up among the scene's roots
    // either.
    EXPECT_EQ(hen->lampRangeAtCreation, 0);
    EXPECT_TRUE(rootObjects().empty());
}

// The egg has no fault of its own but points at a hen that failed, so it must not stay behind half
// connected. The second attempt at the hen shows that the failed one was not kept as if it were
// loaded.
TEST_F(ContentTest, AFailedTemplateTakesAlongThoseThatPointAtIt) {
    provide("hen.yaml", "Gadget: {other: egg.yaml, sped: 1}");
    provide("egg.yaml", "Gadget: {other: hen.yaml}");
    EXPECT_THROW(loadTemplate("hen.yaml"), Error);
    EXPECT_THROW(loadTemplate("hen.yaml"), Error);
    EXPECT_THROW(loadTemplate("egg.yaml"), Error);
}

TEST_F(ContentTest, InlineAssetsAreSharedAsFarAsTheirParametersAgree) {
    provide("matt.yaml", "{type: Paint, color: '#f00', gloss: 9}");
    provide("box.yaml", "{params: {gloss: 1}, Gadget: {paint: {from: matt.yaml, gloss: $gloss, undercoat: '#00f'}}}");
    spawnFromText("objects: {A: box.yaml, B: box.yaml, C: {from: box.yaml, with: {gloss: 2}}}");

    // A and B both pass gloss 1 and share one paint, loaded once, while C's gloss of 2 needs its
    // own. matt.yaml itself keeps 9, since the overrides do not write back to it.
    const Shared<Paint> paint = at<Gadget>("A").paint;
    EXPECT_EQ(paint, at<Gadget>("B").paint);
    EXPECT_EQ(std::tuple(paint->color, paint->gloss, paint->timesLoaded), std::tuple(Color::red, 1, 1));
    // A bare colour is enough to describe a whole paint.
    EXPECT_EQ(paint->undercoat->color, Color::blue);
    EXPECT_EQ(at<Gadget>("C").paint->gloss, 2);
    EXPECT_EQ(loadAsset<Paint>("matt.yaml")->gloss, 9);
}

TEST_F(ContentTest, AssetsAreCachedWhileSomebodyHoldsThem) {
    provide("a.tin", "four");
    const Shared<Paint> held = gadget("paint: a.tin#lid").paint;
    // The strong reference ends with this line, so from here on just the cache keeps the asset
    // alive, until unused assets are unloaded. The part `lid` is an asset of its own and is held
    // by `held`.
    const std::weak_ptr<Paint> dropped = loadAsset<Paint>("a.tin").owner();
    EXPECT_EQ(held->gloss, 7);
    EXPECT_FALSE(dropped.expired());

    Application::unloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(loadAsset<Paint>("a.tin#lid"), held);

    // A missing .can is reported and replaced by the loader's plain paint; the error has to be
    // announced before the load that causes it.
    expectError("missing.can");
    EXPECT_TRUE(loadAsset<Paint>("missing.can"));
}

TEST_F(ContentTest, EveryFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    provide("loop.yaml", "\n\n\nchildren: {Again: loop.yaml}");
    provide("self.yaml", "\n\n\n{type: Paint, from: self.yaml}");
    provide("plain.yaml", "Gadget: {paint: {gloss: 1}}");
    // First exists in the spawned text, but a template has to find its references within itself,
    // so this one fails.
    provide("nosy.yaml", "\n\n\nGadget: {target: First}");
    const std::pair<std::string, std::string> cases[] = {
        {"Gadgte: ", "did you mean `Gadget`"},
        {"Gadget: {sped: 1}", "did you mean `speed`"},
        {"Gadget: {speed: fast}", "expected a number"},
        {"Gadget: {speed: }", "expected a number"},
        {"Gadget: {speed: 1, speed: 2}", "given twice"},
        {"Gadget: {speed: $gone}", "no parameter $gone"},
        {"Gadget: {count: 1.5}", "whole number"},
        {"Gadget: {small: 300}", "300"},
        {"Gadget: {on: 1}", "true or false"},
        {"Gadget: {mood: Glum}", "Calm, Angry"},
        {"Gadget: {size: [1, 2]}", "3 numbers"},
        {"Gadget: {color: '#12'}", "a colour"},
        {"Gadget: {curve: [[1, 0], [0, 1]]}", "rising order"},
        {"Gadget: {mask: Ghosts}", "no layer"},
        {"Gadget: {guns.3.ammo: 1}", "no item 3"},
        {"Gadget: {steps: [{type: Lamp}]}", "no kind of Step"},
        {"Gadget: {target: Nobody}", "no object \"Nobody\""},
        {"Gadget: {target: X}, children: [X: , X: ]", "could be"},
        {"Gadget: {lamp: First}", "has no specimens::Lamp"},
        {"Gadget: {target: gone.yaml}", "no file"},
        {"Gadget: {paint: gone.tin}", "no file"},
        {"Gadget: {paint: ../../etc/x.tin}", "not a path inside"},
        {"Gadget: {paint: /etc/x.yaml}", "not a path inside"},
        {"Gadget: {paint: {gloss: -1}}", "cannot be negative"},
        {"Gadget: {paint: {splash: First}}", "no template file"},
        {"Gadget: {paint: self.yaml}", "self.yaml:4: self.yaml extends itself"},
        {"Gadget: {onUse: flsh}, Lamp: ", "did you mean `flash`"},
        {"Gadget: {onUse: aim}, Lamp: ", "needs"},
        {"Gadget: {onUse: {dim: [1, 2]}}, Lamp: ", "expected a number"},
        {"Gadget: {onUse: {setEnabled: true}}", "several components"},
        {"from: plain.yaml, Gadget: {paint.gloss: 2}", "an asset is shared"},
        {"from: plain.yaml, with: {size: 1}", "no parameter `size`"},
        {"from: plain.yaml, edit: {Lid: }", "no object \"Lid\""},
        {"from: loop.yaml", "loop.yaml:4: loop.yaml extends or contains itself"},
        {"from: nosy.yaml", "nosy.yaml:4: there is no object"},
        {"remove: plain.yaml", "another file"},
        {"repeat: [1000, 1000, 1000]", "copies"},
        {"position: [1/0, 0, 0]", "finite"},
        {"position: [1, 2", "did not find"},
    };
    for (const auto& [object, reason] : cases) {
        const std::string fault = faultOf([&] { spawnFromText("objects:\n  First:\n  Faulty: {" + object + "}"); });
        EXPECT_TRUE(fault.find(reason) != fault.npos && fault.find(".yaml:") != fault.npos) << object << "\n" << fault;
        EXPECT_TRUE(fault.find(".yaml:3") != fault.npos || reason.find(":4") != reason.npos) << fault;
        // First was sound, yet it must be gone as well: a spawn succeeds as a whole or leaves
        // nothing.
        EXPECT_TRUE(rootObjects().empty()) << object;
    }
}

TEST_F(ContentTest, TheProjectNamesLayersAndScenesWhichCanIncludeOthers) {
    // Scenes are numbered in the order they are written, so 1 is Yard. The project is loaded first
    // because yard.yaml uses the layer name Player, which it defines as 8.
    provide("test.yaml", "{scenes: {Menu: menu.yaml, Yard: yard.yaml}, layers: {8: Player}}");
    provide("menu.yaml", "objects: {Sun: {Lamp: }, Title: }");
    provide("yard.yaml",
            "{include: menu.yaml, remove: Title, edit: {Sun: {layer: Player}}, objects: {Me: {Gadget: {lamp: Sun}}}}");
    loadProject("test.yaml");
    Scenes::load(1);
    runFrames();

    EXPECT_EQ(Scenes::activeName(), "Yard");
    // Me refers to a Sun from the included file, and the edit has already moved that Sun to
    // Player's layer.
    EXPECT_EQ(at<Gadget>("Me").lamp->object().layer(), 8);
    EXPECT_FALSE(findObject("Title"));
}

}  // namespace
}  // namespace engine
