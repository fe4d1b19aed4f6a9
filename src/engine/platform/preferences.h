// The one store that outlives a run: texts and numbers by key, in `preferences.json` in the data
// folder. A save is atomic, and one that fails logs an error and leaves the old file. A file that
// cannot be read is set aside, never overwritten, and the last good copy is used.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/system.h"

namespace Engine {

class Preferences {
public:
    /// Makes one write, at its end, of all the saves asked for while it lasts. Every frame is one,
    /// so that a killed game never has the price paid and the purchase missing.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        ~Batch();
    };

    static Preferences& Get() { return Use<Preferences>(); }

    /// Without a folder, values last only for this run.
    void Open(const std::string& folder);

    /// A value of another kind reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Also happens on pause and on quit.
    void Save();

private:
    void Set(std::string_view key, Json value);
    bool Load(const std::string& path);
    void Recover();

    std::string _path;
    Json _values = Json::Object();
    bool _hasChanges = false;
    int _openBatches = 0;
    bool _isSaveDue = false;
};

}  // namespace Engine
