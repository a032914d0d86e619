#pragma once

#include <QTemporaryDir>
#include <QWidget>

class QPlainTextEdit;

namespace tarnwick {

class Project;

// The metadata file viewer: what Build metadata file would write now,
// read-only. It writes the build into a scratch file of its own, in a
// private temporary folder that goes with the viewer.
class TFrmFileView : public QWidget {
    Q_OBJECT

public:
    explicit TFrmFileView(Project &project, QWidget *parent = nullptr);

    // Rewrites the scratch file and shows it; false (with the reason in
    // `failure`) when it cannot be written or read back.
    bool reload(QString *failure = nullptr);
    QString scratchFilePath() const;
    QPlainTextEdit *textView() const { return RichEdit1; }

    // A maximised viewer fills the area edge to edge; a window of its own
    // keeps a frame around its text.
    void setFramed(bool framed);

private:
    Project &m_project;
    QTemporaryDir m_scratchFolder;
    QPlainTextEdit *RichEdit1;
};

} // namespace tarnwick
