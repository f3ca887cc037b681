#include "framework/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace game::singleton_detail {
namespace {

constexpr std::string_view kGameNamespace = "game::";

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (std::string_view(name).starts_with(kGameNamespace)) name.erase(0, kGameNamespace.size());
    return name;
}

void RegisterReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetAll() {
    for (auto* reset : Resets()) reset();
}

}  // namespace game::singleton_detail
