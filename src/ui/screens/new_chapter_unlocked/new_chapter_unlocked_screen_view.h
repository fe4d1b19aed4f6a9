/*
 * Gives the presenter the four parts of the dialog that it drives: animator, tap area, picture and
 * title.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "ui/framework/screen_view.h"

namespace Game {

/// A chapter's picture and title. The animator's state "Show" brings them in.
class NewChapterUnlockedScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("eventTrigger", _eventTrigger);
        fields.Required("chaptetImage", _chaptetImage);
        fields.Required("chapterText", _chapterText);
    }

    Engine::Animator& Animator() const { return *_animator; }
    Engine::EventTrigger& EventTrigger() const { return *_eventTrigger; }
    Engine::Image& ChapterIcon() const { return *_chaptetImage; }
    Engine::Text& ChapterText() const { return *_chapterText; }

private:
    // Its bool "IsShow" is set on opening and cleared on closing, and the length of "Show" decides
    // how long closing is held back.
    Engine::Handle<Engine::Animator> _animator;
    // Gets its click handler only when the entrance is over.
    Engine::Handle<Engine::EventTrigger> _eventTrigger;
    Engine::Handle<Engine::Image> _chaptetImage;
    Engine::Handle<Engine::Text> _chapterText;
};

}  // namespace Game
