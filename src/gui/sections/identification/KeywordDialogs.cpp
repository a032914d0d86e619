/*
 * Builds the small dialogs that add thesauri and keywords. The thesaurus dialog offers None, an
 * optional well-known thesaurus, and Other with a typed name. There is a one-line keyword dialog,
 * and a Tri-Service dialog whose fixed list fills an editable line. The thesaurus and Tri-Service
 * dialogs pass OK through closeUnlessEmpty, and the caller reads thesaurusName() or keyword()
 * after acceptance.
 */
#include "KeywordDialogs.h"

#include "controls/DialogParts.h"
#include "sheets/Hint.h"
#include "sheets/NamedRadioButton.h"
#include "sheets/WhenChosen.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// Empty input closes a dialog as Cancel, so no empty entry is ever added.
void closeUnlessEmpty(QDialog &dialog, const QString &text)
{
    if (text.isEmpty())
        dialog.reject();
    else
        dialog.QDialog::accept();
}

} // namespace

// With no known thesaurus, the dialog offers only None and Other.
TFrmNewThesaurus::TFrmNewThesaurus(QWidget *parent)
    : TFrmNewThesaurus(tr("New Thesaurus"), QString(), parent)
{
}

TFrmNewThesaurus::TFrmNewThesaurus(const QString &caption, const QString &knownThesaurus, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto *none = namedRadioButton("RadioButton1", tr("None"));
    auto *other = namedRadioButton("RadioButton2", tr("Other"));
    // Starts as "None" to match the checked None button, and stays disabled until Other is chosen.
    m_name = new QLineEdit(tr("None"));
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setAccessibleName(caption);
    setHint(*m_name, tr("Enter Text"));
    m_name->setEnabled(false);
    // Wide enough for about 40 average characters of the current font.
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    none->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(none);
    if (!knownThesaurus.isEmpty()) {
        // Added between None and Other, so the buttons read None, the known thesaurus, then Other.
        auto *known = namedRadioButton("RadioButton3", knownThesaurus);
        layout->addWidget(known);
        // knownThesaurus is captured by value because the lambda runs after the constructor's
        // reference parameter is gone.
        whenChosen(*known, this, [this, knownThesaurus] {
            m_name->setText(knownThesaurus);
            m_name->setEnabled(false);
        });
    }
    layout->addWidget(other);
    layout->addWidget(m_name);
    layout->addWidget(createOkCancelButtons(this));
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A second click on the chosen "Other" keeps the name typed so far.
    whenChosen(*none, this, [this] {
        m_name->setText(tr("None"));
        m_name->setEnabled(false);
    });
    whenChosen(*other, this, [this] {
        m_name->clear();
        m_name->setEnabled(true);
        m_name->setFocus();
    });
}

QString TFrmNewThesaurus::thesaurusName() const
{
    return m_name->text();
}

void TFrmNewThesaurus::accept()
{
    closeUnlessEmpty(*this, m_name->text());
}

TFrmNewKeys::TFrmNewKeys(QWidget *parent)
    : TNewDialog(parent)
{
    setWindowTitle(tr("New Keyword"));
    // edit() is the base dialog's line edit; in the shown code, only the caption and the hint are
    // set here.
    setHint(*edit(), tr("Enter Text"));
}

TFrmNewTriKeys::TFrmNewTriKeys(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Keywords"));
    auto *group = new QGroupBox(tr("'Tri- Service Spatial Data Standard' keywords"));
    m_keys = new QListWidget;
    m_keys->setObjectName(QStringLiteral("LstKeys"));
    m_keys->setAccessibleName(tr("Tri-Service keywords"));
    m_keys->addItems({tr("Auditory"), tr("Botany"), tr("Boundaries"), tr("Buildings"), tr("Climate"),
                      tr("Communications"), tr("Cultural"), tr("Demographics"), tr("Environment/Hazard"),
                      tr("Geodedic/Cadastral"), tr("Geology"), tr("Hydrography"), tr("Improvement"),
                      tr("land Status"), tr("Landform"), tr("Olfactory"), tr("Soils"), tr("Transportation"),
                      tr("Utilities"), tr("Visual"), tr("Wildlife/Fisheries")});
    auto *clear = new QPushButton(tr("&Clear"));
    clear->setObjectName(QStringLiteral("BtnNone"));
    // Without autoDefault, the Clear button never becomes the default button when it has the
    // focus, so it does not take over the Enter key.
    clear->setAutoDefault(false);
    m_keyword = new QLineEdit;
    m_keyword->setObjectName(QStringLiteral("EditKeys"));
    m_keyword->setAccessibleName(tr("Keyword"));
    setHint(*m_keyword, tr("Pick from the List"));
    // The filter selects the whole keyword on focus or click; see eventFilter.
    m_keyword->installEventFilter(this);

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_keys);
    groupLayout->addWidget(clear, 0, Qt::AlignLeft);
    groupLayout->addWidget(m_keyword);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(createOkCancelButtons(this));

    connect(m_keys, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *entry) { m_keyword->setText(entry->text()); });
    connect(clear, &QPushButton::clicked, this, [this] {
        m_keys->clearSelection();
        m_keyword->clear();
    });
}

bool TFrmNewTriKeys::eventFilter(QObject *watched, QEvent *event)
{
    // The picked keyword is replaced as a whole by the next one typed.
    if (watched == m_keyword && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease))
        QTimer::singleShot(0, m_keyword, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

QString TFrmNewTriKeys::keyword() const
{
    return m_keyword->text();
}

void TFrmNewTriKeys::accept()
{
    closeUnlessEmpty(*this, m_keyword->text());
}

} // namespace tarnwick
