// Loads every file under content/, also those that a short game never asks for.
#include <filesystem>
#include <set>

#include "app/launch.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/text/font.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

// The dot is included: `a/b.png` gives `.png`, and a text without a dot gives an empty string.
std::string ExtensionOf(const std::string& path) {
    return std::filesystem::path(path).extension();
}

/// Calls `visit` with each text in a document and the name of the member that it is in.
void ForEachText(const Json& value, const std::string& member, const auto& visit) {
    if (value.IsString()) {
        visit(member, value.AsString());
    } else if (value.IsArray()) {
        for (const Json& item : value.AsArray()) {
            // Items go by the name of their array: in `{"a": ["x", "y"]}` both texts are visited
            // as member `a`.
            ForEachText(item, member, visit);
        }
    } else if (value.IsObject()) {
        for (const Json::Member& inner : value.AsObject()) {
            ForEachText(inner.value, inner.name, visit);
        }
    }
}

// Runs the game up to its main scene, then offers checks that throw on bad content.
class ContentTest : public Testing::EngineTest {
protected:
    /// The main scene reads the configs, whose classes only the fields that name them know.
    void SetUp() override {
        Restart([](RuntimeSettings& settings) { settings.contentFolders = FindContentFolders(); });
        Launch(GetRuntime());
        // A failed assertion here keeps the test body from running, so no file is checked without
        // the main scene.
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("Main") != nullptr; }));
        RunSeconds(1.0);
    }

    static void ForEachFile(const std::function<void(const std::string&)>& check) {
        for (const std::string& path : Content::Get().List(".")) {
            // An empty error text means success. `EXPECT` rather than `ASSERT` lets the loop go
            // on, so one run can report several bad files.
            EXPECT_EQ(Testing::ErrorOf([&] { check(path); }), "") << path;
        }
    }

    static void CheckReferences(const Json& document) {
        static const std::set<std::string> extensions{".json", ".glb", ".png", ".ogg", ".ttf"};
        ForEachText(document, "", [](const std::string& member, const std::string& text) {
            // A text counts as a reference if it ends in one of these extensions. `note` is
            // exempt, so a remark may name a file that does not exist.
            if (member != "note" && extensions.contains(ExtensionOf(text)) &&
                !Content::Get().Exists(text)) {
                throw DataError("there is no file " + text).Within(member);
            }
        });
    }

    /// `isPart`: other templates build on it, and may have to supply what it refers to.
    static void Load(const std::string& path, bool isPart) {
        const std::string extension = ExtensionOf(path);
        if (extension == ".glb") {
            Model::Load(path);
        } else if (extension == ".png") {
            // Asking for the texels reaches the pixels too, not just the texture object.
            Texture::Load(path)->Texels();
        } else if (extension == ".ogg") {
            AudioClip::Load(path);
        } else if (extension == ".json") {
            LoadDocument(path, isPart);
        } else if (!path.starts_with("fonts/")) {  // Those load with the font that lists them.
            throw DataError("the game has no use for this kind of file");
        }
    }

    static void LoadDocument(const std::string& path, bool isPart) {
        // The first folder decides how to load: `levels/a.json` gives `levels`. A document in a
        // folder not named below gets no more than the reference check.
        const std::string folder = Split(path, '/')[0];
        if (!isPart) {
            CheckReferences(*Content::Get().Document(path));
        }
        if (folder == "materials") {
            LoadAsset<Material>(path);
        } else if (folder == "animators") {
            LoadAsset<AnimatorController>(path);
        } else if (folder == "fonts") {
            LoadAsset<Font>(path);
        } else if (!isPart && (folder == "templates" || folder == "levels" || folder == "scenes")) {
            // Destroying the object at once keeps the builds from piling up in the world over the
            // whole run.
            World::Get().Build(Template(path)).Destroy();
        }
    }
};

TEST_F(ContentTest, EveryFileLoads) {
    std::set<std::string> parts;
    // The first pass collects the paths that appear as a `template` member. It has to finish
    // before any loading, as a part may be listed ahead of the file that builds on it.
    ForEachFile([&](const std::string& path) {
        if (ExtensionOf(path) == ".json") {
            ForEachText(Json::Parse(Content::Get().Read(path)), "",
                        [&](const std::string& member, const std::string& text) {
                            if (member == "template") {
                                parts.insert(text);
                            }
                        });
        }
    });
    ForEachFile([&](const std::string& path) {
        Load(path, parts.contains(path));
        // The frames run inside the check, so an error thrown in them is charged to this file.
        RunFrames();
    });
}

}  // namespace
}  // namespace Game
