/*
 * Adds the providers' component types to the engine's type table, which must know them by type.
 */
#include "providers/provider_types.h"

#include "engine/scene/type_table.h"
#include "providers/ads/placeholder_ad_view.h"
#include "providers/in_game_ads/ad_placement.h"
#include "providers/notice_view.h"

namespace Game {

void RegisterProviderTypes(Engine::TypeTable& types) {
    types.Add<AdPlacement, NoticeView, PlaceholderAdView>();
}

}  // namespace Game
