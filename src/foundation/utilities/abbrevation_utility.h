#pragma once

#include <string>

namespace Game::AbbrevationUtility {

/// "999", "1.5K", "2.0M", "-3.2B".
std::string AbbreviateNumber(float number);

}  // namespace Game::AbbrevationUtility
