#pragma once
// The system's share sheet stood in by the game itself. Sharing reads the picture first: a file
// that is missing or not a PNG fails at once (in the next frame), without showing anything. With
// the dialog on, the ShareSheetDialog shows the picture with the subject and text; the application
// hears it went to the background in the next frame, and once the player closes the dialog hears
// the closed notice and then that it is back. With the dialog switched off (headless and bot runs,
// where nobody would close it) the share completes in the next frame, unseen, and no copy is
// kept. One sheet at a time: a share while one shows fails. Main thread.
#include "platform/core/ref.h"
#include "platform/services/share_sheet_client.h"

namespace platform::services {

class ShareSheetDialog;

class InGameShareSheet : public ShareSheetClient {
public:
    explicit InGameShareSheet(bool showDialog) : showDialog_(showDialog) {}
    ~InGameShareSheet() override;

    void Share(const ShareRequest& request, ClosedHandler onClosed) override;

    bool isShowingDialog() const { return static_cast<bool>(dialog_); }

private:
    bool showDialog_;
    Ref<ShareSheetDialog> dialog_;
};

}  // namespace platform::services
