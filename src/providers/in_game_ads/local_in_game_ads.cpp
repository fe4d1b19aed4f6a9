/*
 * Plays configured posters on the active placements and reports their progress through the
 * service's signals. Start launches a loop that once a frame gives each new placement a showing
 * and moves the others on, through stages that only go forward. Touches arrive separately and
 * become clicks by way of a ray from the camera, tested against those same showings. Time and
 * stage belong to a showing, so a placement that is switched off and on again resumes where it
 * stopped.
 */
#include "providers/in_game_ads/local_in_game_ads.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/pressable.h"
#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Game {
namespace {

constexpr float TapSlack = 8.0f;  ///< Canvas units that a finger may move and still tap.

}  // namespace

void LocalInGameAdsSettings::Format::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("revenue", revenue);
    fields("posters", posters);
}

void LocalInGameAdsSettings::Describe(Engine::Fields& fields) {
    fields("formats", formats);
    fields("lineItemType", lineItemType);
    fields("currency", currency);
    fields("countryCode", countryCode);
    fields("interactionLayers", interactionLayers);
    fields("pictureSeconds", pictureSeconds);
    fields("viewableSeconds", viewableSeconds);
    fields("impressionSeconds", impressionSeconds);
    fields("clickDistance", clickDistance);
}

LocalInGameAds::LocalInGameAds()
    : _settings(Engine::LoadAsset<LocalInGameAdsSettings>(LocalInGameAdsSettings::Path)) {}

void LocalInGameAds::Start() {
    // A second call while the loop runs must not subscribe again, or each tap would be handled
    // twice.
    if (!_loop.IsRunning()) {
        Engine::Input::Get().OnTouch.Subscribe(this, &LocalInGameAds::TouchHandler);
        _loop = Run();
    }
}

Engine::Task LocalInGameAds::Run() {
    while (true) {
        co_await Engine::NextFrame();
        // The guard keeps an error from a listener from ending the loop for all placements.
        Engine::Guarded([this] { Update(); });
    }
}

void LocalInGameAds::Update() {
    std::erase_if(_showings, [](const Showing& showing) { return !showing.placement; });
    // A copy is walked, because listeners called from here may enable or disable placements and so
    // change the list itself.
    for (const auto& placement : std::vector(AdPlacement::Active())) {
        const auto showing = std::ranges::find(_showings, placement, &Showing::placement);
        if (showing == _showings.end()) {
            Load(*placement);
        } else if (!showing->pictures.empty()) {
            Advance(*showing);
        }
    }
}

void LocalInGameAds::Load(AdPlacement& placement) {
    Showing& showing = _showings.emplace_back();
    showing.placement = placement;
    showing.content.format.kind = placement.Kind();
    showing.content.lineItemType = _settings->lineItemType;

    const auto found = _settings->formats.find(placement.Kind());
    if (found == _settings->formats.end() || found->second.posters.empty()) {
        OnContentFailed(showing.content);
        return;
    }
    const LocalInGameAdsSettings::Format& format = found->second;
    showing.content.format.id = format.id;
    showing.content.format.name = format.name;
    showing.revenue = format.revenue;
    // The counter is shared by all formats and grows only when a poster is handed out. With three
    // posters in a sole format, loads take 0, 1, 2, then 0 again.
    for (const std::string& path : format.posters[_loadCount++ % format.posters.size()]) {
        showing.pictures.push_back(Engine::LoadAsset<const Engine::Texture>(path));
    }
    showing.stage = Stage::Loaded;
    OnContentLoaded(showing.content);
}

void LocalInGameAds::Advance(Showing& showing) {
    showing.seconds += Engine::Time::Delta();
    // At 1 second a picture and three pictures, 4.5 seconds give 4, and 4 % 3 shows the second
    // picture.
    const auto picture = std::size_t(showing.seconds / _settings->pictureSeconds);
    showing.placement->ShowPicture(showing.pictures[picture % showing.pictures.size()]);

    // At most one step is taken per frame, so even a long frame reports the steps in order. The
    // stage changes before its signal, so a listener that throws does not cause a repeat. Both
    // limits count from the same start: with 1 and 2 seconds, the impression comes at 2, not 3.
    if (showing.stage == Stage::Loaded) {
        showing.stage = Stage::Visible;
        OnContentVisible(showing.content);
    } else if (showing.stage == Stage::Visible && showing.seconds >= _settings->viewableSeconds) {
        showing.stage = Stage::Viewable;
        OnContentViewable(showing.content);
    } else if (showing.stage == Stage::Viewable &&
               showing.seconds >= _settings->impressionSeconds) {
        showing.stage = Stage::Paid;
        OnImpression({showing.placement->Id(), showing.content.format, _settings->currency,
                      showing.revenue, showing.content.lineItemType, _settings->countryCode});
    }
}

void LocalInGameAds::TouchHandler(const Engine::Touch& touch) {
    using Action = Engine::Touch::Action;
    if (touch.action == Action::Down) {
        _press = touch;
    } else if (_press && _press->id == touch.id) {
        // Measured from where the finger went down, not from its last move, so slow drifting adds
        // up. At a canvas scale of 1.5 the slack is 12 pixels.
        const bool isStill = Engine::Distance(_press->position, touch.position) <=
                             TapSlack * Engine::Screen::Get().CanvasScale();
        if (!isStill || touch.action != Action::Move) {
            _press.reset();
        }
        if (isStill && touch.action == Action::Up) {
            Click(touch.position);
        }
    }
}

void LocalInGameAds::Click(Engine::Vec2 pixel) {
    if (!_camera || AdPlacement::Active().empty()) {
        return;
    }
    const Engine::SceneObject* touched = Engine::CanvasSystem::Get().HitTest(pixel);
    // A control drawn over the level takes the tap, so it must not also count as a click on an ad
    // behind it.
    if (touched && touched->GetComponentInParent<Engine::Pressable>()) {
        return;
    }
    const Engine::Ray ray = _camera->ScreenPointToRay(pixel);
    for (const Showing& showing : _showings) {
        // The comparison relies on the order of Stage: failed and merely loaded showings come
        // before Visible.
        if (showing.stage >= Stage::Visible && showing.placement &&
            showing.placement->IsActiveAndEnabled() &&
            showing.placement->IsHitBy(ray, _settings->clickDistance)) {
            OnContentClicked(showing.content);
            return;
        }
    }
}

}  // namespace Game
