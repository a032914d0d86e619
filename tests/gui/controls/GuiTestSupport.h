#pragma once

#include "support/ScriptedPrompts.h"

#include <QDialog>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace tarnwick {

// Stands in for the user at every modal dialog: shows the dialog, lets the
// test fill it in with clicks and keys, then presses OK or Cancel, so no
// test waits on a modal loop. Installed for its lifetime.
class DialogScript {
public:
    enum class Answer { Ok, Cancel };
    using FillIn = std::function<void(QDialog &)>;

    explicit DialogScript(FillIn fillIn = {}, Answer answer = Answer::Ok);
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    int dialogsRun() const { return m_dialogsRun; }

private:
    int answer(QDialog &dialog);

    testing::ScriptedPrompts m_prompts;
    FillIn m_fillIn;
    Answer m_answer;
    int m_dialogsRun = 0;
};

// A widget as failure messages name it: its class and object name.
inline QString describedWidget(const QWidget &widget)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(widget.metaObject()->className()), widget.objectName());
}

// The child of `parent` with the object name, or an exception that fails
// the test.
template <class Widget> Widget &childOf(const QObject &parent, const char *objectName)
{
    if (auto *child = parent.findChild<Widget *>(QString::fromLatin1(objectName)))
        return *child;
    throw std::runtime_error(std::string("no widget named ") + objectName);
}

// Shows `window` and waits until it is active, so that focus moves as for a
// user.
void showActive(QWidget &window);

// Clicks a button, check box or radio button near its left end, where
// check marks and radio marks sit.
void click(QAbstractButton &button);

// Empties `field` and types `keys` into it from its first position, as a
// user who clicked into it; a blank in `keys` moves one position on.
void typeInto(QLineEdit &field, const QString &keys);

// A field of a dialog, the keys typed into it, and what it shows once the
// user left it with Tab.
struct LeftField {
    const char *field;
    QString keys;
    QString shown;
};
void expectShownAfterLeaving(QWidget &dialog, const std::vector<LeftField> &fields);

} // namespace tarnwick

// Failed expectations show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
