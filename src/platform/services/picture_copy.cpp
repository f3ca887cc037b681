#include "platform/services/picture_copy.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/new_file.h"

namespace platform::services {

std::string PictureCopier::FileName(std::chrono::system_clock::time_point takenAt, int attempt) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(takenAt);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. A picture taken at 09:05:07
    // gets a name ending in "-090507.png" on attempt 1 and "-090507-2.png" on attempt 2.
    const std::string stamp = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", kPrefix, local.tm_year + 1900,
                                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return attempt <= 1 ? stamp + ".png" : fmt::format("{}-{}.png", stamp, attempt);
}

PictureCopy PictureCopier::Copy(const std::filesystem::path& source, const std::filesystem::path& folder,
                                std::chrono::system_clock::time_point takenAt) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return {{}, fmt::format("cannot read {}", source.string())};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {{}, fmt::format("cannot read {}", source.string())};

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {{}, fmt::format("cannot make the folder {} ({})", folder.string(), ec.message())};

    for (int attempt = 1; attempt <= kMaxNamesTried; ++attempt) {
        const std::filesystem::path file = folder / FileName(takenAt, attempt);
        const std::error_code error = WriteNewFile(file, bytes);
        if (!error) return {file, {}};
        if (error.value() != EEXIST)
            return {{}, fmt::format("cannot write {} ({})", file.string(), error.message())};
    }
    return {{}, fmt::format("no free name left in {}", folder.string())};
}

}  // namespace platform::services
