#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "flow/audio/audio_type.h"

namespace Game {

/// The loop sound of one kind of unit.
struct UnitSoundConfig {
    void Describe(Engine::Fields& fields);

    std::string UnitId;  ///< Names a `UnitConfig`.
    AudioType SoundId{};
};

struct UnitSoundConfigCollection final : Engine::Config {
    void Describe(Engine::Fields& fields) override { fields("configs", Configs); }

    std::vector<UnitSoundConfig> Configs;
};

class IUnitSoundConfigRepository {
public:
    virtual ~IUnitSoundConfigRepository() = default;

    /// Null if units of that config have no loop sound.
    virtual const UnitSoundConfig* TryGet(const std::string& unitId) const = 0;
};

class UnitSoundConfigRepository final : public IUnitSoundConfigRepository {
public:
    /// Throws if a unit config is named twice.
    explicit UnitSoundConfigRepository(const UnitSoundConfigCollection& collection);

    const UnitSoundConfig* TryGet(const std::string& unitId) const override;

private:
    std::map<std::string, UnitSoundConfig> _configs;
};

}  // namespace Game
