/*
 * Keeps one pooled timer on screen for each running kind of booster. Activate takes a timer from
 * the pool and files it under its kind, SetTime finds it there, and Deactivate takes it out of the
 * map and hands it back. Construct has to supply the pool before the first Activate, since the
 * pointer starts out null.
 */
#include "ui/power_ups/power_up_view.h"

#include "engine/canvas/layout/layout.h"

namespace Game {

void PowerUpTimer::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields.Required("iconImage", _iconImage);
    fields.Required("timerText", _timerText);
}

void PowerUpTimer::Setup(Engine::Asset<Engine::Sprite> icon, std::string time) {
    _iconImage->SetSprite(std::move(icon));
    UpdateTime(std::move(time));
}

void PowerUpView::Describe(Engine::Fields& fields) {
    fields.Required("timerPrefab", _timerPrefab);
    fields.Required("container", _container);
}

void PowerUpView::Activate(PowerUpType type, std::string time,
                           Engine::Asset<Engine::Sprite> iconSprite) {
    if (_timers.contains(type)) {
        SetTime(type, std::move(time));
        return;
    }
    PowerUpTimer& timer = _poolManager->PopOrCreate(_timerPrefab, _container.Get());
    timer.GetTransform().SetLocalScale(Vec3::One);  // The pool keeps its size in pixels.
    // Puts the newest booster at the end, wherever a reused timer stood before.
    timer.GetTransform().SetAsLastSibling();
    timer.Setup(std::move(iconSprite), std::move(time));
    _timers[type] = timer;
}

void PowerUpView::SetTime(PowerUpType type, std::string value) {
    if (const auto found = _timers.find(type); found != _timers.end()) {
        found->second->UpdateTime(std::move(value));
    }
}

void PowerUpView::Deactivate(PowerUpType type) {
    // The entry leaves the map even if its handle is empty, so the next Activate for that kind
    // gets a timer and not just a new time.
    if (const auto entry = _timers.extract(type); entry && entry.mapped()) {
        entry.mapped()->Push();
        // The list must see the gap, or it takes the timer for placed when that comes right back.
        if (Engine::Layout* layout =
                _container ? _container->GetComponent<Engine::Layout>() : nullptr) {
            layout->Arrange();
        }
    }
}

}  // namespace Game
