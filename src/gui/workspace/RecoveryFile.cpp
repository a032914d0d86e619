#include "RecoveryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tarnwick {

namespace {
const QString projectKey = QStringLiteral("project");
const QString hasFileKey = QStringLiteral("hasProjectFile");
const QString writtenKey = QStringLiteral("written");
} // namespace

RecoveryFile::RecoveryFile(QString folder)
    : m_folder(std::move(folder))
{
}

QString RecoveryFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QString RecoveryFile::copyPath() const
{
    return m_folder + QStringLiteral("/unsaved.vnp");
}

QString RecoveryFile::notePath() const
{
    return m_folder + QStringLiteral("/unsaved.ini");
}

CommandResult RecoveryFile::write(Project &project)
{
    if (!QDir().mkpath(m_folder))
        return CommandResult::failure("Error writing recovery file", QFile::encodeName(m_folder).toStdString());
    auto result = project.SaveCopy(QFile::encodeName(copyPath()).toStdString());
    if (!result)
        return result;
    // The note follows the copy: a copy without its note is never offered.
    QSettings note(notePath(), QSettings::IniFormat);
    note.setValue(projectKey, QByteArray::fromStdString(project.ProjectName()));
    note.setValue(hasFileKey, !project.needsProjectFileName());
    note.setValue(writtenKey, QDateTime::currentDateTime());
    note.sync();
    if (note.status() != QSettings::NoError)
        return CommandResult::failure("Error writing recovery file", QFile::encodeName(notePath()).toStdString());
    return result;
}

std::optional<RecoveryFile::Copy> RecoveryFile::find() const
{
    if (!QFileInfo(copyPath()).isFile() || !QFileInfo(notePath()).isFile())
        return std::nullopt;
    const QSettings note(notePath(), QSettings::IniFormat);
    const auto projectName = note.value(projectKey).toByteArray().toStdString();
    if (projectName.empty())
        return std::nullopt;
    return Copy{copyPath(), projectName, note.value(hasFileKey).toBool(), note.value(writtenKey).toDateTime()};
}

void RecoveryFile::remove()
{
    QFile::remove(notePath());
    QFile::remove(copyPath());
}

} // namespace tarnwick
