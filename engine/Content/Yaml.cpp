/*
 * Builds a tree of nodes from libyaml's stream of events. The parser holds one event at a time;
 * `advance` replaces it, and `readNode` turns the current event and those that belong to it into a
 * node, calling itself for children. Finished nodes with an anchor are remembered and copied for
 * aliases, and merges are expanded as a map ends, so callers see a plain tree. Faults are thrown
 * as `ContentError` with file and line.
 */
#include "engine/Content/Yaml.h"

#include <yaml.h>

#include <unordered_set>

namespace engine {

namespace {

// Bounds the recursion of `readNode`, which could otherwise exhaust the stack. The root has depth
// 0, and depth 201 fails.
constexpr int maxDepth = 200;
/// Aliases of aliases multiply, so a few lines could otherwise fill the memory.
constexpr std::size_t maxAliasedNodes = 1'000'000;

// libyaml gives a null pointer for an absent anchor, from which a string must not be built.
std::string_view textOf(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::size_t countNodes(const YamlNode& node) {
    std::size_t count = 1;
    for (const YamlNode& item : node.items) count += countNodes(item);
    // The extra 1 is for the key: `{a: 1, b: [2, 3]}` counts 1 + 2 + 4 = 7.
    for (const YamlEntry& entry : node.entries) count += 1 + countNodes(entry.value);
    return count;
}

void refuseRepeatedKeys(const YamlNode& map) {
    std::unordered_set<std::string_view> seen;
    for (const YamlEntry& entry : map.entries)
        if (!seen.insert(entry.key.text).second) entry.key.fail(fmt::format("\"{}\" is given twice", entry.key.text));
}

/// Replaces `<<: *other` by those entries of the other map that this one lacks.
void expandMerge(YamlNode& map) {
    const auto merge = std::ranges::find(map.entries, "<<", [](const YamlEntry& entry) { return entry.key.text; });
    if (merge == map.entries.end()) return;
    if (merge->value.kind != YamlNode::Kind::Map) merge->key.fail("<< needs a map");

    // The value is this map's own copy of the anchored node, so moving its entries out leaves the
    // anchor intact for later aliases.
    std::vector<YamlEntry> inherited = std::move(merge->value.entries);
    std::erase_if(inherited, [&](const YamlEntry& entry) { return map.find(entry.key.text); });
    // The inherited entries take the place of the `<<`. With a base of `{hp: 1, speed: 2}`, `{<<:
    // *base, hp: 5}` becomes `{speed: 2, hp: 5}`.
    map.entries.insert(map.entries.erase(merge), inherited.begin(), inherited.end());
}

// When `readNode` returns, the current event is still the last one of that node. The caller has to
// advance before it reads another.
class Parser {
public:
    Parser(std::string_view text, std::string file) : file(std::make_shared<const std::string>(std::move(file))) {
        yaml_parser_initialize(&parser);
        // libyaml keeps the pointer and does not copy the text, which therefore has to outlive the
        // parser. The pointer must not be null, as it may be for an empty view.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    // The libyaml structs own memory that the destructor frees, so a copy would free it twice.
    Parser(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // The events come in a fixed order: stream start, document start, the root's events, document
    // end, stream end. An empty file ends right after the stream start and gives a null node.
    YamlNode readDocument() {
        advance();
        if (advance() == YAML_STREAM_END_EVENT) return nodeAt(event.start_mark);
        advance();
        YamlNode root = readNode(0);
        advance();
        if (advance() != YAML_STREAM_END_EVENT) nodeAt(event.start_mark).fail("a file holds only one document");
        return root;
    }

private:
    yaml_event_type_t advance() {
        // Frees the strings of the old event, so text needed after this call must have been
        // copied.
        yaml_event_delete(&event);
        if (yaml_parser_parse(&parser, &event)) return event.type;

        std::string reason = parser.problem ? parser.problem : "out of memory";
        if (parser.context) reason += fmt::format(" {} from line {}", parser.context, parser.context_mark.line + 1);
        nodeAt(parser.problem_mark).fail(reason);
    }

    // libyaml counts lines from 0, messages from 1.
    YamlNode nodeAt(yaml_mark_t mark) const { return {.line = static_cast<int>(mark.line) + 1, .file = file}; }

    YamlNode readNode(int depth) {
        YamlNode node = nodeAt(event.start_mark);
        if (depth > maxDepth) node.fail("nested too deeply");
        // Aliases must be handled before `anchorAndTag`, which takes whatever is no scalar or list
        // for the start of a map.
        if (event.type == YAML_ALIAS_EVENT) return copyOfAnchor(node);

        const auto [anchorText, tag] = anchorAndTag();
        if (tag) node.fail("a value that starts with ! needs quotes");
        // Copied now, because reading the children advances and frees the event.
        const std::string anchor(textOf(anchorText));
        if (event.type == YAML_SCALAR_EVENT)
            readScalar(node);
        else if (event.type == YAML_SEQUENCE_START_EVENT)
            readList(node, depth);
        else
            readMap(node, depth);
        // Stored once complete, so a node cannot contain itself through an alias. An anchor used
        // again replaces the earlier one for later aliases.
        if (!anchor.empty()) anchors[anchor] = node;
        return node;
    }

    std::pair<const yaml_char_t*, const yaml_char_t*> anchorAndTag() const {
        const auto& data = event.data;
        if (event.type == YAML_SCALAR_EVENT) return {data.scalar.anchor, data.scalar.tag};
        if (event.type == YAML_SEQUENCE_START_EVENT) return {data.sequence_start.anchor, data.sequence_start.tag};
        return {data.mapping_start.anchor, data.mapping_start.tag};
    }

    YamlNode copyOfAnchor(const YamlNode& alias) {
        const std::string name(textOf(event.data.alias.anchor));
        const auto found = anchors.find(name);
        if (found == anchors.end()) alias.fail(fmt::format("there is no anchor &{} above", name));
        // Counted before copying and summed over the whole document. Stored nodes are already
        // expanded, so nested aliases count in full: of an anchor with 1,000 nodes, the 1,001st
        // alias fails.
        aliasedNodes += countNodes(found->second);
        if (aliasedNodes > maxAliasedNodes) alias.fail("the aliases expand to too much");
        return found->second;
    }

    void readScalar(YamlNode& node) const {
        node.text.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Quotes make the difference: a plain `null`, `~` or nothing is null, whereas "null" in
        // quotes remains text.
        const bool isNull = !node.quoted && (node.text.empty() || node.text == "~" || node.text == "null");
        node.kind = isNull ? YamlNode::Kind::Null : YamlNode::Kind::Scalar;
    }

    void readList(YamlNode& node, int depth) {
        node.kind = YamlNode::Kind::List;
        while (advance() != YAML_SEQUENCE_END_EVENT) node.items.push_back(readNode(depth + 1));
    }

    void readMap(YamlNode& node, int depth) {
        node.kind = YamlNode::Kind::Map;
        while (advance() != YAML_MAPPING_END_EVENT) {
            YamlNode key = readNode(depth + 1);
            if (key.kind != YamlNode::Kind::Scalar) key.fail("a key has to be a name");
            advance();
            node.entries.push_back({std::move(key), readNode(depth + 1)});
        }
        // This comes before merging so that a second `<<` is refused; `expandMerge` handles just
        // the first.
        refuseRepeatedKeys(node);
        expandMerge(node);
    }

    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, YamlNode> anchors;
    std::size_t aliasedNodes = 0;
};

}  // namespace

// The nodes own copies of their text, so `text` is needed just during this call.
YamlNode YamlNode::parse(std::string_view text, std::string file) {
    return Parser(text, std::move(file)).readDocument();
}

const YamlNode* YamlNode::find(std::string_view key) const {
    for (const YamlEntry& entry : entries)
        if (entry.key.text == key) return &entry.value;
    return nullptr;
}

std::string YamlNode::where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void YamlNode::fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", where(), reason));
}

}  // namespace engine
