/*
 * Derives the unqualified type name that Singleton<T> puts in its object names and log lines.
 */
#include "framework/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace game::framework::singleton_detail {

std::string FullNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free; the view below points into it,
    // so the result is copied before returning.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string_view name = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template arguments ends the namespaces (and enclosing classes).
    std::size_t start = 0;
    // Open '<' count: a::Pool<b::Item> gives Pool<b::Item>.
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name.compare(i, 2, "::") == 0)
            start = i + 2;
    }
    return std::string(name.substr(start));
}

}  // namespace game::framework::singleton_detail
