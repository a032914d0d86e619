#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarnwick::testing {

// Whole identification sections, kept in "fixtures" beside this header: a
// new one, a complete one and a half filled one, each as a project file
// ("new.vnp") and as the build writes it ("new.met"). The files have LF
// line ends, which the reader accepts; the writers end lines with CR LF.
inline std::string identificationFixturePath(const std::string &name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

// The fixture's text with the line ends the writers produce.
inline std::string identificationFixtureText(const std::string &name)
{
    std::ifstream file(identificationFixturePath(name), std::ios::binary);
    std::string text;
    for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
        if (*it == '\n')
            text += '\r';
        text += *it;
    }
    return text;
}

} // namespace tarnwick::testing
