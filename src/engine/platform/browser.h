#pragma once

#include <string>

namespace Engine {

/// Opens an http or https address in the system's browser, without waiting for it. False for any
/// other address, where there is no browser, and while the application is offline.
bool OpenLink(const std::string& url);

}  // namespace Engine
