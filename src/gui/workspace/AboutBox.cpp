/*
 * Builds the About dialog: four labels holding title, version, purpose and contact are stacked and
 * centred in one vertical layout, with a single OK button under them that accepts the dialog. The
 * version text is filled in from a compile-time macro, so it tells the build in use and nothing
 * read at run time.
 */
#include "AboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace tarnwick {

TFrmAboutBox::TFrmAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAboutBox"));
    setWindowTitle(QStringLiteral("About Tarnwick95"));

    auto *title = new QLabel(QStringLiteral("<h2>Tarnwick95</h2>"), this);
    // QStringLiteral only takes a string literal, so TARNWICK_VERSION must expand to one when this
    // file is compiled.
    auto *version = new QLabel(QStringLiteral("Version %1").arg(QStringLiteral(TARNWICK_VERSION)), this);
    auto *purpose = new QLabel(QStringLiteral("An editor for geospatial metadata written to the "
                                              "Content Standards for Digital Geospatial Metadata "
                                              "(June 8, 1994)."),
                               this);
    purpose->setWordWrap(true);
    auto *contact = new QLabel(QStringLiteral("Questions and reports of problems: the Tarnwick project's "
                                              "issue tracker, or whoever gave you this copy."),
                               this);
    // Object names let findChild or style sheets reach the contact and version labels.
    contact->setObjectName(QStringLiteral("LblContact"));
    contact->setWordWrap(true);
    version->setObjectName(QStringLiteral("LblVersion"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Constructed with this, the layout becomes the dialog's own, so no setLayout call is needed.
    auto *layout = new QVBoxLayout(this);
    for (auto *label : {title, version, purpose, contact}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Only accepted is routed; with an OK button alone there is no reject button, and Escape still
    // rejects through QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setMinimumWidth(360);
}

} // namespace tarnwick
