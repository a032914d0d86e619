#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

// The one error type of file input and output. The command that started the
// operation catches it and reports the failure in its own words.
class MetaFileError : public std::runtime_error {
public:
    MetaFileError(std::string path, const std::string &reason)
        : std::runtime_error(path + ": " + reason)
        , m_path(std::move(path))
    {
    }

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tarnwick
