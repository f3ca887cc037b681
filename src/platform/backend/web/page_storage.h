#pragma once
// The data folder's lasting copy in the browser. A page's files live in its memory; this keeps
// the data folder's in IndexedDB: Open reads back what the folder held when the page last closed,
// and from then on every change to its files (a save of the settings store, the notifications
// file, the analytics log) is copied there within about a second, and at once when the page is
// hidden or closed (Sync). The copy is one IndexedDB transaction at a moment between two frames,
// when every file is whole (a settings commit is finished within its frame), so a page killed at
// any moment keeps the folder as it was at the last copy.
//
// One tab at a time: a second tab of the same browser that opens the folder waits (and the page
// says so) until the first one is closed, as a second copy of the desktop program is refused.
// Main thread only.
#include <filesystem>
#include <functional>

namespace platform::web {

class PageStorage {
public:
    enum class Outcome {
        Lasting,     // the folder's files are kept
        MemoryOnly,  // the browser keeps nothing (private mode, storage refused): the page said so
    };

    // Calls `opened` once `folder` holds what was kept of it (later, from the browser's event
    // loop, once no other tab holds the folder).
    static void Open(const std::filesystem::path& folder, std::function<void(Outcome)> opened);
    // Copies what changed now.
    static void Sync();
};

}  // namespace platform::web
