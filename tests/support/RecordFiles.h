#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Whether a file is one of the program's files of the metadata text format,
// by its extension: a project, a metadata file or a section file.
inline bool isRecordFile(const std::filesystem::path &file)
{
    auto extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::vector<std::string> extensions{".met", ".vnp", ".id", ".dq", ".sdo",
                                                     ".sr",  ".ea",  ".di", ".mr"};
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// Every such file below a folder, in the order of their paths.
inline std::vector<std::filesystem::path> recordFilesBelow(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> records;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isRecordFile(entry.path()))
            records.push_back(entry.path());
    }
    std::sort(records.begin(), records.end());
    return records;
}

} // namespace tarnwick::testing
