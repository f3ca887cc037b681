#pragma once
// What every fuzz target shares: a quiet log (a rejected input is the normal case, not news) and,
// for loaders that read files, the input written to a scratch file of the process's own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace fuzz {

inline void QuietLog() {
    platform::SetLogLevel("off");
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under the temporary folder, removed when the process exits.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("level-eater-fuzz-" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The input as a file named `fileName` in the scratch folder, rewritten for each input.
inline std::filesystem::path WriteScratchFile(const std::uint8_t* data, std::size_t size,
                                              std::string_view fileName) {
    static const ScratchFolder folder;
    const std::filesystem::path file = folder.path / fileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
