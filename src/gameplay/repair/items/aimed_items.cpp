/*
 * Finishes repairs on items with several similar parts by choosing which part reacts. The part
 * under the player's gaze comes first; if the gaze hits nothing, or something that is not one of
 * the item's parts, the part nearest to a point in front of the player is taken instead. The
 * chosen button is pressed and its text fades in, while a chosen tile shrinks away.
 */
#include "gameplay/repair/items/aimed_items.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/tweens.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"

namespace Game {

namespace Tweens = Engine::Tweens;

namespace {

void SetAlpha(Engine::Renderer& text, float alpha) {
    Engine::Material& material = *text.OwnMaterial();
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

void Press(Engine::Transform& button, Engine::Renderer& text) {
    const auto fade = [&text](float alpha) { SetAlpha(text, alpha); };
    // The steps run one after the other: 0.1 second of movement, then 0.2 second of fading, so the
    // text is fully visible after 0.3 second.
    Engine::Sequence(text)
        .Append(Tweens::LocalMove(button, Tweens::Axis::Z, -0.04f, 0.1f))
        .Append(Engine::TweenValue(text, 0.0f, 1.0f, 0.2f, fade));
}

}  // namespace

void AimedRepairItem::Construct(IPlayerService& playerService,
                                IUnitNavigationService& navigationService,
                                IUnitRotationService& rotationService) {
    _playerService = &playerService;
    _navigationService = &navigationService;
    _rotationService = &rotationService;
}

Engine::Transform* AimedRepairItem::PartLookedAt() const {
    // Triggers are ignored, so an invisible zone between the player and the part does not block
    // the gaze.
    const auto hit = CastGaze(Engine::TriggerInteraction::Ignore);
    return hit ? &hit->collider->GetTransform() : nullptr;
}

Engine::Transform* AimedRepairItem::PartInFront(const ItemMotions::Parts& parts) const {
    const UnitId player = _playerService->PlayerId();
    return ItemMotions::Nearest(parts, _navigationService->GetPosition(player) +
                                           _rotationService->GetRotation(player) * Vec3::Forward);
}

void ButtonsRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("redButton", _redButton);
    fields.Required("blueButton", _blueButton);
    fields.Required("redButtonText", _redButtonText);
    fields.Required("blueButtonText", _blueButtonText);
}

void ButtonsRepairItem::Awake() {
    // Both texts start transparent, as Press fades them in from zero.
    SetAlpha(*_redButtonText, 0.0f);
    SetAlpha(*_blueButtonText, 0.0f);
}

void ButtonsRepairItem::Finish() {
    RepairItem::Finish();
    const Engine::Transform* part = PartLookedAt();
    if (_redButton != part && _blueButton != part) {
        PlayOwnSource();
        part = PartInFront({_redButton, _blueButton});
    }
    // By now the part is one of the two buttons, since the fallback picks from a list that is not
    // empty. Anything but red therefore means blue.
    if (_redButton == part) {
        Press(*_redButton, *_redButtonText);
    } else {
        Press(*_blueButton, *_blueButtonText);
    }
}

void HiddenStashRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("tiles", _tiles);
}

void HiddenStashRepairItem::Finish() {
    RepairItem::Finish();
    PlayOwnSource();
    Engine::Transform* tile = PartLookedAt();
    // The gaze may return null or an object of the surroundings; the search keeps those from being
    // hidden.
    if (std::find(_tiles.begin(), _tiles.end(), tile) != _tiles.end()) {
        ItemMotions::Hide(*tile);
    } else {
        tile = PartInFront(_tiles);
    }
    // Still null if the item has no tiles.
    if (tile) {
        Tweens::Scale(*tile, 0.0f, 0.1f);
    }
}

}  // namespace Game
