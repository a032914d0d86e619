#pragma once

#include "common/UserPrompts.h"

#include <QDialog>

#include <functional>

namespace tarnwick::testing {

// Answers every question at once and remembers what was asked, so that no
// test waits on a modal loop. Installed for the lifetime of the object.
class ScriptedPrompts : public UserPrompts {
public:
    ScriptedPrompts() { setUserPrompts(this); }
    ~ScriptedPrompts() override { setUserPrompts(nullptr); }

    QStringList errors;
    QStringList informations;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Fills in a modal dialog and returns its result; accepts by default.
    std::function<int(QDialog &)> dialogAnswer = [](QDialog &) { return int(QDialog::Accepted); };
    QString fileName;
    bool documentOpens = true;
    QStringList openedDocuments;

    void error(QWidget *, const QString &text) override { errors << text; }
    void information(QWidget *, const QString &text) override { informations << text; }
    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        questions << text;
        return answer;
    }
    int execDialog(QDialog &dialog) override { return dialogAnswer(dialog); }
    QString openFileName(QWidget *, const QString &, const QString &) override { return fileName; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return fileName; }
    bool openDocument(const QString &path) override
    {
        openedDocuments << path;
        return documentOpens;
    }
};

} // namespace tarnwick::testing
