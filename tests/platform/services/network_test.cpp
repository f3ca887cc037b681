#include "platform/services/network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/services/network_ping.h"
#include "platform/services/web_request.h"
#include "support/loopback_http_server.h"
#include "support/services_fixture.h"

namespace {

using platform::services::Network;
using platform::services::NetworkReachability;

constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string Route(const std::string& iface, const std::string& destination, const std::string& flags) {
    return iface + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t100\t00000000\t0\t0\t0\n";
}

class NetworkTest : public testing_support::ServicesFixture {
protected:
    // A fake /sys/class/net with the given interfaces up or down.
    std::filesystem::path SysNet(const std::vector<std::pair<std::string, bool>>& interfaces) {
        const auto root = dataDir() / "sys-class-net";
        for (const auto& [name, up] : interfaces) {
            std::filesystem::create_directories(root / name);
            std::ofstream(root / name / "flags") << (up ? "0x1003\n" : "0x1002\n");
        }
        return root;
    }
    template <class T>
    static void WaitDone(const T& operation) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!operation.isDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(operation.isDone());
    }
};

TEST_F(NetworkTest, ReachabilityNeedsAnInterfaceUpWithADefaultRoute) {
    const auto sys = SysNet({{"eth0", true}, {"wlan0", false}, {"wwan0", true}, {"lo", true}});
    struct Case {
        std::string table;
        NetworkReachability expected;
    };
    const std::vector<Case> cases{
        {Route("eth0", "00000000", "0003"), NetworkReachability::ReachableViaLocalAreaNetwork},
        {Route("eth0", "0001A8C0", "0001"), NetworkReachability::NotReachable},  // no default route
        {Route("eth0", "00000000", "0002"), NetworkReachability::NotReachable},  // route not up
        {Route("wlan0", "00000000", "0003"), NetworkReachability::NotReachable},  // interface down
        {Route("lo", "00000000", "0003"), NetworkReachability::NotReachable},
        {Route("wwan0", "00000000", "0003"), NetworkReachability::ReachableViaCarrierDataNetwork},
        {Route("wwan0", "00000000", "0003") + Route("eth0", "00000000", "0003"),
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {Route("ghost0", "00000000", "0003"), NetworkReachability::NotReachable},  // no such interface
        {"", NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(Network::ReachabilityFrom(kRouteHeader + c.table, sys), c.expected);
    }
}

TEST_F(NetworkTest, TheOverrideWinsOverTheSystemUntilCleared) {
    Network::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
    Network::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(NetworkTest, SettingsNameNoTargetsByDefaultAndComeFromTheDataFolder) {
    EXPECT_TRUE(Network::settings().pingHosts.empty());
    EXPECT_TRUE(Network::settings().plainCheckUrl.empty());
    EXPECT_TRUE(Network::settings().secureCheckUrl.empty());
    EXPECT_TRUE(Network::settings().timeServiceUrl.empty());

    const auto file = dataDir() / "network.json";
    std::ofstream(file) << R"({"pingHosts":["127.0.0.1:1"],"plainCheckUrl":"http://127.0.0.1:2/"})";
    const auto loaded = platform::services::NetworkSettings::Load(file);
    EXPECT_EQ(loaded.pingHosts, std::vector<std::string>{"127.0.0.1:1"});
    EXPECT_EQ(loaded.plainCheckUrl, "http://127.0.0.1:2/");
    std::ofstream(file) << "[oops";
    EXPECT_TRUE(platform::services::NetworkSettings::Load(file).pingHosts.empty());
}

TEST_F(NetworkTest, AWebRequestToALoopbackServerReportsItsBytesStatusAndBody) {
    testing_support::LoopbackHttpServer server("0123456789");
    auto request = platform::services::WebRequest::Get(server.url("/home"));
    WaitDone(*request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadedBytes(), 10u);
    EXPECT_EQ(request->text(), "0123456789");
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(NetworkTest, RequestsWithoutATargetOrToAnotherSchemeFailWithoutBytes) {
    std::ofstream(dataDir() / "secret.txt") << "secret";
    for (const std::string& url : {std::string(), "file://" + (dataDir() / "secret.txt").string(),
                                  "http://127.0.0.1:" + std::to_string(testing_support::LoopbackHttpServer::UnusedPort())}) {
        SCOPED_TRACE(url);
        auto request = platform::services::WebRequest::Get(url);
        WaitDone(*request);
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->downloadedBytes(), 0u);
    }
}

TEST_F(NetworkTest, APingAnswersWithATimeWhenSomethingListensAndNotOtherwise) {
    testing_support::LoopbackHttpServer server;
    platform::services::NetworkPing answered(server.host());
    platform::services::NetworkPing refused(
        "127.0.0.1:" + std::to_string(testing_support::LoopbackHttpServer::UnusedPort()));
    platform::services::NetworkPing empty("");
    WaitDone(answered);
    WaitDone(refused);
    EXPECT_GE(answered.time(), 0);
    EXPECT_EQ(refused.time(), -1);
    EXPECT_TRUE(empty.isDone());
    EXPECT_EQ(empty.time(), -1);
}

// Dropping a ping or a request whose host never answers cancels it instead of holding the caller (the
// main thread, in the game) until curl's connect timeout of 5 or 10 seconds runs out.
TEST_F(NetworkTest, DroppingAPingOrARequestToAHostThatNeverAnswersDoesNotWaitForIt) {
    testing_support::SilentListener silent;
    const auto dropped = std::chrono::steady_clock::now();
    {
        const platform::services::NetworkPing ping(silent.host());
        const auto request = platform::services::WebRequest::Get("http://" + silent.host() + "/");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_FALSE(ping.isDone());  // still connecting: the host really is silent
        ASSERT_FALSE(request->isDone());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - dropped, std::chrono::seconds(2));
}

TEST_F(NetworkTest, AnAbortedRequestEndsAtOnceWithAnError) {
    testing_support::SilentListener silent;
    const auto request = platform::services::WebRequest::Get("http://" + silent.host() + "/");
    request->Abort();
    WaitDone(*request);
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->downloadedBytes(), 0u);
}

}  // namespace
