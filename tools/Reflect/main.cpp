// reflect FOLDER COUNT HEADER... -- COMPILER-OPTION...
//
// Writes the reflection tables of the headers to FOLDER/Tables0.cpp and so on, COUNT files in all, and what they were
// made from to FOLDER/Tables.d. Runs in the root of the project, to which the headers' paths are relative.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/Reflect/TableWriter.h"

namespace {

namespace fs = std::filesystem;
using Headers = std::set<std::string>;

CXTranslationUnit parse(const Headers& headers, const std::vector<const char*>& options) {
    std::string source = commonInclude;
    for (const std::string& header : headers) source += fmt::format("#include \"{}\"\n", header);
    CXUnsavedFile file{"AllHeaders.cpp", source.c_str(), source.size()};
    const unsigned flags = CXTranslationUnit_SkipFunctionBodies | CXTranslationUnit_KeepGoing;
    const CXTranslationUnit unit = clang_parseTranslationUnit(clang_createIndex(0, 0), file.Filename, options.data(),
                                                              static_cast<int>(options.size()), &file, 1, flags);
    if (!unit) throw std::runtime_error("libclang could not parse the headers");
    return unit;
}

/// A header with an error gets no tables. Stopping the build over it is left to the compiler.
void dropBrokenHeaders(CXTranslationUnit unit, Headers& headers) {
    for (unsigned index = 0; index < clang_getNumDiagnostics(unit); ++index) {
        const CXDiagnostic diagnostic = clang_getDiagnostic(unit, index);
        CXFile file = nullptr;
        clang_getExpansionLocation(clang_getDiagnosticLocation(diagnostic), &file, nullptr, nullptr, nullptr);
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error && headers.erase(pathOf(file)))
            fmt::print(stderr, "reflect: no tables for {}\n",
                       take(clang_formatDiagnostic(diagnostic, CXDiagnostic_DisplaySourceLocation)));
        clang_disposeDiagnostic(diagnostic);
    }
}

/// Depends on nothing but the path, so that a new header leaves the other files as they are.
std::size_t fileIndexOf(const std::string& header, std::size_t count) {
    return std::hash<std::string>()(header) % count;
}

void gather(Cursor scope, const Headers& headers, std::map<std::string, std::vector<Cursor>>& declarations) {
    for (const Cursor child : scope.children()) {
        if (child.isFromLibrary()) continue;
        const std::string file = child.file();
        if (!headers.contains(file)) continue;
        if (child.kind() == CXCursor_Namespace)
            gather(child, headers, declarations);
        else
            declarations[file].push_back(child);
    }
}

void writeIfChanged(const fs::path& path, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() == text) return;

    // The compiler of another build of this folder may be reading the file: it sees the old tables or the new, never
    // a truncated file that would compile to none.
    const fs::path aside = fmt::format("{}.{}.new", path.string(), getpid());
    const bool written = static_cast<bool>(std::ofstream(aside) << text << std::flush);
    std::error_code failure;
    if (written) fs::rename(aside, path, failure);
    if (!written || failure) {
        fs::remove(aside, failure);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string dependencyRule(CXTranslationUnit unit, const fs::path& target) {
    Headers included;
    const auto collect = [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData headers) {
        const fs::path path = pathOf(file);
        if (depth > 0 && path.is_relative()) static_cast<Headers*>(headers)->insert(fs::absolute(path));
    };
    clang_getInclusions(unit, collect, &included);

    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char character : path) text += character == ' ' ? "\\ " : std::string(1, character);
        return text;
    };
    std::string rule = escaped(target) + ":";
    for (const std::string& header : included) rule += " \\\n  " + escaped(header);
    return rule + "\n";
}

void run(const std::vector<std::string>& arguments) {
    const auto separator = std::ranges::find(arguments, "--");
    if (separator == arguments.end() || separator - arguments.begin() < 2)
        throw std::runtime_error("usage: reflect FOLDER COUNT HEADER... -- COMPILER-OPTION...");
    const fs::path folder = arguments[0];
    std::vector<TableWriter> writers(std::max(1, std::stoi(arguments[1])));
    Headers headers(arguments.begin() + 2, separator);
    std::vector<const char*> options{"-std=c++20", "-I.", "-w", "-ferror-limit=0", "-fno-spell-checking"};
    for (auto option = separator + 1; option != arguments.end(); ++option) options.push_back(option->c_str());

    const CXTranslationUnit unit = parse(headers, options);
    dropBrokenHeaders(unit, headers);
    std::map<std::string, std::vector<Cursor>> declarations;
    gather(clang_getTranslationUnitCursor(unit), headers, declarations);
    for (const auto& [header, cursors] : declarations)
        for (const Cursor cursor : cursors) writers[fileIndexOf(header, writers.size())].add(cursor);

    fs::create_directories(folder);
    for (std::size_t index = 0; index < writers.size(); ++index)
        writeIfChanged(folder / fmt::format("Tables{}.cpp", index), writers[index].finish());
    writeIfChanged(folder / "Tables.d", dependencyRule(unit, folder / "Tables0.cpp"));
}

}  // namespace

int main(int count, char** arguments) {
    try {
        run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "reflect: {}\n", failure.what());
        return 1;
    }
}
