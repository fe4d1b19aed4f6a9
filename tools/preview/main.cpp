// Writes a picture of a scene, a template or a model, for those who make content.
#include <chrono>
#include <iostream>
#include <map>
#include <optional>

#include "app/game_types.h"
#include "engine/canvas/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/content.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"

namespace {

using namespace Engine;

// Also the list of valid options: the parser accepts a name only if it stands in this text after
// two spaces and before another. A new option therefore needs its line here.
constexpr const char* Usage = R"(Usage: preview FILE OUT.png [OPTION VALUE]...
FILE is a scene, a template or a model, by its path under content/, or a template as JSON text.
It is seen through its own camera, or else whole, from the front right.

  --eye X,Y,Z       put a camera here
  --at X,Y,Z        and turn it to this point
  --orbit YAW,PITCH see it whole from there; 0,0 is the front
  --fov DEGREES     vertical field of view (60)
  --frames N        run so many frames of 1/60 s first (2)
  --size WxH        (1280x720)
  --content DIR     a folder that lies over content/
  --looks yes       leave out all components but the engine's, for what needs the game's services
  --time N          draw N more frames as the game would, and print what one costs
)";

class Options {
public:
    // Takes the arguments in pairs of name and value. A name without a value is refused before
    // arguments[i + 1] is read, and of a repeated option the last value counts.
    Options(int count, char** arguments) {
        for (int i = 0; i < count; i += 2) {
            const std::string name = arguments[i];
            if (i + 1 == count || !name.starts_with("--") ||
                std::string_view(Usage).find("  " + name + " ") == std::string_view::npos) {
                throw std::runtime_error("Unknown or incomplete option " + name);
            }
            _values[name] = arguments[i + 1];
        }
    }

    bool Has(const std::string& name) const { return _values.contains(name); }
    const std::string& Text(const std::string& name) const { return _values.at(name); }

    /// Up to three numbers; those not given are the fallback's.
    Vec3 Numbers(const std::string& name, Vec3 fallback, char separator = ',') const {
        // Starts from the fallback and overwrites from the left: "1,2" over a fallback of 0,0,5
        // gives 1,2,5. A fourth piece, or one that is no number, throws.
        std::array numbers{fallback.x, fallback.y, fallback.z};
        const auto pieces = Has(name) ? Split(Text(name), separator) : std::vector<std::string>{};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::optional<double> number = ParseNumber(pieces[i]);
            if (!number || i >= numbers.size()) {
                throw std::runtime_error("Wrong numbers after " + name);
            }
            numbers[i] = float(*number);
        }
        return {numbers[0], numbers[1], numbers[2]};
    }
    float Number(const std::string& name, float fallback) const {
        return Numbers(name, {fallback}).x;
    }

private:
    std::map<std::string, std::string> _values;
};

// Strips the node and all its children in place. The type is the part of a component's name before
// '#'; a type missing from the table goes as well, so the engine's types must be registered before
// this runs.
void KeepEngineComponents(Json& node) {
    if (Json* components = node.Find("components")) {
        std::erase_if(components->AsObject(), [](const Json::Member& component) {
            const auto* entry = TypeTable::Get().Find(Split(component.name, '#').front());
            return !entry || !entry->type.FullName().starts_with("Engine::");
        });
    }
    if (Json* children = node.Find("children")) {
        for (Json& child : children->AsArray()) {
            KeepEngineComponents(child);
        }
    }
}

void Spawn(const std::string& file, const Options& options) {
    // An opening brace marks FILE as JSON text; anything else is taken as a path.
    Json node =
        file.starts_with('{') ? Content::Get().Expand(Json::Parse(file)) : Template(file).Root();
    // Done on the JSON before it is instantiated, so the components left out are never created.
    if (options.Has("--looks")) {
        KeepEngineComponents(node);
    }
    Template::FromNode(node).Instantiate();
}

Bounds BoundsOfAll() {
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : FindObjectsOfType<Renderer>()) {
        // The first renderer seeds the box. Starting from an empty box would draw the origin into
        // it, and a model far from there would look small. With no renderer the result is a
        // default box.
        bounds = bounds.value_or(renderer->WorldBounds());
        bounds->Include(renderer->WorldBounds());
    }
    return bounds.value_or(Bounds{});
}

void PlaceCamera(const Options& options) {
    // The content's own camera is kept unless a viewpoint is asked for. --fov and --at are read
    // only below, so they matter only when a camera is made here.
    if (Camera::Drawing() && !options.Has("--eye") && !options.Has("--orbit")) {
        return;
    }
    SceneObject& object =
        Template::FromNode(Json::Parse(R"({"components": {"Camera": {"priority": 1000}}})"))
            .Instantiate();
    Camera& camera = object.RequireComponent<Camera>();
    // Has to come before the distance, which is worked out from this angle. Without --eye the
    // default is a narrower 35 degrees.
    camera.SetFieldOfView(options.Number("--fov", options.Has("--eye") ? 60.0f : 35.0f));

    const Bounds bounds = BoundsOfAll();
    const Vec3 orbit = options.Numbers("--orbit", {30.0f, 15.0f});
    // Half the diagonal of the box over the tangent of half the angle, so that the height of the
    // view spans the diagonal. A diagonal of 2 at 35 degrees gives about 3.17, and the next line
    // adds 0.2.
    const float distance =
        0.5f * bounds.Size().Length() / std::tan(0.5f * camera.FieldOfView() * DegreesToRadians);
    const Vec3 away = Quat::Euler(-orbit.y, orbit.x, 0.0f) * Vec3::Forward * (distance + 0.2f);
    // Coordinates missing from --eye come from the computed orbit position.
    object.GetTransform().SetPosition(options.Numbers("--eye", bounds.Center() + away));
    // Turned only after it is placed, as the direction depends on the position.
    object.GetTransform().LookAt(options.Numbers("--at", bounds.Center()));
}

void PrintCost(int frames) {
    OffscreenDisplay display;
    // One draw before the clock starts, so that what only a first draw has to do is not counted.
    display.Draw();
    const auto start = std::chrono::steady_clock::now();
    // Only drawing is timed; the runtime does not step in between. `frames` must be above zero for
    // the division below, which the caller checks.
    for (int frame = 0; frame < frames; ++frame) {
        display.Draw();
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    std::cout << Format("{0:F2} ms a frame\n", spent.count() / frames);
}

void Preview(const std::string& file, const std::string& picture, const Options& options) {
    RuntimeSettings settings{.contentFolders = FindContentFolders()};
    if (options.Has("--content")) {
        // Goes in front of the folders found, as the one that lies over them.
        settings.contentFolders.insert(settings.contentFolders.begin(), options.Text("--content"));
    }
    Runtime runtime(std::move(settings));
    // Has to precede Spawn, which looks component types up in this table.
    Game::RegisterGameTypes(TypeTable::Get());
    // The separator is 'x' here, and "800" alone keeps the height of 720.
    const Vec3 size = options.Numbers("--size", {1280.0f, 720.0f}, 'x');
    Screen::Get().Resize(int(size.x), int(size.y));

    Spawn(file, options);
    // The number is cut to a whole one; zero or less runs no frame.
    for (int frame = int(options.Number("--frames", 2.0f)); frame > 0; --frame) {
        runtime.Step(1.0 / 60.0);
    }
    // Placed after the frames have run, so the box is measured round the content as it stands by
    // then.
    PlaceCamera(options);
    runtime.Step(0.0);  // For whatever turns to the camera.

    OffscreenDisplay display(Quality::Smooth);
    display.Screenshot().SavePng(picture);
    std::cout << Format("{0} triangles in {1} mesh draws\n", display.TriangleCount(),
                        display.MeshDrawCount());
    if (const int frames = int(options.Number("--time", 0.0f)); frames > 0) {
        PrintCost(frames);
    }
}

}  // namespace

// Returns 2 with the usage text if FILE or OUT is missing, and 1 with a message for anything
// thrown, bad options included, since they are parsed inside the try. The options begin after the
// program's name and those two.
int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << Usage;
        return 2;
    }
    try {
        Preview(arguments[1], arguments[2], Options(count - 3, arguments + 3));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
