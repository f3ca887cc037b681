// The PNG loader on any file.
#include "platform/render/png_loader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The image is discarded: a damaged file may be refused, and only a crash counts as failure.
    platform::PngLoader::LoadImage(fuzz::WriteScratchFile(data, size, "image.png"));
    return 0;
}
