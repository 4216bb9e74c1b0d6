/*
 * Turns a CSV text into a key-to-text dictionary for one language. loadFile keeps the whole text,
 * from a content file or a packed resource, and must run before GetDictionaryValues, which splits
 * it into rows, finds the language's column in the header and collects that cell from the data
 * rows. The header is cut at quote-comma-quote, while data rows are cut at commas outside quotes.
 * Quoting mistakes are logged but do not stop the reading.
 */
#include "framework/LocalizationSystem/localizationFileLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Content/ContentFiles.h"
#include "engine/Core/Log.h"

namespace Velmora::Localization {

using namespace engine;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Gives at least one part, even for an empty text, so the caller may use the first without a
// check. The parts are views and are valid only as long as the text they were cut from.
List<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    List<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.add(text.substr(start));
            return parts;
        }
        parts.add(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool quotingBroken(std::string_view row, char quote) {
    return std::ranges::count(row, quote) % 2 != 0;
}

/// Each title in its own pair of quotes, joined by `","` alone; a blank after a comma makes one title of two.
bool headerUnquoted(std::string_view header, size_t titles, char quote) {
    if (header.ends_with('\r')) header.remove_suffix(1);
    // The size test comes first because front() and back() need a non-empty view. The header
    // "Key", "English" with a blank after the comma splits into one title but has four quotes
    // instead of two, so it is reported.
    return header.size() < 2 || header.front() != quote || header.back() != quote ||
           static_cast<size_t>(std::ranges::count(header, quote)) != 2 * titles;
}

}  // namespace

void localizationFileLoader::loadFile(const std::string& filePath, bool useResourcesPath) {
    loadedFrom = filePath;
    std::string text;
    if (useResourcesPath) {
        // A missing resource leaves a text that is present but empty, so GetDictionaryValues finds
        // no column for a language name instead of warning that nothing was loaded.
        fileContent = findPackedTextResource(filePath).value_or("");
        text = fileContent;
    } else {
        text = ContentFiles::read(filePath);
    }
    // A mark left in place would stand before the first quote and make the header look unquoted.
    if (std::string_view(text).starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    mainFileText = std::move(text);
}

std::optional<localizationFileLoader::Dictionary> localizationFileLoader::GetDictionaryValues(
    const std::string& attributeID) const {
    if (!mainFileText) {
        Log::warning(
            "WARNING: Dictionary not found when updating file, make sure to create a localization file before");
        return std::nullopt;
    }
    const char rowEnd = static_cast<char>(lineSeparator);
    const char quote = static_cast<char>(surround);
    const List<std::string_view> rows = splitAt(*mainFileText, std::string_view(&rowEnd, 1));
    const List<std::string_view> header = splitAt(rows[0], fieldSeparator[0]);
    if (!mainFileText->empty() && headerUnquoted(rows[0], header.size(), quote))
        Log::error("{}:1: the header's titles must each be in double quotes, joined by commas", loadedFrom);

    // The outer titles keep a quote after the split, as in French" at the end of the row, so a
    // title is searched for the name and not compared with it.
    const auto column = std::ranges::find_if(
        header, [&](std::string_view title) { return title.find(attributeID) != std::string_view::npos; });
    if (column == header.end()) return std::nullopt;
    const size_t index = static_cast<size_t>(column - header.begin());

    Dictionary dictionary;
    for (size_t line = 1; line < rows.size(); ++line) {
        if (quotingBroken(rows[line], quote))
            Log::error("{}:{}: a double quote is not closed on this line (a cell cannot go on to the next)", loadedFrom,
                       line + 1);
        const List<std::string> cells = splitDataRow(rows[line]);
        // Skips rows too short for the column, among them the empty row after a final line break,
        // which has a single cell.
        if (cells.size() <= index) continue;
        // The first row with a key wins.
        dictionary.try_emplace(trimCell(cells[0]), trimCell(cells[index]));
    }
    return dictionary;
}

std::optional<std::string> localizationFileLoader::findPackedTextResource(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // The folder does not matter: the name "Items" matches both Items.csv and Texts/Items.csv.
    for (const std::string& path : ContentFiles::list(".csv"))
        if (std::filesystem::path(path).stem().string() == name) return ContentFiles::read(path);
    return std::nullopt;
}

List<std::string> localizationFileLoader::splitDataRow(std::string_view row) const {
    const char quote = static_cast<char>(surround);
    List<std::string> cells;
    // In the row hello,"Hi, you" the first comma has two quotes after it and splits, while the
    // second has one and stays in the text, which gives two cells.
    size_t quotesAfter = static_cast<size_t>(std::ranges::count(row, quote));
    size_t start = 0;
    for (size_t at = 0; at < row.size(); ++at) {
        if (row[at] == quote) --quotesAfter;
        if (row[at] == ',' && quotesAfter % 2 == 0) {
            cells.add(std::string(row.substr(start, at - start)));
            start = at + 1;
        }
    }
    // The last cell has no comma after it. Adding it here also means that a row has at least one
    // cell, so cells[0] exists.
    cells.add(std::string(row.substr(start)));
    return cells;
}

std::string localizationFileLoader::trimCell(std::string_view cell) const {
    const char quote = static_cast<char>(surround);
    const size_t first = cell.find_first_not_of(std::string{' ', quote});
    if (first == std::string_view::npos) return "";
    const size_t last = cell.find_last_not_of(std::string{'\r', quote});
    // A cell of a quote, a blank and a carriage return gets here with first at 2 and last at 1,
    // and counts as empty.
    if (last == std::string_view::npos || last < first) return "";
    return std::string(cell.substr(first, last - first + 1));
}

}  // namespace Velmora::Localization
