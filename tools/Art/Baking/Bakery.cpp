/*
 * Bakes the sources that are out of date and deletes files that no source makes any longer. A
 * ledger in the baked folder carries a receipt for each source from one run to the next. A run
 * reads the old ledger, checks or bakes each source, claims its outputs, removes orphans and
 * writes the new ledger last. A receipt without inputs is never current, which is how failures and
 * clashes ask for another try.
 */
#include "tools/Art/Baking/Bakery.h"

#include <iomanip>
#include <sstream>

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Baking/Bakers.h"
#include "tools/Art/Baking/Files.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ledgerName = ".ledger";

/// What one source read and made when it was last baked.
struct Receipt {
    uint64_t bakerVersion = 0;
    std::map<fs::path, uint64_t> inputs;
    std::vector<fs::path> outputs;  ///< Below the baked folder.
};

/// Receipts by the source's path below the content folder.
using Ledger = std::map<fs::path, Receipt>;

// The stream operators of paths write and read quotes, so names with spaces survive. Lines of
// inputs and outputs belong to the last `source` line above them, so their order matters. Reading
// stops at the first line that does not fit.
Ledger parseLedger(const std::string& text) {
    Ledger ledger;
    std::istringstream lines(text);
    std::string kind;
    fs::path source, file;
    uint64_t number = 0;
    while (lines >> kind >> file >> number) {
        if (kind == "source") {
            source = file;
            ledger[source].bakerVersion = number;
        } else if (kind == "read") {
            ledger[source].inputs[file] = number;
        } else {
            ledger[source].outputs.push_back(file);
        }
    }
    return ledger;
}

std::string formatLedger(const Ledger& ledger) {
    std::ostringstream lines;
    for (const auto& [source, receipt] : ledger) {
        lines << "source " << source << ' ' << receipt.bakerVersion << '\n';
        for (const auto& [file, hash] : receipt.inputs) lines << "read " << file << ' ' << hash << '\n';
        // The 0 fills the number field, which the parser expects on every line.
        for (const fs::path& file : receipt.outputs) lines << "made " << file << " 0\n";
    }
    return lines.str();
}

std::map<fs::path, const Baker*> findSources(const fs::path& contentFolder) {
    std::map<fs::path, const Baker*> sources;
    for (const fs::path& file : fs::recursive_directory_iterator(contentFolder)) {
        for (const Baker& baker : allBakers()) {
            // Relative keys match the ledger's, and their sorted order decides who claims an
            // output first.
            if (file.string().ends_with(baker.suffix)) sources[file.lexically_relative(contentFolder)] = &baker;
        }
    }
    return sources;
}

class Bakery {
public:
    Bakery(fs::path contentFolder, fs::path bakedFolder, uint64_t bakerVersion)
        : contentFolder(std::move(contentFolder)), bakedFolder(std::move(bakedFolder)), bakerVersion(bakerVersion) {}

    BakeReport run() {
        // Without a ledger there are no receipts, and every source is baked.
        const Ledger before = parseLedger(readFile(bakedFolder / ledgerName).value_or(""));
        for (const auto& [source, baker] : findSources(contentFolder)) {
            const auto known = before.find(source);
            update(source, *baker, known != before.end() ? known->second : Receipt());
        }
        // Has to wait until all sources have claimed their outputs, or files still in use would be
        // deleted.
        removeOrphans(before);
        writeFile(bakedFolder / ledgerName, formatLedger(ledger));
        return report;
    }

private:
    void update(const fs::path& source, const Baker& baker, Receipt receipt) {
        try {
            // If baking throws, `receipt` still holds the old outputs. They are claimed below, so
            // the last good files are not removed as orphans.
            if (!isCurrent(receipt)) receipt = bake(source, baker);
        } catch (const std::exception& error) {
            report.errors.emplace_back(error.what());
            receipt.inputs.clear();
        }
        // Must come before the claims, which may clear the inputs of this entry.
        ledger[source] = receipt;
        for (const fs::path& output : receipt.outputs) claim(output, source);
    }

    bool isCurrent(const Receipt& receipt) const {
        const auto isUnchanged = [](const auto& input) {
            // An input that has gone missing counts as changed.
            const auto bytes = readFile(input.first);
            return bytes && hashOf(*bytes) == input.second;
        };
        const auto exists = [this](const fs::path& output) { return fs::exists(bakedFolder / output); };
        // The version and the empty inputs are tested first, which spares reading the files when
        // either already decides.
        return receipt.bakerVersion == bakerVersion && !receipt.inputs.empty() &&
               std::ranges::all_of(receipt.inputs, isUnchanged) && std::ranges::all_of(receipt.outputs, exists);
    }

    Receipt bake(const fs::path& source, const Baker& baker) {
        BakeJob job(contentFolder, contentFolder / source);
        // The baker finishes before the first file is written, so one that throws leaves the baked
        // folder as it was.
        baker.bake(job);

        Receipt receipt{bakerVersion, job.inputs()};
        for (const auto& [name, bytes] : job.outputs()) {
            // A result `door.bin` of `props/door.model.yaml` becomes `props/door.bin`.
            receipt.outputs.push_back(source.parent_path() / name);
            writeFile(bakedFolder / receipt.outputs.back(), bytes);
        }
        ++report.baked;
        return receipt;
    }

    void claim(const fs::path& output, const fs::path& source) {
        // The first source to claim an output stays its owner; a second one is reported.
        const auto [owner, isNew] = owners.emplace(output, source);
        if (isNew) return;

        report.errors.push_back(fmt::format("{}:1: {} is also made by {}", (contentFolder / source).string(),
                                            output.string(), owner->second.string()));
        // Either may have overwritten the other's file.
        ledger[source].inputs.clear();
        ledger[owner->second].inputs.clear();
    }

    void removeOrphans(const Ledger& before) const {
        for (const auto& [source, receipt] : before) {
            for (const fs::path& output : receipt.outputs) {
                // Only files named in the old ledger can be deleted, so others in the folder stay.
                // One that is already gone is no error.
                if (!owners.contains(output)) fs::remove(bakedFolder / output);
            }
        }
    }

    fs::path contentFolder;
    fs::path bakedFolder;
    uint64_t bakerVersion;
    // The receipts of this run, written out at its end.
    Ledger ledger;
    std::map<fs::path, fs::path> owners;  ///< The source of each output.
    BakeReport report;
};

}  // namespace

BakeReport bakeAll(const fs::path& contentFolder, const fs::path& bakedFolder, uint64_t bakerVersion) {
    return Bakery(contentFolder, bakedFolder, bakerVersion).run();
}

}  // namespace art
