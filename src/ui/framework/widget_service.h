// A widget service keeps one presenter for each registered view. A screen registers its widgets
// when it opens and unregisters them when it closes.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/type.h"

namespace Game {

// Base of the records that widgets are set up with. `WidgetPresenter::Setup` casts down from it at
// run time.
class IWidgetData {
public:
    virtual ~IWidgetData() = default;
};

/// Its subscriptions end with it, when its view is unregistered.
class IWidgetPresenter : public Engine::Owner {
public:
    // Runs during `Register`, before the service stores the presenter, so `TrySetup` can't find it
    // yet. If it throws, the view stays unregistered.
    virtual void Initialize() {}
    // May come many times between `Initialize` and `Dispose`, or not at all.
    virtual void Setup(const IWidgetData& data) = 0;
    // Runs after the service has dropped the presenter from its list, so a lookup of the view no
    // longer finds it.
    virtual void Dispose() {}
};

// Binds a presenter to one view and one record class, so that a derived presenter overrides
// `SetupInternal` and gets its record already typed.
template <class TView, class TData>
class WidgetPresenter : public IWidgetPresenter {
public:
    explicit WidgetPresenter(TView& view) : _view(view) {}

    // Compares addresses: two views with equal content are still different views.
    bool Presents(const TView& view) const { return _view == &view; }

    void Setup(const IWidgetData& data) final {
        // A record derived from `TData` passes too. Any other class throws before `SetupInternal`
        // has touched the view.
        const auto* typed = dynamic_cast<const TData*>(&data);
        if (!typed) {
            throw std::invalid_argument("Wrong data type: " + Engine::Type::Of(data).Name());
        }
        SetupInternal(*typed);
    }

protected:
    virtual void SetupInternal(const TData&) {}
    TView& View() const { return *_view; }

private:
    Engine::Handle<TView> _view;
};

// What a screen sees of a widget's service. `WidgetService` reads `ViewType` and `DataType` back
// from its contract, so they are named only once.
template <class TWidgetView, class TData>
class IWidgetService {
public:
    using ViewType = TWidgetView;
    using DataType = TData;

    virtual ~IWidgetService() = default;

    /// Does nothing for a view that is registered already.
    virtual void Register(TWidgetView& view) = 0;
    /// False if the view is not registered.
    virtual bool TrySetup(TWidgetView& view, const TData& data) = 0;
    virtual void Unregister(TWidgetView& view) = 0;

    // Each handle must point to a view. A view listed twice gets one presenter, as `Register`
    // skips the second.
    void RegisterAll(const std::vector<Engine::Handle<TWidgetView>>& views) {
        for (const auto& view : views) {
            Register(*view);
        }
    }

    void UnregisterAll(const std::vector<Engine::Handle<TWidgetView>>& views) {
        for (const auto& view : views) {
            Unregister(*view);
        }
    }
};

/// Implements the `IWidgetService` part of `TContract`.
template <class TContract, class TPresenter>
class WidgetService : public TContract {
public:
    using ViewType = typename TContract::ViewType;
    using DataType = typename TContract::DataType;

    void Register(ViewType& view) final {
        if (!Find(view)) {
            std::shared_ptr<TPresenter> presenter = CreatePresenter(view);
            presenter->Initialize();
            _presenters.push_back(std::move(presenter));
        }
    }

    bool TrySetup(ViewType& view, const DataType& data) final {
        // The copied pointer keeps the presenter alive even if `Setup` leads to the view being
        // unregistered.
        const std::shared_ptr<TPresenter> presenter = Find(view);
        if (presenter) {
            presenter->Setup(data);
        }
        return presenter != nullptr;
    }

    // Does nothing for a view that is not registered, so a repeated call is harmless.
    void Unregister(ViewType& view) final {
        if (const std::shared_ptr<TPresenter> presenter = Find(view)) {
            // Leaves the list first; the local pointer keeps the presenter alive until `Dispose`
            // has run.
            std::erase(_presenters, presenter);
            presenter->Dispose();
        }
    }

protected:
    // The presenter must answer true to `Presents(view)`. Otherwise `Find` would miss it, and
    // registering the view again would add a second one.
    virtual std::shared_ptr<TPresenter> CreatePresenter(ViewType& view) = 0;
    /// In the order of registration.
    const std::vector<std::shared_ptr<TPresenter>>& Presenters() const { return _presenters; }

private:
    std::shared_ptr<TPresenter> Find(const ViewType& view) const {
        const auto found = std::ranges::find_if(
            _presenters, [&view](const auto& presenter) { return presenter->Presents(view); });
        return found == _presenters.end() ? nullptr : *found;
    }

    std::vector<std::shared_ptr<TPresenter>> _presenters;
};

}  // namespace Game
