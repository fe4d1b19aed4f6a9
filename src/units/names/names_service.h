#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Game {

/// The names that units go by.
struct NameCollection final : Engine::Config {
    void Describe(Engine::Fields& fields) override;

    std::vector<std::string> names;  ///< At least one. Repeats are dropped.
};

class INamesService {
public:
    virtual ~INamesService() = default;

    /// How many different names there are.
    virtual int NameCount() const = 0;
    virtual const std::string& GetRandomName() const = 0;
};

class NamesService final : public INamesService {
public:
    explicit NamesService(const NameCollection& nameCollection) : _names(nameCollection.names) {}

    int NameCount() const override { return int(_names.size()); }
    const std::string& GetRandomName() const override;

private:
    std::vector<std::string> _names;
};

}  // namespace Game
