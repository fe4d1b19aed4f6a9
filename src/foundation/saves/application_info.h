#pragma once

namespace Game::ApplicationInfo {

/// True until `SetFirstLaunch` has been called on this installation.
bool IsFirstLaunch();
/// Marks the first launch as over. It reaches the disk with the next save.
void SetFirstLaunch();

}  // namespace Game::ApplicationInfo
