#pragma once
// Numbers in words while they are typed, in a language of the installed modules.

#include "engine/Language.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ov {

class InterfaceStrings;

class TranslateNumbersDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxInput = 24;

    // Whether some installed module has the language on either side.
    using LanguageTest = std::function<bool(LanguageCode)>;

    TranslateNumbersDialog(LanguageCode initialLanguage, const InterfaceStrings& strings,
                           LanguageTest hasModuleForLanguage, QWidget* parent = nullptr);

    QLineEdit* input() const { return input_; }
    QComboBox* languageList() const { return languages_; }
    QPlainTextEdit* result() const { return result_; }
    // The language of the selected item; 0 when none is selected.
    LanguageCode language() const;

    // The digits of the text in their order; everything else is dropped.
    static QString digitsOf(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void respell();

    QLabel* label_;
    QLineEdit* input_;
    QComboBox* languages_;
    QPlainTextEdit* result_;
    QLabel* hint_;
};

} // namespace ov
