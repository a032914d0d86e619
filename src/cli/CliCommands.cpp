/*
 * Parses a tarnwick-cli command line and dispatches it to one command of the Cli class, which
 * writes results to one stream and messages to another. run keeps the arguments, answers --help
 * and --version, parses options, looks the first argument up in a command table and rejects
 * options that belong to another command. The file conversions share convert, which reads with one
 * Project member and writes with another. CommandResult values become exit codes through report,
 * and whatever goes to standard output passes through reported, so a failed write changes the exit
 * code.
 */
#include "CliCommands.h"

#include "CompanionProgram.h"
#include "FileChecks.h"
#include "ProblemReport.h"
#include "ProcessEnd.h"
#include "check/SectionsLeftOut.h"
#include "describe/FillFromDataSet.h"
#include "model/MetaFileError.h"
#include "workspace/Project.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <thread>

namespace tarnwick {

namespace {

constexpr const char *usage =
    "usage: tarnwick-cli build FILE -o OUT.met\n"
    "       tarnwick-cli save FILE -o OUT.vnp\n"
    "       tarnwick-cli export FILE -o OUT.xml\n"
    "       tarnwick-cli import FILE.xml -o OUT.vnp\n"
    "       tarnwick-cli section FILE NAME [-o OUT]\n"
    "       tarnwick-cli describe DATASET [--into FILE] -o OUT.vnp\n"
    "       tarnwick-cli status FILE\n"
    "       tarnwick-cli check [--format text|json] FILE...\n"
    "       tarnwick-cli --help | --version\n";

// The parsed command line: operands in the order given, without the command name, and the value of
// each option that was given.
struct Invocation {
    std::vector<std::string> operands;
    std::optional<std::string> output;
    std::optional<std::string> format;
    std::optional<std::string> into;
};

// An option that takes one value, given at most once.
bool takeValue(const std::vector<std::string> &arguments, std::size_t &i, std::optional<std::string> &value)
{
    // Fails when the option is last, with no value after it, or was already given once; on success
    // i moves past the value.
    if (i + 1 >= arguments.size() || value)
        return false;
    value = arguments[++i];
    return true;
}

std::optional<Invocation> parse(const std::vector<std::string> &arguments)
{
    Invocation invocation;
    // Index 0 is the command name, which run checks. Options may come before, between or after
    // operands, so "build -o out.met in.vnp" and "build in.vnp -o out.met" parse alike.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "-o") {
            if (!takeValue(arguments, i, invocation.output))
                return std::nullopt;
        } else if (arguments[i] == "--format") {
            if (!takeValue(arguments, i, invocation.format))
                return std::nullopt;
        } else if (arguments[i] == "--into") {
            if (!takeValue(arguments, i, invocation.into))
                return std::nullopt;
        } else {
            // Anything else becomes an operand, including an unknown option such as --foo, and is
            // then judged by the command's operand count.
            invocation.operands.push_back(arguments[i]);
        }
    }
    return invocation;
}

const char *fillStateName(TFillState state)
{
    switch (state) {
    case fsComplete:
        return "complete";
    case fsPartial:
        return "partial";
    // Any state other than complete or partial is reported as empty.
    default:
        return "empty";
    }
}

int report(const CommandResult &result, std::ostream &err)
{
    // A warning is printed whether or not the command succeeded; every failure maps to
    // CliFileError.
    if (!result.warning.empty())
        err << "tarnwick-cli: warning: " << result.warning << "\n";
    if (result)
        return CliSuccess;
    err << "tarnwick-cli: " << result.message << " (" << result.reason << ")\n";
    return CliFileError;
}

// A report that did not reach its reader is a failure: a script must not
// take a truncated report for the whole.
int reported(std::ostream &out, std::ostream &err, int status)
{
    // Flushing first makes a write error visible now rather than leaving it hidden in the buffer.
    out.flush();
    if (out)
        return status;
    err << "tarnwick-cli: Error writing the report (standard output could not be written)\n";
    return CliFileError;
}

class Cli {
public:
    Cli(std::ostream &out, std::ostream &err, DataSetReader readDataSet)
        : m_out(out)
        , m_err(err)
        , m_readDataSet(readDataSet)
    {
    }

    int run(const std::vector<std::string> &arguments);

private:
    int usageError(const std::string &problem)
    {
        m_err << "tarnwick-cli: " << problem << "\n" << usage;
        return CliUsageError;
    }

    // Opens FILE as the editor does; false after reporting a read error.
    bool open(Project &project, const std::string &path)
    {
        return report(project.Open(path), m_err) == CliSuccess;
    }

    // Reads FILE with `read` and writes it with `write` to OUT; FILE may be
    // a text file or an XML record wherever `read` is Open.
    using Reader = CommandResult (Project::*)(const std::string &, TreeTexts);
    using Writer = CommandResult (Project::*)(const std::string &);
    // With Warn, convert lists what the built file leaves out, once the write has succeeded; only
    // build asks for it.
    enum class SectionsLeftOut { Ignore, Warn };
    int convert(const Invocation &invocation, const std::string &command, Reader read, Writer write,
                SectionsLeftOut leftOut = SectionsLeftOut::Ignore);
    // What a metadata file or section file built from the project leaves
    // out, one warning per section; `only` limits it to one section.
    void warnOfSectionsLeftOut(Project &project, const std::string &output, const std::string &only = {});

    int build(const Invocation &invocation)
    {
        return convert(invocation, "build", &Project::Open, &Project::BuildMetadataFile, SectionsLeftOut::Warn);
    }
    int save(const Invocation &invocation) { return convert(invocation, "save", &Project::Open, &Project::SaveAs); }
    int exportXml(const Invocation &invocation) { return convert(invocation, "export", &Project::Open, &Project::ExportXml); }
    int importXml(const Invocation &invocation) { return convert(invocation, "import", &Project::ImportXml, &Project::SaveAs); }
    int section(const Invocation &invocation);
    int status(const Invocation &invocation);
    int check(const Invocation &invocation);
    int describe(const Invocation &invocation);

    std::ostream &m_out;
    std::ostream &m_err;
    DataSetReader m_readDataSet;
    // The whole command line as given, kept so that describe can hand it unchanged to the
    // companion program.
    std::vector<std::string> m_arguments;
};

int Cli::run(const std::vector<std::string> &arguments)
{
    m_arguments = arguments;
    if (arguments.empty())
        return usageError("no command given");
    // Help and version count only as the sole argument; after a command they become operands and
    // lead to that command's usage error.
    if (arguments.size() == 1 && (arguments.front() == "--help" || arguments.front() == "-h")) {
        m_out << usage;
        return reported(m_out, m_err, CliSuccess);
    }
    if (arguments.size() == 1 && arguments.front() == "--version") {
        m_out << "tarnwick-cli " TARNWICK_VERSION "\n";
        return reported(m_out, m_err, CliSuccess);
    }
    const auto invocation = parse(arguments);
    if (!invocation)
        return usageError("options -o, --format and --into need one value each");

    using Command = int (Cli::*)(const Invocation &);
    // Commands map to member pointers; comparing these pointers below ties --format to check and
    // --into to describe.
    static const std::map<std::string, Command> commands{
        {"build", &Cli::build},   {"save", &Cli::save},         {"section", &Cli::section},
        {"status", &Cli::status}, {"check", &Cli::check},       {"export", &Cli::exportXml},
        {"import", &Cli::importXml}, {"describe", &Cli::describe}};
    const auto command = commands.find(arguments.front());
    if (command == commands.end())
        return usageError("unknown command '" + arguments.front() + "'");
    if (invocation->format && command->second != &Cli::check)
        return usageError("option --format belongs to check only");
    if (invocation->into && command->second != &Cli::describe)
        return usageError("option --into belongs to describe only");
    return (this->*command->second)(*invocation);
}

int Cli::convert(const Invocation &invocation, const std::string &command, Reader read, Writer write,
                 SectionsLeftOut leftOut)
{
    if (invocation.operands.size() != 1 || !invocation.output)
        return usageError(command + " needs FILE and -o OUT");
    // The project lives on the heap so that, once written, it can be handed to keepUntilProcessEnd
    // instead of being destroyed here. On a read failure the early return destroys it as usual.
    auto project = std::make_unique<Project>();
    if (report(((*project).*read)(invocation.operands[0], TreeTexts::Designed), m_err) != CliSuccess)
        return CliFileError;
    const auto written = report(((*project).*write)(*invocation.output), m_err);
    // Left-out sections are reported only for a file that was actually written.
    if (written == CliSuccess && leftOut == SectionsLeftOut::Warn)
        warnOfSectionsLeftOut(*project, *invocation.output);
    keepUntilProcessEnd(std::move(project));
    return written;
}

void Cli::warnOfSectionsLeftOut(Project &project, const std::string &output, const std::string &only)
{
    for (const auto &section : sectionsLeftOut(project)) {
        if (only.empty() || section.Name == only)
            m_err << "tarnwick-cli: warning: " << output << ": " << describeLeftOut(section) << "\n";
    }
}

int Cli::section(const Invocation &invocation)
{
    if (invocation.operands.size() != 2)
        return usageError("section needs FILE and a section NAME");
    Project project;
    // The name is checked against an empty project before FILE is read, so an unknown section, or
    // one with no section file path, is a usage error (exit 2) and FILE is never opened.
    auto *node = project.Tree().findTopLevel(invocation.operands[1]);
    if (!node || project.sectionFilePath(*node).empty())
        return usageError("unknown section '" + invocation.operands[1] + "'");
    if (!open(project, invocation.operands[0]))
        return CliFileError;
    // The earlier pointer came from the tree before Open; the section is found again in the opened
    // tree, which also gives the default output path when -o is absent.
    node = project.Tree().findTopLevel(invocation.operands[1]);
    const auto output = invocation.output ? *invocation.output : project.sectionFilePath(*node);
    const auto written = report(project.BuildSection(*node, output), m_err);
    if (written == CliSuccess)
        warnOfSectionsLeftOut(project, output, node->Text.str());
    return written;
}

int Cli::status(const Invocation &invocation)
{
    if (invocation.operands.size() != 1 || invocation.output)
        return usageError("status needs FILE only");
    Project project;
    if (!open(project, invocation.operands[0]))
        return CliFileError;
    // One line per top-level section, such as "NAME: complete".
    for (int i = 0; i < project.Tree().topLevelCount(); ++i) {
        const auto *node = project.Tree().topLevel(i);
        m_out << node->Text << ": " << fillStateName(node->Data->FillState) << "\n";
    }
    m_out << "Build metadata file: " << (project.buildMetadataEnabled() ? "enabled" : "disabled") << "\n";
    return reported(m_out, m_err, CliSuccess);
}

int Cli::check(const Invocation &invocation)
{
    const auto format = invocation.format.value_or("text");
    if (invocation.operands.empty() || invocation.output || (format != "text" && format != "json"))
        return usageError("check needs one FILE or more and --format text or json");
    // hardware_concurrency may return 0, so at least one worker is requested.
    const auto checks = checkFiles(invocation.operands, std::max(1u, std::thread::hardware_concurrency()));
    bool unreadable = false;
    bool errors = false;
    for (const auto &check : checks) {
        // Every file is checked and reported even when some cannot be read; each read error goes
        // to err as it is counted.
        unreadable = unreadable || report(check.Opened, m_err) != CliSuccess;
        errors = errors || countProblems(check.Problems).Errors > 0;
    }
    if (format == "json")
        writeProblemsAsJson(checks, m_out);
    else
        writeProblemsAsText(checks, m_out);
    // A read error outranks record errors: with one unreadable file and one with errors, the exit
    // code is CliFileError (1), not CliRecordErrors (3). Warnings alone leave CliSuccess.
    return reported(m_out, m_err, unreadable ? CliFileError : errors ? CliRecordErrors : CliSuccess);
}

int Cli::describe(const Invocation &invocation)
{
    if (invocation.operands.size() != 1 || !invocation.output)
        return usageError("describe needs DATASET and -o OUT");
    // Without a reader, the whole command line goes to the companion, which replaces this process
    // if it starts.
    if (!m_readDataSet)
        return runCompanion(m_arguments, m_out, m_err);
    Project project;
    // With --into, the description fills the project of an existing file; otherwise it fills a new
    // project.
    if (invocation.into && !open(project, *invocation.into))
        return CliFileError;
    // A MetaFileError raised while reading or filling becomes a file error, with the exception's
    // text as the reason.
    try {
        fillFromDescription(project, m_readDataSet(invocation.operands[0]), everyDescribedPart);
    } catch (const MetaFileError &error) {
        return report(CommandResult::failure("Error reading data set", error.what()), m_err);
    }
    return report(project.SaveAs(*invocation.output), m_err);
}

} // namespace

int runCli(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
           DataSetReader readDataSet)
{
    // A new Cli for each call, so the stored arguments belong to this command line alone.
    return Cli(out, err, readDataSet).run(arguments);
}

} // namespace tarnwick
