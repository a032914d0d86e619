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

class TFrmNewThesaurusTheme : public TFrmNewThesaurus {
    Q_OBJECT
public:
    explicit TFrmNewThesaurusTheme(QWidget *parent = nullptr);
};

class TFrmNewThesaurusPlace : public TFrmNewThesaurus {
    Q_OBJECT
public:
    explicit TFrmNewThesaurusPlace(QWidget *parent = nullptr);
};

class TFrmNewThesaurusStratum : public TFrmNewThesaurus {
    Q_OBJECT
public:
    explicit TFrmNewThesaurusStratum(QWidget *parent = nullptr);
};

class TFrmNewThesaurusTemporal : public TFrmNewThesaurus {
    Q_OBJECT
public:
    explicit TFrmNewThesaurusTemporal(QWidget *parent = nullptr);
};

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
