#pragma once

#include <string>

#include "units/views/unit_component.h"

namespace Engine {
class WorldText;
}

namespace Game {

/// The name over a unit's head, and the key beside it.
class UnitNameComponent final : public UnitComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize() override { HideKeyIcon(); }

    const std::string& NameValue() const;
    void SetNameValue(const std::string& name);
    void SetActive(bool isActive);
    void ShowKeyIcon() { _keyIcon->SetActive(true); }
    void HideKeyIcon() { _keyIcon->SetActive(false); }

private:
    Engine::Handle<Engine::WorldText> _nameText;
    Engine::Handle<Engine::SceneObject> _keyIcon;
};

}  // namespace Game
