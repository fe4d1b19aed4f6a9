// Items whose loose part the player takes: it swells, flies to the player's eyes and is gone.
#pragma once

#include <string_view>

#include "engine/core/curve.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

class IPlayerService;
class IUnitSkinService;

class CollectedRepairItem : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IPlayerService& playerService, IUnitSkinService& skinService);

protected:
    /// Seconds. The part swells during its flight, and shrinks a pause after it.
    struct Timing {
        float swell;
        float flight;
        float pause;
        float shrink;
    };

    static constexpr Timing Slow{0.5f, 0.45f, 0.2f, 0.25f};
    static constexpr Timing Quick{0.1f, 0.15f, 0.05f, 0.05f};

    CollectedRepairItem(std::string_view partField, Timing timing, bool hasSound)
        : _partField(partField), _timing(timing), _hasSound(hasSound) {}

    void Finish() override;

private:
    std::string_view _partField;
    Timing _timing;
    bool _hasSound;
    Engine::Handle<Engine::Transform> _part;
    float _pickScale = 1.0f;
    IPlayerService* _playerService = nullptr;
    IUnitSkinService* _skinService = nullptr;
};

class TentacleRepairItem final : public CollectedRepairItem {
public:
    TentacleRepairItem() : CollectedRepairItem("tentacle", Slow, true) {}
};

class LanternRepairItem final : public CollectedRepairItem {
public:
    LanternRepairItem() : CollectedRepairItem("pickObject", Quick, false) {}
};

class DuckRepairItem final : public CollectedRepairItem {
public:
    DuckRepairItem() : CollectedRepairItem("duck", Quick, true) {}
};

/// Its part comes in an arc, and keeps its size.
class PickupRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    float _moveTime = 0.5f;
    Engine::Curve _movementYCurve;
    Engine::Handle<Engine::Transform> _movableTransform;
};

}  // namespace Game
