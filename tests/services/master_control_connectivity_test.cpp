// The connectivity probe of MasterControl against loopback targets only.
#include <gtest/gtest.h>

#include "service_scene.h"
#include "support/loopback_http_server.h"

namespace services_test {
namespace {

using game::services::MasterControl;

class ConnectivityProbeTest : public ServiceScene {
protected:
    // Runs one probe and returns its answer, or none when it never answered.
    std::optional<bool> Probe(MasterControl& control) {
        std::optional<bool> answer;
        control.CheckInternet([&answer](bool result) { answer = result; });
        StepSeconds(MasterControl::kProbeDelaySeconds - 0.1f);
        EXPECT_FALSE(answer) << "waits 2 s of real time first";
        StepUntil([&answer] { return answer.has_value(); }, 10);
        return answer;
    }
};

TEST_F(ConnectivityProbeTest, WithoutTargetsTheProbeAnswersFalse) {
    MasterControl* control = Build();
    EXPECT_EQ(Probe(*control), false);
}

TEST_F(ConnectivityProbeTest, ReachableTargetsAnswerTrueAndTheFastestHostIsKept) {
    testing_support::LoopbackHttpServer server;
    const std::string dead = "127.0.0.1:" + std::to_string(testing_support::LoopbackHttpServer::UnusedPort());
    platform::services::NetworkSettings settings;
    settings.pingHosts = {dead, server.host()};
    settings.plainCheckUrl = server.url("/");
    platform::services::Network::SetSettings(settings);
    MasterControl* control = Build();
    EXPECT_TRUE(StepUntil([&] { return control->bestHostForTests() == server.host(); }));
    EXPECT_EQ(Probe(*control), true);
}

TEST_F(ConnectivityProbeTest, WithNoNetworkTheProbeAnswersFalseWithoutContactingAnything) {
    testing_support::LoopbackHttpServer server;
    platform::services::NetworkSettings settings;
    settings.pingHosts = {server.host()};
    settings.plainCheckUrl = server.url("/");
    platform::services::Network::SetSettings(settings);
    MasterControl* control = Build();
    StepUntil([&] { return server.connections() >= 1; });  // the best-host search pings once
    const int before = server.connections();
    platform::services::Network::SetReachabilityOverride(
        platform::services::NetworkReachability::NotReachable);
    EXPECT_EQ(Probe(*control), false);
    EXPECT_EQ(server.connections(), before);
}

}  // namespace
}  // namespace services_test
