#include "platform/services/network.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"

namespace platform::services {
namespace {

constexpr unsigned kRouteFlagUp = 0x1;      // RTF_UP
constexpr unsigned kInterfaceFlagUp = 0x1;  // IFF_UP
constexpr const char* kLoopback = "lo";
constexpr const char* kProcRoute = "/proc/net/route";
constexpr const char* kSysClassNet = "/sys/class/net";
// Interface names that mobile data links get on Linux.
constexpr std::string_view kCarrierPrefixes[] = {"wwan", "rmnet", "ppp"};

// -1: none; otherwise the NetworkReachability value forced.
std::atomic<int> reachabilityOverride{-1};
std::function<NetworkReachability()> systemState;

struct SettingsState {
    std::mutex mutex;
    std::optional<NetworkSettings> settings;
};
// Built at first use, so it does not depend on the order in which static objects are initialised.
SettingsState& Settings() {
    static SettingsState state;
    return state;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool InterfaceUp(const std::filesystem::path& sysClassNet, const std::string& name) {
    std::ifstream in(sysClassNet / name / "flags");
    unsigned flags = 0;
    // The flags are text such as 0x1003, which std::hex reads with its prefix; here the lowest bit
    // is set, so the interface is up. A missing or unreadable file counts as down.
    if (!(in >> std::hex >> flags)) return false;
    return (flags & kInterfaceFlagUp) != 0;
}

bool IsCarrier(std::string_view name) {
    for (std::string_view prefix : kCarrierPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

}  // namespace

NetworkSettings NetworkSettings::Load(const std::filesystem::path& file) {
    NetworkSettings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return settings;
    try {
        const JsonRead read = ReadJsonText(ReadFile(file));
        if (!read.ok()) throw std::runtime_error(read.error);
        const nlohmann::json& json = read.value;
        settings.pingHosts = json.value("pingHosts", std::vector<std::string>{});
        settings.plainCheckUrl = json.value("plainCheckUrl", std::string{});
        settings.secureCheckUrl = json.value("secureCheckUrl", std::string{});
        settings.timeServiceUrl = json.value("timeServiceUrl", std::string{});
    } catch (const std::exception& e) {
        LogWarning("network settings {} unreadable, using none: {}", file.string(), e.what());
        return {};
    }
    return settings;
}

NetworkReachability Network::internetReachability() {
    if (const int forced = reachabilityOverride.load(); forced >= 0) return static_cast<NetworkReachability>(forced);
    if (systemState) return systemState();
    return ReachabilityFrom(ReadFile(kProcRoute), kSysClassNet);
}

void Network::SetSystemState(std::function<NetworkReachability()> read) {
    systemState = std::move(read);
}

void Network::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    LE_ASSERT_MAIN_THREAD();
    reachabilityOverride = reachability ? static_cast<int>(*reachability) : -1;
}

const NetworkSettings& Network::settings() {
    LE_ASSERT_MAIN_THREAD();
    std::lock_guard lock(Settings().mutex);
    if (!Settings().settings) Settings().settings = NetworkSettings::Load(Paths::DataFolder() / NetworkSettings::kFileName);
    return *Settings().settings;
}

void Network::SetSettings(NetworkSettings settings) {
    LE_ASSERT_MAIN_THREAD();
    std::lock_guard lock(Settings().mutex);
    Settings().settings = std::move(settings);
}

std::vector<std::string> Network::DefaultRouteInterfaces(std::string_view routeTable) {
    std::vector<std::string> found;
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);  // the header row
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway;
        unsigned flags = 0;
        // A row with eth0, destination 00000000, a gateway and flags 0003 is a default route whose
        // up bit is set, so eth0 is added. A row without four readable fields is skipped, and an
        // interface with two such routes is listed twice.
        if (!(fields >> name >> destination >> gateway >> std::hex >> flags)) continue;
        if (destination == "00000000" && (flags & kRouteFlagUp) != 0 && name != kLoopback) found.push_back(name);
    }
    return found;
}

NetworkReachability Network::ReachabilityFrom(std::string_view routeTable, const std::filesystem::path& sysClassNet) {
    auto best = NetworkReachability::NotReachable;
    for (const std::string& name : DefaultRouteInterfaces(routeTable)) {
        if (!InterfaceUp(sysClassNet, name)) continue;
        // A local network wins at once, while a carrier link is only remembered: wwan0 followed by
        // eth0, both up, gives the local network, and with eth0 down the carrier.
        if (!IsCarrier(name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

void Network::Reset() {
    LE_ASSERT_MAIN_THREAD();
    SetReachabilityOverride(std::nullopt);
    std::lock_guard lock(Settings().mutex);
    Settings().settings.reset();
}

const ResetRegistration kReset{ResetStage::ClearState, &Network::Reset};

}  // namespace platform::services
