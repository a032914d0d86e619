// Measures the project commands on synthetic projects of about 10 thousand,
// 100 thousand and 1 million lines, against the raw cost of reading the same
// file and counting its lines, and checks the speed and memory targets.
//
//   tarnwick-bench            all sizes, table and targets
//   tarnwick-bench LINES...   the given sizes only
//   tarnwick-bench --generate LINES FILE
//                             writes the record of about LINES lines, to
//                             measure other programs on it

#include "ProcessComparison.h"
#include "ProjectGenerator.h"

#include "model/TextFile.h"
#include "workspace/Project.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sstream>
#include <vector>

namespace tarnwick::bench {
namespace {

// The text commands, and export and import of the same project as a record
// of the XML encoding, each group in a process of its own so that the peak
// memory of one is not counted against the other.
const std::vector<std::vector<const char *>> operationGroups{{"scan", "open", "save", "build"}, {"export", "import"}};

struct Measurement {
    long lines = 0;
    double megabytes = 0;
    std::map<std::string, double> seconds;
    std::map<std::string, double> peakMegabytes;
};

// CPU seconds of this process: on a machine shared with other work, wall
// time measures the neighbours as much as the program.
double cpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Best of a few runs, enough to get past the timer's noise on small files.
// The sizes whose time per line is compared run equally often: the best of
// twenty short runs would meet a quiet moment of the machine more surely
// than the best of three long ones.
double bestSeconds(long lines, const std::function<void()> &run)
{
    const int repetitions = lines < 50'000 ? 50 : 5;
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        const double start = cpuSeconds();
        run();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

void fail(const CommandResult &result)
{
    if (!result) {
        std::cerr << result.message << ": " << result.reason << "\n";
        std::exit(1);
    }
}

void measureText(const std::string &path, long lines, const std::string &scratch,
                 std::map<std::string, double> &seconds)
{
    seconds["scan"] = bestSeconds(lines, [&] {
        const auto text = readTextFile(path);
        volatile auto count = std::count(text.begin(), text.end(), '\n');
        (void)count;
    });
    seconds["open"] = bestSeconds(lines, [&] {
        Project project;
        fail(project.Open(path));
    });
    Project project;
    fail(project.Open(path));
    seconds["save"] = bestSeconds(lines, [&] { fail(project.SaveAs(scratch + "/saved.vnp")); });
    seconds["build"] = bestSeconds(lines, [&] { fail(project.BuildMetadataFile(scratch + "/built.met")); });
}

void measureXml(const std::string &path, long lines, const std::string &scratch, std::map<std::string, double> &seconds)
{
    Project project;
    fail(project.Open(path));
    seconds["export"] = bestSeconds(lines, [&] { fail(project.ExportXml(scratch + "/exported.xml")); });
    seconds["import"] = bestSeconds(lines, [&] {
        Project imported;
        fail(imported.ImportXml(scratch + "/exported.xml"));
    });
}

// Runs in a child process of its own, so that its peak memory is its own.
void measureFile(const std::string &path, long lines, const std::string &scratch, std::size_t group, int out)
{
    std::map<std::string, double> seconds;
    if (group == 0)
        measureText(path, lines, scratch, seconds);
    else
        measureXml(path, lines, scratch, seconds);
    std::string report;
    for (const auto *operation : operationGroups[group])
        report += std::to_string(seconds[operation]) + " ";
    if (::write(out, report.data(), report.size()) < 0)
        std::exit(1);
}

void measureGroup(const std::string &path, const std::string &folder, std::size_t group, Measurement &measurement)
{
    int channel[2];
    if (::pipe(channel) != 0)
        std::exit(1);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        measureFile(path, measurement.lines, folder, group, channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(count));
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "measuring " << path << " failed\n";
        std::exit(1);
    }
    std::istringstream values(report);
    for (const auto *operation : operationGroups[group]) {
        values >> measurement.seconds[operation];
        measurement.peakMegabytes[operation] = static_cast<double>(usage.ru_maxrss) / 1024;
    }
}

Measurement measure(long lines, const std::string &folder)
{
    const auto path = folder + "/project-" + std::to_string(lines) + ".vnp";
    Measurement measurement;
    {
        // Freed before the child is forked, whose peak memory would count it.
        auto text = generateProject(shapeForLines(lines));
        std::ofstream(path, std::ios::binary) << text;
        measurement.lines = std::count(text.begin(), text.end(), '\n');
        measurement.megabytes = static_cast<double>(text.size()) / (1 << 20);
    }

    for (std::size_t group = 0; group < operationGroups.size(); ++group)
        measureGroup(path, folder, group, measurement);
    return measurement;
}

void printTable(const std::vector<Measurement> &measurements)
{
    std::printf("%10s %8s %-6s %10s %14s %10s %8s %14s\n", "lines", "MB", "op", "CPU s", "lines/s", "MB/s",
                "x scan", "peak MB/MB");
    for (const auto &m : measurements) {
        for (const auto &group : operationGroups) {
            for (const auto *operation : group) {
                const double seconds = m.seconds.at(operation);
                std::printf("%10ld %8.1f %-6s %10.4f %14.0f %10.1f %8.1f %14.1f\n", m.lines, m.megabytes, operation,
                            seconds, static_cast<double>(m.lines) / seconds, m.megabytes / seconds,
                            seconds / m.seconds.at("scan"), m.peakMegabytes.at(operation) / m.megabytes);
            }
        }
    }
}

bool check(bool met, const std::string &what)
{
    std::printf("%s  %s\n", met ? "met   " : "MISSED", what.c_str());
    return met;
}

bool checkTargets(const std::vector<Measurement> &measurements)
{
    const auto find = [&](long approximateLines) -> const Measurement * {
        for (const auto &m : measurements) {
            if (m.lines > approximateLines * 9 / 10 && m.lines < approximateLines * 12 / 10)
                return &m;
        }
        return nullptr;
    };
    const auto *large = find(1'000'000);
    const auto *medium = find(100'000);
    if (!large || !medium)
        return true;
    const auto ratio = [&](const char *operation) { return large->seconds.at(operation) / large->seconds.at("scan"); };
    const auto perLine = [](const Measurement &m, const char *operation) {
        return m.seconds.at(operation) / static_cast<double>(m.lines);
    };
    char text[160];
    bool allMet = true;
    std::printf("\ntargets at 1 million lines:\n");
    std::snprintf(text, sizeof text, "open within 40x the raw scan (%.1fx)", ratio("open"));
    allMet &= check(ratio("open") <= 40, text);
    for (const char *operation : {"save", "build"}) {
        std::snprintf(text, sizeof text, "%s within 10x the raw scan (%.1fx)", operation, ratio(operation));
        allMet &= check(ratio(operation) <= 10, text);
    }
    for (const char *operation : {"open", "save", "build"}) {
        const double growth = perLine(*large, operation) / perLine(*medium, operation);
        std::snprintf(text, sizeof text, "%s time per line within 1.3x of that at 100 thousand (%.2fx)", operation,
                      growth);
        allMet &= check(growth <= 1.3, text);
    }
    const double memory = large->peakMegabytes.at("open") / large->megabytes;
    std::snprintf(text, sizeof text, "peak memory within 15x the file size (%.1fx)", memory);
    allMet &= check(memory <= 15, text);
    return allMet;
}

} // namespace
} // namespace tarnwick::bench

int main(int argc, char **argv)
{
    using namespace tarnwick::bench;
    if (argc == 4 && std::string_view(argv[1]) == "--generate") {
        std::ofstream(argv[3], std::ios::binary) << generateProject(shapeForLines(std::atol(argv[2])));
        return 0;
    }
    std::vector<long> sizes{10'000, 100'000, 1'000'000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atol(argv[i]));
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        return 1;
    std::vector<Measurement> measurements;
    for (long size : sizes)
        measurements.push_back(measure(size, folder));
    printTable(measurements);
    bool allMet = checkTargets(measurements);
    allMet &= compareWithXmllint(sizes.size() > 1 ? std::vector<long>{sizes[sizes.size() - 2], sizes.back()} : sizes,
                                 folder);
    std::filesystem::remove_all(folder);
    return allMet ? 0 : 1;
}
