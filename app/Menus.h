#pragma once
// The menus of the main window and the context menu: one description for the six interface
// languages, with the texts taken from the string table when a menu is built.

#include "app/OVDoc.h"
#include "engine/Language.h"

#include <QKeySequence>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ov {

class CommandTable;
class InterfaceStrings;

struct MenuNode {
    enum class Kind {
        Command,
        Separator,
        Popup,
        InterfaceLanguages, // one item per interface language, each named in its own language
        Voices,             // the speech service fills it; holds "None" until then
    };
    Kind kind = Kind::Command;
    unsigned command = 0;
    int label = 0; // string id of the text
    bool checkable = false;
    bool englishOnly = false; // only the English menu offers it
    std::vector<QKeySequence> shortcuts;
    std::vector<MenuNode> children;
    QString text; // the text when it is not a string of the table (label 0)
};

const std::vector<MenuNode>& mainMenuDescription();
// The context menu's single pop-up.
const std::vector<MenuNode>& contextMenuDescription();

// The pop-ups of the view's buttons.
const std::vector<MenuNode>& wildcardsMenuDescription();
const std::vector<MenuNode>& optionsMenuDescription();
// The user's manual, the correspondence pages of the languages of the installed pairs and
// the grammars that suit those pairs.
std::vector<MenuNode> referencesMenuDescription(const std::vector<LanguagePair>& pairs,
                                                const InterfaceStrings& strings);

// The token a wildcard command appends to the search text; null for other commands.
const char* wildcardToken(unsigned command);

// Command id of an interface language's menu item and back; 0 when there is none.
unsigned interfaceLanguageCommand(LanguageCode code);
LanguageCode interfaceLanguageOfCommand(unsigned command);

// Fills the bar or the menu with the description in the current interface language, binds
// every item to its command and sets its status prompt and tooltip. Object names are
// "menu-<label>" for pop-ups and "command-<id>" for items.
void buildMenuBar(QMenuBar* bar, const std::vector<MenuNode>& description,
                  const InterfaceStrings& strings, CommandTable& commands);
void buildMenu(QMenu* menu, const std::vector<MenuNode>& description,
               const InterfaceStrings& strings, CommandTable& commands);

// Status prompt and tooltip of a command's action, in the current interface language.
void applyCommandTexts(QAction* action, unsigned command, const InterfaceStrings& strings);

// Keys that reach commands without a menu item (Esc clears the search text...).
struct Accelerator {
    unsigned command;
    QKeySequence keys;
};
const std::vector<Accelerator>& acceleratorsWithoutMenu();

} // namespace ov
