#include "describe/gdal/DescribeDataSet.h"
#include "standard/DataFolder.h"
#include "workspace/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <iostream>

namespace {

const QString programName = QStringLiteral("Tarnwick95");
const QString standardDocument = QStringLiteral("FGDC.rtf");

// The arguments as the system gave them, read before the application object
// exists, so that --help and --version need no display.
QStringList commandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Without an application object the parser does not know the program's name.
std::string helpText(const QCommandLineParser &parser)
{
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tarnwick95")).toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor of FGDC CSDGM (1994) geospatial metadata."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A project (.vnp), metadata or section file to open."),
                                 QStringLiteral("[FILE]"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and where the standard's document is, and exit."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    if (!parser.parse(commandLine(argc, argv))) {
        std::cerr << "tarnwick95: " << parser.errorText().toStdString() << "\n" << helpText(parser);
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::cout << helpText(parser);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        // The program's folder is known only to an application object; one without a display will do.
        QCoreApplication application(argc, argv);
        const auto document = tarnwick::dataFilePath(standardDocument);
        std::cout << "tarnwick95 " TARNWICK_VERSION "\n"
                  << "standard document: "
                  << (document.isEmpty() ? std::string("not found") : QDir::toNativeSeparators(document).toStdString())
                  << "\n";
        return document.isEmpty() ? 1 : 0;
    }
    if (parser.positionalArguments().size() > 1) {
        std::cerr << "tarnwick95: one FILE at most\n" << helpText(parser);
        return 2;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    // Where the window keeps the sizes the user gave its panes and sheets.
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    tarnwick::TMainForm mainForm;
    mainForm.setDataSetReader(&tarnwick::describeDataSet);
    mainForm.show();
    mainForm.startWith(parser.positionalArguments().value(0));
    return QApplication::exec();
}
