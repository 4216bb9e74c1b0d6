#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/Art/Maths.h"

namespace art {

/// A mistake in a source. The text starts with "file:line: ".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A scalar, list or map of a YAML source, together with the variables that are visible from it.
///
/// A scalar `$name` stands for that variable, whatever its type, and every number may be an expression.
/// Whatever is asked of a value that cannot give it throws a SourceError that points at the value.
class Value {
public:
    struct Entry;
    using Variables = std::vector<std::pair<std::string, Value>>;

    static Value parse(const std::string& yaml, const std::string& fileName);
    explicit Value(float number);

    bool isList() const;
    bool isMap() const;
    bool isScalar() const { return !isList() && !isMap(); }

    /// The scalar with each `$name` replaced by that variable's text.
    std::string text() const;
    float number() const;
    /// Works out a piece of this scalar's text.
    float numberIn(std::string_view expression) const;
    int integer(int lowest, int highest) const;
    bool flag() const;
    /// A list of two or three numbers, or one number for all of them.
    vec2 pair() const;
    vec3 triple() const;
    /// The place of this scalar among `words`.
    int oneOf(const std::vector<std::string_view>& words) const;

    std::vector<Value> items(size_t atLeast = 0) const;
    /// The items of a list; anything else counts as a list of one.
    std::vector<Value> oneOrMany() const;
    std::vector<std::string> keys() const;
    std::vector<Entry> entries() const;
    std::optional<Value> find(std::string_view key) const;
    Value operator[](std::string_view key) const;
    /// Rejects every other key, so that a misspelling cannot pass unnoticed.
    void allowKeys(const std::vector<std::string_view>& keys) const;

    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback, int lowest, int highest) const;
    bool flag(std::string_view key, bool fallback) const;
    vec2 pair(std::string_view key, vec2 fallback) const;
    vec3 triple(std::string_view key, vec3 fallback) const;

    /// This value seeing more variables, which hide those of the same name.
    Value with(Variables variables) const;
    /// This value with other random draws.
    Value seeded(uint64_t seed) const;
    uint64_t seed() const { return seed_; }

    const std::string& fileName() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    struct Node;
    struct Scope;

    Value(std::shared_ptr<const Node> node, std::shared_ptr<const Scope> scope, uint64_t seed);
    Value child(const std::shared_ptr<const Node>& node) const;
    Value variable(std::string_view name) const;

    std::shared_ptr<const Node> node_;
    std::shared_ptr<const Scope> scope_;
    uint64_t seed_ = 0;
};

struct Value::Entry {
    Value key;
    Value value;
};

}  // namespace art
