#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utilities/injected.h"
#include "gameplay/repair/repair_item_id.h"
#include "gameplay/repair/repair_item_presenter.h"

namespace Game {

/// The repair items of the loaded level, its exit door among them. Only the player's repairs raise
/// events. An id that is not registered gives false, zero or an empty text.
class IRepairItemService {
public:
    using Ids = std::vector<RepairItemId>;

    virtual ~IRepairItemService() = default;

    /// In order of registration.
    virtual const Ids& RepairItems() const = 0;
    /// Those that were the player's when they were registered.
    virtual const Ids& RepairItemsForPlayer() const = 0;
    virtual RepairItemId Register(IRepairItemView& view) = 0;
    virtual bool HasItem(RepairItemId id) const = 0;
    /// It is in `RepairItemsForPlayer`, finished or not.
    virtual bool IsAvailableForPlayer(RepairItemId id) const = 0;

    // These two choose for AI victims, among the items that are no open task of the player's.
    /// The first of equally near items.
    virtual std::optional<RepairItemId> TryGetClosest(Vec3 source,
                                                      const Ids& excludedIds = {}) const = 0;
    /// Ignores exclusions that are as many as the items.
    virtual std::optional<RepairItemId> TryGetRandom(const Ids& excludedIds = {}) = 0;

    virtual Vec3 GetPosition(RepairItemId id) const = 0;
    virtual std::string GetItemTask(RepairItemId id) const = 0;
    virtual Vec3 GetUiPoint(RepairItemId id) const = 0;
    /// Forgets every item. A repair under way stops without an event.
    virtual void Clear() = 0;

    Engine::Signal<RepairItemId> OnItemRepairStarted;
    Engine::Signal<RepairItemId> OnItemSelected;
    Engine::Signal<RepairItemId, float> OnItemRepairProgressChanged;
    Engine::Signal<RepairItemId> OnItemRepairFinished;
    Engine::Signal<RepairItemId> OnItemRepairInterrupted;
};

class IRepairItemIdService {
public:
    virtual ~IRepairItemIdService() = default;

    /// Never hands out an id twice.
    virtual RepairItemId GetNextId() = 0;
};

class RepairItemIdService final : public IRepairItemIdService {
public:
    RepairItemId GetNextId() override { return {_nextId++}; }

private:
    std::uint32_t _nextId = 0;
};

class RepairItemService final : public IRepairItemService, public Engine::Owner {
public:
    explicit RepairItemService(Injected<RepairItemPresenter::Services> services)
        : _services(services) {}

    const Ids& RepairItems() const override { return _repairItems; }
    const Ids& RepairItemsForPlayer() const override { return _repairItemsForPlayer; }
    RepairItemId Register(IRepairItemView& view) override;
    bool HasItem(RepairItemId id) const override { return _presenters.contains(id); }
    bool IsAvailableForPlayer(RepairItemId id) const override;
    std::optional<RepairItemId> TryGetClosest(Vec3 source,
                                              const Ids& excludedIds = {}) const override;
    std::optional<RepairItemId> TryGetRandom(const Ids& excludedIds = {}) override;
    Vec3 GetPosition(RepairItemId id) const override;
    std::string GetItemTask(RepairItemId id) const override;
    Vec3 GetUiPoint(RepairItemId id) const override;
    void Clear() override;

private:
    using Presenters = std::map<RepairItemId, std::unique_ptr<RepairItemPresenter>>;

    const RepairItemPresenter* Find(RepairItemId id) const;
    Ids ItemsForBots(const Ids& excludedIds) const;

    RepairItemPresenter::Services _services;
    RepairItemIdService _idService;
    Presenters _presenters;
    Presenters _retired;  ///< Kept after `Clear`, which one of their own events may have led to.
    Engine::CompositeDisposable _forwarding;
    Ids _repairItems;
    Ids _repairItemsForPlayer;
};

}  // namespace Game
