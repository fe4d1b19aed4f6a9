/*
 * Tells kinds of ad apart, with None for no kind.
 */
#pragma once

namespace Game {

enum class AdType { None, Rewarded, Interstitial, Banner, Gadsme };

}  // namespace Game
