#pragma once
// The conjugation window: a verb, its language, the tenses of that language as buttons,
// the forms of the chosen tense on the left and the other forms on the right. Every action
// opens a fresh conjugator on the language's data file and lets it go again.

#include "conjugation/Conjugator.h"
#include "engine/Language.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ov {

class InterfaceStrings;

class ConjugationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTenseButtons = 15;
    static constexpr int kFirstTenseButton = 1592;
    // Pane texts are cut to this many characters, line breaks counted as two.
    static constexpr std::size_t kMaxPaneText = 999;

    // Whether some installed module has the language on either side.
    using LanguageTest = std::function<bool(LanguageCode)>;
    // Shows a help topic ("::/ovhelp/...").
    using TopicOpener = std::function<void(const QString& topic)>;

    // dataFolder holds the conjugators folder; font, when given, is the results font.
    ConjugationDialog(LanguageCode language, const QString& word, std::optional<QFont> font,
                      const InterfaceStrings& strings, QString dataFolder,
                      LanguageTest hasModuleForLanguage, TopicOpener openTopic,
                      QWidget* parent = nullptr);
    ~ConjugationDialog() override;

    QLineEdit* verbField() const { return verb_; }
    QComboBox* languageList() const { return languages_; }
    QPushButton* goButton() const { return go_; }
    QPlainTextEdit* tensePane() const { return left_; }
    QPlainTextEdit* otherFormsPane() const { return right_; }
    // Button i (0-14) stands for tense i + 2.
    QRadioButton* tenseButton(int i) const { return tenses_[std::size_t(i)]; }
    // The language of the selected item; 0 when none is selected.
    LanguageCode language() const;
    // The file the last action read, or tried to read.
    const QString& lastPath() const { return lastPath_; }

    // Go: the tenses of the verb's language as buttons, and its first tense.
    void refreshConjugation();
    // The forms of the checked tense and the other forms.
    void showTense();

    // A text of the conjugator as a pane shows it: line feeds become CR LF, the result is
    // cut to kMaxPaneText characters, and the CR LF pairs become line breaks of the pane.
    static QString paneText(const std::string& display);

private:
    struct Opened {
        std::unique_ptr<Conjugator> conjugator;
        int error = kConjOk;
        QString fileName;
    };
    Opened createConjugator();
    void onLanguageChosen();
    void layOut(const std::optional<QFont>& font);
    void setTabStops();

    const InterfaceStrings& strings_;
    QString dataFolder_;
    TopicOpener openTopic_;
    QString lastPath_;

    QLabel* verbCaption_;
    QLineEdit* verb_;
    QPushButton* go_;
    QLabel* languageCaption_;
    QComboBox* languages_;
    QPlainTextEdit* left_;
    QPlainTextEdit* right_;
    QGroupBox* tenseGroup_;
    QButtonGroup* tenseButtons_;
    std::array<QRadioButton*, kTenseButtons> tenses_{};
};

} // namespace ov
