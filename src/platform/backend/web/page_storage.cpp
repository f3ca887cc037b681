#include "platform/backend/web/page_storage.h"

#include <utility>

namespace platform::web {
namespace {
std::function<void(PageStorage::Outcome)>& Waiting() {
    static std::function<void(PageStorage::Outcome)> opened;
    return opened;
}

void Opened(int lasting) {
    auto opened = std::exchange(Waiting(), nullptr);
    if (opened) opened(lasting != 0 ? PageStorage::Outcome::Lasting : PageStorage::Outcome::MemoryOnly);
}
}  // namespace
}  // namespace platform::web

extern "C" {
void le_storage_open(const char* path, void (*opened)(int lasting));
void le_storage_sync();
}

namespace platform::web {

void PageStorage::Open(const std::filesystem::path& folder, std::function<void(Outcome)> opened) {
    Waiting() = std::move(opened);
    le_storage_open(folder.c_str(), &Opened);
}

void PageStorage::Sync() {
    le_storage_sync();
}

}  // namespace platform::web
