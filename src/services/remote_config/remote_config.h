// A record is a class derived from `BaseRemoteConfig`. Its remote form is one JSON text.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Pelta::RemoteConfig {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual std::uint32_t Version() const = 0;
};

class BaseRemoteConfig : public IRemoteConfig {
public:
    std::uint32_t Version() const final { return _version; }
    /// The text that it was read from.
    const std::string& RawData() const { return _rawData; }

    /// A member that is null counts as absent, and an unknown one is ignored. Throws `DataError`.
    void Read(std::string rawData);
    /// An override calls this one too.
    virtual void Describe(Engine::Fields& fields) { fields("Version", _version); }

private:
    std::uint32_t _version = 0;
    std::string _rawData;
};

template <class T>
concept Record = std::derived_from<T, BaseRemoteConfig>;

using RecordPointer = std::shared_ptr<const BaseRemoteConfig>;
/// Makes a record of one class from its remote form.
using RecordReader = RecordPointer (*)(std::string rawData);
/// Receives what went wrong during one load, which may be nothing.
using ExceptionsCallback = std::function<void(const std::vector<std::string>& errors)>;

/// The record that is built into the game.
template <Record T>
class IDefaultConfig {
public:
    virtual ~IDefaultConfig() = default;

    /// Whether it hides every fetched record.
    virtual bool IsPriority() const = 0;
    virtual std::shared_ptr<const T> GetConfig() const = 0;
};

}  // namespace Pelta::RemoteConfig
