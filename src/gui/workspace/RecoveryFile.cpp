/*
 * Writes a window's recovery copy, with a settings note beside it, under a name made from a fresh
 * UUID in a folder that every window shares. The first write also takes a lock file, which the
 * object holds until remove. findLeftBehind treats a copy whose lock it can take as one whose
 * window is gone. A copy counts only when the copy and its note both exist and the note names a
 * project.
 */
#include "RecoveryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

namespace tarnwick {

namespace {
const QString projectKey = QStringLiteral("project");
const QString hasFileKey = QStringLiteral("hasProjectFile");
const QString writtenKey = QStringLiteral("written");

QString withSuffix(QString copyPath, const QString &suffix)
{
    // Every path given here ends in ".vnp", so those four characters are cut before the new
    // suffix: "unsaved-X.vnp" becomes "unsaved-X.ini" or "unsaved-X.lock".
    copyPath.chop(QStringLiteral(".vnp").size());
    return copyPath + suffix;
}

QString notePath(const QString &copyPath)
{
    return withSuffix(copyPath, QStringLiteral(".ini"));
}

QString lockPath(const QString &copyPath)
{
    return withSuffix(copyPath, QStringLiteral(".lock"));
}
} // namespace

RecoveryFile::RecoveryFile(QString folder)
    : m_folder(std::move(folder))
    , m_name(QStringLiteral("unsaved-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

CommandResult RecoveryFile::write(Project &project)
{
    const QString copyPath = m_folder + QLatin1Char('/') + m_name + QStringLiteral(".vnp");
    if (!QDir().mkpath(m_folder))
        return CommandResult::failure("Error writing recovery file", QFile::encodeName(m_folder).toStdString());
    // The lock is taken once and kept in m_lock, so later writes only replace the copy and its
    // note. If the lock is held elsewhere, the write fails before anything is saved.
    if (!m_lock) {
        // Held while the window lives; a crashed window's lock is stale at once.
        auto lock = std::make_unique<QLockFile>(lockPath(copyPath));
        lock->setStaleLockTime(0);
        if (!lock->tryLock())
            return CommandResult::failure("Error writing recovery file", QFile::encodeName(lockPath(copyPath)).toStdString());
        m_lock = std::move(lock);
    }
    auto result = project.SaveCopy(QFile::encodeName(copyPath).toStdString());
    if (!result)
        return result;
    // The note follows the copy: a copy without its note is never offered.
    QSettings note(notePath(copyPath), QSettings::IniFormat);
    note.setValue(projectKey, QByteArray::fromStdString(project.ProjectName()));
    note.setValue(hasFileKey, !project.needsProjectFileName());
    // The time written lets findLeftBehind choose the newest of several copies.
    note.setValue(writtenKey, QDateTime::currentDateTime());
    note.sync();
    if (note.status() != QSettings::NoError)
        return CommandResult::failure("Error writing recovery file", QFile::encodeName(notePath(copyPath)).toStdString());
    return result;
}

std::optional<RecoveryFile::Copy> RecoveryFile::readCopy(const QString &copyPath) const
{
    if (!QFileInfo(copyPath).isFile() || !QFileInfo(notePath(copyPath)).isFile())
        return std::nullopt;
    const QSettings note(notePath(copyPath), QSettings::IniFormat);
    const auto projectName = note.value(projectKey).toByteArray().toStdString();
    // A note without a project name makes the copy count as absent.
    if (projectName.empty())
        return std::nullopt;
    return Copy{copyPath, projectName, note.value(hasFileKey).toBool(), note.value(writtenKey).toDateTime()};
}

std::optional<RecoveryFile::Copy> RecoveryFile::own() const
{
    return readCopy(m_folder + QLatin1Char('/') + m_name + QStringLiteral(".vnp"));
}

void RecoveryFile::remove()
{
    // Our lock goes last and by its own hand: a lock file removed under it
    // cannot be released cleanly.
    if (const auto copy = own())
        removeCopy(copy->copyPath);
    m_lock.reset();
}

std::optional<RecoveryFile::Copy> RecoveryFile::findLeftBehind() const
{
    std::optional<Copy> newest;
    const QDir folder(m_folder);
    for (const auto &name : folder.entryList({QStringLiteral("unsaved-*.vnp")}, QDir::Files)) {
        // A name that starts with this window's own name is this window's own copy, which is never
        // offered.
        if (name.startsWith(m_name))
            continue;
        const auto copyPath = folder.filePath(name);
        // Another window that still runs holds its lock.
        QLockFile lock(lockPath(copyPath));
        lock.setStaleLockTime(0);
        // A lock taken here is released when it goes out of scope at the end of the pass, so
        // checking a copy does not claim it.
        if (!lock.tryLock())
            continue;
        const auto copy = readCopy(copyPath);
        if (copy && (!newest || copy->written > newest->written))
            newest = copy;
    }
    return newest;
}

void RecoveryFile::removeCopy(const QString &copyPath)
{
    QFile::remove(notePath(copyPath));
    QFile::remove(copyPath);
}

void RecoveryFile::discard(const Copy &copy) const
{
    removeCopy(copy.copyPath);
    // The lock file of the window that wrote the copy may still be on disk, so it is removed along
    // with the copy and its note.
    QFile::remove(lockPath(copy.copyPath));
}

} // namespace tarnwick
