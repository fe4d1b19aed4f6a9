/*
 * Creates a presenter for each registered view, keeps it in a map under its id and answers queries
 * by looking the presenter up there. Registration also relays four of the presenter's signals to
 * the service's own, so a listener subscribes once for all items. The two id vectors are filled
 * only at registration, whereas the choice for bots asks the presenters for their present state.
 */
#include "gameplay/repair/repair_item_service.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/random.h"

namespace Game {
namespace {

bool Holds(const IRepairItemService::Ids& ids, RepairItemId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

RepairItemId RepairItemService::Register(IRepairItemView& view) {
    const RepairItemId id = _idService.GetNextId();
    auto presenter = std::make_unique<RepairItemPresenter>(id, view, _services);

    const auto forward = [this]<class... Args>(Engine::Signal<Args...>& from,
                                               Engine::Signal<Args...>& to) {
        // Storing the subscription in `_forwarding` lets `Clear` cut every relay before it
        // disposes the presenters.
        _forwarding.Add(from.Subscribe(this, [&to](Args... args) { to(args...); }));
    };
    // The relays are connected before `Initialize`, so a signal raised inside it already reaches
    // listeners, though `HasItem` is still false for the id then.
    forward(presenter->OnRepairStarted, OnItemRepairStarted);
    forward(presenter->OnProgressChanged, OnItemRepairProgressChanged);
    forward(presenter->OnRepairInterrupted, OnItemRepairInterrupted);
    forward(presenter->OnRepairFinished, OnItemRepairFinished);
    presenter->Initialize();

    _repairItems.push_back(id);
    if (presenter->IsAvailableForPlayer()) {
        _repairItemsForPlayer.push_back(id);
    }
    _presenters.emplace(id, std::move(presenter));
    return id;
}

bool RepairItemService::IsAvailableForPlayer(RepairItemId id) const {
    return Holds(_repairItemsForPlayer, id);
}

std::optional<RepairItemId> RepairItemService::TryGetClosest(Vec3 source,
                                                             const Ids& excludedIds) const {
    std::optional<RepairItemId> closest;
    float bestDistance = std::numeric_limits<float>::max();
    for (const RepairItemId id : ItemsForBots(excludedIds)) {
        const Vec3 offset = GetPosition(id) - source;
        // The squared length ranks items just as the length would: an offset of (3, 0, 4) gives 25
        // instead of 5.
        const float distance = Dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = id;
        }
    }
    return closest;
}

std::optional<RepairItemId> RepairItemService::TryGetRandom(const Ids& excludedIds) {
    // The comparison counts all registered items, the player's included: with three items, three
    // exclusions are dropped but two still apply.
    const Ids items = ItemsForBots(excludedIds.size() >= _repairItems.size() ? Ids{} : excludedIds);
    if (items.empty()) {
        return std::nullopt;
    }
    return items[Engine::Random::Range(0, int(items.size()))];
}

Vec3 RepairItemService::GetPosition(RepairItemId id) const {
    const RepairItemPresenter* presenter = Find(id);
    return presenter ? presenter->GetPosition() : Vec3::Zero;
}

std::string RepairItemService::GetItemTask(RepairItemId id) const {
    const RepairItemPresenter* presenter = Find(id);
    return presenter ? presenter->GetTask() : std::string();
}

Vec3 RepairItemService::GetUiPoint(RepairItemId id) const {
    const RepairItemPresenter* presenter = Find(id);
    return presenter ? presenter->GetUiPoint() : Vec3::Zero;
}

void RepairItemService::Clear() {
    _forwarding.Clear();
    _repairItems.clear();
    _repairItemsForPlayer.clear();
    // The map is emptied before any `Dispose`, so lookups made meanwhile find nothing. The
    // assignment frees the batch retired by the previous `Clear`.
    _retired = std::exchange(_presenters, {});
    for (const auto& [id, presenter] : _retired) {
        presenter->Dispose();
    }
}

const RepairItemPresenter* RepairItemService::Find(RepairItemId id) const {
    const auto found = _presenters.find(id);
    return found == _presenters.end() ? nullptr : found->second.get();
}

IRepairItemService::Ids RepairItemService::ItemsForBots(const Ids& excludedIds) const {
    Ids items;
    for (const auto& [id, presenter] : _presenters) {
        if (presenter->HasView() && !presenter->IsAvailableForPlayer() && !Holds(excludedIds, id)) {
            items.push_back(id);
        }
    }
    return items;
}

}  // namespace Game
