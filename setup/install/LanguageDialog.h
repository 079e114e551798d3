#pragma once
// The installer's first window: the question in every language, the size of what will be
// installed, and the list of languages in which the installation continues.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;

namespace ov {

class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    LanguageDialog(const QString& explanation, const QString& sizeText, const QStringList& names,
                   QWidget* parent = nullptr);

    // The position chosen in the list (0 = the first).
    int selected() const;

private:
    QComboBox* list_;
};

} // namespace ov
