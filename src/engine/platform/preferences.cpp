/*
 * Keeps keyed values in a JSON object in memory and writes them whole to disk. Setters and
 * deletions only mark a change; `Save` writes if something is marked, or waits for the last open
 * `Batch` to end. `Open` has to run first for anything to reach the disk, and turns to `Recover`
 * when the file there cannot be loaded.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

constexpr const char* CopySuffix = ".copy";

}  // namespace

Preferences::Batch::Batch() {
    ++Get()._openBatches;
}

Preferences::Batch::~Batch() {
    Preferences& preferences = Get();
    // The count has to reach 0 before `Save` runs, or the save would be put off again. Ending an
    // inner batch, from 2 to 1, leaves the mark for the outer one.
    if (--preferences._openBatches == 0 && std::exchange(preferences._isSaveDue, false)) {
        preferences.Save();
    }
}

void Preferences::Open(const std::string& folder) {
    _path = folder.empty() ? "" : folder + "/preferences.json";
    if (!_path.empty() && Files::Exists(_path) && !Load(_path)) {
        Recover();
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    // A stored 3000000000 does not fit a 32-bit int and reads as the fallback, not as a wrapped
    // number.
    const bool fits =
        value && value->GetKind() == Json::Kind::Integer && std::in_range<int>(value->AsInteger());
    return fits ? int(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    const bool fits = value && value->IsNumber() &&
                      std::abs(value->AsNumber()) <= std::numeric_limits<float>::max();
    return fits ? float(value->AsNumber()) : fallback;
}

void Preferences::DeleteKey(std::string_view key) {
    _hasChanges |= HasKey(key);
    _values.Erase(key);
}

void Preferences::DeleteAll() {
    _values = Json::Object();
    _hasChanges = true;
}

void Preferences::Save() {
    if (_openBatches > 0) {
        _isSaveDue = true;
        return;
    }
    if (!_hasChanges || _path.empty()) {
        return;
    }
    const std::string text = _values.Dump(1) + "\n";
    try {
        Files::WriteAtomically(_path, text);
        // Cleared only after the main file is written, so a failure there leaves the changes to
        // the next save.
        _hasChanges = false;
        Files::WriteAtomically(_path + CopySuffix, text, Files::Durability::Cached);
    } catch (const std::system_error& error) {
        Log::Error(Format("Progress could not be saved: {0}", error.what()));
    }
}

void Preferences::Set(std::string_view key, Json value) {
    if (Json& stored = _values[key]; stored != value) {
        stored = std::move(value);
        _hasChanges = true;
    }
}

bool Preferences::Load(const std::string& path) {
    try {
        // Assigned only once parsing has succeeded; a failed load leaves the values as they were.
        _values = Json::Object(Json::Parse(Files::Read(path).value_or("")).AsObject());
        return true;
    } catch (const DataError&) {
        return false;
    }
}

void Preferences::Recover() {
    std::string aside = _path + ".unreadable";
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = Format("{0}.unreadable-{1}", _path, number);
    }
    const bool hasCopy = Load(_path + CopySuffix);

    // Copied, not moved: were the file missing for a moment, a crash would look like a new install.
    std::error_code error;
    if (!std::filesystem::copy_file(_path, aside, error)) {
        std::filesystem::rename(_path, aside, error);
    }
    if (error) {
        Log::Error(Format("{0} can be neither read nor set aside ({1}); progress will not be saved",
                          _path, error.message()));
        // With no path `Save` returns early, so the unreadable file is not overwritten and values
        // last only for this run.
        _path.clear();
        return;
    }
    Log::Warning(Format("{0} could not be read and is kept as {1}; {2}", _path, aside,
                        hasCopy ? "the last good copy is used" : "starting afresh"));
    // Marked by hand, or `Save` would find nothing to do and leave the unreadable file in place.
    _hasChanges = true;
    Save();
}

}  // namespace Engine
