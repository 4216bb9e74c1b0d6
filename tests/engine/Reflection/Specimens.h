/*
 * Supplies the types that the copy and reflection tests work on. Stop, Shape, Square and Paint are
 * the data that Probe refers to, and Probe gathers inheritance, overloads, containers and
 * callbacks in one component that records what it hears. Awkward collects members that a table has
 * to leave out or handle with care without failing to compile.
 */
#pragma once

#include <mutex>

#include "engine/Scene/SceneObject.h"

/// Classes in as many shapes as a header can have. That their tables compile is half of the test.
namespace specimens {

// Stays incomplete on purpose of the tables: a Ref or unique_ptr to it may be named, but its size
// and bases are unknown.
class NeverDefined;

enum Loose { First = -1, Second = 7 };

struct Stop {
    enum class Side : std::uint8_t { Left, Right = 200 };

    std::string name;
    // The field hides the enum of the same name from here on. Side::Left still finds the enum,
    // because lookup before :: ignores variables.
    Side Side = Side::Left;
    Ref<Transform> place;
    Shared<Stop> next;
    List<Stop> branches;
};

struct Shape {
    virtual ~Shape() = default;
    virtual float area() const = 0;

    int sides = 0;
};

struct Square : Shape {
    float area() const override { return edge * edge; }

    float edge = 1;
};

struct Paint : engine::Asset {
    Color color;
};

template <class T>
struct Range {
    T low{};
    T high{};
};

struct IDamageable {
    virtual ~IDamageable() = default;
    virtual void Damage(int amount) = 0;
};

template <class T>
class Holder : public engine::Component {
public:
    void hold(T value) { held.add(value); }

    List<T> held;
    int lateUpdates = 0;

protected:
    // Sits in a base that is a template, so the hook of a derived class has to be found through
    // inheritance.
    void onLateUpdate() override { ++lateUpdates; }
};

template <class T>
class NamedHolder : public Holder<T> {
public:
    std::string label;
};

/// A callback list with a state of its own, which is not data.
struct GuardedCalls : CallbackList<int> {
    bool shut = false;
};

// A virtual base has no fixed offset, so static_cast cannot lead from an IDamageable back to the
// Probe.
class Probe : public virtual IDamageable, public NamedHolder<float> {
public:
    void Damage(int amount) override { health -= amount; }
    int Health() const { return health; }
    // The cap of 100 holds for this setter alone; Damage writes the field directly and sets no
    // lower bound.
    void SetHealth(int value) { health = std::min(value, 100); }

    void hear() { heard.add("nothing"); }
    void hear(int number) { heard.add("int " + std::to_string(number)); }
    void hear(float) { heard.add("float"); }
    void hear(std::string_view text) { heard.add("text " + std::string(text)); }
    void hear(Transform& other) { heard.add("transform " + other.object().name()); }
    void hear(Ref<SceneObject> other) { heard.add("object " + other->name()); }
    // A deleted template under a name that is otherwise callable: the table must pass over it and
    // keep its siblings.
    template <class T>
    void hear(T&&, T&&) = delete;
    int sum(int first, int second = 20, std::function<void()> = {}) const { return first + second; }
    Probe& self() { return *this; }
    static int twice(int value) { return 2 * value; }
    void fail() { throw engine::Error("on purpose"); }
    Routine countFrames() {
        // The first step waits before it counts, so frames is the number of times the routine was
        // resumed.
        for (;; ++frames) co_await engine::nextFrame();
    }

    List<std::string> heard;
    int frames = 0;
    Loose loose = Second;
    Range<Vec3> span;
    std::optional<Vec2> maybe;
    float weights[2] = {};
    std::array<Ref<Transform>, 2> ends;
    List<bool> flags;
    std::map<Ref<SceneObject>, List<int>> scores;
    List<Stop> route;
    Shared<Stop> start;
    Shared<Stop> current;
    Shared<Shape> shape;
    Shared<Paint> paint;
    Ref<IDamageable> victim;
    Ref<NeverDefined> stranger;
    CallbackList<int> onHit;
    GuardedCalls onGuardedHit;
    Event<> changed;
    std::unique_ptr<int> scratch;
    Probe* raw = nullptr;

protected:
    void onUpdate() override {}

private:
    void whisper(bool loud) { heard.add(loud ? "loud" : "soft"); }

    int health = 100;
};

struct Awkward {
    // The destructor suppresses the implicit move, and the copy constructor that remains is
    // declared but fails to compile once used, as unique_ptr cannot be copied. Type traits still
    // report Bag as copyable, so asking them is not enough.
    struct Bag {
        std::vector<std::unique_ptr<int>> items;
        ~Bag() {}
    };
    struct NeedsArguments {
        explicit NeedsArguments(int) {}
    };
    struct Hidden;

    Awkward();
    ~Awkward();

    void take(Bag) {}
    void take(std::unique_ptr<int>) {}
    void move(std::string&&) {}
    void twin(int) {}
    // With its default, this fits a call with one int as well as the overload above, which makes
    // such a call ambiguous in C++.
    void twin(int, int = 0) {}
    int& both() { return kept; }
    const int& both() const { return kept; }
    void out(int&) {}
    Hidden hidden();
    std::unique_ptr<Hidden> owned();
    auto deduced() { return 1; }
    void print(const char*, ...) {}
    bool operator<(const Awkward&) const { return false; }

    int kept = 0;
    const int constant = 0;
    // No pointer or reference can be bound to a bit field.
    unsigned bits : 3 = 0;
    union {
        int whole;
        float part;
    };
    struct {
        int x;
    } unnamed;
    std::mutex mutex;
    // Its elements are packed bits reached through proxies, so there is no bool& to give out.
    std::vector<bool> packed;
    List<Bag> bags;
    List<NeedsArguments> needy;
    List<Hidden> hiddenOnes;
    Shared<Hidden> hiddenState;
    std::unique_ptr<Hidden> state;
};

struct OwnsUnknown {
    ~OwnsUnknown();
    std::unique_ptr<NeverDefined> state;
};

}  // namespace specimens
