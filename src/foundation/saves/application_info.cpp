/*
 * Keeps the first-launch flag as an integer in the preferences, where a missing entry reads as 1
 * and so counts as a first launch.
 */
#include "foundation/saves/application_info.h"

#include "engine/platform/preferences.h"

namespace Game::ApplicationInfo {
namespace {

constexpr std::string_view FIRST_LAUNCH_NAME = "is_first_launch";

}  // namespace

bool IsFirstLaunch() {
    return Engine::Preferences::Get().GetInt(FIRST_LAUNCH_NAME, 1) == 1;
}

void SetFirstLaunch() {
    Engine::Preferences::Get().SetInt(FIRST_LAUNCH_NAME, 0);
}

}  // namespace Game::ApplicationInfo
