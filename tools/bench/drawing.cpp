#include <algorithm>
#include <array>
#include <cstdio>

#include "bench/measure.h"
#include "bench/measured_game.h"
#include "bench/sections.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/screen.h"
#include "engine/engine_types.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/frame.h"
#include "engine/render/frame_collector.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"

namespace Bench {
namespace {

using namespace Engine;
using Game::GameMode;

/// A cleared screen of 1280x720 with one textured quad of 256x256 pixels.
Frame PlainFrame() {
    Frame frame;
    frame.Reset(1280, 720);
    frame.view.emplace(Vec3::Zero, Quat::Identity, 60.0f, 16.0f / 9.0f, 0.1f, 10.0f);
    const auto picture = std::make_shared<Texture>(256, 256);
    std::ranges::fill(picture->Edit(), 255);
    frame.overlay.AddQuad({.texture = picture}, {{{{512, 232, 0}, {0, 1}},
                                                  {{512, 488, 0}, {0, 0}},
                                                  {{768, 488, 0}, {1, 0}},
                                                  {{768, 232, 0}, {1, 1}}}});
    return frame;
}

/// Times whole frames, from the start of the game's step to the end of the picture, and their
/// parts; the bot's thinking between frames is no part of the game's. Plain frames are timed in
/// between, so that both kinds meet the same machine. A software rasteriser draws when it is
/// flushed, so the submission also waits for it wherever a frame reads back what it drew.
class FrameTimer {
public:
    explicit FrameTimer(OffscreenDisplay& display) : _display(display) {}

    void Present() {
        constexpr int FramesForEachPlainOne = 10;
        const Cost start = Use<FrameClock>().FrameStart();
        const Cost stepped = Cost::Now();
        CollectFrame(_frame);
        const Cost collected = Cost::Now();
        _display.Submit(_frame);
        const Cost submitted = Cost::Now();
        _display.Finish();
        const Cost drawn = Cost::Now();
        _frames.Add(drawn - start);
        _parts[0].Add(stepped - start);
        _parts[1].Add(collected - stepped);
        _parts[2].Add(submitted - collected);
        _parts[3].Add(drawn - submitted);
        _parts[4].Add(start - _lastDrawn);
        _lastDrawn = drawn;
        if (_frames.Count() % FramesForEachPlainOne == 0) {
            _display.Draw(_plainFrame);  // Warms the caches, as a run of plain frames would.
            _plainFrames.Add(Measure([&] { _display.Draw(_plainFrame); }));
            MeasureOverlay();
            _lastDrawn = Cost::Now();
        }
    }

    const Samples& Frames() const { return _frames; }
    Cost Plain() const { return _plainFrames.Median(); }
    /// The on-screen controls and text of a frame, drawn over a cleared screen.
    const Samples& Overlays() const { return _overlays; }
    double OverlayDrawCalls() const { return _overlayDrawCalls / std::max(_overlays.Count(), 1); }

    void PrintParts() const {
        constexpr std::array Names{"  the game's step", "  collecting the frame",
                                   "  submitting it to GL", "  waiting for the rasteriser",
                                   "the bot's thinking, not counted"};
        Print("mean frame", _frames.Mean());
        for (std::size_t part = 0; part < Names.size(); ++part) {
            Print(Format("{0}, mean", Names[part]), _parts[part].Mean());
        }
    }

private:
    /// Over a cleared screen, less the cost of that screen alone.
    void MeasureOverlay() {
        _overlayFrame.Reset(_frame.width, _frame.height);
        _display.Draw(_overlayFrame);
        const Cost cleared = Measure([&] { _display.Draw(_overlayFrame); });
        _overlayFrame.overlay = _frame.overlay;
        _display.Draw(_overlayFrame);
        _overlays.Add(Measure([&] { _display.Draw(_overlayFrame); }) - cleared);
        _overlayDrawCalls += double(_frame.overlay.Batches().size());
    }

    OffscreenDisplay& _display;
    Frame _frame;
    Frame _overlayFrame;
    Samples _overlays;
    double _overlayDrawCalls = 0.0;
    Frame _plainFrame = PlainFrame();
    Samples _frames;
    std::array<Samples, 5> _parts;
    Samples _plainFrames;
    Cost _lastDrawn = Cost::Now();
};

void PrintMedian(const FrameTimer& timer, double limit) {
    Print("plain frame", timer.Plain());
    Print(Format("median of {0} frames", timer.Frames().Count()), timer.Frames().Median());
    PrintAtMost("median over plain", timer.Frames().Median().wall / timer.Plain().wall, limit,
                "times");
}

/// The level with the most triangles in view, on average, in the first 20 seconds of a match.
Level HeaviestLevel() {
    Level heaviest;
    double most = 0.0;
    Frame frame;
    for (const Level& level : AllLevels()) {
        double triangles = 0.0;
        int pictures = 0;
        bool isPlaying = false;
        MeasuredGame game("", [&] {
            if (isPlaying && Time::FrameCount() % 15 == 0) {
                CollectFrame(frame);
                triangles += (double(frame.TriangleCount()) - triangles) / ++pictures;
            }
        });
        game.Load(level, GameMode::Victim);
        game.SkipBoosters();
        isPlaying = true;
        game.Play(20.0f);
        if (triangles > most) {
            most = triangles;
            heaviest = level;
        }
    }
    Print("triangles in view in " + heaviest.name, most, "");
    return heaviest;
}

void MeasureFramesInPlay(const std::string& dataFolder, const Level& level, GameMode role) {
    PrintHeading(Format("A frame in play: {0} as the {1}", level.name, role));
    OffscreenDisplay display;
    std::optional<FrameTimer> timer;
    MeasuredGame game(dataFolder, [&] {
        Use<FrameClock>();  // From the first frame on, so that the start of each is known.
        timer ? timer->Present() : display.Draw();
    });
    AudioSystem::Get().SetDevice(AudioDevice::OpenSpeakers());
    game.Load(level, role);
    game.SkipBoosters();
    timer.emplace(display);
    game.Play(30.0f);

    const Samples& frames = timer->Frames();
    PrintMedian(*timer, 10.0);
    timer->PrintParts();
    Print("the controls and text alone, median", timer->Overlays().Median());
    Print("  their draw calls, mean", timer->OverlayDrawCalls(), "");
    Print("99th percentile", frames.Percentile(0.99));
    PrintAtMost("99th percentile over plain", frames.Percentile(0.99).wall / timer->Plain().wall,
                16.0, "times");
    // A load would hold up the main thread.
    Print("longest", frames.Percentile(1.0));
    PrintAtMost("longest on the main thread", frames.Percentile(1.0).mainThread, 1000.0 / 50.0,
                "ms");
    // The same moment of the same match in every build, to hold pictures side by side.
    const std::string picture = Format("{0}/{1}_{2}.png", dataFolder, level.name, role);
    display.Screenshot().SavePng(picture);
    std::printf("  the last frame is in %s\n", picture.c_str());
}

}  // namespace

void MeasureEngineRoom(const std::string& dataFolder) {
    PrintHeading("A frame of the engine's test scene");
    RuntimeSettings settings = StrictSettings(dataFolder);
    settings.contentFolders.push_back(settings.contentFolders.back() + "/../tests/content");
    Runtime runtime(settings);
    RegisterEngineTypes(TypeTable::Get());
    Screen::Get().Resize(1280, 720);
    AudioSystem::Get().SetDevice(AudioDevice::OpenSpeakers());
    const SceneObject& room = Template("scenes/engine_room.json").Instantiate();
    OffscreenDisplay display;
    runtime.Step(Playtest::Session::FrameTime);
    display.Draw();

    room.GetComponentInChildren<NavMeshAgent>()->SetDestination(
        room.Find("Goal")->GetTransform().Position());
    for (Rigidbody* bone : room.GetComponentsInChildren<Rigidbody>()) {
        bone->GetComponent<Collider>()->SetEnabled(true);
        bone->SetKinematic(false);
    }
    Use<FrameClock>();
    FrameTimer timer(display);
    for (int frame = 0; frame < 300; ++frame) {
        runtime.Step(Playtest::Session::FrameTime);
        timer.Present();
    }
    PrintMedian(timer, 8.0);
    // The same moment in every build, as for the frames in play.
    const std::string picture = dataFolder + "/engine_room.png";
    display.Screenshot().SavePng(picture);
    std::printf("  the last frame is in %s\n", picture.c_str());
}

void MeasureLoads(const std::string& dataFolder) {
    PrintHeading("Loading the first level of a run, its light and its first picture included");
    OffscreenDisplay display;
    Samples loads;
    for (const Level& level : AllLevels()) {
        // The shaders outlive the game, so only the first has to show its loading scene.
        bool isDrawing = loads.Count() == 0;
        MeasuredGame game(dataFolder, [&] {
            if (isDrawing) {
                display.Draw();
            }
        });
        isDrawing = true;
        display.Draw();
        if (loads.Count() == 0) {
            // A person needs a moment to see the lobby and pick a level, and the shaders for play
            // are compiled behind it meanwhile. Tapped at its first frame, the level would wait
            // for them.
            game.Session().Wait(1.0f);
        }
        const Cost load = Measure([&] { game.Load(level, GameMode::Victim); });
        Print(level.name, load);
        loads.Add(load);
    }
    PrintAtMost("slowest", loads.Percentile(1.0).wall, 500.0, "ms");
}

void MeasureFrames(const std::string& dataFolder) {
    PrintHeading("The heaviest level");
    const Level level = HeaviestLevel();
    for (const GameMode role : {GameMode::Victim, GameMode::Hunter}) {
        MeasureFramesInPlay(dataFolder, level, role);
    }
}

}  // namespace Bench
