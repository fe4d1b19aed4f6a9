// Items with several like parts, of which the player works the one looked at.
#pragma once

#include "engine/render/renderer.h"
#include "gameplay/repair/items/item_motions.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

class IPlayerService;
class IUnitNavigationService;
class IUnitRotationService;

class AimedRepairItem : public RepairItem {
public:
    void Construct(IPlayerService& playerService, IUnitNavigationService& navigationService,
                   IUnitRotationService& rotationService);

protected:
    /// The solid thing at the centre of the screen, whoever it belongs to. Null if there is none.
    Engine::Transform* PartLookedAt() const;
    /// The one nearest to the point a metre in front of the player.
    Engine::Transform* PartInFront(const ItemMotions::Parts& parts) const;

private:
    IPlayerService* _playerService = nullptr;
    IUnitNavigationService* _navigationService = nullptr;
    IUnitRotationService* _rotationService = nullptr;
};

/// Two buttons; the one pressed lights its sign.
class ButtonsRepairItem final : public AimedRepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _redButton;
    Engine::Handle<Engine::Transform> _blueButton;
    Engine::Handle<Engine::Renderer> _redButtonText;
    Engine::Handle<Engine::Renderer> _blueButtonText;
};

/// A tiled wall with treasure behind it.
class HiddenStashRepairItem final : public AimedRepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    ItemMotions::Parts _tiles;
};

}  // namespace Game
