/*
 * Supplies the plain Qt version of every prompt, plus the global switch to an installed
 * replacement. Message boxes use the application name as their title. userPrompts answers the
 * installed object when one is set and otherwise a function-local default, so a reference kept
 * across setUserPrompts goes on pointing at the old prompts.
 */
#include "UserPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QUrl>

namespace tarnwick {

namespace {
// Not owned: whoever installs it must clear it before destroying it, or userPrompts hands out a
// dangling reference.
UserPrompts *installedPrompts = nullptr;

QString applicationTitle()
{
    return QApplication::applicationName();
}
} // namespace

void UserPrompts::error(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, applicationTitle(), text);
}

void UserPrompts::information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, applicationTitle(), text);
}

QMessageBox::StandardButton UserPrompts::question(QWidget *parent, const QString &text,
                                                  QMessageBox::StandardButtons buttons)
{
    return QMessageBox::question(parent, applicationTitle(), text, buttons);
}

int UserPrompts::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

QString UserPrompts::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString UserPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                  const QString &defaultSuffix, const QString &folder)
{
    // A dialog object is used because the static save helper takes no default suffix. An empty
    // selection counts as cancelled, just like a rejected dialog.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool UserPrompts::openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

UserPrompts &userPrompts()
{
    static UserPrompts plainDialogs;
    return installedPrompts ? *installedPrompts : plainDialogs;
}

void setUserPrompts(UserPrompts *prompts)
{
    installedPrompts = prompts;
}

} // namespace tarnwick
