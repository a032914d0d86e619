#pragma once

#include <QGridLayout>

namespace tarnwick {

class MandatoryMark;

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
