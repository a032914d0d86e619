#pragma once

#include "describe/DataSetDescription.h"

#include <QDialog>

#include <map>
#include <set>

class QCheckBox;

namespace tarnwick {

class Project;

// "Fill from Data Set": what a data set would fill, part by part, each with
// its text and a check box. Parts that already hold values start unchecked
// and say that they would be replaced, so that nothing typed is lost
// without the user's choice.
class FillFromDataSetDialog : public QDialog {
public:
    FillFromDataSetDialog(Project &project, const DataSetDescription &description, const QString &dataSetName,
                          QWidget *parent = nullptr);

    std::set<DescribedPart> chosenParts() const;
    // The check box of a part, named for tests and pictures; none for a
    // part the data set does not state.
    QCheckBox *partCheckBox(DescribedPart part) const;

private:
    std::map<DescribedPart, QCheckBox *> m_checkBoxes;
};

} // namespace tarnwick
