#pragma once

#include "LineDifference.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tarnwick {

class SectionNode;
class TMainForm;

// How the check closes each sheet it opened.
enum class SheetClosing { Ok, Cancel };

// What one sheet did to the project though the user touched nothing.
struct SheetFault {
    // The node's texts from its top-level node, joined by "/".
    QString node;
    QString formClass;
    std::vector<DifferentLine> projectLines;
    std::vector<DifferentLine> metadataLines;
    // What else went wrong: a sheet that did not open or stayed open, a
    // message or dialog it showed.
    QStringList problems;

    bool found() const { return !projectLines.empty() || !metadataLines.empty() || !problems.isEmpty(); }
};

struct SheetCheckResult {
    // Empty when the file was read; else why it was not.
    QString openError;
    int sheetsChecked = 0;
    std::vector<SheetFault> faults;
};

// Looking at a record must never change it. The check opens a file in the
// main window, opens the property sheet of every node of the fully expanded
// tree in turn as the user does (the node selected, Enter), closes it with
// OK or Cancel without touching a control, and compares the project file
// and the metadata file that Save and Build would write with those before.
// Nodes whose form class has no sheet are passed over. While it runs, every
// message and dialog is answered by the check (a question with No, a dialog
// with Cancel) and counted against the sheet that showed it.
class SheetCheck {
public:
    explicit SheetCheck(TMainForm &window);

    SheetCheckResult run(const QString &file, SheetClosing closing);

private:
    SheetFault checkSheet(SectionNode &node, SheetClosing closing);
    // The nodes a user reaches with every branch expanded, in display order.
    std::vector<SectionNode *> shownNodes();
    std::string projectText();
    std::string metadataText();

    TMainForm &m_window;
};

// The fault as the tool prints it: the node, then the differing lines of
// each file.
QString describeFault(const SheetFault &fault, SheetClosing closing);

} // namespace tarnwick
