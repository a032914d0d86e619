/*
 * Looks for a data file in the installed share folder, then in a data folder beside the program,
 * then in the build tree's data folder, and returns the first regular file found with links
 * resolved.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarnwick {

QString dataFilePath(const QString &fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList folders{
        programFolder + QStringLiteral("/../share/tarnwick"),
        programFolder + QStringLiteral("/data"),
        QStringLiteral(TARNWICK_BUILD_DATA_DIR),
    };
    for (const auto &folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(fileName));
        if (candidate.isFile())
            return candidate.canonicalFilePath();
    }
    return {};
}

} // namespace tarnwick
