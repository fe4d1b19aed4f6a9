/*
 * Declares the installer that keeps the settings of two analytics adapters between Describe and
 * InstallBindings.
 */
#pragma once

#include "engine/scene/installer.h"
#include "services/analytics/adapters/app_metrica_analytics_adapter.h"
#include "services/analytics/adapters/apps_flyer_analytics_adapter.h"

namespace Game {

/// Binds the analytics pipeline and its four adapters.
class AnalyticsServiceInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override {
        // Neither of the two is described as Required, unlike the fields of AudioInstaller.
        fields("appsFlyerAdapterSettings", _appsFlyerAdapterSettings);
        fields("appMetricaAdapterSettings", _appMetricaAdapterSettings);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    AppsFlyerAdapterSettings _appsFlyerAdapterSettings;
    AppMetricaAdapterSettings _appMetricaAdapterSettings;
};

}  // namespace Game
