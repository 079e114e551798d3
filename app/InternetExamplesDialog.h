#pragma once
// Internet examples: a web search for an expression, with an optional context word, in
// pages of a chosen language. The search address is a template with placeholders.

#include "engine/Language.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ov {

class InterfaceStrings;

// The two-letter code a web search knows a language by; "en" for any code without one.
QString webLanguageCode(LanguageCode code);
// One query field's value: the text as Windows-1252 bytes, a blank as "+", letters, digits
// and "-_.~" as they are, every other byte (reserved characters included) as "%HH".
QString encodeQueryField(const QString& text);
// The search address of the template (string 10059) with its placeholders filled.
QString examplesSearchAddress(const QString& addressTemplate, LanguageCode interfaceLanguage,
                              const QString& expression, const QString& context,
                              LanguageCode language);

class InternetExamplesDialog : public QDialog {
    Q_OBJECT

public:
    // Opens an address; false when it could not be opened.
    using AddressOpener = std::function<bool(const QString& address)>;

    InternetExamplesDialog(const InterfaceStrings& strings, AddressOpener opener,
                           QWidget* parent = nullptr);

    QLineEdit* expressionEdit() const { return expression_; }
    QLineEdit* contextEdit() const { return context_; }
    QComboBox* languageList() const { return language_; }
    QPushButton* searchButton() const { return search_; }

    // The address that Search opens for what the controls hold.
    QString address() const;
    // Opens the address and closes the dialog; an address that is not a web address is
    // refused and the dialog stays open.
    void search();

private:
    const InterfaceStrings& strings_;
    AddressOpener opener_;
    QLineEdit* expression_;
    QLineEdit* context_;
    QComboBox* language_;
    QPushButton* search_;
};

} // namespace ov
