/*
 * Gathers facts about a Linux machine once, in the constructor, from system calls and from files
 * under /etc, /proc and /sys. The helpers turn an unreadable file into empty text, so a missing
 * fact ends as a default and not as an error. The battery and the heap are asked afresh at every
 * call.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

constexpr const char* Unknown = "unknown";

// Quotes count as padding, so a quoted value from os-release comes out bare.
std::string Trimmed(std::string_view text) {
    constexpr const char* Padding = " \t\n\"";
    const std::size_t first = text.find_first_not_of(Padding);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(Padding) - first + 1));
}

std::string ReadValue(const std::string& path) {
    return Trimmed(Files::Read(path).value_or(""));
}

/// From a listing with one "key: value" or "key=value" to a line.
std::string FindValue(std::string_view listing, std::string_view key) {
    for (const std::string& line : Split(listing, '\n')) {
        // Only the first separator splits the line, so a value may hold more of them. The first
        // matching line wins, which for cpuinfo is the first processor's.
        const std::size_t separator = line.find_first_of(":=");
        if (separator != std::string::npos && Trimmed(line.substr(0, separator)) == key) {
            return Trimmed(line.substr(separator + 1));
        }
    }
    return {};
}

std::string OrUnknown(std::string text) {
    return text.empty() ? Unknown : std::move(text);
}

/// "pt_BR.UTF-8" gives "pt-BR".
std::string ReadLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || *value == '\0') {
            continue;
        }
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (const std::size_t separator = locale.find('_'); separator != std::string::npos) {
            locale[separator] = '-';
        }
        // "C.UTF-8" has been cut to "C" by now, and neither of these names a language.
        return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return {};
}

/// A 64-bit FNV-1a hash, which keeps only half as much as the machine's identifier holds.
std::string MakeUniqueId(const std::string& hostName) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : "device:" + ReadValue("/etc/machine-id") + hostName) {
        // The product wraps round at 64 bits, as the hash intends. Changing the order of these
        // steps or of the hashed text gives every machine a new identifier.
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return ToText(hash);
}

}  // namespace

Device::Device() {
    utsname system{};
    uname(&system);
    const std::string release = Files::Read("/etc/os-release").value_or("");
    const std::string processors = Files::Read("/proc/cpuinfo").value_or("");

    model = OrUnknown(ReadValue("/sys/devices/virtual/dmi/id/product_name"));
    operatingSystem = Trimmed(
        Format("{0} {1} {2}", FindValue(release, "PRETTY_NAME"), system.sysname, system.release));
    // A release of "6.8.0" gives 6.
    apiLevel = ParseInt(Split(system.release, '.').front()).value_or(0);
    uniqueId = MakeUniqueId(system.nodename);
    locale = ReadLocale();
    // The shift turns bytes into megabytes: 4194304 pages of 4096 bytes give 16384.
    memoryMegabytes = int((std::int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE)) >> 20);
    processorName = OrUnknown(FindValue(processors, "model name"));
    processorCount = int(std::thread::hardware_concurrency());
    processorMegahertz = int(ParseNumber(FindValue(processors, "cpu MHz")).value_or(0.0));
}

float Device::BatteryLevel() {
    for (const char* battery : {"BAT0", "BAT1", "battery"}) {
        const std::string path = Format("/sys/class/power_supply/{0}/capacity", battery);
        // The first name whose file holds a number wins: 87 gives 0.87.
        if (const std::optional<int> percent = ParseInt(ReadValue(path))) {
            return float(*percent) / 100.0f;
        }
    }
    return -1.0f;
}

std::int64_t Device::UnusedReservedMemory() {
    return std::int64_t(mallinfo2().fordblks);
}

}  // namespace Engine
