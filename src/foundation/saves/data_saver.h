// The one way in which progress and settings are kept. A record is a class with `Describe`, stored
// as JSON text in the preferences under the class's own name or under a key. The writes of a
// frame reach the disk together, before it is shown.
//
// What is missing or empty reads as the default. So does a damaged record, after a warning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/type.h"

namespace Game::DataSaver {
namespace Detail {

enum class Form { Plain, Encrypted };

void Write(std::string_view key, std::string_view text, Form form);
/// False if there is no text, if it cannot be deciphered, or if `parse` throws.
bool Read(std::string_view key, Form form, const std::function<void(std::string_view)>& parse);

template <class T>
std::string KeyOf() {
    return Engine::Type::Of<T>().Name();
}

template <class T>
std::optional<T> ReadRecord(std::string_view key, Form form) {
    T record{};
    const auto parse = [&record](std::string_view text) {
        Engine::FromJson(Engine::Json::Parse(text), record, {.isStrict = false});
    };
    return Read(key, form, parse) ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace Detail

template <class T>
void Save(std::string_view key, const T& data) {
    Detail::Write(key, Engine::ToJson(data).Dump(), Detail::Form::Plain);
}

template <class T>
void Save(const T& data) {
    Save(Detail::KeyOf<T>(), data);
}

template <class T>
std::optional<T> Get(std::string_view key) {
    return Detail::ReadRecord<T>(key, Detail::Form::Plain);
}

template <class T>
T Get(T defaultValue = {}) {
    return Detail::ReadRecord<T>(Detail::KeyOf<T>(), Detail::Form::Plain)
        .value_or(std::move(defaultValue));
}

/// Empties the record of that class.
void Clear(Engine::Type type);

template <class T>
void Clear() {
    Clear(Engine::Type::Of<T>());
}

void SaveProperty(std::string_view key, int value);
int GetIntProperty(std::string_view key, int defaultValue = 0);

// The same, passed through the cipher of text_cipher.h.

template <class T>
void SaveEncrypted(std::string_view key, const T& data) {
    Detail::Write(key, Engine::ToJson(data).Dump(), Detail::Form::Encrypted);
}

template <class T>
void SaveEncrypted(const T& data) {
    SaveEncrypted(Detail::KeyOf<T>(), data);
}

template <class T>
T GetEncrypted(std::string_view key, T defaultValue) {
    return Detail::ReadRecord<T>(key, Detail::Form::Encrypted).value_or(std::move(defaultValue));
}

template <class T>
T GetEncrypted(T defaultValue = {}) {
    return GetEncrypted(Detail::KeyOf<T>(), std::move(defaultValue));
}

void SavePropertyEncrypted(std::string_view key, int value);
int GetIntPropertyEncrypted(std::string_view key, int defaultValue = 0);

}  // namespace Game::DataSaver
