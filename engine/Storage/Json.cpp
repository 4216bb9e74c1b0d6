/*
 * Writes values described by reflection as JSON text and reads them back. `Writer` walks a `View`
 * recursively and appends to one string. `Reader` walks the parsed tree and fills the given value
 * in place, so record fields that the text lacks keep what they held. Nesting is limited in both
 * directions, and the reader counts the memory for lists, maps and shared objects against an
 * allowance based on the length of the text. Failures are thrown as `Error`, when reading with the
 * path to the place.
 */
#include "engine/Storage/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Core/Format.h"
#include "engine/Reflection/Value.h"
#include "engine/Storage/Private/Records.h"

namespace engine::Json {
namespace {

using nlohmann::json;
using reflection::Field;
using reflection::Kind;
using reflection::Type;
using reflection::Value;
using reflection::View;

constexpr const char* typeMember = "$type";

// Asked by both the writer and the reader, so a member that is never written is also ignored when
// a text contains it.
bool isStored(const Field& field) {
    return field.isPublic && isStorable(*field.type);
}

class Writer {
public:
    std::string text;

    // `withType` matters to records alone. It is set where a shared reference points to another
    // type than the declared one, which the reader could not know otherwise.
    void write(View value, bool withType = false) {
        switch (value.kind()) {
            case Kind::Bool: text += value.boolean() ? "true" : "false"; return;
            case Kind::Integer:
            case Kind::Enum: text += std::to_string(value.integer()); return;
            case Kind::Float: return writeFloat(value);
            case Kind::String: return writeString(value.string());
            case Kind::Record: return writeRecord(value, withType);
            case Kind::List: return writeList(value);
            case Kind::Map: return writeMap(value);
            case Kind::Optional: return value.count() > 0 ? write(value.at(0)) : writeNull();
            case Kind::Shared: {
                const View target = value.target();
                return target ? write(target, &target.type() != value.type().element) : writeNull();
            }
            default: throw Error(value.type().name + " cannot be written as JSON");
        }
    }

private:
    void writeNull() { text += "null"; }

    void writeString(const std::string& string) {
        // Bytes that are not UTF-8 are replaced; by default `dump` would throw on them.
        text += json(string).dump(-1, ' ', false, json::error_handler_t::replace);
    }

    void writeFloat(View value) {
        const double number = value.number();
        // JSON has no number for infinity or NaN, so they become texts, which `readNumber`
        // recognizes for floats.
        if (!std::isfinite(number)) return writeString(toText(static_cast<float>(number)));
        // Formatted at its own width, a 32-bit 0.1 gives "0.1" and not the longer digits of its
        // value as a double.
        const std::string digits = value.type().size == sizeof(float) ? fmt::format("{}", static_cast<float>(number))
                                                                      : fmt::format("{}", number);
        // Keeps a whole number recognizable as a float: 3 becomes "3.0", while "1e+20" stays as it
        // is.
        text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    }

    void writeRecord(View record, bool withType) {
        begin('{', record);
        if (withType) {
            std::string name = record.type().name;
            // "game::items::Sword" is written as "game.items.Sword".
            for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
            writeMember(typeMember, View::of(name));
        }
        for (const Field& field : record.type().fields())
            if (isStored(field)) writeMember(std::string(field.name), record.field(field));
        end('}');
    }

    void writeList(View list) {
        begin('[', list);
        for (int index = 0; index < list.count(); ++index) {
            // A reference back to an object that is still being written is left out, or the
            // writing would go round in circles. The list read back is then shorter, and later
            // elements move up.
            if (leadsBack(list.at(index))) continue;
            separate();
            write(list.at(index));
        }
        end(']');
    }

    void writeMap(View map) {
        begin('{', map);
        map.forEachEntry([&](View key, View value) { writeMember(key.toText(), value); });
        end('}');
    }

    void writeMember(const std::string& name, View value) {
        if (leadsBack(value)) return;
        separate();
        writeString(name);
        text += ':';
        write(value);
    }

    // Only the enclosing values are compared, so an object shared by two neighbours is written
    // twice. The type counts as well as the address, because a record and its first field can
    // share an address.
    bool leadsBack(View value) const {
        const View target = value.kind() == Kind::Shared ? value.target() : View();
        return target && std::ranges::any_of(open, [&](View outer) {
                   return outer.address() == target.address() && &outer.type() == &target.type();
               });
    }

    void separate() {
        // The last character tells whether this is the first member: a finished value never ends
        // in an opening bracket, since texts end in a quote.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    void begin(char bracket, View value) {
        // Allows exactly `deepestNesting` levels, as `checkNesting` does, so the reader does not
        // refuse for its depth what was written here.
        if (open.size() == deepestNesting) throw Error("it is nested too deeply");
        open.push_back(value);
        text += bracket;
    }

    void end(char bracket) {
        open.pop_back();
        text += bracket;
    }

    // The records, lists and maps being written, outermost first.
    std::vector<View> open;
};

class Reader {
public:
    explicit Reader(std::size_t inputSize) : allowance(inputSize) {}

    std::vector<std::string> path;  ///< After a failure, where it was.

    void read(const json& source, View value) {
        switch (value.kind()) {
            case Kind::Bool: require(source.is_boolean(), "true or false"); return value.setBoolean(source.get<bool>());
            case Kind::Integer:
            case Kind::Enum:
            case Kind::Float: return readNumber(source, value);
            case Kind::String:
                require(source.is_string() || source.is_null(), "a text");
                // A null reads as an empty text, as it reads as an empty list or map below.
                value.string() = source.is_null() ? "" : source.get<std::string>();
                return;
            case Kind::Record: return readRecord(source, value);
            case Kind::List: return readList(source, value);
            case Kind::Map: return readMap(source, value);
            case Kind::Optional:
                value.resize(source.is_null() ? 0 : 1);
                if (!source.is_null()) read(source, value.at(0));
                return;
            case Kind::Shared: return readShared(source, value);
            default: throw Error(value.type().name + " cannot be read from JSON");
        }
    }

private:
    static void require(bool holds, const char* expected) {
        if (!holds) throw Error(fmt::format("{} is expected", expected));
    }

    // When `read` throws, the place is deliberately not popped: the path left behind becomes the
    // message, such as "at items/2/count: a number is expected".
    void readAt(std::string place, const json& source, View value) {
        path.push_back(std::move(place));
        read(source, value);
        path.pop_back();
    }

    static void readNumber(const json& source, View value) {
        if (source.is_string() && value.kind() == Kind::Enum) return value.assign(View::of(source.get<std::string>()));
        if (source.is_string() && value.kind() == Kind::Float) {
            constexpr float infinity = std::numeric_limits<float>::infinity();
            for (const float special : {infinity, -infinity, std::numeric_limits<float>::quiet_NaN()})
                if (source == toText(special)) return value.setNumber(special);
        }
        require(source.is_number(), "a number");
        // Whole numbers above the range of a signed 64-bit integer go through a double; read as
        // signed, 18446744073709551615 would turn into -1.
        const bool isHuge = source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>());
        if (source.is_number_float() || isHuge)
            value.setNumber(source.get<double>());
        else
            value.setInteger(source.get<std::int64_t>());
    }

    void readRecord(const json& source, View record) {
        // Inside a document a null leaves the record as it is; as the whole document it is refused
        // by the next line.
        if (source.is_null() && !path.empty()) return;
        require(source.is_object(), "an object");
        // Goes by the fields of the type, so unknown members of the text, `$type` among them, are
        // passed over.
        for (const Field& field : record.type().fields()) {
            const auto member = source.find(field.name);
            if (member != source.end() && isStored(field)) readAt(member.key(), *member, record.field(field));
        }
    }

    void readList(const json& source, View list) {
        require(source.is_array() || source.is_null(), "an array");
        // Counted before the resize and by the size in memory, since an element of two characters,
        // `{}`, may stand for a large record. A null has size 0 and empties the list.
        allowance.take(source.size(), list.type().element->size);
        list.clear();
        list.resize(static_cast<int>(source.size()));
        for (int index = 0; index < std::ssize(source); ++index)
            readAt(std::to_string(index), source[index], list.at(index));
    }

    void readMap(const json& source, View map) {
        require(source.is_object() || source.is_null(), "an object");
        allowance.take(source.size(), map.type().element->size);
        map.clear();
        for (auto member = source.begin(); member != source.end(); ++member)
            readAt(member.key(), *member, map.entry(keyFrom(member.key(), *map.type().key)));
    }

    // For a key type other than text, "12" becomes the number 12. A name that is not wholly a
    // number, like "12a", or one too large for 64 bits is passed on as text.
    static Value keyFrom(const std::string& name, const Type& type) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        const bool isNumber = type.kind != Kind::String && error == std::errc() && end == name.data() + name.size();
        return {type, isNumber ? View::of(number) : View::of(name)};
    }

    void readShared(const json& source, View shared) {
        if (source.is_null()) return shared.share({}, {});
        const Type* type = shared.type().element;
        // `find` answers `end()` for anything but an object, so a shared text or list simply takes
        // the declared type, as does a record without the member.
        if (const auto named = source.find(typeMember); named != source.end() && type->kind == Kind::Record) {
            require(named->is_string(), "the name of a type");
            const auto name = named->get<std::string>();
            // Only what stands before the first comma is looked up: "Game.Sword, Game" means
            // "Game.Sword".
            type = findDerivedType(*type, name.substr(0, name.find(',')));
            if (!type) throw Error(fmt::format("\"{:.80}\" is no kind of {}", name, shared.type().element->name));
        }
        allowance.take(1, type->size);
        read(source, shared.emplace(*type));
    }

    MemoryAllowance allowance;
};

/// Done ahead of parsing, which would take memory for every level.
void checkNesting(std::string_view text) {
    // Can fall below zero on a stray closing bracket. That is left to the parser, which stops
    // there with an error before it reaches anything deeper.
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') inString = !inString;
        // Skips the escaped character, so that `\"` does not end the string. Brackets inside
        // strings do not count as nesting.
        if (inString && character == '\\') ++index;
        if (inString) continue;
        if (character == ']' || character == '}') --depth;
        if ((character == '[' || character == '{') && ++depth > deepestNesting) throw Error("it is nested too deeply");
    }
}

json parse(std::string_view text) {
    // The parser takes a NUL for the end of the text, and would not see what follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw Error(fmt::format("it is not JSON: byte {} is a NUL", nul));
    checkNesting(text);
    try {
        return json::parse(text);
    } catch (const json::exception& failure) {
        // Callers handle `Error` and not the library's exceptions; the message is cut to 200
        // characters.
        throw Error(fmt::format("it is not JSON: {:.200}", failure.what()));
    }
}

}  // namespace

std::string write(View value) {
    Writer writer;
    writer.write(value);
    return std::move(writer.text);
}

void read(std::string_view text, View value) {
    // Parsed in full before `value` is touched, so a text that is not JSON changes nothing. A
    // failure later on leaves the parts already read in place.
    const json source = parse(text);
    Reader reader(text.size());
    try {
        reader.read(source, value);
    } catch (const Error& failure) {
        // The failure lies in the outermost value, so there is no place to name.
        if (reader.path.empty()) throw;
        throw Error(fmt::format("at {}: {}", fmt::join(reader.path, "/"), failure.what()));
    }
}

}  // namespace engine::Json
