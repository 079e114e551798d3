/*
 * Turns static trees of MenuNode descriptions into Qt menus. Small makers build nodes that hold
 * string ids rather than texts. buildMenuBar() and buildMenu() walk a tree through addNodes() and
 * addPopup(), which call each other for nested pop-ups. Each action made there is named, given its
 * status prompt and tooltip and bound to the CommandTable, and each pop-up is registered with
 * watchMenu(). Texts are looked up while building, so one description yields the menus of any
 * interface language. Fixed tables tie wildcard commands to their tokens, interface languages to
 * their commands and grammar topics to the language pairs that offer them.
 */
#include "app/Menus.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/HelpCommands.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace ov {

namespace {

using Kind = MenuNode::Kind;
using Keys = std::vector<QKeySequence>;

// A plain command item: not checkable, shown in every language, with optional shortcuts.
MenuNode item(unsigned command, int label, Keys keys = {}) {
    return MenuNode{Kind::Command, command, label, false, false, std::move(keys), {}, {}};
}
// Label 0 makes textOf() show this text instead of a table string; it serves texts computed when
// the description is made.
MenuNode textItem(unsigned command, QString text) {
    MenuNode node = item(command, 0);
    node.text = std::move(text);
    return node;
}
MenuNode checkItem(unsigned command, int label) {
    return MenuNode{Kind::Command, command, label, true, false, {}, {}, {}};
}
// Takes the node by value and returns the marked copy, so it can wrap any maker.
MenuNode englishOnly(MenuNode node) {
    node.englishOnly = true;
    return node;
}
MenuNode separator() {
    return MenuNode{Kind::Separator, 0, 0, false, false, {}, {}, {}};
}
MenuNode popup(int label, std::vector<MenuNode> children) {
    return MenuNode{Kind::Popup, 0, label, false, false, {}, std::move(children), {}};
}
// addPopup() fills this pop-up from kLanguageCommands, not from children.
MenuNode interfaceLanguages() {
    return MenuNode{
        Kind::InterfaceLanguages, 0, str::kMenuInterfaceLanguage, false, false, {}, {}, {}};
}
MenuNode voices() {
    return MenuNode{Kind::Voices, cmd::kVoiceNone, str::kMenuVoices, false, false, {}, {}, {}};
}

QKeySequence key(QKeyCombination k) {
    return QKeySequence(k);
}

// Table texts go through loadInterfaceString(), which picks the current interface language's
// version of the id; label 0 falls back to the node's own text.
QString textOf(const MenuNode& node, const InterfaceStrings& strings) {
    return node.label != 0 ? strings.loadInterfaceString(node.label) : node.text;
}

struct Wildcard {
    unsigned command;
    int label;
    const char* token;
};

// The table order is the order of the wildcards menu, and wildcardToken() searches it linearly by
// command.
constexpr Wildcard kWildcards[] = {
    {cmd::kWildcardLineStart, str::kWildcardLineStart, "^"},
    {cmd::kWildcardLineEnd, str::kWildcardLineEnd, "$"},
    {cmd::kWildcardAnyCharacter, str::kWildcardAnyCharacter, "."},
    {cmd::kWildcardAnyCharacters, str::kWildcardAnyCharacters, ".*"},
    {cmd::kWildcardSomeCharacters, str::kWildcardSomeCharacters, ".+"},
    {cmd::kWildcardWordStart, str::kWildcardWordStart, "\\b"},
    {cmd::kWildcardWordEnd, str::kWildcardWordEnd, "\\B"},
};

struct Grammar {
    int label;
    unsigned command;
    LanguageCode a;
    LanguageCode b; // the pair that offers it, in either order
};

// Rows that share a command must be adjacent, because referencesMenuDescription() avoids a
// duplicate by comparing only with the last item added. A row with a equal to b needs a pair of
// that language with itself.
constexpr Grammar kGrammars[] = {
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kEnglish},
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kNeutral},
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kSpanish},
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kGerman},
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kItalian},
    {str::kEnglishGrammar, cmd::kTopicEnglishGrammar, kEnglish, kPortuguese},
    {str::kFrenchGrammarInFrench, cmd::kTopicFrenchGrammarInFrench, kFrench, kFrench},
    {str::kFrenchGrammar, cmd::kTopicFrenchGrammar, kEnglish, kFrench},
    {str::kEnglishGrammarInFrench, cmd::kTopicEnglishGrammarInFrench, kEnglish, kFrench},
    {str::kSpanishGrammar, cmd::kTopicSpanishGrammar, kEnglish, kSpanish},
    {str::kGermanGrammar, cmd::kTopicGermanGrammar, kEnglish, kGerman},
};

struct LanguageCommand {
    LanguageCode code;
    unsigned command;
};
// The order here is the order of the interface-language pop-up. A code without a row has no
// command.
constexpr LanguageCommand kLanguageCommands[] = {
    {kEnglish, cmd::kInterfaceEnglish}, {kFrench, cmd::kInterfaceFrench},
    {kSpanish, cmd::kInterfaceSpanish}, {kGerman, cmd::kInterfaceGerman},
    {kItalian, cmd::kInterfaceItalian}, {kPortuguese, cmd::kInterfacePortuguese},
};

// A language named in itself, as a speaker of it looks for it in a list.
QString ownName(LanguageCode code, const InterfaceStrings& strings) {
    // The name comes in the language itself, so French is named in French whatever the current
    // interface language is. An empty name stays empty.
    QString name = strings.localizedLanguageName(code, code);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

bool englishMenus(const InterfaceStrings& strings) {
    // True when the current language adds no offset to the first interface id, so that
    // interfaceStringId() returns the id unchanged.
    return strings.interfaceStringId(str::kFirstInterfaceId) == str::kFirstInterfaceId;
}

QAction* addCommand(QMenu* menu, unsigned command, const QString& text, bool checkable,
                    const Keys& keys, const InterfaceStrings& strings, CommandTable& commands) {
    QAction* action = menu->addAction(text);
    // Named "command-<id>" like the bar items of buildMenuBar(), so both paths give an item the
    // same object name.
    action->setObjectName(QStringLiteral("command-%1").arg(command));
    action->setCheckable(checkable);
    action->setShortcuts(QList<QKeySequence>(keys.begin(), keys.end()));
    applyCommandTexts(action, command, strings);
    commands.bind(action, command);
    return action;
}

// Declared ahead because addNodes() and addPopup() call each other for nested pop-ups.
void addNodes(QMenu* menu, const std::vector<MenuNode>& nodes, const InterfaceStrings& strings,
              CommandTable& commands);

QMenu* addPopup(QMenu* parentMenu, QMenuBar* bar, const MenuNode& node,
                const InterfaceStrings& strings, CommandTable& commands) {
    const QString title = textOf(node, strings);
    // Only one of bar and parentMenu is used: a non-null bar gets the menu at top level, otherwise
    // it becomes a submenu of parentMenu.
    QMenu* menu = bar ? bar->addMenu(title) : parentMenu->addMenu(title);
    menu->setObjectName(QStringLiteral("menu-%1").arg(node.label));
    // Every pop-up is registered with the command table, nested ones included, not only the root
    // menu.
    commands.watchMenu(menu);
    switch (node.kind) {
    case Kind::Popup:
        addNodes(menu, node.children, strings, commands);
        break;
    case Kind::InterfaceLanguages:
        // Six checkable items, one per row of kLanguageCommands, without shortcuts.
        for (const LanguageCommand& lc : kLanguageCommands)
            addCommand(menu, lc.command, ownName(lc.code, strings), true, {}, strings, commands);
        break;
    case Kind::Voices:
        addCommand(menu, cmd::kVoiceNone, strings.loadInterfaceString(str::kMenuNoVoice), false, {},
                   strings, commands);
        break;
    // Neither addNodes() nor buildMenuBar() passes these kinds here; each handles them itself.
    case Kind::Command:
    case Kind::Separator:
        break;
    }
    return menu;
}

void addNodes(QMenu* menu, const std::vector<MenuNode>& nodes, const InterfaceStrings& strings,
              CommandTable& commands) {
    for (const MenuNode& node : nodes) {
        // An englishOnly node is dropped whole, children included, in every other language.
        if (node.englishOnly && !englishMenus(strings)) continue;
        switch (node.kind) {
        case Kind::Command:
            addCommand(menu, node.command, textOf(node, strings), node.checkable, node.shortcuts,
                       strings, commands);
            break;
        case Kind::Separator:
            menu->addSeparator();
            break;
        case Kind::Popup:
        case Kind::InterfaceLanguages:
        case Kind::Voices:
            addPopup(menu, nullptr, node, strings, commands);
            break;
        }
    }
}

} // namespace

const std::vector<MenuNode>& mainMenuDescription() {
    // Built once, on the first call. Because it holds string ids rather than texts, the one
    // description serves every interface language.
    static const std::vector<MenuNode> menu = {
        popup(str::kMenuFile, {item(cmd::kExit, str::kMenuExit)}),
        popup(str::kMenuEdit,
              {
                  item(cmd::kCut, str::kMenuCut, {key(Qt::CTRL | Qt::Key_X)}),
                  item(cmd::kCopy, str::kMenuCopy,
                       {key(Qt::CTRL | Qt::Key_C), key(Qt::CTRL | Qt::Key_Insert)}),
                  item(cmd::kPaste, str::kMenuPaste,
                       {key(Qt::CTRL | Qt::Key_V), key(Qt::SHIFT | Qt::Key_Insert)}),
              }),
        popup(
            str::kMenuView,
            {
                checkItem(cmd::kToolbar, str::kMenuToolbar),
                checkItem(cmd::kReverseTranslation, str::kMenuReverseTranslation),
                interfaceLanguages(),
                separator(),
                item(cmd::kChangeTargetLanguage, str::kMenuChangeTargetLanguage,
                     {key(Qt::CTRL | Qt::Key_I), key(Qt::CTRL | Qt::Key_L)}),
                item(cmd::kNextModule, str::kMenuChangeLanguageModule, {key(Qt::CTRL | Qt::Key_M)}),
                englishOnly(item(cmd::kClearHistory, str::kMenuClearHistory)),
                separator(),
                item(cmd::kFont, str::kMenuFont),
            }),
        popup(str::kMenuTools,
              {
                  item(cmd::kSpeakSelection, str::kMenuSpeakSelection, {key(Qt::CTRL | Qt::Key_H)}),
                  voices(),
                  item(cmd::kAboutSpeech, str::kMenuAboutSpeech),
                  separator(),
                  item(cmd::kAddEntry, str::kMenuAddEntry, {key(Qt::CTRL | Qt::Key_E)}),
                  item(cmd::kAddEntriesFromFile, str::kMenuAddEntriesFromFile),
                  item(cmd::kDeleteEntry, str::kMenuDeleteEntry, {key(Qt::SHIFT | Qt::Key_Delete)}),
                  separator(),
                  item(cmd::kTranslateNumbers, str::kMenuTranslateNumbers,
                       {key(Qt::CTRL | Qt::Key_N)}),
              }),
        popup(str::kMenuHelp,
              {
                  item(cmd::kUsersManual, str::kMenuUsersManual, {key(Qt::Key_F1)}),
                  item(cmd::kProducts, str::kMenuProducts),
                  separator(),
                  item(cmd::kAbout, str::kMenuAbout),
              }),
    };
    return menu;
}

const std::vector<MenuNode>& contextMenuDescription() {
    // The shortcuts live on the main menu's items; these would only collide with them.
    static const std::vector<MenuNode> menu = {
        item(cmd::kCopy, str::kMenuCopy),
        item(cmd::kSpeakSelection, str::kMenuSpeakSelection),
        separator(),
        interfaceLanguages(),
    };
    return menu;
}

const std::vector<MenuNode>& wildcardsMenuDescription() {
    // A lambda called on the spot builds the list once, with one item per kWildcards row in table
    // order.
    static const std::vector<MenuNode> menu = [] {
        std::vector<MenuNode> nodes;
        for (const Wildcard& w : kWildcards)
            nodes.push_back(item(w.command, w.label));
        return nodes;
    }();
    return menu;
}

const char* wildcardToken(unsigned command) {
    for (const Wildcard& w : kWildcards)
        if (w.command == command) return w.token;
    return nullptr;
}

const std::vector<MenuNode>& optionsMenuDescription() {
    static const std::vector<MenuNode> menu = {
        checkItem(cmd::kOptionMatchCase, str::kOptionMatchCase),
        checkItem(cmd::kOptionDisplayDefinitions, str::kOptionDisplayDefinitions),
        checkItem(cmd::kOptionWholeWords, str::kOptionWholeWords),
        checkItem(cmd::kOptionIgnoreAccents, str::kOptionIgnoreAccents),
    };
    return menu;
}

std::vector<MenuNode> referencesMenuDescription(const std::vector<LanguagePair>& pairs,
                                                const InterfaceStrings& strings) {
    // A pair matches a and b in either order.
    auto installed = [&pairs](LanguageCode a, LanguageCode b) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const LanguagePair& p) {
            return (p.first == a && p.second == b) || (p.first == b && p.second == a);
        });
    };
    // Built anew on each call because it depends on pairs; the manual item always comes first.
    std::vector<MenuNode> menu = {item(cmd::kUsersManual, str::kMenuReferencesManual)};

    MenuNode correspondence = popup(str::kMenuCorrespondence, {});
    // Languages are listed in code order, each once however many pairs use it. The names are fixed
    // into the nodes now in the current interface language, so a change of language needs a new
    // description.
    for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code) {
        const bool used = std::any_of(pairs.begin(), pairs.end(), [code](const LanguagePair& p) {
            return p.first == code || p.second == code;
        });
        if (used)
            correspondence.children.push_back(
                textItem(correspondenceCommand(code), strings.localizedLanguageName(code)));
    }
    // An empty pop-up is left out instead of being shown without items.
    if (!correspondence.children.empty()) menu.push_back(std::move(correspondence));

    MenuNode references = popup(str::kMenuReferences, {});
    // Example with the single pair English-Spanish: the row with kEnglish, kSpanish adds the
    // English grammar, the rows with kGerman, kItalian and kPortuguese repeat its command and are
    // skipped, and the Spanish row adds the Spanish grammar. The rows for kEnglish with kEnglish,
    // for kNeutral and for French find no installed pair, so the pop-up ends up with those two
    // items.
    for (const Grammar& g : kGrammars) {
        const bool added =
            !references.children.empty() && references.children.back().command == g.command;
        if (!added && installed(g.a, g.b)) references.children.push_back(item(g.command, g.label));
    }
    if (!references.children.empty()) menu.push_back(std::move(references));
    return menu;
}

const std::vector<Accelerator>& acceleratorsWithoutMenu() {
    static const std::vector<Accelerator> keys = {
        {cmd::kClear, key(Qt::Key_Escape)},
        {cmd::kResetSpeech, key(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    return keys;
}

unsigned interfaceLanguageCommand(LanguageCode code) {
    for (const LanguageCommand& lc : kLanguageCommands)
        if (lc.code == code) return lc.command;
    return 0;
}

LanguageCode interfaceLanguageOfCommand(unsigned command) {
    for (const LanguageCommand& lc : kLanguageCommands)
        if (lc.command == command) return lc.code;
    // A command not in the table maps to kNeutral.
    return kNeutral;
}

void buildMenuBar(QMenuBar* bar, const std::vector<MenuNode>& description,
                  const InterfaceStrings& strings, CommandTable& commands) {
    for (const MenuNode& node : description) {
        // The same englishOnly test as addNodes(), applied to top-level nodes.
        if (node.englishOnly && !englishMenus(strings)) continue;
        if (node.kind == Kind::Command) {
            // A command on the bar itself behaves like any other item.
            QAction* action = bar->addAction(textOf(node, strings));
            // Unlike addCommand(), a bar item takes neither checkable state nor shortcuts from its
            // node.
            action->setObjectName(QStringLiteral("command-%1").arg(node.command));
            applyCommandTexts(action, node.command, strings);
            commands.bind(action, node.command);
        } else if (node.kind == Kind::Separator) {
            bar->addSeparator();
        } else {
            // Pop-ups of every kind go through addPopup() with the bar as parent.
            addPopup(nullptr, bar, node, strings, commands);
        }
    }
}

void buildMenu(QMenu* menu, const std::vector<MenuNode>& description,
               const InterfaceStrings& strings, CommandTable& commands) {
    // Only the root is watched here; addPopup() watches each submenu itself.
    commands.watchMenu(menu);
    addNodes(menu, description, strings, commands);
}

void applyCommandTexts(QAction* action, unsigned command, const InterfaceStrings& strings) {
    // Runs as each item is made. Calling it again on an existing action sets its texts for the
    // current language.
    action->setStatusTip(strings.commandPrompt(command));
    action->setToolTip(strings.commandTooltip(command));
}

} // namespace ov
