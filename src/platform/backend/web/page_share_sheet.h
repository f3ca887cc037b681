#pragma once
// The system's share sheet on a page: the picture goes to the browser's Web Share where it shares
// files (the phone's own sheet), else it is downloaded and the page says so (page.h, Share). As on
// a phone the application is in the background while the sheet is up. A share the player cancels
// is a sheet shown and closed, as on the desktop (ShareOutcome::Closed); a downloaded picture is
// one kept (Closed too); only a picture that could be neither shared nor downloaded fails. One
// sheet at a time: a share while one is up fails. The closed handler runs in a later frame. Main
// thread.
#include "platform/services/share_sheet_client.h"

namespace platform::web {

class PageShareSheet final : public services::ShareSheetClient {
public:
    ~PageShareSheet() override;
    void Share(const services::ShareRequest& request, ClosedHandler onClosed) override;
};

}  // namespace platform::web
