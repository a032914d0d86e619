#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tarnwick::testing {

// The bytes of a file, read in one piece (test code is built without
// optimization, where reading a large file character by character took
// seconds); empty when the file cannot be read.
inline std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

} // namespace tarnwick::testing
