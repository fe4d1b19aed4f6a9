#pragma once

namespace Engine {

/// How many subscriptions all signals hold, for finding leaks. That of a dead owner is held until
/// its signal's subscribers next change.
int SubscriptionCount();

}  // namespace Engine
