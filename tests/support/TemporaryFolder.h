/*
 * Gives each test a fresh folder under the system temporary directory, made by mkdtemp and removed
 * with all its contents when the object is destroyed. Names are joined onto that folder to build
 * paths, write and read files, check existence and count entries.
 */
#pragma once

#include "FileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarnwick::testing {

// A folder of its own for one test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern is passed as a modifiable buffer.
        m_path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }

    // Copying is deleted so that only one object ever removes the folder.
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    std::string path(const std::string &name) const { return (m_path / name).string(); }
    std::string folder() const { return m_path.string(); }

    std::string write(const std::string &name, const std::string &content) const
    {
        // The stream is a temporary closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }

    std::string read(const std::string &name) const
    {
        return fileBytes(path(name));
    }

    bool exists(const std::string &name) const { return std::filesystem::exists(m_path / name); }
    // Names in the folder, to see that no temporary file was left behind.
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_path), {}));
    }

private:
    std::filesystem::path m_path;
};

} // namespace tarnwick::testing
