/*
 * Reads values out of YAML nodes, filling in parameters only when a value is asked for. An
 * `Authored` is a light view of a node with its surroundings, and the methods that change those
 * return a changed copy. Going down to a child passes through `inner`, which replaces a plain
 * `$name`; the readers then resolve what is mentioned inside longer texts and arithmetic. Failures
 * are reported at the node that was being read, and `blame` adds the places that led there.
 */
#include "engine/Content/Authored.h"

#include "engine/Content/Private/Arithmetic.h"

namespace engine {

// A link in a list that runs from the newest parameter to the oldest. Copies of an `Authored`
// share the links, so one must not be changed once it is in use.
struct Authored::Parameter {
    std::string name;
    Authored value;
    std::shared_ptr<const Parameter> earlier;
    YamlNode ownNode;  ///< Holds a value that is written in no file.
};

// "speed2*3" gives "speed2", and "2x" gives nothing. Comparing the result with the whole text, as
// callers here do, tests for a pure name; an empty text passes that test too.
std::string_view leadingName(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return {};
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return {text.begin(), end};
}

Authored Authored::on(SceneObject* object) const {
    Authored moved = *this;
    moved.origin = object;
    return moved;
}

// The origin is cleared as well, so relative references start at the top. Parameters stay, and
// their values keep the scope and origin they were written with.
Authored Authored::within(NameScope* scope) const {
    Authored moved = on(nullptr);
    moved.names = scope;
    return moved;
}

// The new link goes in front and hides an earlier parameter of the same name, while this
// `Authored` still sees the old one.
Authored Authored::withParameter(std::string name, Authored value) const {
    Authored extended = *this;
    extended.parameters = std::make_shared<Parameter>(std::move(name), std::move(value), parameters);
    return extended;
}

Authored Authored::withParameter(std::string name, int value) const {
    // `*this` only fills the place until `ownNode` exists. The value points to that node, so the
    // node has to sit in the shared link, where its address stays the same.
    const auto added = std::make_shared<Parameter>(std::move(name), *this, parameters);
    added->ownNode = {
        .kind = YamlNode::Kind::Scalar, .line = written->line, .file = written->file, .text = std::to_string(value)};
    // Made without parameters: if it held `added`, the link would own itself and never be freed.
    added->value = Authored(added->ownNode);
    Authored extended = *this;
    extended.parameters = added;
    return extended;
}

const Authored& Authored::parameter(std::string_view name) const {
    for (const Parameter* candidate = parameters.get(); candidate; candidate = candidate->earlier.get())
        if (candidate->name == name) return candidate->value;
    fail("there is no parameter ${}", name);
}

Authored Authored::inner(const YamlNode& node) const {
    Authored value = *this;
    value.written = &node;
    // Quotes keep "$name" as plain text here, though `text` still fills in a "${name}" within
    // quotes.
    if (node.quoted || node.text.size() < 2 || node.text[0] != '$') return value;

    const std::string_view name = std::string_view(node.text).substr(1);
    // Something like `$a + 1` is more than a name and is left whole for `number`.
    if (leadingName(name) != name) return value;
    Authored given = value.parameter(name);
    // A counter's node lives in the list of parameters, which therefore has to be kept.
    if (!given.parameters && given.isScalar() && given.node().text.find('$') == std::string::npos)
        given.parameters = parameters;
    return given;
}

std::string Authored::text() const {
    if (isNull()) return {};
    if (!isScalar()) failExpecting("a text");

    std::string filled;
    std::string_view rest = written->text;
    // For "door_${side}_${n}" with side "left" and n 3, the rounds add "door_" and "left", then
    // "_" and "3". What is filled in is not searched again, as the parameter's own `text` has
    // already resolved it.
    for (std::size_t start; (start = rest.find("${")) != rest.npos;) {
        const std::size_t end = rest.find('}', start);
        if (end == rest.npos) fail("\"${{\" lacks its \"}}\"");
        filled += rest.substr(0, start);
        filled += parameter(rest.substr(start + 2, end - start - 2)).text();
        rest.remove_prefix(end + 1);
    }
    return filled += rest;
}

// Takes only the exact words, so "True" and "yes" are refused. A parameter may itself be a "not
// $other", which is resolved where it was written.
bool Authored::boolean() const {
    if (written->quoted) failExpecting("true or false");
    // "not $name" is the opposite of a switch that a template is given, so that one parameter can turn a part on
    // and another off.
    if (std::string_view text = written->text; text.starts_with("not $")) {
        text.remove_prefix(5);
        if (leadingName(text) != text || text.empty()) failExpecting("true or false");
        return !parameter(text).boolean();
    }
    if (written->text != "true" && written->text != "false") failExpecting("true or false");
    return written->text == "true";
}

double Authored::number() const {
    if (!isScalar() || written->quoted) failExpecting("a number");
    // A parameter enters as a finished number, not as text: with `width` written as "3 + 1",
    // "$width * 2" is 8 and not 5.
    const std::optional<double> value =
        evaluateArithmetic(written->text, [this](std::string_view name) { return parameter(name).number(); });
    if (!value) failExpecting("a number");
    return *value;
}

std::int64_t Authored::integer() const {
    constexpr double largestExact = 9007199254740992.0;
    const double value = number();
    // Up to this limit a double holds every whole number exactly; beyond it neighbours merge. NaN
    // fails the first test and infinity the second.
    if (value != std::floor(value) || std::abs(value) > largestExact) failExpecting("a whole number");
    return static_cast<std::int64_t>(value);
}

std::vector<float> Authored::numbers(std::size_t count) const {
    // A scalar 2 with a count of 3 gives 2, 2, 2.
    if (isScalar()) return std::vector(count, static_cast<float>(number()));
    if (written->items.size() != count) failExpecting(fmt::format("a list of {} numbers", count));

    std::vector<float> values;
    values.reserve(count);
    for (const YamlNode& item : written->items) values.push_back(static_cast<float>(inner(item).number()));
    return values;
}

Vec2 Authored::vec2() const {
    const std::vector<float> values = numbers(2);
    return {values[0], values[1]};
}

Vec3 Authored::vec3() const {
    const std::vector<float> values = numbers(3);
    return {values[0], values[1], values[2]};
}

// A plain 90 and the list 0, 90, 0 give the same turn. A list of any length but 4 goes to `vec3`,
// so a wrong one is told to have 3 numbers.
Quat Authored::rotation() const {
    if (isScalar()) return Quat::euler(0, static_cast<float>(number()), 0);
    if (written->items.size() != 4) return Quat::euler(vec3());
    const std::vector<float> values = numbers(4);
    return Quat(values[0], values[1], values[2], values[3]).normalized();
}

std::vector<Authored> Authored::items() const {
    if (isNull()) return {};
    if (!isList()) return {*this};

    std::vector<Authored> values;
    values.reserve(written->items.size());
    // An item `$list` stays one item that holds a list; it is not spread out among the others.
    for (const YamlNode& item : written->items) values.push_back(inner(item));
    return values;
}

std::vector<AuthoredEntry> Authored::entries() const {
    if (!isNull() && !isMap()) failExpecting("a map");

    std::vector<AuthoredEntry> values;
    values.reserve(written->entries.size());
    for (const YamlEntry& entry : written->entries) values.push_back({inner(entry.key), inner(entry.value)});
    return values;
}

std::optional<Authored> Authored::find(std::string_view key) const {
    const YamlNode* value = written->find(key);
    // Nothing is returned only for an absent key. A key with no value after it gives an `Authored`
    // that is null, and `require` accepts that too.
    return value ? std::optional(inner(*value)) : std::nullopt;
}

Authored Authored::require(std::string_view key) const {
    const YamlNode* value = written->find(key);
    if (!value) fail("`{}` is missing", key);
    return inner(*value);
}

void Authored::allowOnly(std::initializer_list<std::string_view> keys) const {
    if (!isNull() && !isMap()) failExpecting("a map");
    // Keys are compared as written, before parameters are filled in, and the error points to the
    // stray key instead of the map.
    for (const YamlEntry& entry : written->entries)
        if (std::ranges::find(keys, entry.key.text) == keys.end())
            entry.key.fail(fmt::format("`{}` is not one of: {}", entry.key.text, fmt::join(keys, ", ")));
}

// Adds a group for each mention, in the order of the walk. With `a` written as "$b+1" and `b` as
// 2, the node "$a" gives "($b+1 (2 ))".
std::string Authored::fingerprint() const {
    std::string print;
    const auto addMentions = [&](std::string_view text) {
        for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
            const std::string_view name = leadingName(text.substr(at + (text.substr(at).starts_with("${") ? 2 : 1)));
            // Searched by hand because `parameter` throws, while a `$` that names nothing may be
            // plain text and is passed over.
            const Parameter* found = parameters.get();
            while (found && found->name != name) found = found->earlier.get();
            if (!found) continue;
            const Authored& value = found->value;
            // Lists and maps count by the address of their node, so two that are written alike in
            // different places differ.
            const std::string own = value.isScalar() ? value.node().text : fmt::format("{}", fmt::ptr(value.written));
            print += fmt::format("({} {})", own, value.fingerprint());
        }
    };
    const std::function<void(const YamlNode&)> walk = [&](const YamlNode& node) {
        addMentions(node.text);
        for (const YamlNode& item : node.items) walk(item);
        for (const YamlEntry& entry : node.entries) {
            addMentions(entry.key.text);
            walk(entry.value);
        }
    };
    walk(*written);
    return print;
}

// A quoted 5 read as a number gives: expected a number, not "5" in quotes.
void Authored::failExpecting(std::string_view what) const {
    if (isScalar()) fail("expected {}, not \"{}\"{}", what, written->text, written->quoted ? " in quotes" : "");
    if (isList()) fail("expected {}, not a list of {}", what, written->items.size());
    fail("expected {}, not {}", what, isMap() ? "a map" : "nothing (a value that starts with # needs quotes)");
}

// Must run inside a catch block, because the bare `throw` passes on the error being handled. An
// error of another type gets this place as its own; a `ContentError` that already starts with this
// place goes on unchanged, and others gain a line, so nested calls of `blame` build a trail.
void Authored::rethrowHere(const std::exception& failure) const {
    if (!dynamic_cast<const ContentError*>(&failure)) written->fail(failure.what());
    if (std::string_view(failure.what()).starts_with(written->where() + ":")) throw;
    throw ContentError(fmt::format("{}\n    needed by {}", failure.what(), written->where()));
}

}  // namespace engine
