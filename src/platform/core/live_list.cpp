#include "platform/core/live_list.h"

namespace platform {
namespace {
std::vector<LiveListBase*>& AllLists() {
    static std::vector<LiveListBase*> lists;
    return lists;
}
}  // namespace

LiveListBase::LiveListBase(LiveListBase* wider) : wider_(wider) { AllLists().push_back(this); }

LiveListBase::~LiveListBase() { std::erase(AllLists(), this); }

void LiveListBase::ClearAll() {
    for (LiveListBase* list : AllLists()) list->Clear();
}

}  // namespace platform
