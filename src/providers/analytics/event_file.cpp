/*
 * Appends events as JSON lines to a file for each service and trims it when it outgrows its
 * capacity. With no data folder the path stays empty and Append does nothing.
 */
#include "providers/analytics/event_file.h"

#include "engine/core/application.h"
#include "engine/platform/files.h"

namespace Game {

using Engine::Json;

EventFile::EventFile(const std::string& service, std::size_t capacity) : _capacity(capacity) {
    if (const std::string& folder = Engine::Application::Get().dataFolder; !folder.empty()) {
        _path = folder + "/analytics/" + service + ".jsonl";
    }
}

void EventFile::Append(const std::string& name, const Json& parameters) {
    if (_path.empty()) {
        return;
    }
    const Json line = Json::Object({
        {"name", name},
        {"params", parameters.IsNull() ? Json::Object() : parameters},
    });
    if (Engine::Files::Append(_path, line.Dump() + "\n") > _capacity) {
        DropOlderHalf();
    }
}

void EventFile::DropOlderHalf() const {
    const std::string lines = Engine::Files::Read(_path).value_or("");
    // The search starts half a capacity from the end, usually inside a line, and the cut falls
    // after the next newline so that only whole lines remain. With a capacity of 1000 and 1010
    // bytes, it starts at 510. If the file reads as empty, the start wraps far past the end and
    // nothing is written.
    const std::size_t cut = lines.find('\n', lines.size() - _capacity / 2);
    if (cut != std::string::npos) {
        Engine::Files::WriteAtomically(_path, std::string_view(lines).substr(cut + 1),
                                       Engine::Files::Durability::Cached);
    }
}

}  // namespace Game
