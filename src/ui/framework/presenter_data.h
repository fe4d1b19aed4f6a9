#pragma once

#include <memory>

namespace Game {

/// The base of the screens' data records. A record's class is the address of its screen, and its
/// fields are the arguments of one opening.
class IPresenterData {
public:
    virtual ~IPresenterData() = default;
};

using SharedPresenterData = std::shared_ptr<const IPresenterData>;

}  // namespace Game
