/*
 * Binds four analytics adapters, then the service behind IAnalyticsService and an Eager status
 * controller. Two adapters get settings from content; the other two take no arguments.
 */
#include "app/installers/analytics_service_installer.h"

#include "services/analytics/adapters/facebook_analytics_adapter.h"
#include "services/analytics/adapters/firebase_analytics_adapter.h"
#include "services/analytics/analytics_send_status_controller.h"
#include "services/analytics/analytics_service.h"

namespace Game {
namespace {

// Binds an adapter under both the shared interface and its own class, so it can be asked for
// either way. The settings arrive as copies, not as references into the installer.
template <class Adapter, class... Args>
void BindAdapter(Engine::Container& container, Args... args) {
    container.Bind<Adapter>(args...).template As<Pelta::Analytics::IAnalyticsAdapter, Adapter>();
}

}  // namespace

void AnalyticsServiceInstaller::InstallBindings(Engine::Container& container) {
    BindAdapter<AppsFlyerAnalyticsAdapter>(container, _appsFlyerAdapterSettings);
    BindAdapter<AppMetricaAnalyticsAdapter>(container, _appMetricaAdapterSettings);
    BindAdapter<FirebaseAnalyticsAdapter>(container);
    BindAdapter<FacebookAnalyticsAdapter>(container);
    container.Bind<Pelta::Analytics::AnalyticsService>().As<IAnalyticsService>();
    container.Bind<AnalyticsSendStatusController>().Eager();
}

}  // namespace Game
