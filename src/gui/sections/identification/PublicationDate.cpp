/*
 * Builds the publication date and time controls of a citation sheet and keeps them consistent
 * through signal handlers that call one another. The date and time edits are read-only. Their text
 * comes from the speed buttons, from the radio buttons or from the unpublished box, and every text
 * change flows back into the buttons. dateTextChanged sets the date buttons and the box from
 * whatever date arrives. The radio and box handlers write "Unknown" or "Unpublished material" into
 * the edits, which fires the text handlers again. m_dateSelectedByRule marks a date button checked
 * by these rules, and setUnpublishedQuietly changes the box without running unpublishedToggled.
 */
#include "PublicationDate.h"

#include "controls/TimeDialog.h"
#include "sheets/FieldRows.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/MandatoryMark.h"
#include "sheets/ObjectSpeedButton.h"
#include "sheets/WhenChosen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace tarnwick {

namespace {

// These words are not passed through tr(), so comparisons with the edits' text match the same
// words in every interface language.
const QString unknown = QStringLiteral("Unknown");
const QString unpublishedMaterial = QStringLiteral("Unpublished material");

// Sets the object name and hands the widget back, so a widget can be created and named in one
// expression.
template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

PublicationDate::PublicationDate(TFrmPropertiesPages &sheet)
{
    // The blanks leave room for the mandatory mark, which stands inside.
    auto *dateGroup = new QGroupBox(tr("Date       "));
    m_date = sheet.designEdit(QStringLiteral("EdtPubDate"), tr("Pick a Date Value From Right Button"));
    // Read-only, so the date only arrives through New Date, Clear Date or the rules below.
    m_date->setReadOnly(true);
    m_newDate =
        createObjectSpeedButton(*m_date, QStringLiteral("BtnNewDate"), tr("New Date"), tr("New Date Value"));
    m_removeDate =
        createObjectSpeedButton(*m_date, QStringLiteral("BtnRemoveDate"), tr("Clear Date"), tr("Clear Date Value"));
    m_dateKnown = named(new QRadioButton(tr("Known")), "RBtnDateKnown");
    m_dateUnknown = named(new QRadioButton(tr("Unknown")), "RBtnDateUnk");
    // Checked before any handler is connected, so no rule runs while the widget is built; 113 does
    // the same for the time.
    m_dateKnown->setChecked(true);
    auto *dateLayout = new QGridLayout(dateGroup);
    dateLayout->addWidget(new MandatoryMark, 0, 0);
    dateLayout->addWidget(m_date, 0, 1);
    dateLayout->addWidget(m_newDate, 0, 2);
    dateLayout->addWidget(m_removeDate, 0, 3);
    dateLayout->addWidget(m_dateKnown, 1, 1);
    dateLayout->addWidget(m_dateUnknown, 2, 1);

    auto *timeGroup = new QGroupBox(tr("Time"));
    m_time = sheet.designEdit(QStringLiteral("EdtPubTime"), tr("Pick a Time Value from Right Button"));
    m_time->setReadOnly(true);
    // Only a click gives the time edit focus; tabbing passes over it.
    m_time->setFocusPolicy(Qt::ClickFocus);
    m_newTime =
        createObjectSpeedButton(*m_time, QStringLiteral("BtnNewTime"), tr("New Time"), tr("New Time Value"));
    m_removeTime =
        createObjectSpeedButton(*m_time, QStringLiteral("BtnRemoveTime"), tr("Clear Time"), tr("Clear Time Value"));
    // The kind of time is shown, never stored.
    m_timeType = named(new QLineEdit, "EdtPubTimeType");
    m_timeType->setReadOnly(true);
    // Disabled as well as read-only, because the kind of time only follows the time dialog and
    // Clear Time.
    m_timeType->setEnabled(false);
    m_timeKnown = named(new QRadioButton(tr("Known")), "RBtnTimeKnown");
    m_timeUnknown = named(new QRadioButton(tr("Unknown")), "RBtnTimeUnk");
    m_timeKnown->setChecked(true);
    auto *timeLayout = new QGridLayout(timeGroup);
    timeLayout->addWidget(fieldCaption(tr("Time"), *m_time), 0, 0);
    timeLayout->addWidget(m_time, 0, 1);
    timeLayout->addWidget(m_newTime, 0, 2);
    timeLayout->addWidget(m_removeTime, 0, 3);
    timeLayout->addWidget(fieldCaption(tr("Type"), *m_timeType), 1, 0);
    timeLayout->addWidget(m_timeType, 1, 1, 1, 3);
    timeLayout->addWidget(m_timeKnown, 2, 1);
    timeLayout->addWidget(m_timeUnknown, 3, 1);

    m_unpublished = named(new QCheckBox(tr("Unpublished material")), "ChkUnpublished");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dateGroup);
    layout->addWidget(timeGroup);
    layout->addWidget(m_unpublished);

    connect(m_newDate, &QToolButton::clicked, m_newDate, &TObjectSpeedButton::enterDate);
    connect(m_removeDate, &QToolButton::clicked, m_date, &QLineEdit::clear);
    connect(m_newTime, &QToolButton::clicked, this, [this] {
        TTimeDialog dialog(m_newTime);
        // The callback writes the dialog's time kind into the type field as a side effect, and
        // hands the time text back to enterFrom.
        m_newTime->enterFrom(dialog, [this, &dialog] {
            m_timeType->setText(dialog.GetTimeKind());
            return dialog.GetTimeText();
        });
    });
    // The type describes only the time, so clearing the time empties it too.
    connect(m_removeTime, &QToolButton::clicked, this, [this] {
        m_time->clear();
        m_timeType->clear();
    });
    // Each handler below changes texts or buttons that fire the others in turn. Every chain ends
    // once a setChecked finds its button already checked, since Qt then emits no toggled signal.
    whenChosen(*m_dateUnknown, this, [this] { dateUnknownSelected(); });
    whenChosen(*m_dateKnown, this, [this] { dateKnownSelected(); });
    whenChosen(*m_timeUnknown, this, [this] { timeUnknownSelected(); });
    whenChosen(*m_timeKnown, this, [this] { timeKnownSelected(); });
    connect(m_unpublished, &QCheckBox::toggled, this, &PublicationDate::unpublishedToggled);
    connect(m_date, &QLineEdit::textChanged, this, &PublicationDate::dateTextChanged);
    connect(m_time, &QLineEdit::textChanged, this, &PublicationDate::timeTextChanged);
}

QString PublicationDate::dateText() const
{
    return m_date->text();
}

// The blocker stops toggled for the box's lifetime in this scope, so unpublishedToggled does not
// run.
void PublicationDate::setUnpublishedQuietly(bool unpublished)
{
    const QSignalBlocker quiet(m_unpublished);
    m_unpublished->setChecked(unpublished);
}

void PublicationDate::enableDateInput(bool enabled)
{
    m_newDate->setEnabled(enabled);
    m_removeDate->setEnabled(enabled);
    m_date->setEnabled(enabled);
}

void PublicationDate::enableTimeInput(bool enabled)
{
    m_newTime->setEnabled(enabled);
    m_removeTime->setEnabled(enabled);
    m_time->setEnabled(enabled);
}

// Only the two time radio buttons. The time edit and its buttons belong to enableTimeInput.
void PublicationDate::enableTimeChoice(bool enabled)
{
    m_timeKnown->setEnabled(enabled);
    m_timeUnknown->setEnabled(enabled);
}

void PublicationDate::dateUnknownSelected()
{
    enableDateInput(false);
    // Writing the word fires dateTextChanged, which takes the "Unknown" branch and re-checks the
    // already checked Unknown button, so nothing repeats.
    m_date->setText(unknown);
    enableTimeChoice(false);
    // The user's choice of an unknown date replaces "Unpublished material";
    // the box's own rule would open the time choice again.
    if (!m_dateSelectedByRule)
        setUnpublishedQuietly(false);
    // setChecked on an already checked button emits nothing, so the word is written directly.
    // Otherwise checking Unknown lets timeUnknownSelected write it.
    if (m_timeUnknown->isChecked())
        m_time->setText(unknown);
    else
        m_timeUnknown->setChecked(true);
}

void PublicationDate::dateKnownSelected()
{
    enableDateInput(true);
    enableTimeChoice(true);
    setUnpublishedQuietly(false);
    // The empty text reaches dateTextChanged's last branch, which only re-checks Known; a new date
    // must then come from New Date.
    m_date->clear();
}

void PublicationDate::timeUnknownSelected()
{
    // While the date reads "Unpublished material", the time button changes nothing here.
    if (dateText() == unpublishedMaterial)
        return;
    enableTimeInput(false);
    m_time->setText(unknown);
    m_timeType->clear();
}

void PublicationDate::timeKnownSelected()
{
    // Enforces that a time is only known when the date is: with either word in the date, choosing
    // Known leaves everything as it is.
    if (dateText() == unpublishedMaterial || dateText() == unknown)
        return;
    enableTimeInput(true);
    // Clears the word "Unknown" so that a time can be picked with New Time.
    m_time->clear();
}

void PublicationDate::unpublishedToggled(bool unpublished)
{
    if (unpublished) {
        enableDateInput(false);
        enableTimeChoice(false);
        // Checked before the date text changes, so timeUnknownSelected still runs: it locks the
        // time input, writes "Unknown" and clears the type.
        m_timeUnknown->setChecked(true);
        // Fires dateTextChanged, which re-checks the already checked box and locks the time input.
        m_date->setText(unpublishedMaterial);
        m_time->setText(unknown);
        return;
    }
    enableTimeChoice(true);
    // Unticking gives the date back only if it still shows the box's words. Under the Unknown
    // button the date becomes "Unknown" again; otherwise it is cleared under Known.
    if (dateText() == unpublishedMaterial) {
        if (m_dateUnknown->isChecked()) {
            const QScopedValueRollback byRule(m_dateSelectedByRule, true);
            dateUnknownSelected();
        } else {
            dateKnownSelected();
        }
    }
    // Whichever branch ran, the time ends as "Unknown"; a known time must be chosen again.
    m_timeUnknown->setChecked(true);
    m_time->setText(unknown);
}

// Sets the buttons from the date text. For example, a loaded "Unknown" checks the Unknown button
// under m_dateSelectedByRule, and a loaded "Unpublished material" ticks the box, which runs
// unpublishedToggled(true).
void PublicationDate::dateTextChanged(const QString &text)
{
    if (text == unpublishedMaterial) {
        m_unpublished->setChecked(true);
        enableTimeInput(false);
    } else if (text == unknown) {
        const QScopedValueRollback byRule(m_dateSelectedByRule, true);
        m_dateUnknown->setChecked(true);
    } else {
        m_dateKnown->setChecked(true);
    }
}

// Example: a loaded time of "Unknown" checks the Unknown button, and any other text checks Known.
void PublicationDate::timeTextChanged(const QString &text)
{
    // While the sheet is on screen the time follows the buttons only; this
    // rule sets the buttons from a loaded time.
    if (isVisible())
        return;
    (text == unknown ? m_timeUnknown : m_timeKnown)->setChecked(true);
}

} // namespace tarnwick
