#pragma once
// Appends records to a JSON-lines file (one JSON text per line), each line written whole before
// Append returns, so that a crash loses nothing written before it. A line goes in whole or not at
// all: a write cut short (a full disk) is cut back off, and a line a crash left unended is ended
// before the next record. Once the file would pass its largest size it moves to "<file>.1"
// (replacing the one there) and a new file begins, so the records of the last runs stay and the
// folder does not fill. Safe from any thread.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace platform::services {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kLargestFileBytes = std::uintmax_t{4} << 20;

    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t largestBytes = kLargestFileBytes)
        : path_(std::move(path)), largestBytes_(largestBytes) {}

    const std::filesystem::path& path() const { return path_; }
    // The generation before the current file.
    std::filesystem::path previousPath() const;
    // False (and a warning logged) when the record could not be written.
    bool Append(const nlohmann::ordered_json& record);

private:
    std::filesystem::path path_;
    std::uintmax_t largestBytes_;
    std::mutex mutex_;
};

// The current time as "YYYY-MM-DDTHH:MM:SSZ" (UTC), for the records' "time" member.
std::string UtcTimestamp();

}  // namespace platform::services
