#pragma once

#include <QStringList>

namespace tarnwick {

// The files last opened or saved, newest first, kept in the user's settings
// between runs. Files that are gone by now are left out and forgotten.
class RecentFiles {
public:
    static constexpr int maximumCount = 8;

    QStringList files() const;
    void add(const QString &path);
};

} // namespace tarnwick
