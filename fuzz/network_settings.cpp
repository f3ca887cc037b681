// The network settings file on any content.
#include "fuzz_input.h"
#include "platform/services/network.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::services::NetworkSettings;
    // Load reaches the bytes through a scratch file named kFileName; its result is dropped, so
    // only a crash counts.
    NetworkSettings::Load(fuzz::WriteScratchFile(data, size, NetworkSettings::kFileName));
    return 0;
}
