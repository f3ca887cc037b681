#pragma once
// TextInput: the queue of typed text between the backend and the focused input field. The SDL
// backend pushes what the keyboard (or the phone's on-screen keyboard) types, a backspace and the
// return key; the focused InputField takes the queue at its Update. Focusing a field clears what
// was typed before, so keys pressed while nothing was focused never land in it. The backend reads
// isRequested() to show or hide text entry. Main thread only; ResetEngine clears it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assert.h"

namespace platform::ui {

class TextInput {
public:
    // The oldest entries are dropped beyond this many waiting.
    static constexpr std::size_t kMaxPending = 256;

    enum class Kind { Text, Backspace, Submit };
    struct Entry {
        Kind kind;
        std::string text;  // for Text: UTF-8
        bool operator==(const Entry&) const = default;
    };

    static void Push(std::string_view utf8);
    static void Backspace();
    static void Submit();
    // Any of the three above, as the entry says.
    static void Enter(const Entry& entry);

    // Everything waiting, oldest first; the queue is empty afterwards.
    static std::vector<Entry> Take();
    static void Clear();

    // Whether an input field is focused and wants typed text.
    static bool isRequested() {
        LE_ASSERT_MAIN_THREAD();
        return requested_;
    }
    static void SetRequested(bool requested) {
        LE_ASSERT_MAIN_THREAD();
        requested_ = requested;
    }

    static void Reset();

private:
    static void Add(Entry entry);
    static inline std::vector<Entry> pending_;
    static inline bool requested_ = false;
};

}  // namespace platform::ui
