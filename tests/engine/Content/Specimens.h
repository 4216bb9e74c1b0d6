/*
 * Supplies small asset and component types whose fields cover the kinds of value content can hold,
 * from plain numbers to polymorphic lists and object references. Lamp writes the calls it receives
 * into one string, so that arguments and call order can be read back as text, while Paint and
 * Gadget keep a trace of what their hooks saw.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>

#include "engine/Core/Curve.h"
#include "engine/Scene/SceneObject.h"

// Classes for content to fill. They are in a header so that reflection sees them.
namespace specimens {

enum class Mood { Calm, Angry = 4 };

struct Gun {
    std::string name;
    int ammo = 5;
};

struct Step {
    virtual ~Step() = default;
};

struct Pause : Step {
    float seconds = 0;
};

class Paint : public engine::Asset {
public:
    Color color;
    float gloss = 0;
    Shared<Paint> undercoat;
    Ref<SceneObject> splash;
    int timesLoaded = 0;

    void setShorthand(Color value) { color = value; }
    void onLoaded() override {
        // Thrown before the count goes up, so a rejected load leaves timesLoaded as it was.
        if (gloss < 0) throw engine::Error("gloss cannot be negative");
        ++timesLoaded;
    }
};

class Lamp : public engine::Component {
public:
    float range = 1;
    std::string calls;

    void flash() { calls += "flash "; }
    void dim(float level) { calls += fmt::format("dim{} ", level); }
    void aim(Vec3 point) { calls += fmt::format("aim{} ", point.z); }
    void say(const std::string& text, int times = 1) { calls += fmt::format("{}x{} ", text, times); }
    void follow(Ref<Lamp> other) { calls += other->object().name() + " "; }
};

class Gadget : public engine::Component {
public:
    bool on = false;
    int count = 0;
    std::uint8_t small = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vec3 size;
    Quat turn;
    Color color;
    engine::Curve curve;
    engine::Gradient gradient;
    LayerMask mask;
    Gun gun;
    List<Gun> guns;
    std::map<std::string, int> prices;
    std::optional<float> limit;
    List<Shared<Step>> steps;
    Shared<Paint> paint;
    Ref<SceneObject> target;
    Ref<Lamp> lamp;
    Ref<Gadget> other;
    List<Ref<Transform>> points;
    CallbackList<float> onUse;
    float lampRangeAtCreation = 0;

    int level() const { return doubled / 2; }
    // Stores twice the value: setLevel(3) leaves 6 in doubled and level() gives 3 back, so a write
    // past the setter would read as half.
    void setLevel(int level) { doubled = level * 2; }

protected:
    void onCreate() override {
        // Taken at this moment, so it shows whether the reference was set and the lamp filled
        // before onCreate ran; without a lamp it stays 0.
        if (lamp) lampRangeAtCreation = lamp->range;
    }

private:
    int doubled = 0;
};

}  // namespace specimens
