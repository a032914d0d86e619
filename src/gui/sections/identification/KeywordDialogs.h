#pragma once

#include "sheets/NewDialog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace tarnwick {

// "New Thesaurus": the thesaurus name "None", a typed name, or the name of
// a well-known thesaurus of the keyword kind. An empty name closes as Cancel.
class TFrmNewThesaurus : public QDialog {
    Q_OBJECT

public:
    explicit TFrmNewThesaurus(QWidget *parent = nullptr);

    QString thesaurusName() const;
    void accept() override;

protected:
    TFrmNewThesaurus(const QString &caption, const QString &knownThesaurus, QWidget *parent);

private:
    QLineEdit *m_name;
};

// What the thesaurus dialog of one keyword kind adds: its caption and the
// thesaurus that the kind's keywords most often come from, if any.
struct ThesaurusKind {
    const char *caption;
    const char *knownThesaurus;
};

inline constexpr ThesaurusKind themeThesaurus{QT_TRANSLATE_NOOP("TFrmNewThesaurus", "New Theme Keyword Thesaurus"),
                                              QT_TRANSLATE_NOOP("TFrmNewThesaurus",
                                                                "Tri - Service Spatial Data Standard")};
inline constexpr ThesaurusKind placeThesaurus{QT_TRANSLATE_NOOP("TFrmNewThesaurus", "New Place Keyword Thesaurus"),
                                              QT_TRANSLATE_NOOP("TFrmNewThesaurus",
                                                                "Geographic Names Information System")};
inline constexpr ThesaurusKind stratumThesaurus{
    QT_TRANSLATE_NOOP("TFrmNewThesaurus", "New Stratum Keyword Thesaurus"), ""};
inline constexpr ThesaurusKind temporalThesaurus{
    QT_TRANSLATE_NOOP("TFrmNewThesaurus", "New Temporal Keyword Thesaurus"), ""};

template <const ThesaurusKind &Kind>
class TFrmNewThesaurusOf : public TFrmNewThesaurus {
public:
    explicit TFrmNewThesaurusOf(QWidget *parent = nullptr)
        : TFrmNewThesaurus(tr(Kind.caption), tr(Kind.knownThesaurus), parent)
    {
    }
};

using TFrmNewThesaurusTheme = TFrmNewThesaurusOf<themeThesaurus>;
using TFrmNewThesaurusPlace = TFrmNewThesaurusOf<placeThesaurus>;
using TFrmNewThesaurusStratum = TFrmNewThesaurusOf<stratumThesaurus>;
using TFrmNewThesaurusTemporal = TFrmNewThesaurusOf<temporalThesaurus>;

// "New Keyword": one typed keyword.
class TFrmNewKeys : public TNewDialog {
    Q_OBJECT
public:
    explicit TFrmNewKeys(QWidget *parent = nullptr);
};

// "New Keywords": a keyword of the Tri-Service Spatial Data Standard, picked
// from its list or typed.
class TFrmNewTriKeys : public QDialog {
    Q_OBJECT

public:
    explicit TFrmNewTriKeys(QWidget *parent = nullptr);

    QString keyword() const;
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *m_keys;
    QLineEdit *m_keyword;
};

} // namespace tarnwick
