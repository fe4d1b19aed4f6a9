/*
 * Switches the controller's scene object off at construction, then passes loading and unloading on
 * to the controller.
 */
#include "flow/shop/store_service.h"

#include "flow/shop/shop_controller.h"

namespace Game {

StoreService::StoreService(ShopController& controller) : _controller(controller) {
    _controller.GetObject().SetActive(false);
}

void StoreService::Load() {
    _controller.Load();
}

void StoreService::Unload() {
    _controller.Unload();
}

}  // namespace Game
