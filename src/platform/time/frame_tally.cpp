#include "platform/time/frame_tally.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {

void FrameTally::Add(double milliseconds) {
    ++frames_;
    if (milliseconds > kBudgetMilliseconds) ++overBudget_;
    longest_ = std::max(longest_, milliseconds);
}

std::string FrameTally::Json() const {
    nlohmann::ordered_json json;
    json["frames"] = frames_;
    json["over16ms"] = overBudget_;
    json["longestMs"] = std::round(longest_ * 100) / 100;
    return json.dump();
}

}  // namespace platform
