#pragma once

#include "common/UserPrompts.h"

#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace tarnwick::testing {

// Answers the window's questions and file dialogs from a script, at once,
// and records what the user would have seen. A prompt without a scripted
// answer fails the test and is cancelled.
class WindowPrompts : public UserPrompts {
public:
    WindowPrompts() { setUserPrompts(this); }
    ~WindowPrompts() override { setUserPrompts(nullptr); }

    // Answers of the file dialogs, in order; an empty name cancels.
    std::deque<QString> fileNames;
    std::deque<QMessageBox::StandardButton> answers;
    // "error: text", "information: text", "question: text", "open: caption | filter",
    // "save: caption | filter | suffix", in the order shown.
    QStringList shown;

    // A message shown under the hourglass is marked: the normal cursor must be back first.
    void error(QWidget *, const QString &text) override { shown << underCursor() + QStringLiteral("error: ") + text; }
    void information(QWidget *, const QString &text) override
    {
        shown << underCursor() + QStringLiteral("information: ") + text;
    }

    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        shown << QStringLiteral("question: ") + text;
        if (answers.empty()) {
            ADD_FAILURE() << "unanswered question: " << text.toStdString();
            return QMessageBox::Cancel;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int execDialog(QDialog &) override
    {
        ADD_FAILURE() << "unexpected modal dialog";
        return 0;
    }

    QString openFileName(QWidget *, const QString &caption, const QString &filter) override
    {
        shown << QStringLiteral("open: ") + caption + QStringLiteral(" | ") + filter;
        return nextFileName();
    }

    QString saveFileName(QWidget *, const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override
    {
        shown << QStringLiteral("save: ") + caption + QStringLiteral(" | ") + filter + QStringLiteral(" | ") +
                     defaultSuffix;
        return nextFileName();
    }

private:
    static QString underCursor()
    {
        return QGuiApplication::overrideCursor() ? QStringLiteral("(hourglass) ") : QString();
    }

    QString nextFileName()
    {
        if (fileNames.empty()) {
            ADD_FAILURE() << "unanswered file dialog";
            return {};
        }
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

} // namespace tarnwick::testing
