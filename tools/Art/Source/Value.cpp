/*
 * Turns YAML text into an immutable tree of nodes and answers typed questions about it. A Value is
 * a light handle: a shared node, a chain of variable scopes and a random seed, the last two handed
 * down to whatever is reached through it. Lookups go through child(), which swaps a lone `$name`
 * for its variable, and numbers are worked out from text only when asked for. Problems end in
 * fail(), which throws with the node's file and line.
 */
#include "tools/Art/Source/Value.h"

#include <yaml-cpp/yaml.h>

#include "tools/Art/Source/Expression.h"

namespace art {

// In a map, keys[i] belongs to children[i]; a list leaves keys empty, and a scalar uses text
// alone.
struct Value::Node {
    enum class Kind { Scalar, List, Map };

    Kind kind = Kind::Scalar;
    std::string text;
    std::vector<std::shared_ptr<const Node>> keys;
    std::vector<std::shared_ptr<const Node>> children;
    // Not null even for a node made from a plain number, because fail() and fileName() dereference
    // it.
    std::shared_ptr<const std::string> file = std::make_shared<std::string>();
    int line = 0;
    int column = 0;

    static std::shared_ptr<const Node> from(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file,
                                            int depth);
};

// One layer of variables. Lookups go outwards through outer, so a layer is shared by the values
// made from it and need not be copied.
struct Value::Scope {
    Variables variables;
    std::shared_ptr<const Scope> outer;
};

std::shared_ptr<const Value::Node> Value::Node::from(const YAML::Node& yaml,
                                                     const std::shared_ptr<const std::string>& file, int depth) {
    constexpr int deepestNesting = 100;
    // yaml-cpp counts lines from 0 and messages count from 1, hence the added one. The column
    // stays zero-based, as it only feeds the random seed.
    auto node = std::make_shared<Node>(Node{.file = file, .line = yaml.Mark().line + 1, .column = yaml.Mark().column});
    // An alias inside its own anchor would make this recursion endless, so it stops beyond a depth
    // of 100.
    if (depth > deepestNesting) Value(node, nullptr, 0).fail("an alias contains itself");

    // A YAML null matches none of the three branches and stays a scalar with empty text.
    if (yaml.IsScalar()) {
        node->text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node->kind = Kind::List;
        for (const YAML::Node& item : yaml) node->children.push_back(from(item, file, depth + 1));
    } else if (yaml.IsMap()) {
        node->kind = Kind::Map;
        for (const auto& entry : yaml) {
            auto key = from(entry.first, file, depth + 1);
            if (std::ranges::any_of(node->keys, [&](const auto& other) { return other->text == key->text; })) {
                Value(key, nullptr, 0).fail(fmt::format("'{}' is given twice", key->text));
            }
            node->keys.push_back(key);
            node->children.push_back(from(entry.second, file, depth + 1));
        }
    }
    return node;
}

Value Value::parse(const std::string& yaml, const std::string& fileName) {
    try {
        // A SourceError thrown while the nodes are built is no YAML::Exception, so it leaves with
        // the position it already has.
        return {Node::from(YAML::Load(yaml), std::make_shared<std::string>(fileName), 0), nullptr, 0};
    } catch (const YAML::Exception& error) {
        throw SourceError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

// The number becomes text and is evaluated again when read; fmt writes the shortest digits that
// give back the same float.
Value::Value(float number) : node_(std::make_shared<Node>(Node{.text = fmt::format("{}", number)})) {}

Value::Value(std::shared_ptr<const Node> node, std::shared_ptr<const Scope> scope, uint64_t seed)
    : node_(std::move(node)), scope_(std::move(scope)), seed_(seed) {}

Value Value::child(const std::shared_ptr<const Node>& node) const {
    const Value value(node, scope_, seed_);
    const std::string_view text = node->text;
    // True only if the name fills the whole text: `$size` has a name of 4 characters, and 4 + 1 is
    // its length. Then the variable itself is returned, list or map included, with its own scope
    // and seed. `$size*2` stays an expression.
    const bool isVariable = text.starts_with('$') && leadingName(text.substr(1)).size() + 1 == text.size();
    return isVariable ? value.variable(text.substr(1)) : value;
}

Value Value::variable(std::string_view name) const {
    // Innermost layer first, so a newer variable hides an older one of the same name.
    for (const Scope* scope = scope_.get(); scope; scope = scope->outer.get()) {
        for (const auto& [known, value] : scope->variables) {
            if (known == name) return value;
        }
    }
    fail(fmt::format("unknown variable '${}'", name));
}

bool Value::isList() const {
    return node_->kind == Node::Kind::List;
}

bool Value::isMap() const {
    return node_->kind == Node::Kind::Map;
}

std::string Value::text() const {
    if (!isScalar()) fail("expected a word or a number");
    std::string result;
    std::string_view rest = node_->text;
    // With n as 3, `row $n` copies "row ", appends "3" and ends with an empty rest. Inserted text
    // is not scanned again here; the variable has already expanded its own. A `$` that no name
    // follows is kept as it is.
    for (size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        const std::string_view name = leadingName(rest.substr(dollar + 1));
        result += rest.substr(0, dollar);
        result += name.empty() ? "$" : variable(name).text();
        rest.remove_prefix(dollar + 1 + name.size());
    }
    return result += rest;
}

float Value::number() const {
    if (!isScalar()) fail("expected a number");
    return numberIn(node_->text);
}

float Value::numberIn(std::string_view expression) const {
    try {
        const auto lookUp = [this](std::string_view name) { return variable(name).number(); };
        // The column is mixed into the seed so that a scalar's place in its line takes part in its
        // random draws.
        return evaluate(expression, lookUp, mixSeed(seed_, node_->column));
    } catch (const std::invalid_argument& error) {
        fail(fmt::format("'{}' is not a number: {}", expression, error.what()));
    }
}

int Value::integer(int lowest, int highest) const {
    const double rounded = std::round(number());
    // Compared before the cast, so 1e12 is refused instead of being forced into an int. Halves
    // round away from zero: 2.5 counts as 3.
    if (rounded < lowest || rounded > highest) fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return static_cast<int>(rounded);
}

bool Value::flag() const {
    return number() != 0;
}

vec2 Value::pair() const {
    // A single number is evaluated once and fills both parts, so a random one gives two equal
    // parts.
    if (!isList()) return vec2(number());
    if (node_->children.size() != 2) fail("expected two numbers");
    return {child(node_->children[0]).number(), child(node_->children[1]).number()};
}

vec3 Value::triple() const {
    if (!isList()) return vec3(number());
    const std::vector<Value> parts = items();
    if (parts.size() != 3) fail("expected three numbers");
    return {parts[0].number(), parts[1].number(), parts[2].number()};
}

int Value::oneOf(const std::vector<std::string_view>& words) const {
    const auto found = std::ranges::find(words, text());
    if (found == words.end()) fail(fmt::format("'{}' is none of: {}", text(), fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

std::vector<Value> Value::items(size_t atLeast) const {
    if (!isList()) fail("expected a list");
    if (node_->children.size() < atLeast) fail(fmt::format("expected at least {} items", atLeast));
    std::vector<Value> result;
    // An item `$name` that holds a list becomes one nested item; its contents are not spliced in.
    for (const auto& item : node_->children) result.push_back(child(item));
    return result;
}

std::vector<Value> Value::oneOrMany() const {
    return isList() ? items() : std::vector{*this};
}

std::vector<std::string> Value::keys() const {
    if (!isMap()) fail("expected a map");
    std::vector<std::string> result;
    // The raw text of the keys: unlike in entries(), a `$name` is not replaced.
    for (const auto& key : node_->keys) result.push_back(key->text);
    return result;
}

std::vector<Value::Entry> Value::entries() const {
    if (!isMap()) fail("expected a map");
    std::vector<Entry> result;
    for (size_t i = 0; i < node_->keys.size(); ++i) {
        result.push_back({child(node_->keys[i]), child(node_->children[i])});
    }
    return result;
}

std::optional<Value> Value::find(std::string_view key) const {
    if (!isMap()) fail("expected a map");
    for (size_t i = 0; i < node_->keys.size(); ++i) {
        // Compares the key as written, without replacing variables, but resolves the value found.
        if (node_->keys[i]->text == key) return child(node_->children[i]);
    }
    return std::nullopt;
}

Value Value::operator[](std::string_view key) const {
    if (auto value = find(key)) return *value;
    // The missing key has no position, so the message points at the map that lacks it.
    fail(fmt::format("'{}' is missing", key));
}

void Value::allowKeys(const std::vector<std::string_view>& keys) const {
    if (!isMap()) fail("expected a map");
    // Asking the key itself makes the message point at the line of the unknown key and list the
    // permitted ones.
    for (const auto& key : node_->keys) child(key).oneOf(keys);
}

float Value::number(std::string_view key, float fallback) const {
    // The fallback serves only for an absent key; a key with an unusable value still throws.
    const auto value = find(key);
    return value ? value->number() : fallback;
}

int Value::integer(std::string_view key, int fallback, int lowest, int highest) const {
    const auto value = find(key);
    // The limits apply to what the source says, not to the fallback.
    return value ? value->integer(lowest, highest) : fallback;
}

bool Value::flag(std::string_view key, bool fallback) const {
    const auto value = find(key);
    return value ? value->flag() : fallback;
}

vec2 Value::pair(std::string_view key, vec2 fallback) const {
    const auto value = find(key);
    return value ? value->pair() : fallback;
}

vec3 Value::triple(std::string_view key, vec3 fallback) const {
    const auto value = find(key);
    return value ? value->triple() : fallback;
}

Value Value::with(Variables variables) const {
    // The new layer goes in front of the present scope; this value and others that share its node
    // do not change.
    return {node_, std::make_shared<Scope>(Scope{std::move(variables), scope_}), seed_};
}

Value Value::seeded(uint64_t seed) const {
    return {node_, scope_, seed};
}

const std::string& Value::fileName() const {
    return *node_->file;
}

void Value::fail(const std::string& problem) const {
    throw SourceError(fmt::format("{}:{}: {}", *node_->file, node_->line, problem));
}

}  // namespace art
