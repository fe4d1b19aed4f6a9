#pragma once

namespace Game {

class ShopController;

/// Opens and closes the shop's stage.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Call it once the shop's window is open: this is what fills it.
    virtual void Load() = 0;
    virtual void Unload() = 0;
};

class StoreService final : public IStoreService {
public:
    explicit StoreService(ShopController& controller);

    void Load() override;
    void Unload() override;
    void Dispose() { Unload(); }

private:
    ShopController& _controller;
};

}  // namespace Game
