#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace tarnwick {

// The one seam through which the user interface asks the user anything:
// message boxes, file dialogs and modal dialogs. Tests install a subclass
// that answers at once, so no test ever waits on a modal loop.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // An error box with OK.
    virtual void error(QWidget *parent, const QString &text);
    // An information box with OK.
    virtual void information(QWidget *parent, const QString &text);
    // A question; `buttons` as for QMessageBox, the answer is the button chosen.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons);
    // Runs a dialog modally and returns its result code.
    virtual int execDialog(QDialog &dialog);
    // File dialogs; an empty name means cancelled. A save dialog starts in
    // `folder` when one is given.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                 const QString &defaultSuffix, const QString &folder = QString());
    // Opens a document with the desktop's default application; false when
    // none could be started.
    virtual bool openDocument(const QString &path);
};

// The prompts in use; the plain Qt dialogs unless another was installed.
UserPrompts &userPrompts();
// Installs `prompts` (not owned) in place of the current ones; none restores
// the plain Qt dialogs.
void setUserPrompts(UserPrompts *prompts);

} // namespace tarnwick
