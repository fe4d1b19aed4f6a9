/*
 * Turns the compiler's spelling of consecutive enum values into a table indexed by value, and
 * searches it by name.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"

namespace Engine::Detail {

std::vector<std::string> ParseEnumSignature(std::string_view signature) {
    // "... [Values = <Game::Mode::Victim, Game::Mode::Hunter, (Game::Mode)2, 3, ...>]"
    constexpr std::string_view Opening = "Values = <";
    const std::size_t begin = signature.find(Opening) + Opening.size();
    std::vector<std::string> names;
    for (const std::string& item :
         Split(signature.substr(begin, signature.rfind('>') - begin), ',')) {
        // Hunter remains of Game::Mode::Hunter, but 2 of (Game::Mode)2, which is no name. It still
        // takes an empty slot, so that later indexes keep matching their values.
        const std::string name = item.substr(item.find_last_of(":) ") + 1);
        const bool isName = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
        names.push_back(isName ? name : "");
    }
    // The table then ends at the highest named value.
    while (!names.empty() && names.back().empty()) {
        names.pop_back();
    }
    return names;
}

std::optional<int> FindEnumerator(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // Gaps are empty strings, so an empty name would match one.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return int(found - names.begin());
}

}  // namespace Engine::Detail
