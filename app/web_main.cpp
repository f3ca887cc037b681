// level-eater in the browser: the page's address is the command line (page_options.h), read by the
// desktop's parser; its help, version or complaint goes to the page. main returns once the run is
// set up, and the browser's animation frames run the game from then on.
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/page_options.h"
#include "app/web_program.h"
#include "platform/backend/web/page.h"
#include "platform/core/log.h"

int main() {
    using platform::web::Page;
    const std::vector<std::string> arguments = app::QueryToArguments(Page::Query());
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out, err;
    const app::ParseOutcome parsed = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, err);
    if (!parsed.options) {
        // --help and --version are answers, not complaints.
        if (parsed.exitCode == 0)
            Page::Tell("options-help", out.str());
        else
            Page::Tell("options-error", err.str());
        return parsed.exitCode;
    }
    if (const auto refused = app::RefusedOnPage(*parsed.options)) {
        Page::Tell("options-error", *refused + "\n");
        return 2;
    }
    try {
        app::StartPageProgram(*parsed.options);
    } catch (const std::exception& e) {
        platform::LogError("level-eater stopped: {}", e.what());
        Page::Tell("error", e.what());
        return 1;
    }
    return 0;
}
