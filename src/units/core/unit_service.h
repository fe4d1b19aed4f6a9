#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/project.h"
#include "units/core/unit_id.h"
#include "units/skins/skin_type.h"

namespace Engine {
struct Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class SkinView;

/// The registry of one role: it creates, lists and removes its units. A question about a unit that
/// it does not list throws, unless said otherwise.
class IUnitService {
public:
    virtual ~IUnitService() = default;

    /// In order of creation. Dead victims stay listed.
    virtual const std::vector<UnitId>& Units() const = 0;
    /// `id` names a `UnitConfig`.
    virtual UnitId Create(const std::string& id, Vec3 position, Quat rotation) = 0;
    virtual bool TryInstallSkin(UnitId unitId, SkinType type, SkinView& skinView) = 0;
    /// False for an unknown unit.
    virtual bool AnySkinSelected(UnitId unitId) const = 0;
    virtual Engine::Transform& GetCameraFollow(UnitId unitId) const = 0;
    virtual void SwitchSkin(UnitId unitId, SkinType type) = 0;
    virtual SkinView* TryUninstallSkin(UnitId unitId, SkinType type) = 0;
    /// The first of equally near units.
    virtual std::optional<UnitId> TryGetClosest(Vec3 position) const = 0;
    virtual const std::string& GetConfigId(UnitId unitId) const = 0;
    virtual Engine::Asset<Engine::Sprite> GetIcon(UnitId unitId) const = 0;
    virtual void SetLayer(UnitId unitId, Engine::LayerId layer) = 0;
    /// Does nothing for a unit that is not listed.
    virtual void Remove(UnitId unitId) = 0;

    bool Contains(UnitId unitId) const;

    Engine::Signal<UnitId> OnUnitCreated;
    Engine::Signal<UnitId> OnUnitPreRemoved;  ///< The unit is still whole.
};

class IHunterService : public virtual IUnitService {
public:
    virtual bool IsHunter(UnitId unitId) const = 0;
};

class IVictimService : public virtual IUnitService {
public:
    /// An inactive body collider is a trigger: others walk through it.
    virtual void SetColliderActive(UnitId unitId, bool isActive) = 0;
};

}  // namespace Game
