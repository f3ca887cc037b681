#include "platform/backend/web/page.h"

#include <cstdlib>
#include <memory>

extern "C" {
char* le_page_query();
void le_page_tell(const char* kind, const char* text);
void le_page_follow_visibility();
int le_page_online();
int le_page_vibrate(int milliseconds);
void le_page_offer_file(const char* path, const char* name, const char* type);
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

void Page::OfferFile(const std::filesystem::path& file, std::string_view name, std::string_view type) {
    le_page_offer_file(file.c_str(), std::string(name).c_str(), std::string(type).c_str());
}

}  // namespace platform::web
