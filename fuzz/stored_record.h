#pragma once
// The targets for the stored records: the input becomes the text stored under a record's key in a
// fresh in-memory store, and the record's loader reads it (and writes a fresh record when it cannot).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "platform/storage/player_prefs.h"

namespace fuzz {

inline void StoreRecordText(const char* key, const std::uint8_t* data, std::size_t size) {
    platform::PlayerPrefs::UseMemoryStore();
    platform::PlayerPrefs::SetString(key, std::string(AsText(data, size)));
}

}  // namespace fuzz
