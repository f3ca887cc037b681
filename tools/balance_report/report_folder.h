#pragma once
// Run reports gathered from anywhere: every report line of every *.jsonl file under a folder
// (its subfolders too), as the game's --report writes them and a job list's runs print them.
#include <filesystem>
#include <string>
#include <vector>

namespace balance_report {

// The non-empty lines of the folder's *.jsonl files, file by file in path order; a folder that
// cannot be read is named in `problems`.
std::vector<std::string> ReadReportFolder(const std::filesystem::path& folder,
                                          std::vector<std::string>& problems);

}  // namespace balance_report
