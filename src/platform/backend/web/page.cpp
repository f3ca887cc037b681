#include "platform/backend/web/page.h"

#include <cstdlib>
#include <memory>

extern "C" {
char* le_page_query();
void le_page_tell(const char* kind, const char* text);
void le_page_follow_visibility();
int le_page_online();
int le_page_vibrate(int milliseconds);
int le_page_share(const char* path, const char* subject, const char* text, void (*done)(int outcome));
void le_page_follow_keyboard(void (*typed)(int kind, const char* utf8));
void le_page_show_keyboard(int shown);
void le_page_follow_background(void (*changed)(int hidden));
}

namespace platform::web {

std::string Page::Query() {
    const std::unique_ptr<char, decltype(&std::free)> query(le_page_query(), &std::free);
    return query ? std::string(query.get()) : std::string();
}

void Page::Tell(std::string_view kind, std::string_view text) {
    le_page_tell(std::string(kind).c_str(), std::string(text).c_str());
}

void Page::SilenceWhileHidden() {
    le_page_follow_visibility();
}

bool Page::Online() {
    return le_page_online() != 0;
}

bool Page::Vibrate(int milliseconds) {
    return le_page_vibrate(milliseconds) != 0;
}

bool Page::Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                 void (*done)(int outcome)) {
    return le_page_share(file.c_str(), std::string(subject).c_str(), std::string(text).c_str(), done) != 0;
}

void Page::FollowKeyboard(void (*typed)(int kind, const char* utf8)) {
    le_page_follow_keyboard(typed);
}

void Page::ShowKeyboard(bool shown) {
    le_page_show_keyboard(shown ? 1 : 0);
}

void Page::FollowBackground(void (*changed)(int hidden)) {
    le_page_follow_background(changed);
}

}  // namespace platform::web
