#pragma once
// Add Entry: a word of each language of the pair (or a keyword and its definition), each
// with its part of speech, added to the pair's additions module as one line.

#include "engine/Language.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ov {

class InterfaceStrings;
class LanguageModule;

// The part-of-speech choices of a language, the first preselected; English's for a code
// without its own list.
QStringList partsOfSpeech(LanguageCode code);

// "cat [n.] = chat [n.m.]" and a line feed; for a definitions pair the second part of
// speech is empty.
QString additionsLine(const QString& first, const QString& firstPart, const QString& second,
                      const QString& secondPart);

class AddEntryDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kAdded = 1;
    static constexpr int kFailed = 5000;
    static constexpr int kCancelled = 2;

    // The two codes in either order; equal codes make a definitions pair. module may be
    // null: Add then ends the dialog with kFailed.
    AddEntryDialog(const InterfaceStrings& strings, LanguageModule* module, LanguageCode a,
                   LanguageCode b, QWidget* parent = nullptr);

    void setMessageSink(std::function<void(const QString&)> sink) { messages_ = std::move(sink); }

    bool isDefinitions() const { return lower_ == higher_; }
    LanguageCode lowerLanguage() const { return lower_; }
    LanguageCode higherLanguage() const { return higher_; }
    QLineEdit* firstEdit() const { return firstEdit_; }
    QLineEdit* secondEdit() const { return secondEdit_; }
    QComboBox* firstParts() const { return firstParts_; }
    QComboBox* secondParts() const { return secondParts_; }
    QPushButton* addButton() const { return add_; }

    // The words as added (trimmed); the word of a language of the pair.
    QString firstWord() const;
    QString secondWord() const;
    QString wordOf(LanguageCode language) const;

    // Why the fields cannot be added as they are (a message for the user); empty when
    // they can.
    QString problem() const;
    // The line Add hands to the module.
    QString line() const;

public Q_SLOTS:
    // Add: refuses fields that would store a wrong entry, else adds the line and ends
    // the dialog with kAdded or kFailed.
    void accept() override;

private:
    QString fieldProblem(const QString& field, const QString& text) const;

    const InterfaceStrings& strings_;
    LanguageModule* module_;
    LanguageCode lower_;
    LanguageCode higher_;
    QLabel* firstLabel_;
    QLabel* secondLabel_;
    QLineEdit* firstEdit_;
    QLineEdit* secondEdit_;
    QComboBox* firstParts_;
    QComboBox* secondParts_;
    QPushButton* add_;
    QPushButton* cancel_;
    std::function<void(const QString&)> messages_;
};

} // namespace ov
