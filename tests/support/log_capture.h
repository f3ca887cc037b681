#pragma once
// Records what the default logger writes while the object lives, so a test can ask whether a
// warning was given.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(sink_); }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages logged at `level` or above.
    std::vector<std::string> AtLeast(spdlog::level::level_enum level) const {
        std::lock_guard lock(sink_->mutex());
        std::vector<std::string> found;
        for (const auto& [messageLevel, text] : sink_->messages) {
            if (messageLevel >= level) found.push_back(text);
        }
        return found;
    }

private:
    struct Sink final : spdlog::sinks::base_sink<std::mutex> {
        std::vector<std::pair<spdlog::level::level_enum, std::string>> messages;
        std::mutex& mutex() { return mutex_; }

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override {
            messages.emplace_back(message.level, std::string(message.payload.data(), message.payload.size()));
        }
        void flush_() override {}
    };

    std::shared_ptr<Sink> sink_;
};

}  // namespace testing_support
