/*
 * Defines the steps that open scenes, let time pass and change the running program. Each StepKind
 * constant joins a name and its extra keys to a function that gets the Step: the main argument
 * comes from step.value, the extra keys from step.whole. Names and paths in a script are resolved
 * through the functions of Subject.h, and frames or seconds pass through step.run.
 */
#include "app/Launch.h"
#include "engine/Content/References.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Playtest/Run.h"
#include "tools/Playtest/StepKind.h"
#include "tools/Playtest/Subject.h"

// Steps that let time pass or reach into the program.
namespace playtest {

using namespace engine;

namespace {

Transform& transformNamed(const Authored& name) {
    return findNode(name, name.text()).transform();
}

// The search covers inactive objects too, and asks reflection whether a component has an operation
// called Construct.
bool needsServices(const SceneObject& root) {
    const auto constructs = [](const Component& component) {
        return !reflection::View::of(component).type().findMethods("Construct").empty();
    };
    return root.firstMatch(SceneNode::Reach::Children, Inactive::Include, constructs).find() != nullptr;
}

const StepKind scene("scene", {}, [](const Step& step) {
    app::openScene(step.value.text());
    step.run.runFrames();
});

const StepKind wait("wait", {}, [](const Step& step) { step.run.runFor(step.value.number()); });

const StepKind frames("frames", {},
                      [](const Step& step) { step.run.runFrames(static_cast<int>(step.value.integer())); });

const StepKind spawn("spawn", {"at", "name"}, [](const Step& step) {
    const SceneObject& original = resolveReference(step.value).object();
    const std::optional<Authored> at = step.whole.find("at");
    const std::optional<Authored> name = step.whole.find("name");
    // Without "at" the position stays empty rather than becoming the origin. The current
    // SceneContext is used only when a component of the copy has Construct.
    instantiateNode(original, {.position = at ? std::optional(readPoint(*at)) : std::nullopt}, [&](SceneObject& copy) {
        if (name) copy.setName(name->text());
        if (needsServices(copy)) SceneContext::current()->injectTree(copy);
    });
});

const StepKind destroying("destroy", {}, [](const Step& step) {
    // Each name is looked up after the previous object was handed to destroy; the frames run once,
    // after the whole list.
    for (const Authored& name : step.value.items()) destroy(findNode(name, name.text()));
    step.run.runFrames();
});

const StepKind set("set", {}, [](const Step& step) {
    for (const AuthoredEntry& entry : step.value.entries()) setPath(entry.key, entry.key.text(), entry.value);
});

const StepKind call("call", {}, [](const Step& step) {
    // A map holds one call per entry, path to arguments. Anything else is read as a single path,
    // called with an empty list.
    if (step.value.isMap())
        for (const AuthoredEntry& entry : step.value.entries()) callPath(entry.key, entry.key.text(), entry.value);
    else
        callPath(step.value, step.value.text(), step.run.parse("[]", step.value));
});

const StepKind teleport("teleport", {"to", "offset"}, [](const Step& step) {
    const std::optional<Authored> offset = step.whole.find("offset");
    transformNamed(step.value).setPosition(readPoint(step.whole.require("to")) + (offset ? offset->vec3() : Vec3()));
});

const StepKind face("face", {"to"}, [](const Step& step) {
    Transform& turned = transformNamed(step.value);
    const Vec3 target = readPoint(step.whole.require("to"));
    // The target's height is replaced by the object's own, so it turns without tilting: from
    // height 1, a target at (4, 3, 6) becomes (4, 1, 6).
    turned.lookAt({target.x, turned.position().y, target.z});
});

const StepKind pause("pause", {}, [](const Step& step) { Application::setPaused(step.value.boolean()); });

const StepKind restart("restart", {}, [](const Step& step) {
    const std::string manner = step.value.text();
    if (manner != "quit" && manner != "kill") step.value.failExpecting("quit or kill");
    // Only "quit" shuts the application down first; "kill" leaves that out. Both then set the flag
    // on the run.
    if (manner == "quit") Application::shutDown();
    step.run.restarting = true;
});

}  // namespace

}  // namespace playtest
