#pragma once
// The system's share sheet as the game sees it: it hands over a file with a subject and a text,
// and hears back once the sheet has closed. Like a phone's, a sheet that shows sends the
// application to the background: the pause notice (OnApplicationPause(true)) comes while it is up
// and the resume notice after it has closed, once the closed notice has been delivered.
// Main thread: Share is called there and the handler runs there, in a later frame, never inside
// the call.
#include <filesystem>
#include <functional>
#include <string>

namespace platform::services {

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

enum class ShareOutcome {
    Closed,  // the sheet was shown and the player closed it, whether or not anything was sent
    Failed,  // the sheet could not open, or what the player chose could not be done
};

class ShareSheetClient {
public:
    using ClosedHandler = std::function<void(ShareOutcome)>;

    virtual ~ShareSheetClient() = default;
    // Opens the sheet for `request`; `onClosed` runs exactly once.
    virtual void Share(const ShareRequest& request, ClosedHandler onClosed) = 0;
};

}  // namespace platform::services
