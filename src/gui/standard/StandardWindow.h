#pragma once

#include <QMainWindow>

class QAction;
class QTextEdit;

namespace tarnwick {

class FindDialog;

// The standard in a window of its own ("Full Window"): stays on top, is
// hidden rather than destroyed when closed, and has its own print, copy and
// find commands.
class TFrmRichView : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrmRichView(QWidget *parent = nullptr);

    QTextEdit *standardView() const { return m_view; }

    void print();
    void copy();
    void selectAll();
    void find();
    void findAgain();

signals:
    // The user closed the window; the main window brings the tab back.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QAction *addCommand(const QString &name, const QString &caption, const QString &hint, const QKeySequence &keys,
                        void (TFrmRichView::*command)());

    QTextEdit *m_view;
    FindDialog *m_findDialog;
    QAction *m_findNext = nullptr;
};

} // namespace tarnwick
