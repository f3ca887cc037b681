#include "platform/core/log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <iterator>
#include <memory>

namespace platform {
namespace {

// The lines as spdlog's own pattern writes them for an unnamed logger, the message escaped.
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %*";

// The message with every control character written as an escape: a text read from a file (a
// replay's program version, a stored record) must not move the cursor, recolour the terminal or
// start a line that looks like one of the log's own.
class EscapedMessage final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& message, const std::tm&,
                spdlog::memory_buf_t& dest) override {
        for (const char c : message.payload) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte != 0x7f) {
                dest.push_back(c);
            } else if (c == '\n') {
                dest.append(std::string_view("\\n"));
            } else if (c == '\t') {
                dest.append(std::string_view("\\t"));
            } else if (c == '\r') {
                dest.append(std::string_view("\\r"));
            } else {
                fmt::format_to(std::back_inserter(dest), "\\x{:02x}", byte);
            }
        }
    }
    std::unique_ptr<custom_flag_formatter> clone() const override {
        return std::make_unique<EscapedMessage>();
    }
};

}  // namespace

void LogToStandardError() {
    const auto level = spdlog::get_level();
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<EscapedMessage>('*').set_pattern(kPattern);
    // Unnamed, as the default logger is.
    auto logger =
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_formatter(std::move(formatter));
    spdlog::set_default_logger(std::move(logger));
    spdlog::set_level(level);
}

void SetLogLevel(std::string_view level) {
    auto parsed = spdlog::level::from_str(std::string(level));
    if (parsed == spdlog::level::off && level != "off") parsed = spdlog::level::info;
    spdlog::set_level(parsed);
}

}  // namespace platform
