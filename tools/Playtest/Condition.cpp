/*
 * Evaluates the conditions that playtest steps are written in, such as `count(Enemy) >= 3`. Both
 * `requireCondition` and `holds` pass each item to `shortfallOf`, which takes off a leading `not`
 * and a tolerance, splits the rest at its relation, lets `measure` find the left side and
 * `compare` judge it against the right one. `measure` knows a few fixed words and hands the rest
 * to built-in functions or to paths into the scene. Values travel as reflected views, so one
 * comparison serves all types. `toYaml` goes the other way and turns a value into text.
 */
#include "tools/Playtest/Condition.h"

#include "engine/Content/References.h"
#include "engine/Content/ValueReader.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Call.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "tools/Playtest/Pointing.h"
#include "tools/Playtest/Sightline.h"
#include "tools/Playtest/Subject.h"

namespace playtest {

using namespace engine;
using namespace engine::reflection;

namespace {

// Used for differences of numbers, distances of points and angles of turns alike, unless the
// condition ends in its own ` +- `.
constexpr double defaultTolerance = 1e-3;
constexpr std::string_view toleranceMark = " +- ";
// The blanks belong to the words: they keep ` < ` from being found inside ` <= `, and signs inside
// a name from being taken for a relation.
constexpr std::string_view relations[] = {" == ", " != ", " <= ", " >= ", " < ", " > ", " contains "};

/// The active components of a class, or else the active objects of that name or tag.
int countOf(const Authored& place, std::string_view what) {
    // A class wins over objects that have the same word as name or tag.
    const Type* type = findClass(what, typeOf<Component>(), place);
    const auto matches = [&](Ref<Component> component) {
        if (type) return isInstance(*component, *type);
        const SceneObject& object = component->object();
        // Looking only at the transform counts an object once, however many components it has.
        return component == object.transform() && (object.name() == what || object.tag() == what);
    };
    return static_cast<int>(std::ranges::count_if(allComponents(Inactive::Skip), matches));
}

/// Metres from `point` to the nearest of the things that `countOf` counts; infinite when there is none.
double nearestOf(const Authored& place, std::string_view what, Vec3 point) {
    const Type* type = findClass(what, typeOf<Component>(), place);
    double nearest = std::numeric_limits<double>::infinity();
    for (const Ref<Component> component : allComponents(Inactive::Skip)) {
        const SceneObject& object = component->object();
        const bool matches = type ? isInstance(*component, *type)
                                  : component == object.transform() && (object.name() == what || object.tag() == what);
        if (matches) nearest = std::min<double>(nearest, distance(component->transform().position(), point));
    }
    return nearest;
}

/// The widget's rectangle in screen pixels.
Rect screenRectOf(const Widget& widget) {
    // The corners may change sides on the way to the screen, for example under a negative scale.
    // With x at 300 and 100 the rectangle still starts at 100 and is 200 wide.
    const Vec2 low = widget.localToScreen(widget.rect().min());
    const Vec2 high = widget.localToScreen(widget.rect().max());
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

/// The first two shown widgets, on canvases that are switched on, that carry a component of one of the classes listed
/// in `classes` and share some of the screen, as "A and B"; "nothing" when none do.
std::string overlappingOf(const Authored& place, std::string_view classes) {
    std::vector<const Type*> types;
    // "A, B" gives "A" and then " B", whose blank is trimmed below. The last name has no comma
    // after it, hence the limit on what is removed.
    for (std::string_view rest = classes; !rest.empty();) {
        std::string_view name = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        const Type* type = findClass(name, typeOf<Component>(), place);
        if (!type) place.fail("overlapping takes classes of components, and {} is none", name);
        types.push_back(type);
    }

    std::vector<std::pair<const SceneObject*, Rect>> placed;
    for (const Ref<Component> component : allComponents(Inactive::Skip)) {
        if (std::ranges::none_of(types, [&](const Type* type) { return isInstance(*component, *type); })) continue;
        const SceneObject& object = component->object();
        const Ref<Widget> widget = object.getComponent<Widget>();
        // An object that carries two of the listed classes is placed once, or it would overlap
        // itself.
        if (!widget || std::ranges::any_of(placed, [&](const auto& seen) { return seen.first == &object; })) continue;
        // A switched-off canvas draws nothing and takes no pointer.
        const List<Ref<Canvas>> canvases = object.getComponentsInParent<Canvas>();
        // One switched-off canvas among those found is enough to leave the widget out, even if a
        // nearer one is on.
        if (std::ranges::any_of(canvases, [](const Ref<Canvas>& canvas) { return !canvas->enabled(); })) continue;
        const Rect rect = screenRectOf(*widget);
        // Comparing with the earlier ones alone still covers each pair once, and the earlier
        // widget is named first.
        for (const auto& [other, otherRect] : placed)
            if (rect.overlaps(otherRect)) return fmt::format("{} and {}", other->path(), object.path());
        placed.emplace_back(&object, rect);
    }
    return "nothing";
}

// Turns a lookup that throws into a yes or no. Only `Error` counts as a no; other exceptions pass
// through.
template <class Attempt>
bool succeeds(Attempt attempt) {
    try {
        attempt();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Finds the stored kind by asking twice with different fallbacks. For a text, the integer comes
// back as 0 and then as 1, the float likewise, and so the value is read as a string. A missing key
// has to be refused first, as it would look like a text.
Value preference(std::string_view key) {
    if (!Preferences::has(key)) throw Error(fmt::format("there is no preference \"{}\"", key));
    // Only a value of the kind that is asked for is the same whatever the fallback.
    if (Preferences::getInt(key, 0) == Preferences::getInt(key, 1)) return Value::of(Preferences::getInt(key));
    if (Preferences::getFloat(key, 0) == Preferences::getFloat(key, 1)) return Value::of(Preferences::getFloat(key));
    return Value::of(Preferences::getString(key));
}

// Built-in names are tried before operations of the game. Those down to `raised` take `inside` as
// raw text, `nearest` parses only its point, and the others parse all of it as a list.
Value callFunction(Run& run, const Authored& place, std::string_view name, std::string_view inside) {
    if (name == "count") return Value::of(countOf(place, inside));
    if (name == "exists") return Value::of(succeeds([&] { findNode(place, inside); }));
    if (name == "shown") return Value::of(findNode(place, inside).object().isActiveInHierarchy());
    if (name == "reachable") return Value::of(succeeds([&] { pixelOn(findNode(place, inside).object()); }));
    if (name == "preference") return preference(inside);
    if (name == "overlapping") return Value::of(overlappingOf(place, inside));
    if (name == "raised") {
        // The key is the text exactly as the `watch` step gave it, and the count starts at that
        // step.
        const auto watch = run.watches.find(inside);
        if (watch == run.watches.end()) place.fail("no earlier step watches {}", inside);
        return Value::of(watch->second.count);
    }

    if (name == "nearest") {
        // Only the first comma separates, since the point may have commas of its own:
        // `nearest(Enemy, [1, 0, 2])` looks for `Enemy` near `[1, 0, 2]`.
        const size_t comma = inside.find(',');
        if (comma == std::string_view::npos) place.fail("nearest takes a class or name and a point");
        std::string_view what = inside.substr(0, comma);
        while (what.ends_with(' ')) what.remove_suffix(1);
        const Authored point = run.parse(inside.substr(comma + 1), place);
        return Value::of(nearestOf(place, what, readPoint(point)));
    }
    // The added brackets make a list of whatever was between the round ones, so `$a, $b` becomes
    // two items and nothing becomes an empty list.
    const Authored arguments = run.parse(fmt::format("[{}]", inside), place);
    if (name == "distance" || name == "clear" || name == "blocker") {
        const std::vector<Authored> ends = arguments.items();
        if (ends.size() != 2) place.fail("{} takes two objects or points", name);
        if (name == "distance") return Value::of(distance(readPoint(ends[0]), readPoint(ends[1])));

        // `clear` and `blocker` share one test of the sightline: the first says whether nothing is
        // in the way, the second names what is.
        const std::optional<std::string> blocker = blockerOfSight(sightEnd(ends[0]), sightEnd(ends[1]));
        if (name == "clear") return Value::of(!blocker.has_value());
        return Value::of(blocker.value_or("nothing"));
    }
    Value result = callPath(place, name, arguments);
    if (!result) place.fail("{} answers nothing", name);
    return result;
}

/// The fields named after an answer, as in `Eye:Camera.worldToScreen($hips).y`.
Value fieldsOf(const Value& answer, std::string_view names, const Authored& place) {
    View view = answer.view();
    while (!names.empty()) {
        // `names` begins with a dot in every round: `.a.b` loses its dot, `a` is looked up, and
        // `.b` is left for the next one.
        names.remove_prefix(1);
        const std::string_view name = names.substr(0, names.find('.'));
        names.remove_prefix(name.size());
        const View field = view.field(name);
        if (!field) place.fail("a {} has no field `{}`", view.type().name, name);
        view = field;
    }
    return {view.type(), view};
}

bool isNumber(View value) {
    return value.kind() == Kind::Integer || value.kind() == Kind::Float;
}

// Judges a condition without a relation. A reference is true when it has a target and a boolean
// speaks for itself; a number or text is refused rather than guessed at.
bool isTrue(View value, const Authored& place) {
    if (value.kind() == Kind::Ref || value.kind() == Kind::Shared) return bool(value.target());
    if (value.kind() != Kind::Bool) place.fail("a {} has to be compared with something", value.type().name);
    return value.boolean();
}

// The kind of `a` chooses the comparison, and except for numbers `b` must have the same type,
// since it is read as that type unchecked. Callers ensure this by reading the expected value as
// the type of the found one.
bool areEqual(View a, View b, double tolerance) {
    // The exact test is needed for infinity, which `nearest` can answer: the difference of two
    // infinities is not a number and would pass no tolerance.
    if (isNumber(a)) return a.number() == b.number() || std::abs(a.number() - b.number()) <= tolerance;
    if (const Vec3* point = a.as<Vec3>()) return distance(*point, *b.as<Vec3>()) <= tolerance;
    if (const Quat* turn = a.as<Quat>()) return *turn == *b.as<Quat>() || angle(*turn, *b.as<Quat>()) <= tolerance;

    switch (a.kind()) {
        case Kind::Ref:
        case Kind::Shared: return a.target().address() == b.target().address();
        case Kind::Record:
            return std::ranges::all_of(a.type().fields(), [&](const Field& field) {
                return areEqual(a.field(field), b.field(field), tolerance);
            });
        case Kind::List:
        case Kind::Optional:
            // Stops at the shorter count so that neither side is read past its end; the counts
            // decide afterwards, and two empty lists are equal.
            for (int index = 0; index < std::min(a.count(), b.count()); ++index)
                if (!areEqual(a.at(index), b.at(index), tolerance)) return false;
            return a.count() == b.count();
        default: return a.toText() == b.toText();
    }
}

bool contains(View whole, const Authored& part, double tolerance) {
    if (whole.kind() == Kind::String) return whole.string().find(part.text()) != std::string::npos;
    if (whole.kind() != Kind::List) part.fail("only a text or a list can contain something");

    // The wanted item is read as the element type of the list, so that `areEqual` gets two views
    // of one type.
    const Value wanted = readValue(*whole.type().element, part);
    for (int index = 0; index < whole.count(); ++index)
        if (areEqual(whole.at(index), wanted, tolerance)) return true;
    return false;
}

bool compare(View found, std::string_view relation, const Authored& expected, double tolerance) {
    if (relation == " contains ") return contains(found, expected, tolerance);
    if (relation == " == " || relation == " != ") {
        // A number is compared as a number and not read as the type that was found, so an integer
        // can be held against 2.5.
        const Value wanted = isNumber(found) ? Value::of(expected.number()) : readValue(found.type(), expected);
        // For ` != ` the right side is false, which turns the answer round: equal values give true
        // == false, so the relation fails.
        return areEqual(found, wanted, tolerance) == (relation == " == ");
    }
    if (!isNumber(found)) expected.fail("a {} is not a number", found.type().name);
    const double left = found.number();
    const double right = expected.number();
    // The order of numbers ignores the tolerance: 3.0005 is not ` <= ` 3. Equal numbers meet just
    // the relations that have an equals sign.
    if (left == right) return relation.find('=') != relation.npos;
    return relation.find('<') != relation.npos ? left < right : left > right;
}

/// What was found instead where the condition does not hold; empty where it does.
std::optional<std::string> shortfallOf(Run& run, const Authored& place) {
    // `text` and the pieces cut from it are views into this string, so it has to live until the
    // message is made.
    const std::string condition = place.text();
    const bool negated = condition.starts_with("not ");
    std::string_view text = std::string_view(condition).substr(negated ? 4 : 0);

    double tolerance = defaultTolerance;
    // `Ball.speed == 5 +- 0.1` leaves `Ball.speed == 5` with a tolerance of 0.1.
    if (const std::size_t mark = text.rfind(toleranceMark); mark != text.npos) {
        tolerance = run.parse(text.substr(mark + toleranceMark.size()), place).number();
        text = text.substr(0, mark);
    }
    // Picks the relation that comes first in the text; one that is absent counts as npos, the
    // greatest position. In `Label.text == a < b` the split is at ` == ` and ` < ` stays in the
    // expected text. With no relation at all, `split` is npos and the whole text is measured.
    const std::string_view relation =
        *std::ranges::min_element(relations, {}, [&](auto word) { return text.find(word); });
    const std::size_t split = text.find(relation);

    const Value found = measure(run, place, text.substr(0, split));
    const bool met = split == text.npos
                         ? isTrue(found, place)
                         : compare(found, relation, run.parse(text.substr(split + relation.size()), place), tolerance);
    // Under `not` a condition that is met is the shortfall: true != true is false, so the message
    // follows.
    if (met != negated) return std::nullopt;
    return fmt::format("expected {}, but {} is {} (at {:.2f} s)", condition, text.substr(0, split),
                       found.view().toText(), Time::real());
}

}  // namespace

// The fixed words come first and so hide anything in the scene that is called the same.
Value measure(Run& run, const Authored& place, std::string_view probe) {
    if (probe == "scene") return Value::of(Scenes::activeName());
    if (probe == "time") return Value::of(Time::now());
    if (probe == "timeScale") return Value::of(Time::scale());
    if (probe == "cursorLocked") return Value::of(Input::isCursorLocked());
    if (probe == "quitting") return Value::of(Application::isQuitting());

    const std::size_t open = probe.find('(');
    if (open == probe.npos) return readPath(place, probe);
    // For `count(Enemy)` the bracket is at 5 of 12 characters, so the inside is the 12 - 5 - 2 = 5
    // characters of `Enemy`.
    if (probe.ends_with(')'))
        return callFunction(run, place, probe.substr(0, open), probe.substr(open + 1, probe.size() - open - 2));

    // Fields of an answer follow the call straight after its bracket, and an operation's name runs up to its own
    // bracket, unlike the name of a copy such as `ball (1).position`.
    const std::size_t close = probe.rfind(')');
    const bool isCall =
        open > 0 && (std::isalnum(static_cast<unsigned char>(probe[open - 1])) || probe[open - 1] == '_');
    // A closing bracket found here cannot be the last character, as that case has returned above,
    // so there is a character after it to look at.
    if (!isCall || close < open || probe[close + 1] != '.') return readPath(place, probe);
    // `Eye:Camera.worldToScreen($hips).y` calls `Eye:Camera.worldToScreen` with `$hips` and leaves
    // `.y` to `fieldsOf`.
    const Value answer = callFunction(run, place, probe.substr(0, open), probe.substr(open + 1, close - open - 1));
    return fieldsOf(answer, probe.substr(close + 1), place);
}

void requireCondition(Run& run, const Authored& condition) {
    // An empty list would otherwise hold without checking anything.
    if (condition.items().empty()) condition.failExpecting("a condition");
    for (const Authored& item : condition.items())
        if (const std::optional<std::string> shortfall = shortfallOf(run, item)) item.fail("{}", *shortfall);
}

// Stops at the first item that does not hold, so mistakes in later items go unnoticed until the
// earlier ones hold.
bool holds(Run& run, const Authored& condition) {
    if (condition.items().empty()) condition.failExpecting("a condition");
    for (const Authored& item : condition.items())
        if (shortfallOf(run, item)) return false;
    return true;
}

// Works down through lists and records. A record loses its field names and becomes a list in the
// order of its type's fields, so one with 1, 2 and 3 gives `[1, 2, 3]`.
std::string toYaml(View value) {
    const auto listOf = [](int count, auto item) {
        std::vector<std::string> items;
        for (int index = 0; index < count; ++index) items.push_back(toYaml(item(index)));
        return fmt::format("[{}]", fmt::join(items, ", "));
    };
    switch (value.kind()) {
        case Kind::Bool: return value.boolean() ? "true" : "false";
        case Kind::Integer:
        case Kind::Enum: return std::to_string(value.integer());
        case Kind::Float: return fmt::format("{}", value.number());
        // Quoted and escaped, so that commas, brackets and line breaks in a text do not break up
        // the list around it.
        case Kind::String: return fmt::format("{:?}", value.string());
        case Kind::List: return listOf(value.count(), [&](int index) { return value.at(index); });
        case Kind::Record:
            return listOf(static_cast<int>(value.type().fields().size()),
                          [&](int index) { return value.field(value.type().fields()[index]); });
        default: throw Error(fmt::format("a {} cannot be remembered", value.type().name));
    }
}

}  // namespace playtest
