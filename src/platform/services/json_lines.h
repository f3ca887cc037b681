#pragma once
// Appends records to a JSON-lines file (one JSON text per line), flushing after each, so that a
// crash loses nothing written before it. Safe from any thread.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace platform::services {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    // False (and a warning logged) when the file cannot be written.
    bool Append(const nlohmann::ordered_json& record);

private:
    std::filesystem::path path_;
    std::mutex mutex_;
};

// The current time as "YYYY-MM-DDTHH:MM:SSZ" (UTC), for the records' "time" member.
std::string UtcTimestamp();

}  // namespace platform::services
