/*
 * Divides a number by the largest threshold that its magnitude reaches and adds that threshold's
 * suffix.
 */
#include "foundation/utilities/abbrevation_utility.h"

#include <cmath>
#include <utility>

#include "engine/core/text.h"

namespace Game::AbbrevationUtility {

std::string AbbreviateNumber(float number) {
    static constexpr std::pair<float, const char*> Suffixes[] = {
        {1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};
    // The first match returns, so the order must stay descending: 1500 passes over B and M and
    // gives "1.5K".
    for (const auto& [threshold, suffix] : Suffixes) {
        if (std::abs(number) >= threshold) {
            return Engine::Format("{0:F1}", number / threshold) + suffix;
        }
    }
    return Engine::ToText(number);
}

}  // namespace Game::AbbrevationUtility
