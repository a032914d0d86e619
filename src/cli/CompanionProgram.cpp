/*
 * Finds the describe companion relative to the running executable and replaces this process with
 * it, passing the same command line.
 */
#include "CompanionProgram.h"

#include "CliCommands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace tarnwick {

namespace {

constexpr const char *companionName = "tarnwick-cli-describe";

std::filesystem::path companionPath()
{
    std::error_code error;
    // If /proc/self/exe cannot be read, the folder is empty and both candidates are relative to
    // the working directory.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto &candidate : {folder / companionName, folder / TARNWICK_LIBEXEC_FROM_BIN / companionName}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    // When neither candidate is executable, the installed location is returned, so the error
    // message names where the companion was expected.
    return folder / TARNWICK_LIBEXEC_FROM_BIN / companionName;
}

} // namespace

int runCompanion(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    const auto path = companionPath();
    std::vector<char *> argv{const_cast<char *>("tarnwick-cli")};
    for (const auto &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // Buffered output would be lost when execv replaces the process, so both streams are flushed
    // first.
    out.flush();
    err.flush();
    ::execv(path.c_str(), argv.data());
    // execv returned, so it failed, and errno says why.
    err << "tarnwick-cli: cannot start " << path.string() << " (" << std::strerror(errno) << ")\n";
    return CliFileError;
}

} // namespace tarnwick
