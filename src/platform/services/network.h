#pragma once
// The network as the operating system sees it, and the targets the game may contact.
// Reachability is read from the system's own state (a non-loopback interface that is up and
// carries a default route, from /proc/net/route and /sys/class/net), so asking sends no packet;
// where the system's state is known otherwise (the browser's page), its backend says how to read it.
// The targets come from the settings file "network.json" in the data folder; the shipped defaults
// name none, and a probe without targets answers false. Main thread, except where noted.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the connectivity probe may contact. Every field may be empty.
struct NetworkSettings {
    std::vector<std::string> pingHosts;  // "address" or "address:port"
    std::string plainCheckUrl;           // a home page over plain HTTP
    std::string secureCheckUrl;          // a home page over HTTPS
    std::string timeServiceUrl;          // an endpoint answering the current time

    static constexpr const char* kFileName = "network.json";
    // Reads `file`; a missing file gives the empty defaults, a damaged one too (with a warning).
    static NetworkSettings Load(const std::filesystem::path& file);
};

class Network {
public:
    // Any thread. The override when one is set, else the system's state.
    static NetworkReachability internetReachability();
    // Forces what internetReachability reports (the "no network" mode, tests); none: the system's.
    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
    // Backend only: reads the system's state instead of the route table (main thread; an engine
    // reset keeps it). Empty: the route table again.
    static void SetSystemState(std::function<NetworkReachability()> read);

    // The targets: loaded from the data folder on first use unless set.
    static const NetworkSettings& settings();
    static void SetSettings(NetworkSettings settings);

    // The interfaces that carry a default route in a /proc/net/route table, in table order.
    static std::vector<std::string> DefaultRouteInterfaces(std::string_view routeTable);
    // Reachability from a route table and the interfaces' state under `sysClassNet`.
    static NetworkReachability ReachabilityFrom(std::string_view routeTable,
                                                const std::filesystem::path& sysClassNet);

    // Back to no override and unloaded settings (engine reset).
    static void Reset();
};

}  // namespace platform::services
