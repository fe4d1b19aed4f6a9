#pragma once

#include <cstdint>
#include <string>

#include "engine/core/system.h"

namespace Engine {

/// Facts about the machine that the game runs on. What cannot be found out is "unknown" or 0.
struct Device {
    static Device& Get() { return Use<Device>(); }

    Device();

    /// The charge from 0 to 1, or -1 without a battery.
    static float BatteryLevel();
    /// Bytes that the allocator has taken from the system and is not using.
    static std::int64_t UnusedReservedMemory();

    std::string model;
    std::string operatingSystem;
    int apiLevel = 0;      ///< The system's interface version: on Linux, the kernel's major number.
    std::string uniqueId;  ///< Peculiar to this game: it tells nobody the machine's own identifier.
    std::string locale;    ///< "pt-BR" or "pt"; empty if the user has chosen none.
    int memoryMegabytes = 0;
    std::string processorName;
    int processorCount = 0;
    int processorMegahertz = 0;

    // The host fills these in when it opens a window.
    std::string graphicsName = "unknown";
    int refreshRate = 60;
    float dotsPerInch = 0.0f;
    bool hasKeyboard = true;
};

}  // namespace Engine
