#pragma once
// Add Entries From File: the text file to import and the languages of its two sides.

#include "engine/Language.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ov {

class InterfaceStrings;

class AddEntriesFromFileDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kAdd = 1;
    static constexpr int kCancel = 2;

    // Asks for a file to open: (parent, title, starting folder) -> path, empty when the
    // user cancelled.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&)>;

    // Preset to the pair (first, second); a code of 0 becomes English. Relative paths are
    // taken from the program folder, where Browse starts too.
    AddEntriesFromFileDialog(const InterfaceStrings& strings, LanguageCode first,
                             LanguageCode second, const QString& programFolder,
                             QWidget* parent = nullptr);

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void setMessageSink(std::function<void(const QString&)> sink) { messages_ = std::move(sink); }

    QLineEdit* pathEdit() const { return path_; }
    QComboBox* firstList() const { return first_; }
    QComboBox* secondList() const { return second_; }
    QPushButton* browseButton() const { return browse_; }
    QPushButton* addButton() const { return add_; }

    // The file as an absolute path.
    QString path() const;
    LanguageCode firstLanguage() const { return firstLanguage_; }
    LanguageCode secondLanguage() const { return secondLanguage_; }

    // A file chosen there goes into the path field; cancelling it cancels this dialog.
    void browse();

public Q_SLOTS:
    // Add: only a readable file ends the dialog.
    void accept() override;

private:
    const InterfaceStrings& strings_;
    QString programFolder_;
    LanguageCode firstLanguage_;
    LanguageCode secondLanguage_;
    QLineEdit* path_;
    QComboBox* first_;
    QComboBox* second_;
    QPushButton* browse_;
    QPushButton* add_;
    QPushButton* cancel_;
    FileChooser chooser_;
    std::function<void(const QString&)> messages_;
};

} // namespace ov
