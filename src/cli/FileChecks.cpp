/*
 * Checks record files in parallel. Each worker repeatedly claims the next unclaimed index from an
 * atomic counter and stores that file's result in its own preallocated slot, so the results keep
 * the order of the paths.
 */
#include "FileChecks.h"

#include "check/RecordChecker.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tarnwick {

namespace {

FileCheck checkFile(const std::string &path)
{
    FileCheck check{path, {}, {}};
    Project project;
    check.Opened = project.Open(path);
    if (check.Opened)
        check.Problems = checkRecord(project);
    return check;
}

} // namespace

std::vector<FileCheck> checkFiles(const std::vector<std::string> &paths, unsigned workers)
{
    std::vector<FileCheck> checks(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto index = next++; index < paths.size(); index = next++)
            checks[index] = checkFile(paths[index]);
    };
    // At least one thread and never more threads than files; the calling thread counts as one, so
    // threadCount - 1 are started.
    const auto threadCount = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(paths.size(), 1));
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < threadCount; ++i)
        threads.emplace_back(work);
    work();
    return checks;
}

} // namespace tarnwick
