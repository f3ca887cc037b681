#include "support/services_fixture.h"

#include <chrono>
#include <random>
#include <thread>

#include "platform/storage/paths.h"
#include "platform/services/services.h"

namespace testing_support {

ServicesFixture::ServicesFixture() {
    std::random_device entropy;
    dataDir_ = std::filesystem::temp_directory_path() / ("le-services-" + std::to_string(entropy()));
    std::filesystem::create_directories(dataDir_);
    platform::Paths::SetDataDirOverride(dataDir_);
}

ServicesFixture::~ServicesFixture() {
    platform::services::Services::Reset();  // worker threads stop before their folder goes
    platform::Paths::SetDataDirOverride({});
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

bool ServicesFixture::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
