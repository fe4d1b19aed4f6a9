/*
 * Moves text between the preferences and typed values, plain or through the cipher. Writes go
 * through Write and reads through Read, which turns missing, undecipherable or unparsable text
 * into false, so that callers fall back to their defaults.
 */
#include "foundation/saves/data_saver.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/saves/text_cipher.h"

namespace Game::DataSaver {
namespace {

using Detail::Form;

int ReadInteger(std::string_view key, Form form, int defaultValue) {
    // Stays empty unless a number is parsed, so a stored 0 comes back as 0 and not as the default.
    std::optional<int> value;
    Detail::Read(key, form, [&value](std::string_view text) { value = Engine::ParseInt(text); });
    return value.value_or(defaultValue);
}

}  // namespace

void Detail::Write(std::string_view key, std::string_view text, Form form) {
    Engine::Preferences& preferences = Engine::Preferences::Get();
    preferences.SetString(key, form == Form::Plain ? std::string(text) : TextCipher::Encrypt(text));
    preferences.Save();
}

bool Detail::Read(std::string_view key, Form form,
                  const std::function<void(std::string_view)>& parse) {
    const std::string stored = Engine::Preferences::Get().GetString(key);
    // Having nothing stored is no damage: this returns before the deciphering, which would fail on
    // empty text and log a warning.
    if (stored.empty()) {
        return false;
    }
    try {
        // Plain text becomes a filled optional here, so the check below can fail only for
        // enciphered text.
        const auto text = form == Form::Plain ? stored : TextCipher::Decrypt(stored);
        if (!text) {
            throw Engine::DataError("it cannot be deciphered");
        }
        parse(*text);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format(
            "The saved value \"{0}\" is damaged and reads as its default: {1}", key, error.what()));
        // The parser may have thrown halfway, so false also tells the caller to drop whatever it
        // has filled in.
        return false;
    }
}

void Clear(Engine::Type type) {
    Detail::Write(type.Name(), "", Form::Plain);
}

void SaveProperty(std::string_view key, int value) {
    Detail::Write(key, Engine::ToText(value), Form::Plain);
}

int GetIntProperty(std::string_view key, int defaultValue) {
    return ReadInteger(key, Form::Plain, defaultValue);
}

void SavePropertyEncrypted(std::string_view key, int value) {
    Detail::Write(key, Engine::ToText(value), Form::Encrypted);
}

int GetIntPropertyEncrypted(std::string_view key, int defaultValue) {
    return ReadInteger(key, Form::Encrypted, defaultValue);
}

}  // namespace Game::DataSaver
