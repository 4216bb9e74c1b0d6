/*
 * The command line of the art tool: one subcommand bakes sources, and three others draw a PNG to
 * look at. CLI11 writes the arguments straight into one Options object, which the chosen function
 * then reads. The drawing commands return an Image that main() saves, while baking leaves earlier
 * with its own exit code. Failures travel as exceptions to the handler at the end of main().
 */
#include <CLI/CLI.hpp>

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Baking/Bakery.h"
#include "tools/Art/Baking/Files.h"
#include "tools/Art/Model/ModelBuilder.h"
#include "tools/Art/Picture/ContactSheet.h"
#include "tools/Art/Video/VideoBaker.h"

namespace {

using namespace art;

// Subcommands share these fields, which works because a run has just one of them. The values set
// here hold when an option is not given.
struct Options {
    std::string contentFolder = "content";
    std::string bakedFolder;
    std::string sourceFile;
    std::vector<std::string> names;
    std::string sheetFile = "preview.png";
    std::string actor;
    SheetLayout layout;
};

int bake(const Options& options) {
    // On Linux this path leads to the running program, so bakeAll() receives a number that changes
    // when the tool is rebuilt.
    const auto builtAt = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    const BakeReport report = bakeAll(std::filesystem::absolute(options.contentFolder), options.bakedFolder, builtAt);
    // One bad source does not hide the others: each collected error is printed, and any of them
    // makes the run fail.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Whether `name` is among `patterns`, which may end in `*`. No patterns at all ask for everything.
bool isWanted(const std::string& name, const std::vector<std::string>& patterns) {
    return patterns.empty() || std::ranges::any_of(patterns, [&](std::string_view pattern) {
               // `walk*` accepts both "walk" and "walking", and `*` alone accepts everything. A
               // star elsewhere is an ordinary character.
               return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                             : name == pattern;
           });
}

std::vector<Model> loadModels(const Options& options, const std::string& file, const std::vector<std::string>& names) {
    BakeJob job(options.contentFolder, file);
    const ModelSource source(job);
    std::vector<Model> models;
    for (const Value::Entry& definition : source.models()) {
        // Checked before building, so models that were not asked for cost nothing. The result
        // follows the order of the source, not of the names.
        if (isWanted(definition.key.text(), names)) models.push_back(buildModel(source, definition));
    }
    // Guarantees at least one model, which loadModel() needs for its front().
    if (models.empty()) throw std::runtime_error(fmt::format("{}: there is no such model", file));
    return models;
}

/// Loads `file:model`, or the first model of `file`.
Model loadModel(const Options& options, const std::string& address) {
    // The last colon divides, so earlier ones stay part of the file's path. For
    // `cow.model.yaml:calf` the file is `cow.model.yaml` and the wanted name `calf`.
    const size_t colon = address.rfind(':');
    if (colon == address.npos) return loadModels(options, address, {}).front();
    return loadModels(options, address.substr(0, colon), {address.substr(colon + 1)}).front();
}

Image previewClips(const Options& options) {
    Model animated = loadModel(options, options.sourceFile);
    // For this command the names choose clips; the model is chosen in the source argument.
    std::erase_if(animated.clips, [&](const Clip& clip) { return !isWanted(clip.name, options.names); });
    // Without --on the model plays its own clips. The copy is taken after the filtering, but an
    // actor loaded from elsewhere keeps all of its clips.
    const Model actor = options.actor.empty() ? animated : loadModel(options, options.actor);
    return drawClipSheet(animated, actor, options.layout);
}

/// The first video of the source, or the one named.
Image previewVideo(const Options& options) {
    BakeJob job(options.contentFolder, options.sourceFile);
    const Value source = job.source();
    for (const Value::Entry& video : source["videos"].entries()) {
        // Returns at the first match in source order, so a pattern that fits several videos shows
        // one.
        if (isWanted(video.key.text(), options.names))
            return drawVideoSheet(source, video.value, job.palette(), options.layout.frameCount);
    }
    throw std::runtime_error(fmt::format("{}: there is no such video", options.sourceFile));
}

// Adds the arguments that `preview` and `clips` have in common. The options are bound by
// reference, so they must outlive the parsing; the returned command belongs to the app.
CLI::App* addSheetCommand(CLI::App& app, Options& options, const std::string& name, const std::string& purpose) {
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("source", options.sourceFile, "A .model.yaml file")->required();
    command->add_option("names", options.names, "Which to show; a name may end in *");
    command->add_option("-o,--output", options.sheetFile, "The PNG to write");
    command->add_option("--size", options.layout.cellSize, "Pixels across each picture")->check(CLI::Range(16, 2048));
    command->add_option("--width", options.layout.width, "Pixels across the sheet");
    // The comma lets one argument carry several angles: 35,90,200 fills the list with three.
    command->add_option("--yaw", options.layout.yaws, "Degrees round from the front, such as 35,90,200")
        ->delimiter(',');
    command->add_option("--pitch", options.layout.pitch, "Degrees from above");
    return command;
}

}  // namespace

// The try covers the whole body, so an error while drawing or saving also ends in a message and a
// failing exit code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Bakes art sources into the files that the engine reads.");
    // Exactly one subcommand is required, so the last branch of the choice below can only mean
    // `clips`.
    app.require_subcommand(1);
    app.add_option("--content", options.contentFolder, "The content folder");
    CLI::App* baking = app.add_subcommand("bake", "Bake every source that is out of date");
    baking->add_option("folder", options.bakedFolder, "Where the baked files go")->required();
    CLI::App* models = addSheetCommand(app, options, "preview", "Draw a contact sheet of models");
    CLI::App* clips = addSheetCommand(app, options, "clips", "Draw the frames of the clips of source[:model]");
    clips->add_option("--on", options.actor, "The source[:model] that plays them");
    clips->add_option("--frames", options.layout.frameCount, "Pictures of each clip")->check(CLI::Range(1, 64));
    // Does not use addSheetCommand(), since the camera and cell options mean nothing here: frames
    // have the size that the video states.
    CLI::App* videos = app.add_subcommand("frames", "Draw frames of a video of a .video.yaml source");
    videos->add_option("source", options.sourceFile, "A .video.yaml file")->required();
    videos->add_option("names", options.names, "Which video; a name may end in *");
    videos->add_option("-o,--output", options.sheetFile, "The PNG to write");
    videos->add_option("--frames", options.layout.frameCount, "Frames to show")->check(CLI::Range(1, 64));
    // Returns from main() by itself after a wrong argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Baking writes its own files and has no sheet to save.
    if (baking->parsed()) return bake(options);
    const Image sheet = models->parsed()
                            ? drawModelSheet(loadModels(options, options.sourceFile, options.names), options.layout)
                        : videos->parsed() ? previewVideo(options)
                                           : previewClips(options);
    // Reached only once the whole sheet is drawn, so a failed preview does not touch the output
    // file.
    writeFile(options.sheetFile, sheet.toPng());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // For a mistake in a source the text already begins with its file and line.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
