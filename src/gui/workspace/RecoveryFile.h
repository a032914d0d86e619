#pragma once

#include "workspace/Project.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarnwick {

// The copy of unsaved work that a crash would otherwise lose: the project
// written to the user's application-data folder, never over the user's own
// file, with a note of the project it belongs to.
class RecoveryFile {
public:
    // What a run that ended without cleaning up left behind.
    struct Copy {
        QString copyPath;
        // The project's path without extension, as Project::ProjectName().
        std::string projectName;
        bool hasProjectFile = false;
        QDateTime written;
    };

    // In the application-data folder unless another is given.
    explicit RecoveryFile(QString folder = defaultFolder());

    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    // Writes the project as Save does, with the same replace-when-complete write.
    CommandResult write(Project &project);
    std::optional<Copy> find() const;
    void remove();

private:
    QString copyPath() const;
    QString notePath() const;

    QString m_folder;
};

} // namespace tarnwick
