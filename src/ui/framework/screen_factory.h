#pragma once

#include <memory>

#include "engine/core/container.h"
#include "foundation/types/nearest_type_map.h"
#include "ui/framework/screen_presenter.h"

namespace Game {

class IScreenPresenterFactory {
public:
    virtual ~IScreenPresenterFactory() = default;

    virtual Engine::Type ServicedPresenterDataType() const = 0;
    virtual std::unique_ptr<IScreenPresenter> Create() = 0;
};

/// Throws if the view class has no pool.
ScreenContext ResolveScreenContext(Engine::Container& container, Engine::Type viewType);

/// Builds a presenter whose constructor takes a `const ScreenContext&` and then any services.
template <class TData, class TPresenter, class TView>
class ScreenPresenterFactory final : public IScreenPresenterFactory {
public:
    explicit ScreenPresenterFactory(Engine::Container& container) : _container(container) {}

    Engine::Type ServicedPresenterDataType() const override { return Engine::Type::Of<TData>(); }

    std::unique_ptr<IScreenPresenter> Create() override {
        return _container.Make<TPresenter>(
            ResolveScreenContext(_container, Engine::Type::Of<TView>()));
    }

private:
    Engine::Container& _container;
};

/// Finds the factory of a record's class, or else of its nearest base.
class CompositeScreenFactory {
public:
    /// Throws if two factories serve the same class.
    explicit CompositeScreenFactory(Engine::All<IScreenPresenterFactory> factories);

    /// Throws if no factory fits.
    std::unique_ptr<IScreenPresenter> Create(Engine::Type dataType) const;

private:
    NearestTypeMap<IScreenPresenterFactory*> _factories;
};

}  // namespace Game
