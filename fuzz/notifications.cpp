// The notifications file on any content, as a start finds it: read (or moved aside), written back.
#include <filesystem>

#include "fuzz_input.h"
#include "platform/services/local_notification_center.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::services::LocalNotificationCenter;
    const std::filesystem::path file = fuzz::WriteScratchFile(data, size, LocalNotificationCenter::kFileName);
    {
        LocalNotificationCenter center(file.parent_path());
        center.CancelAllScheduled();  // reads the file, and writes it back at the end
    }
    // What an unreadable file was moved aside as goes, so the folder stays as small as one input.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path() != file) std::filesystem::remove_all(entry.path());
    return 0;
}
