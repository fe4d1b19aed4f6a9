#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/type.h"
#include "services/remote_config/remote_config.h"

namespace Pelta::RemoteConfig {

enum class AdapterInitState { None, Success, Failure };

/// How one attempt to start an adapter went.
struct AdapterInitInfo {
    Engine::Type adapterType;
    AdapterInitState adapterInitState = AdapterInitState::None;
    std::string exception;  ///< The error's message, if there was one.
};

/// How the attempts to start all adapters went.
struct ServiceInitInfo {
    std::vector<AdapterInitInfo> adapterInitInfos;
    int adapterInitsCount = 0;
};

/// One source of remote records.
class IRemoteConfigAdapter {
public:
    using AddException = std::function<void(std::string message)>;

    virtual ~IRemoteConfigAdapter() = default;

    virtual Engine::TaskOf<AdapterInitState> AsyncInit(Engine::CancellationToken token) = 0;
    /// Null if it has no such record. A look-up cannot wait: a load that is not done on return is
    /// cancelled, and counts as having found nothing.
    virtual Engine::TaskOf<RecordPointer> AsyncLoadConfig(std::string configName, RecordReader read,
                                                          AddException addException,
                                                          Engine::CancellationToken token) = 0;
};

using RemoteConfigAdapters = std::vector<std::shared_ptr<IRemoteConfigAdapter>>;

}  // namespace Pelta::RemoteConfig
