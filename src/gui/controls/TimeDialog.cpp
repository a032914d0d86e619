/*
 * Builds "New Time": a time field, a sign box with a differential field, radio buttons for the
 * kind of time and a layout for derived dialogs' boxes. The button group's ids are TimeKind
 * values, so kind() reads the selected kind straight from checkedId. Selecting a kind resets the
 * sign and the differential. enableDifferential enables those two only for the kind that has them,
 * and only while the time field is enabled. accept stores computeTimeText, a virtual method,
 * before closing, and GetTimeText returns that stored text. Derived dialogs override
 * computeTimeText and call setTimeEnabled.
 */
#include "TimeDialog.h"

#include "DialogParts.h"
#include "NormalizingMaskEdit.h"
#include "common/TextConversion.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// A radio button of the kind group: the kind becomes the button's id in the group, and the caption
// is what GetTimeKind returns.
struct KindButton {
    TimeKind kind;
    const char *objectName;
    const char *caption;
};

// The buttons appear in this order, from top to bottom.
constexpr KindButton KindButtons[]{
    {TimeKind::Local, "RBtnLocal", "Local Time"},
    {TimeKind::LocalWithDifferential, "RBtnDifferential",
     "Local Time with Time Differential Factor"},
    {TimeKind::Universal, "RBtnUniversal", "Universal Time (Greenwich Mean Time)"},
};

// Takes a plain function pointer, which is stored in the field's std::function normalizer.
NormalizingMaskEdit *createDigitField(const char *objectName, const QString &mask,
                                      std::string (*normalize)(std::string_view), QWidget *parent)
{
    auto *field = new NormalizingMaskEdit(mask, normalize, parent);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

} // namespace

TTimeDialog::TTimeDialog(QWidget *parent)
    : QDialog(parent)
    , m_time(createDigitField("EdtTime", QStringLiteral("99:99:99.99"), normalizedTime, this))
    , m_sign(new QComboBox(this))
    , m_differential(createDigitField("EdtDifferential", QStringLiteral("99:99"),
                                      normalizedDifferential, this))
    , m_kinds(new QButtonGroup(this))
    , m_belowKinds(new QVBoxLayout)
{
    setWindowTitle(QStringLiteral("New Time"));
    m_sign->setObjectName(QStringLiteral("CmbSign"));
    // Named for screen readers: only the formats stand beside the fields.
    m_time->setAccessibleName(QStringLiteral("Time"));
    m_sign->setAccessibleName(QStringLiteral("Sign of the time differential"));
    m_differential->setAccessibleName(QStringLiteral("Time differential"));
    // Index 0 is "+"; kindSelected relies on that order to preselect the plus sign.
    m_sign->addItems({QStringLiteral("+"), QStringLiteral("-")});

    // The sign box takes column 0 of the differential row only. Column 2 holds the format hints
    // and takes the extra width.
    auto *fields = new QGridLayout;
    fields->addWidget(m_time, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral(" hh:mm:ss.ss"), this), 0, 2);
    fields->addWidget(m_sign, 1, 0);
    fields->addWidget(m_differential, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral(" hh:mm"), this), 1, 2);
    fields->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    for (const KindButton &kind : KindButtons) {
        auto *button = new QRadioButton(QString::fromLatin1(kind.caption), this);
        button->setObjectName(QString::fromLatin1(kind.objectName));
        // Each button's id is its TimeKind value, and kind() reads it back with checkedId.
        m_kinds->addButton(button, static_cast<int>(kind.kind));
        layout->addWidget(button);
    }
    // This layout starts empty and sits between the kinds and the buttons. Derived dialogs fill it
    // through belowKinds.
    layout->addLayout(m_belowKinds);
    layout->addWidget(createOkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // idToggled fires for the button being unchecked as well as the one being checked, so only the
    // checked one is handled.
    connect(m_kinds, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            kindSelected(static_cast<TimeKind>(id));
    });
    // The check comes after the connect, so kindSelected(Local) runs at once: the sign is cleared,
    // and the sign box and differential start disabled.
    m_kinds->button(static_cast<int>(TimeKind::Local))->setChecked(true);
}

QString TTimeDialog::GetTimeKind() const
{
    const QAbstractButton *selected = m_kinds->checkedButton();
    // Returns the caption, such as "Local Time", not the TimeKind value. The text is empty only if
    // no button is checked.
    return selected ? selected->text() : QString();
}

void TTimeDialog::accept()
{
    // The text is computed while the fields still hold their values. Before OK, or after Cancel,
    // GetTimeText stays empty.
    m_timeText = computeTimeText();
    QDialog::accept();
}

QString TTimeDialog::computeTimeText() const
{
    // The digit strings keep their blank positions, so timeText reads each digit by its place. The
    // sign text is passed as the box shows it, and it is empty while the index is -1.
    return fromMetaText(timeText(kind(), m_time->digits(), toMetaText(m_sign->currentText()),
                                 m_differential->digits()));
}

void TTimeDialog::setTimeEnabled(bool enabled)
{
    m_time->setEnabled(enabled);
    for (QAbstractButton *button : m_kinds->buttons())
        button->setEnabled(enabled);
    // This must run after the time field's state changes, because enableDifferential reads
    // m_time->isEnabled().
    enableDifferential();
}

TimeKind TTimeDialog::kind() const
{
    // checkedId is -1 when no button is checked. The constructor checks Local, and a group with
    // one button checked keeps one checked.
    return static_cast<TimeKind>(m_kinds->checkedId());
}

void TTimeDialog::kindSelected(TimeKind kind)
{
    const bool withDifferential = kind == TimeKind::LocalWithDifferential;
    // Index -1 leaves the sign box blank for the kinds without a differential. Switching to the
    // differential kind preselects "+".
    m_sign->setCurrentIndex(withDifferential ? 0 : -1);
    if (!withDifferential)
        m_differential->clear();
    enableDifferential();
}

// The sign and the differential belong to the kind that has them, and are
// set aside with the rest while the time is unknown.
void TTimeDialog::enableDifferential()
{
    // For example, with "Unknown" checked in a derived dialog, the time field is disabled, so the
    // differential stays disabled even for the differential kind.
    const bool enabled = m_time->isEnabled() && kind() == TimeKind::LocalWithDifferential;
    m_sign->setEnabled(enabled);
    m_differential->setEnabled(enabled);
}

} // namespace tarnwick
