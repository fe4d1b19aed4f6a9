/*
 * Gives the tutorial presenter access to the step objects and the two buttons it listens to. The
 * view holds no logic of its own: the presenter decides which step is active.
 */
#pragma once

#include <vector>

#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/screen_view.h"

namespace Game {

/// Two steps, each with a button that lies over the lobby's own.
class TutorialScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        // The base class has fields of its own to describe, which would be left out without this
        // call.
        ScreenView::Describe(fields);
        fields.Required("steps", _steps);
        fields.Required("nextChapterButton", _nextChapterButton);
        fields.Required("unlockChapterButton", _unlockChapterButton);
    }

    const std::vector<Engine::Handle<Engine::SceneObject>>& Steps() const { return _steps; }
    Engine::PlainButton& NextChapterButton() const { return *_nextChapterButton; }
    Engine::PlainButton& UnlockChapterButton() const { return *_unlockChapterButton; }

private:
    // Order matters: the presenter shows index 0 on opening and index 1 after the next-chapter
    // button, so content needs at least two entries.
    std::vector<Engine::Handle<Engine::SceneObject>> _steps;
    Engine::Handle<Engine::PlainButton> _nextChapterButton;
    Engine::Handle<Engine::PlainButton> _unlockChapterButton;
};

}  // namespace Game
