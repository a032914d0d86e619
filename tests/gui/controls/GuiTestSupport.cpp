/*
 * Helpers that act as the user in GUI tests: DialogScript answers each modal dialog by showing it,
 * running the fill-in, then pressing OK or Cancel, and the free functions click, type and check
 * fields.
 */
#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick {

DialogScript::DialogScript(FillIn fillIn, Answer answer)
    : m_fillIn(std::move(fillIn))
    , m_answer(answer)
{
    // The lambda keeps this, which stays valid because a DialogScript cannot be copied or
    // assigned.
    m_prompts.dialogAnswer = [this](QDialog &dialog) { return this->answer(dialog); };
}

int DialogScript::answer(QDialog &dialog)
{
    ++m_dialogsRun;
    showActive(dialog);
    if (m_fillIn)
        m_fillIn(dialog);
    // BtnOk or BtnCancel is tried first; without it, OK goes through SpBOk, which childOf
    // requires, and Cancel closes the window.
    const char *buttonName = m_answer == Answer::Ok ? "BtnOk" : "BtnCancel";
    if (auto *button = dialog.findChild<QAbstractButton *>(QString::fromLatin1(buttonName)))
        click(*button);
    else if (m_answer == Answer::Ok)
        click(childOf<QAbstractButton>(dialog, "SpBOk"));
    else
        dialog.close(); // the window's close box
    // The dialog's result after the click is returned, not the wanted answer.
    return dialog.result();
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("window did not become active");
}

void click(QAbstractButton &button)
{
    // x is 8 pixels in, or half the width when that is less: a 100-wide button is clicked at x 8,
    // a 10-wide one at x 5.
    const QPoint nearLeftEnd(std::min(8, button.width() / 2), button.height() / 2);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, nearLeftEnd);
}

void typeInto(QLineEdit &field, const QString &keys)
{
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, Qt::Key_Home);
    for (QChar key : keys) {
        if (key == u' ')
            QTest::keyClick(&field, Qt::Key_Right);
        else
            QTest::keyClicks(&field, QString(key));
    }
}

void expectShownAfterLeaving(QWidget &dialog, const std::vector<LeftField> &fields)
{
    showActive(dialog);
    for (const LeftField &left : fields) {
        auto &field = childOf<QLineEdit>(dialog, left.field);
        typeInto(field, left.keys);
        QTest::keyClick(&field, Qt::Key_Tab);
        // Tab must have taken the focus away, or the shown text would not be the value after
        // leaving.
        ASSERT_FALSE(field.hasFocus());
        EXPECT_EQ(field.displayText(), left.shown) << left.field << " " << left.keys.toStdString();
    }
}

} // namespace tarnwick
