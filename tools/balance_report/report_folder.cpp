#include "report_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace balance_report {

std::vector<std::string> ReadReportFolder(const std::filesystem::path& folder,
                                          std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".jsonl") files.push_back(it->path());
    if (error) problems.push_back(fmt::format("cannot read {}: {}", folder.string(), error.message()));
    std::sort(files.begin(), files.end());
    std::vector<std::string> lines;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace balance_report
