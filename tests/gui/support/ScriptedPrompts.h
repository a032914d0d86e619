#pragma once

#include "common/UserPrompts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tarnwick::testing {

// Answers the window's questions and file dialogs from a script, at once,
// and records what the user would have seen. A prompt without a scripted
// answer fails the test and is cancelled.
class ScriptedPrompts : public UserPrompts {
public:
    ScriptedPrompts() { setUserPrompts(this); }
    ~ScriptedPrompts() override { setUserPrompts(nullptr); }

    // Answers of the file dialogs, in order; an empty name cancels.
    std::deque<QString> fileNames;
    std::deque<QMessageBox::StandardButton> answers;
    // Fills in a modal dialog and returns its result; none fails the test.
    std::function<int(QDialog &)> dialogAnswer;
    // Whether the desktop has a viewer for the documents the program opens.
    bool documentOpens = true;
    // "error: text", "information: text", "question: text", "open: caption | filter",
    // "save: caption | filter | suffix", "document: path", in the order shown.
    QStringList shown;
    // The folders that the save dialogs started in.
    QStringList saveFolders;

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

    int execDialog(QDialog &dialog) override
    {
        if (dialogAnswer)
            return dialogAnswer(dialog);
        ADD_FAILURE() << "unexpected modal dialog";
        return 0;
    }

    bool openDocument(const QString &path) override
    {
        shown << QStringLiteral("document: ") + path;
        return documentOpens;
    }

    QString openFileName(QWidget *, const QString &caption, const QString &filter) override
    {
        shown << QStringLiteral("open: ") + caption + QStringLiteral(" | ") + filter;
        return nextFileName();
    }

    QString saveFileName(QWidget *, const QString &caption, const QString &filter,
                         const QString &defaultSuffix, const QString &folder) override
    {
        saveFolders << folder;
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
