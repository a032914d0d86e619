#pragma once

#include "common/UserPrompts.h"

#include <QDebug>

namespace tarnwick {

// Answers the open dialog with one given file and tells messages on the
// terminal while it lives, for tools that drive the main window without a
// user (pictures, measurements).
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
    // No one is there to close a message box: its text goes to the terminal.
    void information(QWidget *, const QString &text) override { qWarning().noquote() << text; }
    void error(QWidget *, const QString &text) override { qWarning().noquote() << text; }

private:
    QString m_file;
};

} // namespace tarnwick
