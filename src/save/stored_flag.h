#pragma once
// Flags of the stored settings: integers where only the value 1 counts as set; any other value,
// or an absent key, counts as not set. Flags only ever go from not set to set. Reading a flag that
// holds another type (a text, a number with a fraction) warns each time, so flags are read when they
// decide something, not every frame.
#include <string_view>

namespace game::save {

class StoredFlag {
public:
    static bool IsSet(std::string_view key);
    static void Set(std::string_view key);
};

}  // namespace game::save
