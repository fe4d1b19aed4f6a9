#pragma once

#include <cstddef>
#include <string>

#include "engine/core/json.h"

namespace Game {

/// analytics/SERVICE.jsonl in the data folder: one line {"name":..., "params":{...}} for each
/// event. It does not exist before the first, and when it is full its older half is dropped.
class EventFile {
public:
    static constexpr std::size_t DefaultCapacity = 512 * 1024;  ///< Bytes.

    explicit EventFile(const std::string& service, std::size_t capacity = DefaultCapacity);

    /// `parameters` is an object, or null for none. Throws if the file cannot be written.
    void Append(const std::string& name, const Engine::Json& parameters);

private:
    void DropOlderHalf() const;

    std::string _path;  ///< Empty if the game stores nothing.
    std::size_t _capacity;
};

}  // namespace Game
