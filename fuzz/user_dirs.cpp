// The desktop's user-dirs file (where the pictures folder is named) on any content.
#include "fuzz_input.h"
#include "platform/storage/pictures_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = platform::PicturesFolder::FromUserDirs(fuzz::AsText(data, size), "/home/fuzz");
    // What it names is always a folder given in full, never one relative to where the game started.
    if (folder && !folder->is_absolute()) __builtin_trap();
    return 0;
}
