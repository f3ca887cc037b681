#include "platform/ui/text_input.h"

#include <utility>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"

namespace platform::ui {

void TextInput::Push(std::string_view utf8) {
    LE_ASSERT_MAIN_THREAD();
    if (!utf8.empty()) Add({Kind::Text, std::string(utf8)});
}
void TextInput::Backspace() {
    LE_ASSERT_MAIN_THREAD();
    Add({Kind::Backspace, {}});
}
void TextInput::Submit() {
    LE_ASSERT_MAIN_THREAD();
    Add({Kind::Submit, {}});
}

void TextInput::Enter(const Entry& entry) {
    LE_ASSERT_MAIN_THREAD();
    if (entry.kind == Kind::Text)
        Push(entry.text);
    else
        Add({entry.kind, {}});
}

std::vector<TextInput::Entry> TextInput::Take() {
    LE_ASSERT_MAIN_THREAD();
    return std::exchange(pending_, {});
}
void TextInput::Clear() {
    LE_ASSERT_MAIN_THREAD();
    pending_.clear();
}

void TextInput::Reset() {
    LE_ASSERT_MAIN_THREAD();
    pending_.clear();
    requested_ = false;
}

void TextInput::Add(Entry entry) {
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(std::move(entry));
}

const ResetRegistration kReset{ResetStage::ClearState, &TextInput::Reset};

}  // namespace platform::ui
