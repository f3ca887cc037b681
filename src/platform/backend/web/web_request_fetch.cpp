// The browser's transfer of a web request: the page's own fetch (emscripten's Fetch API), run by
// the browser's event loop and answered between frames. The browser follows redirects itself;
// only http and https are asked for, as on the desktop.
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <memory>

#include "platform/services/web_request.h"
#include "platform/services/web_request_exchange.h"

namespace platform::services {
namespace {
constexpr unsigned long kMillisecondsPerSecond = 1000;

bool HasAllowedScheme(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The fetches under way, by the exchange they write to: Abort closes one.
std::map<const void*, emscripten_fetch_t*>& Running() {
    static std::map<const void*, emscripten_fetch_t*> running;
    return running;
}
}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::unique_ptr<WebRequest> request(new WebRequest(std::move(url)));
    if (request->url_.empty() || !HasAllowedScheme(request->url_)) {
        request->exchange_->Finish(request->url_.empty() ? "no URL" : "only http and https are fetched");
        return request;
    }
    // The exchange lives with the fetch until its last callback, however soon the request goes.
    using Held = std::shared_ptr<Exchange>;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = kTotalTimeoutSeconds * kMillisecondsPerSecond;
    attributes.userData = new Held(request->exchange_);
    attributes.onsuccess = [](emscripten_fetch_t* fetch) {
        const std::unique_ptr<Held> held(static_cast<Held*>(fetch->userData));
        Exchange& exchange = **held;
        Running().erase(&exchange);
        exchange.responseCode = fetch->status;
        exchange.Append(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        exchange.Finish({});
        emscripten_fetch_close(fetch);
    };
    attributes.onerror = [](emscripten_fetch_t* fetch) {
        const std::unique_ptr<Held> held(static_cast<Held*>(fetch->userData));
        Exchange& exchange = **held;
        // Closed by Abort when it is no longer among the running ones: the closing frees it.
        const bool aborted = Running().erase(&exchange) == 0;
        exchange.responseCode = fetch->status == static_cast<unsigned short>(-1) ? 0 : fetch->status;
        exchange.Finish(fetch->statusText[0] != '\0' ? fetch->statusText : "the request failed");
        if (!aborted) emscripten_fetch_close(fetch);
    };
    attributes.onprogress = [](emscripten_fetch_t* fetch) {
        Exchange& exchange = **static_cast<Held*>(fetch->userData);
        if (fetch->totalBytes > 0) exchange.expected = static_cast<long long>(fetch->totalBytes);
        exchange.downloaded = static_cast<std::size_t>(fetch->dataOffset + fetch->numBytes);
    };
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request->url_.c_str()))
        Running()[request->exchange_.get()] = fetch;
    return request;
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Abort() {
    const auto running = Running().find(exchange_.get());
    if (running == Running().end()) return;
    emscripten_fetch_t* fetch = running->second;
    Running().erase(running);
    emscripten_fetch_close(fetch);  // calls the error callback, which ends the exchange
}

}  // namespace platform::services
