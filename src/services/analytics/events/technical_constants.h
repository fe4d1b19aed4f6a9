/*
 * Names the steps from program start to main screen, and the parameters that the step events
 * carry. The steps are values of TECHNICAL_STEP_NAME, not event names: all the step events share
 * the name "technical".
 */
#pragma once

namespace Game::TechnicalSteps {

// The two-digit prefix makes the texts sort in the order of the steps, so a step put in between
// means renumbering those after it.
inline constexpr const char* APP_START = "01_app_start";
inline constexpr const char* INIT_START = "02_init_start";
inline constexpr const char* INIT_FINISH = "03_init_finish";
inline constexpr const char* BUNDLES_LOAD_START = "04_bundles_load_start";
inline constexpr const char* BUNDLES_LOAD_FINISH = "05_bundles_load_finish";
inline constexpr const char* MAIN_SCREEN_SHOWN = "06_main_screen_shown";

}  // namespace Game::TechnicalSteps

namespace Game::TechnicalParameters {

inline constexpr const char* TECHNICAL_STEP_NAME = "step_name";
inline constexpr const char* TECHNICAL_FIRST_LAUNCH = "first_start";
// In whole mebibytes.
inline constexpr const char* TECHNICAL_AVAILABLE_RAM = "available_ram";
inline constexpr const char* TECHNICAL_SINCE_STARTUP_TIME = "since_startup_time";
inline constexpr const char* TECHNICAL_BATTERY_LEVEL = "battery_level";
inline constexpr const char* DEVICE_MODEL = "device_model";
inline constexpr const char* OPERATING_SYSTEM = "os";
inline constexpr const char* API_LEVEL = "api_level";
// Holds an object with width, height and refreshRate.
inline constexpr const char* SCREEN_RESOLUTION = "screen_resolution";
inline constexpr const char* SCREEN_ORIENTATION = "screen_orientation";
// This key and the three after it are currently sent with the value "none".
inline constexpr const char* INIT_OBJECTS = "init_objects";
inline constexpr const char* INIT_OBJECTS_RESULT = "init_objects_result";
inline constexpr const char* BUNDLES_INFO = "bundles_info";
inline constexpr const char* LOADED_BUNDLES_INFO = "loaded_bundles_info";

}  // namespace Game::TechnicalParameters
