#pragma once

#include <QGridLayout>

class QLabel;

namespace tarnwick {

class MandatoryMark;

// The label standing before a field: it names the field for screen readers,
// and its mnemonic reaches the field, or the widget the field hands its
// focus to (the grid of a grid with buttons, the edit of an edit with
// value buttons).
QLabel *fieldCaption(const QString &caption, QWidget &field);

// Labelled fields, one per row, with the mandatory mark before the label
// of a field that the standard requires.
class FieldRows : public QGridLayout {
    Q_OBJECT

public:
    enum class Mark { Hidden, Shown };

    explicit FieldRows(QWidget *parent = nullptr);

    // Returns the row's mark, so that a sheet can move it between fields.
    MandatoryMark *addField(const QString &label, QWidget *field, Mark mark = Mark::Hidden);

private:
    int m_fields = 0;
};

} // namespace tarnwick
