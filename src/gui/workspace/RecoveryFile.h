#pragma once

#include "workspace/Project.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace tarnwick {

// The copy of unsaved work that a crash would otherwise lose: the project
// written to the user's application-data folder, never over the user's own
// file, with a note of the project it belongs to. Each running window has a
// copy of its own, locked while the window lives, so that two windows never
// write over each other's copy and a copy is offered only when the window
// that wrote it is gone.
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
    ~RecoveryFile();

    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    // Writes the project as Save does, with the same replace-when-complete write.
    CommandResult write(Project &project);
    // This window's own copy, if written.
    std::optional<Copy> own() const;
    void remove();

    // The newest copy whose window is gone, if any.
    std::optional<Copy> findLeftBehind() const;
    // Removes a copy left behind, once it is restored or refused.
    void discard(const Copy &copy) const;

private:
    static void removeCopy(const QString &copyPath);
    std::optional<Copy> readCopy(const QString &copyPath) const;

    QString m_folder;
    // The name of this window's copy, without extension.
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tarnwick
