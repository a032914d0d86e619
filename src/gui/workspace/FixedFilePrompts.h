#pragma once

#include "common/UserPrompts.h"

namespace tarnwick {

// Answers the open dialog with one given file while it lives, for tools that
// drive the main window without a user (pictures, measurements).
class FixedFilePrompts : public UserPrompts {
public:
    explicit FixedFilePrompts(QString file)
        : m_file(std::move(file))
    {
        setUserPrompts(this);
    }
    ~FixedFilePrompts() override { setUserPrompts(nullptr); }

    FixedFilePrompts(const FixedFilePrompts &) = delete;
    FixedFilePrompts &operator=(const FixedFilePrompts &) = delete;

    QString openFileName(QWidget *, const QString &, const QString &) override { return m_file; }

private:
    QString m_file;
};

} // namespace tarnwick
