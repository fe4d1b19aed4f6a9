#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/warm_up_frames.h"
#include "engine/render/quality.h"
#include "engine/render/shader_warm_up.h"

namespace Engine::Gl {

/// Compiles shares of families of shaders, and draws each variant once, in a second context on a
/// thread of its own, while the first context goes on drawing. The second shares the first's
/// objects.
///
/// A driver keeps what a program learns at its first draws in the program, unguarded, so the
/// programs stay with the thread until it has done all of its work; only then does the first
/// context take them over, and the thread ends. The second context goes when they are taken: the
/// programs belong to both, but what the driver compiled for the draws of the second (some tens of
/// megabytes with a software rasteriser) belongs to it alone, and the first draws them once more.
class WarmUpThread {
public:
    /// Starts on the shares at once. Null if the current context cannot be shared.
    static std::unique_ptr<WarmUpThread> TryStart(Quality quality, std::vector<WarmUpShare> shares,
                                                  int screenWidth, int screenHeight);
    /// Lets the share under way finish, and drops what was compiled.
    ~WarmUpThread();
    WarmUpThread(const WarmUpThread&) = delete;
    WarmUpThread& operator=(const WarmUpThread&) = delete;

    /// Whether the work is done, so that `TakePrograms` would not wait.
    bool IsDone() const { return _isDone; }
    /// Waits for the work, then hands over the programs, once, and lets the second context go. If
    /// something stopped the thread, such as a shader that does not compile, that is all that was
    /// done before it: compiling the rest again where the programs are taken tells what it was.
    ProgramCache::Programs TakePrograms();
    bool IsTaken() const { return _isTaken; }

    /// What it was started on.
    std::span<const WarmUpShare> Shares() const { return _shares; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

private:
    struct Context;

    WarmUpThread(std::unique_ptr<Context> context, std::vector<WarmUpShare> shares, int screenWidth,
                 int screenHeight);
    void Run(Quality quality);

    std::unique_ptr<Context> _context;
    std::vector<WarmUpShare> _shares;
    int _screenWidth;
    int _screenHeight;
    ProgramCache::Programs _programs;
    std::atomic<bool> _isDone = false;
    bool _isTaken = false;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

}  // namespace Engine::Gl
