/*
 * Stands in for an ad service by joining two local ad units, one rewarded and one interstitial,
 * with a text report of their state. Loading and showing are left to those units; the code here
 * handles start-up and the debugger. The setters only record values, which Report later reads back
 * together with each unit's Summary.
 */
#include "providers/ads/local_ad_mediation.h"

#include "providers/notice_view.h"

namespace Game {
namespace {

std::string ReportLine(std::string_view subject, std::string_view state) {
    return Engine::Format("{0}: <color=#ffd45c>{1}</color>", subject, state);
}

const char* OnOrOff(bool isOn) {
    return isOn ? "on" : "off";
}

}  // namespace

void LocalAdMediationSettings::Describe(Engine::Fields& fields) {
    fields("rewarded", rewarded);
    fields("interstitial", interstitial);
    fields.Required("debugger", debugger);
}

LocalAdMediation::LocalAdMediation()
    : _settings(Engine::LoadAsset<LocalAdMediationSettings>(LocalAdMediationSettings::Path)),
      _rewarded(_settings->rewarded),
      _interstitial(_settings->interstitial) {}

void LocalAdMediation::Start(const std::vector<std::string>& adUnitIds) {
    _adUnitIds = adUnitIds;
    // Deferred by a frame so that a caller may subscribe to OnInitialized after calling Start. The
    // flag is set first, so a listener that opens the debugger already reads "running".
    Engine::CallNextFrame(*this, [this] {
        _isInitialized = true;
        OnInitialized();
    });
}

void LocalAdMediation::ShowDebugger() {
    // One view is reused while it exists, and its text is rebuilt on each call, so the report is a
    // snapshot of that moment.
    if (!_debugger) {
        _debugger = _settings->debugger.Instantiate();
    }
    _debugger->SetText(Report());
}

std::string LocalAdMediation::Report() const {
    std::string report = ReportLine("Service", _isInitialized ? "running" : "not started");
    for (const std::string& line : {
             ReportLine("Account key", _hasAccountKey ? "set" : "none"),
             ReportLine("Ad units", Engine::ToText(_adUnitIds.size())),
             ReportLine("Rewarded", _rewarded.Summary()),
             ReportLine("Interstitial", _interstitial.Summary()),
             ReportLine("Age restriction", OnOrOff(_isAgeRestricted)),
             ReportLine("Creative debugger", OnOrOff(_hasCreativeDebugger)),
             ReportLine("Verbose logging", OnOrOff(_isVerbose)),
         }) {
        report += "\n" + line;
    }
    return report;
}

}  // namespace Game
