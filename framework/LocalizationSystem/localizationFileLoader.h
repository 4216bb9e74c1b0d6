#pragma once

#include <optional>
#include <unordered_map>

#include "framework/Framework.h"

namespace Velmora::Localization {

/// Reads one localization table: a CSV text whose first row titles the key column and one column per language, and
/// whose other rows hold a key and its texts in header order.
class localizationFileLoader {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    std::optional<std::string> mainFileText;  ///< The whole text of the last load, its byte-order mark skipped.
    char16_t lineSeparator = u'\n';
    char16_t surround = u'"';  ///< Trimmed from both ends of a data cell.
    List<std::string> fieldSeparator{"\",\""};  ///< Splits the header row only.
    std::string fileContent;  ///< The packed resource's text, when the load read one.
    std::string loadedFrom;  ///< The path or resource name of the last load, for messages.

    /// Reads the whole file at the content path, or with `useResourcesPath` the packed text resource of that name;
    /// a missing resource leaves an empty text.
    void loadFile(const std::string& filePath, bool useResourcesPath);
    /// The key-to-text table of the first column whose title contains `attributeID`; nothing when no text was loaded
    /// or no column has it. A row that breaks the quoting is reported with its line, and is still read as written.
    std::optional<Dictionary> GetDictionaryValues(const std::string& attributeID) const;

    /// The text of the packed resource of that name: the first content file, by path, named `name` plus ".csv".
    static std::optional<std::string> findPackedTextResource(const std::string& name);
    /// Splits a data row at every comma that has an even number of quotes after it.
    List<std::string> splitDataRow(std::string_view row) const;
    /// Leading blanks and quotes and trailing carriage returns and quotes go; nothing else.
    std::string trimCell(std::string_view cell) const;
};

}  // namespace Velmora::Localization
