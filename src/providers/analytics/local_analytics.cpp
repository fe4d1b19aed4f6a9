/*
 * Turns each analytics call into a named JSON object and appends it to the EventFile of its
 * service. Two services have a gate: events are dropped until Activate allows sending, and ad
 * revenue until StartAdRevenue is called. Nothing dropped is kept for later. Calls that must
 * answer, such as the conversion data or the dependency check, do so a frame later.
 */
#include "providers/analytics/local_analytics.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"

namespace Game {
namespace {

using Engine::Json;

Json ToObject(const TextParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [name, text] : parameters) {
        // A repeated name keeps its last text, since an object holds one value for each key.
        object[name] = text;
    }
    return object;
}

}  // namespace

void LocalEventAnalytics::Activate(const EventAnalyticsConfiguration& configuration) {
    _isSending = configuration.dataSendingEnabled;
}

void LocalEventAnalytics::ReportEvent(const std::string& name,
                                      const std::optional<std::string>& parameters) {
    if (_isSending) {
        // Text is parsed so that it is stored as a nested object rather than a quoted string.
        // Missing parameters become null, which EventFile writes as an empty object.
        _file.Append(name, parameters ? Json::Parse(*parameters) : Json());
    }
}

void LocalAttribution::Initialize(const std::string&, const std::string&,
                                  Engine::Handle<IConversionDataListener> listener) {
    _listener = std::move(listener);
}

void LocalAttribution::Start() {
    Engine::CallNextFrame(*this, [this] {
        // Tested when the frame comes, not when Start is called, because the listener may be empty
        // or may have gone by then.
        if (_listener) {
            _listener->OnConversionDataSuccess(R"({"campaign":null})");
        }
    });
}

void LocalAttribution::SendEvent(const std::string& name, const TextParameters& parameters) {
    _file.Append(name, ToObject(parameters));
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork,
                                    MediationNetwork mediationNetwork, double revenue,
                                    const std::string& currency, const TextParameters& parameters) {
    if (!_takesAdRevenue) {
        return;
    }
    Json all = ToObject(parameters);
    // Written after the caller's parameters, so these four win over any of the same name.
    all["monetization_network"] = monetizationNetwork;
    all["mediation_network"] = Engine::EnumName(mediationNetwork);
    all["revenue"] = revenue;
    all["currency"] = currency;
    _file.Append("ad_revenue", all);
}

void LocalAttribution::Log(const std::string& label, const std::string& text) {
    if (_isDebug) {
        Engine::Log::Info("[Attribution] " + label + ": " + text);
    }
}

Engine::TaskOf<DependencyStatus> LocalUsageAnalytics::CheckAndFixDependencies() {
    co_await Engine::NextFrame();
    co_return DependencyStatus::Available;
}

void LocalUsageAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    _file.Append(name, parameters);
}

Engine::Task LocalSocialAnalytics::Initialize() {
    co_await Engine::NextFrame();
    // Only IsInitialized reads this flag; the logging methods here write whether or not it is set.
    _isInitialized = true;
}

void LocalSocialAnalytics::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const Json& parameters) {
    Json all = parameters;
    // An absent value leaves the key out, which keeps it distinct from a sum of zero.
    if (valueToSum) {
        all["value_to_sum"] = *valueToSum;
    }
    _file.Append(name, all);
}

void LocalSocialAnalytics::LogPurchase(float amount, const std::string& currency,
                                       const Json& parameters) {
    Json all = parameters;
    all["amount"] = amount;
    all["currency"] = currency;
    _file.Append("purchase", all);
}

}  // namespace Game
