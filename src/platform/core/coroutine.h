#pragma once
// The coroutine types routines are built on, under one name on every target: the standard header
// where the library has it, and the experimental one of older libraries (the browser toolchain's),
// which the compiler there still looks for.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coroutine {
template <class Promise = void>
using Handle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
using SuspendNever = std::suspend_never;
}  // namespace platform::coroutine
#else
#include <experimental/coroutine>
namespace platform::coroutine {
template <class Promise = void>
using Handle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
using SuspendNever = std::experimental::suspend_never;
}  // namespace platform::coroutine
#endif
