"""The colours of the levels. Each chapter keeps to its own few and the shared neutrals."""

from kit import glow

# Shared.
INK, CHARCOAL, SLATE, STEEL = "#1b1c28", "#363a4d", "#5d667e", "#a3aec0"
WHITE, CREAM, KRAFT = "#f1f2f0", "#e9dcbf", "#c69a62"
WOOD, WALNUT, BRASS = "#b57a48", "#6b4431", "#e5b247"
LEAF, MOSS, RED, BLUE = "#5aa957", "#2f7451", "#d8453f", "#3f78d4"
WARM_LIGHT, COLD_LIGHT = glow("#ffd98f"), glow("#d9f4ff")
GREEN_LIGHT, RED_LIGHT, SCREEN = glow("#5cf590"), glow("#ff4b47"), glow("#59c8e8")
# Whatever haunts the place.
HAUNT, HAUNT_PALE, HAUNT_LIGHT, SLIME = "#7b42b8", "#e08fd6", glow("#c77bff"), "#8ed431"

# Offices.
TEAL, PUTTY, MUSTARD, NAVY = "#3d8585", "#c9c3b0", "#e0a83a", "#34496e"
# Mall.
ROSE, PLUM, MINT, PEACH = "#ea6f94", "#6c3768", "#7fd6bb", "#f7bd98"
PINK_LIGHT = glow("#ff7fc0")
# Water park.
AQUA, LAGOON, CORAL, SUN = "#45c6d6", "#1f7fae", "#f7714f", "#ffd042"
WATER = glow("#3fb4d6")
# Subway and its arcade.
BOTTLE, ORANGE, CONCRETE, INDIGO = "#2a6b5c", "#ee8330", "#8e8f94", "#3b3080"
CYAN_LIGHT, YELLOW_LIGHT = glow("#4df0f0"), glow("#ffe45c")
