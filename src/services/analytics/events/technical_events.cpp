/*
 * Builds the events that follow the start of the program step by step, and one that describes the
 * device. The base constructor adds the step's name and the readings common to all steps; a
 * derived one adds its own parameters, if it has any. Memory, time and battery are read during
 * construction, so an event should be created at the moment its step is reached, even if it is
 * sent later.
 */
#include "services/analytics/events/technical_events.h"

#include "engine/canvas/screen.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "services/analytics/events/event_names.h"
#include "services/analytics/events/event_parameters.h"
#include "services/analytics/events/technical_constants.h"

namespace Game {
namespace {

using namespace EventParameters;
using namespace TechnicalParameters;
using Engine::Device;
using Engine::Screen;

// Fills the parameters of the init and bundle steps, so that their keys are present though there
// is no detail to give.
constexpr const char* None = "none";

/// Reported by its number.
enum class ScreenOrientation { Portrait = 1, Landscape = 3 };

// Judged by the size alone, not by a sensor: 1080 by 2400 is portrait, 2400 by 1080 landscape. A
// square screen counts as landscape, because the comparison is strict.
ScreenOrientation OrientationOf(const Screen& screen) {
    return screen.Width() < screen.Height() ? ScreenOrientation::Portrait
                                            : ScreenOrientation::Landscape;
}

}  // namespace

// Every step has the same event name and is told apart by "step_name". Steps are buffered, unlike
// the device description at the end.
TechnicalAnalyticsEventBase::TechnicalAnalyticsEventBase(const char* stepName, bool isFirstLaunch)
    : AppMetricaEventBase(EventNames::TECHNICAL, Sending::Buffered) {
    Add(TECHNICAL_STEP_NAME, stepName);
    Add(TECHNICAL_FIRST_LAUNCH, isFirstLaunch);
    Add(TECHNICAL_AVAILABLE_RAM, GetAvailableMemory());
    // Comparing this value between two steps gives the time that passed between them.
    Add(TECHNICAL_SINCE_STARTUP_TIME, Engine::Time::Real());
    Add(TECHNICAL_BATTERY_LEVEL, Device::BatteryLevel());
}

std::int64_t TechnicalAnalyticsEventBase::GetAvailableMemory() {
    // Shifting by 20 bits divides by 1,048,576 and drops the rest: 5,767,168 bytes, or 5.5 MiB,
    // give 5.
    return Device::UnusedReservedMemory() >> 20;
}

AppStartTechnicalAnalyticEvent::AppStartTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::APP_START, isFirstLaunch) {
    const Device& device = Device::Get();
    const Screen& screen = Screen::Get();
    Add(DEVICE_MODEL, device.model);
    Add(OPERATING_SYSTEM, device.operatingSystem);
    Add(API_LEVEL, Engine::ToText(device.apiLevel));
    // A nested object keeps the three numbers apart, where TechnicalAnalyticsEvent joins them into
    // one text.
    Add(SCREEN_RESOLUTION, Engine::Json::Object({{"width", screen.Width()},
                                                 {"height", screen.Height()},
                                                 {"refreshRate", device.refreshRate}}));
    // The cast sends the enumerator's number, so portrait leaves as 1 and landscape as 3.
    // Renumbering the enum would change the reports.
    Add(SCREEN_ORIENTATION, int(OrientationOf(screen)));
}

InitStartTechnicalAnalyticEvent::InitStartTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::INIT_START, isFirstLaunch) {
    Add(INIT_OBJECTS, None);
}

InitFinishTechnicalAnalyticEvent::InitFinishTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::INIT_FINISH, isFirstLaunch) {
    Add(INIT_OBJECTS_RESULT, None);
}

BundlesLoadStartTechnicalAnalyticEvent::BundlesLoadStartTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::BUNDLES_LOAD_START, isFirstLaunch) {
    Add(BUNDLES_INFO, None);
}

BundlesLoadFinishTechnicalAnalyticEvent::BundlesLoadFinishTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::BUNDLES_LOAD_FINISH, isFirstLaunch) {
    Add(LOADED_BUNDLES_INFO, None);
}

// The last step needs nothing beyond the common readings.
MainScreenTechnicalAnalyticEvent::MainScreenTechnicalAnalyticEvent(bool isFirstLaunch)
    : TechnicalAnalyticsEventBase(TechnicalSteps::MAIN_SCREEN_SHOWN, isFirstLaunch) {}

// Has its own name, "tech_data", and no step name or first-launch mark, as it tells of the device
// and not of a moment.
TechnicalAnalyticsEvent::TechnicalAnalyticsEvent()
    : AppMetricaEventBase(EventNames::TECHNICAL_DATA, Sending::Forced) {
    const Device& device = Device::Get();
    const Screen& screen = Screen::Get();
    Add(TECHNICAL_RAM, device.memoryMegabytes);
    Add(TECHNICAL_GPU_NAME, device.graphicsName);
    Add(TECHNICAL_CPU_NAME, device.processorName);
    Add(TECHNICAL_CPU_CORES, device.processorCount);
    Add(TECHNICAL_CPU_FREQ, device.processorMegahertz);
    // A screen of 1080 by 2400 at 60 gives "1080 x 2400 @ 60Hz".
    Add(TECHNICAL_RESOLUTION,
        Engine::Format("{0} x {1} @ {2}Hz", screen.Width(), screen.Height(), device.refreshRate));
    Add(TECHNICAL_DENSITY, device.dotsPerInch);
}

}  // namespace Game
