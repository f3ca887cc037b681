#include "platform/backend/web/page_share_sheet.h"

#include <utility>

#include "platform/backend/web/page.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/input/application_pause.h"

namespace platform::web {
namespace {
using services::ShareOutcome;

struct Waiting {
    services::ShareSheetClient::ClosedHandler onClosed;
    bool sheetShown = false;
    bool open = false;
};

Waiting& TheShare() {
    static Waiting waiting;
    return waiting;
}

const char* Described(Page::ShareOutcome outcome) {
    switch (outcome) {
        case Page::ShareOutcome::Shared:
            return "shared through the system's sheet";
        case Page::ShareOutcome::Cancelled:
            return "the system's sheet was closed without sharing";
        case Page::ShareOutcome::Saved:
            return "no sheet shares files in this browser: the picture was downloaded";
        case Page::ShareOutcome::Failed:
            break;
    }
    return "the picture could be neither shared nor downloaded";
}

// From the browser's event loop: the handler runs in the next frame.
void Done(int result) {
    Waiting& waiting = TheShare();
    const auto outcome = static_cast<Page::ShareOutcome>(result);
    const bool failed = outcome == Page::ShareOutcome::Failed;
    if (failed)
        LogError("share: {}", Described(outcome));
    else
        LogInfo("share: {}", Described(outcome));
    MainThread::Post([onClosed = std::exchange(waiting.onClosed, nullptr), shown = waiting.sheetShown, failed] {
        TheShare().open = false;
        if (onClosed) onClosed(failed ? ShareOutcome::Failed : ShareOutcome::Closed);
        if (shown) ApplicationPause::Set(ApplicationPause::Source::ShareSheet, false);
    });
}
}  // namespace

PageShareSheet::~PageShareSheet() {
    // A sheet still up answers nobody.
    TheShare().onClosed = nullptr;
}

void PageShareSheet::Share(const services::ShareRequest& request, ClosedHandler onClosed) {
    LE_ASSERT_MAIN_THREAD();
    Waiting& waiting = TheShare();
    if (waiting.open) {
        LogError("share: a share sheet is already open");
        MainThread::Post([onClosed = std::move(onClosed)] {
            if (onClosed) onClosed(ShareOutcome::Failed);
        });
        return;
    }
    waiting = {std::move(onClosed), false, true};
    LogInfo("share: {} ('{}') handed to the page", request.file.string(), request.subject);
    const bool shown = Page::Share(request.file, request.subject, request.text, &Done);
    // Done may have run inside the call (a download is at once): its task is posted already.
    waiting.sheetShown = shown;
    if (shown) ApplicationPause::Set(ApplicationPause::Source::ShareSheet, true);
}

}  // namespace platform::web
