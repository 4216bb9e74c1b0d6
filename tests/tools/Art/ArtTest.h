/*
 * Supplies the Art tests with a scratch folder: sources are written below content, bakes go to
 * baked, and the destructor deletes both.
 */
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Baking/Files.h"
#include "tools/Art/Model/ModelBuilder.h"

namespace art {

/// Gives each test a content folder of its own, with a small palette.
class ArtTest : public testing::Test {
protected:
    ArtTest() { write("common/palette.yaml", "{red: '#ff0000', blue: '#0000ff', grey: '#808080'}"); }
    ~ArtTest() override { std::filesystem::remove_all(folder); }

    void write(const std::string& path, const std::string& text) const { writeFile(content / path, text); }

    /// The first model of a source.
    Model build(const std::string& text) const {
        write("a.model.yaml", text);
        // The source is read through the job and the model is built from the source, so both must
        // stay alive until buildModel returns. The text needs at least one model.
        BakeJob job(content, content / "a.model.yaml");
        const ModelSource source(job);
        return buildModel(source, source.models().front());
    }

    static testing::AssertionResult near(vec3 actual, vec3 expected, float tolerance = 1e-3f) {
        if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
    }

    // The process id keeps test programs that run at once apart. The two paths below are built
    // from this one, so it must be declared first.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("artTest{}", getpid());
    const std::filesystem::path content = folder / "content";
    const std::filesystem::path baked = folder / "baked";
};

}  // namespace art
