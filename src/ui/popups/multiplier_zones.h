#pragma once
// The result popup's multiplier bar: seven zones, symmetric about the bar's middle, in the popup
// canvas's units from that middle (the bar is drawn at one pixel a unit). Each zone holds its left
// edge and ends just before its right one, so an edge belongs to the inner zone on the left half and
// to the outer zone on the right half. The popup reads the multiplier under its pointer here and the
// bar's art draws these same zones. Pure data; any thread.
#include <array>
#include <limits>

namespace game::ui {

struct MultiplierZone {
    float from, to;  // `from` included, `to` excluded
    int multiplier;
};

class MultiplierZones {
public:
    MultiplierZones() = delete;

    // Distances of the edges from the middle: of the x5 zone, the x4 zones and the x3 zones.
    static constexpr float kEdge5 = 40, kEdge4 = 133, kEdge3 = 247;
    static constexpr float kBeyond = std::numeric_limits<float>::infinity();

    // Left to right; the outer x2 zones reach past the bar's ends.
    static constexpr std::array<MultiplierZone, 7> kZones{{
        {-kBeyond, -kEdge3, 2},
        {-kEdge3, -kEdge4, 3},
        {-kEdge4, -kEdge5, 4},
        {-kEdge5, kEdge5, 5},
        {kEdge5, kEdge4, 4},
        {kEdge4, kEdge3, 3},
        {kEdge3, kBeyond, 2},
    }};

    // The multiplier of the zone at `x`; the outer zones' for anything no zone holds (not a number).
    static constexpr int MultiplierAt(float x) {
        for (const MultiplierZone& zone : kZones)
            if (x >= zone.from && x < zone.to) return zone.multiplier;
        return kZones.front().multiplier;
    }
};

}  // namespace game::ui
