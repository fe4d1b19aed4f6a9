#pragma once

#include <map>
#include <string>

#include "units/core/unit_support_service.h"

namespace Game {

class INamesService;

/// The plates over the units' heads. Unknown units are ignored.
class IUnitNameService {
public:
    virtual ~IUnitNameService() = default;

    virtual void ShowName(UnitId unitId) = 0;
    virtual void HideName(UnitId unitId) = 0;
};

/// Gives each new unit a name that no other has, for as long as there are enough.
class UnitNameService final : public IUnitNameService, public UnitSupportService {
public:
    UnitNameService(UnitIdService& idService, INamesService& namesService);

    void ShowName(UnitId unitId) override;
    void HideName(UnitId unitId) override;

private:
    void UnitAddedCallback(UnitId unitId) override;
    void UnitRemovedCallback(UnitId unitId) override { _namesMap.erase(unitId); }
    std::string DrawName() const;

    INamesService& _namesService;
    std::map<UnitId, std::string> _namesMap;
};

}  // namespace Game
