/*
 * Runs the command-line tool and xmllint as whole processes on generated records and compares
 * their CPU time and peak memory. For each size, compareWithXmllint writes a project and exports
 * it to XML with the tool. It then hands build, import and xmllint to bestInTurn, which calls
 * runOnce on each in turn five times and keeps each command's fastest run. runOnce forks, execs
 * the command with its output discarded and reads the child's usage from wait4. The table and the
 * targets come last, from all records.
 */
#include "ProcessComparison.h"

#include "ProjectGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick::bench {

namespace {

// User plus system CPU seconds and peak resident memory in megabytes, from ru_maxrss divided by
// 1024.
struct ProcessCost {
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

double seconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// One run of the command with its output discarded; none when it failed.
std::optional<ProcessCost> runOnce(const std::vector<std::string> &command)
{
    // Output still buffered here would be written once more by the child.
    std::cout.flush();
    // nullptr flushes every C stdio stream too, whose buffers the forked child would otherwise
    // copy.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only standard output is discarded; standard error stays, so a failing command's messages
        // still show.
        const int discard = ::open("/dev/null", O_WRONLY);
        ::dup2(discard, STDOUT_FILENO);
        // execvp searches PATH, so a bare name such as xmllint is found there; if exec fails the
        // child leaves with 127.
        std::vector<char *> arguments;
        for (const auto &argument : command)
            arguments.push_back(const_cast<char *>(argument.c_str()));
        arguments.push_back(nullptr);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // A signal or any non-zero exit, including that 127, counts as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ProcessCost{seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

// The best of five runs of each command, taken in turn rather than one
// command after the other: the machine's speed swings with its neighbours'
// load for tens of seconds, and a ratio of two commands measured at
// different moments would measure that swing. Empty when a command failed
// (its name is given).
std::optional<std::map<std::string, ProcessCost>>
bestInTurn(const std::map<std::string, std::vector<std::string>> &commands, std::string &failed)
{
    std::map<std::string, ProcessCost> best;
    for (int run = 0; run < 5; ++run) {
        for (const auto &[name, command] : commands) {
            const auto cost = runOnce(command);
            if (!cost) {
                failed = name;
                return std::nullopt;
            }
            // The fastest run by CPU time wins, and its peak memory comes with it, not the lowest
            // peak of the five.
            if (!best.count(name) || cost->cpuSeconds < best[name].cpuSeconds)
                best[name] = *cost;
        }
    }
    return best;
}

struct Record {
    long lines = 0;
    double megabytes = 0;
    std::map<std::string, ProcessCost> costs;
};

bool check(bool met, const char *format, double measured, double limit)
{
    std::printf("%s  ", met ? "met   " : "MISSED");
    std::printf(format, measured, limit);
    std::printf("\n");
    return met;
}

} // namespace

bool compareWithXmllint(const std::vector<long> &sizes, const std::string &folder)
{
    // The tool is run by the path in TARNWICK_CLI.
    const std::string cli = TARNWICK_CLI;
    std::vector<Record> records;
    for (const long size : sizes) {
        const auto project = folder + "/process-" + std::to_string(size) + ".vnp";
        const auto xml = folder + "/process-" + std::to_string(size) + ".xml";
        Record record;
        {
            const auto text = generateProject(shapeForLines(size));
            std::ofstream(project, std::ios::binary) << text;
            record.lines = std::count(text.begin(), text.end(), '\n');
            record.megabytes = static_cast<double>(text.size()) / (1 << 20);
        }
        // One unmeasured export makes the XML that both import and xmllint then read.
        if (!runOnce({cli, "export", project, "-o", xml})) {
            std::fprintf(stderr, "tarnwick-cli export failed on %s\n", project.c_str());
            return false;
        }
        const std::map<std::string, std::vector<std::string>> commands{
            {"build", {cli, "build", project, "-o", folder + "/process.met"}},
            {"import", {cli, "import", xml, "-o", folder + "/process-imported.vnp"}},
            {"xmllint", {"xmllint", "--noout", xml}},
        };
        std::string failed;
        const auto costs = bestInTurn(commands, failed);
        if (!costs) {
            // Names the failed command's program, the tool's path or xmllint.
            std::fprintf(stderr, "%s failed%s\n", commands.at(failed)[0].c_str(),
                         failed == "xmllint" ? " (it is in Debian's libxml2-utils)" : "");
            return false;
        }
        record.costs = *costs;
        records.push_back(std::move(record));
    }

    std::printf("\nwhole processes, CPU time (user + system) and peak memory, best of 5 taken in turn:\n");
    std::printf("%10s %8s %-8s %10s %12s %10s\n", "lines", "MB", "process", "CPU s", "x xmllint", "peak MB/MB");
    for (const auto &record : records) {
        for (const auto &[name, cost] : record.costs)
            std::printf("%10ld %8.1f %-8s %10.3f %12.2f %10.1f\n", record.lines, record.megabytes, name.c_str(),
                        cost.cpuSeconds, cost.cpuSeconds / record.costs.at("xmllint").cpuSeconds,
                        cost.peakMegabytes / record.megabytes);
    }

    // Targets are checked at the last size given, taken as the largest.
    const auto &large = records.back();
    const auto ratio = [&](const char *name) {
        return large.costs.at(name).cpuSeconds / large.costs.at("xmllint").cpuSeconds;
    };
    bool allMet = true;
    std::printf("\ntargets at %ld lines:\n", large.lines);
    allMet &= check(ratio("build") <= 1.0, "build at most the time of xmllint (%.2fx, target %.1fx)", ratio("build"),
                    1.0);
    const double buildPeak = large.costs.at("build").peakMegabytes / large.megabytes;
    allMet &= check(buildPeak <= 6, "build peaks at most at 6 times the file size (%.1fx, target %.0fx)", buildPeak, 6);
    allMet &= check(ratio("import") <= 1.5, "XML import at most 1.5 times xmllint (%.2fx, target %.1fx)",
                    ratio("import"), 1.5);
    if (records.size() > 1) {
        const auto &small = records.front();
        for (const char *name : {"build", "import"}) {
            // For example 0.2 s at 100,000 lines and 2.4 s at 1,000,000 give 2e-6 and 2.4e-6 s per
            // line, a growth of 1.2, which meets 1.3.
            const double growth = (large.costs.at(name).cpuSeconds / static_cast<double>(large.lines)) /
                                  (small.costs.at(name).cpuSeconds / static_cast<double>(small.lines));
            char format[120];
            // Doubled percent signs leave %.2fx and %.1fx in the text for check to fill.
            std::snprintf(format, sizeof format, "%s time per line from %ld lines within %%.2fx (target %%.1fx)", name,
                          small.lines);
            allMet &= check(growth <= 1.3, format, growth, 1.3);
        }
    }
    return allMet;
}

} // namespace tarnwick::bench
