/*
 * Keeps a newest-first list of file paths in QSettings. Reading the list drops paths that are no
 * longer files, and writes the shorter list back only when something was dropped.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace tarnwick {

namespace {
const QString recentFilesKey = QStringLiteral("RecentFiles/files");

void store(const QStringList &files)
{
    QSettings().setValue(recentFilesKey, files);
}
} // namespace

QStringList RecentFiles::files() const
{
    const auto stored = QSettings().value(recentFilesKey).toStringList();
    QStringList existing;
    for (const auto &path : stored) {
        if (QFileInfo(path).isFile())
            existing << path;
    }
    if (existing != stored)
        store(existing);
    return existing;
}

void RecentFiles::add(const QString &path)
{
    auto files = this->files();
    const auto absolutePath = QFileInfo(path).absoluteFilePath();
    // A path already in the list moves to the front instead of appearing twice, and the list is
    // cut to maximumCount.
    files.removeAll(absolutePath);
    files.prepend(absolutePath);
    store(files.mid(0, maximumCount));
}

} // namespace tarnwick
