#pragma once
// The data folder's lasting copy in the browser (page_store_library.js). A page's files live in its
// memory; this keeps the data folder's in IndexedDB: Open reads back what the folder held when the
// page last closed, and from then on every change to its files (a save of the settings store, the
// notifications file, the analytics log) is written there within a second, and at once when the
// page goes to the background or closes (Sync). A write is one IndexedDB transaction at a moment
// between two frames, when every file is whole (a settings commit is finished within its frame),
// so a page killed at any moment keeps the folder as it was at the last complete write. A write the
// browser refuses is tried again every few seconds while the game plays on in memory, and so is a
// store the browser refused at the start (MemoryOnly); the page tells the player once, and again
// when the progress is saved after all. A store gone since the last visit starts the game afresh,
// saying so.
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
        MemoryOnly,  // the browser keeps nothing for now (private mode, storage refused): the page
                     // said so, and writes the folder through if the browser takes it later
    };

    // Calls `opened` once `folder` holds what was kept of it (later, from the browser's event
    // loop, once no other tab holds the folder).
    static void Open(const std::filesystem::path& folder, std::function<void(Outcome)> opened);
    // Copies what changed now.
    static void Sync();
};

}  // namespace platform::web
