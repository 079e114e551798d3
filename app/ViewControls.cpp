/*
 * Creates the view's child controls, gives them text in the interface language, picks which are
 * visible for the selected tab and language pair, and lays them out. The constructor makes each
 * control once and binds its buttons to the command table, so a click runs the command and the
 * enabled state follows the command's update handler. It sets no text, so relabel must run before
 * the labels show anything, and again when the language or pair changes. place measures the
 * widgets through metrics and applies the geometry that computeViewGeometry returns.
 */
#include "app/ViewControls.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Icons.h"
#include "app/InterfaceStrings.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

namespace ov {

namespace {

// Tab titles are cut to this many characters before they are set.
constexpr int kMaxTabText = 31;
// Lines the main pane shows above the word looked up.
constexpr int kContextLines = 3;

// Returns the widget it was given, so creating and naming fit in one expression.
template <typename W> W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// A push button that carries out its command through the table and is enabled as the
// command's update handler says.
QPushButton* commandButton(QWidget* parent, unsigned id, CommandTable& commands) {
    auto* button = named(new QPushButton(parent), static_cast<int>(id));
    // The action's parent is the button, so the action is deleted along with it.
    auto* action = new QAction(button);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    commands.bind(action, id);
    // changed fires only on later changes, so the state at bind time is copied here.
    button->setEnabled(action->isEnabled());
    return button;
}

QString withLanguage(QString text, const QString& name) {
    return text.replace(QStringLiteral("<LANGUAGE>"), name);
}

bool isBilingual(LanguageCode a, LanguageCode b) {
    // Zero stands for no language; for example (3, 0) and (3, 3) are not bilingual, while (1, 3)
    // is.
    return a != 0 && b != 0 && a != b;
}

} // namespace

ViewControls::ViewControls(QWidget* view, const ModuleSet* set, CommandTable& commands) {
    clear = commandButton(view, cmd::kClear, commands);
    clear->setIcon(commandIcon(cmd::kClear));
    clear->setFocusPolicy(Qt::NoFocus);

    search = named(new QComboBox(view), cmd::kSearchBox);
    search->setEditable(true);
    // NoInsert stops Enter from adding the typed text to the list, so items come only from code.
    search->setInsertPolicy(QComboBox::NoInsert);
    search->setMaxVisibleItems(10);
    search->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    search->setMinimumContentsLength(8);
    edit = search->lineEdit();
    named(edit, ctl::kSearchEdit);
    edit->setAcceptDrops(false); // the view decides what a drop means

    pairButton = commandButton(view, cmd::kPairMenu, commands);
    pairButton->setIcon(commandIcon(cmd::kPairMenu));
    pairButton->setFocusPolicy(Qt::NoFocus);

    lower = named(new QRadioButton(view), ctl::kLowerLanguage);
    higher = named(new QRadioButton(view), ctl::kHigherLanguage);
    // A QButtonGroup is exclusive by default, so checking one radio button unchecks the other.
    auto* direction = new QButtonGroup(view);
    direction->addButton(lower);
    direction->addButton(higher);
    pairCaption = named(new QLabel(view), ctl::kPairCaption);

    conjugation = commandButton(view, cmd::kConjugation, commands);

    // The raised frame gives the tab pages their border, which is why the tab bar draws no base of
    // its own.
    tabPage = new QFrame(view);
    tabPage->setObjectName(QStringLiteral("1571-page"));
    tabPage->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    tabs = named(new QTabBar(view), ctl::kTabs);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setFocusPolicy(Qt::NoFocus);
    // Both tabs start blank; relabel gives them their titles.
    tabs->addTab(QString());
    tabs->addTab(QString());

    mainPane = new ResultsPane(ctl::kMainPane, set, view);
    mainPane->setContextCount(kContextLines);
    reverseCaption = named(new QLabel(view), ctl::kReverseCaption);
    reversePane = new ResultsPane(ctl::kReversePane, set, view);
    wildcards = commandButton(view, cmd::kWildcardsMenu, commands);
    wildcards->setIcon(commandIcon(cmd::kWildcardsMenu));
    options = commandButton(view, cmd::kOptionsMenu, commands);
    go = commandButton(view, cmd::kGo, commands);
    powerPane = new ResultsPane(ctl::kPowerPane, set, view);
    // Only these four take focus, and only by Tab; clear, the pair button and the tab bar never
    // take it, so clicking them leaves the focus where it was.
    for (QPushButton* b : {wildcards, options, go, conjugation})
        b->setFocusPolicy(Qt::TabFocus);
}

void ViewControls::relabel(const InterfaceStrings& strings, LanguageCode search,
                           LanguageCode target) {
    reverseCaption->setText(strings.loadInterfaceString(str::kReverseCaption));
    tabs->setTabText(kSearchTab, strings.loadInterfaceString(str::kSearchTab).left(kMaxTabText));
    tabs->setTabText(kPowerSearchTab,
                     strings.loadInterfaceString(str::kPowerSearchTab).left(kMaxTabText));

    const QString searchName = strings.localizedLanguageName(search);
    QString caption;
    // Target 0 gives the thesaurus caption, a target equal to the search gives definitions, and
    // two different languages give "Search-Target". When search is 0 the caption stays empty.
    if (search != 0 && target == 0)
        caption = withLanguage(strings.loadInterfaceString(str::kThesaurusName), searchName);
    else if (search != 0 && target == search)
        caption = withLanguage(strings.loadInterfaceString(str::kDefinitionsName), searchName);
    else if (isBilingual(search, target))
        caption = searchName + u'-' + strings.localizedLanguageName(target);
    pairCaption->setText(caption);

    // The radios are ordered by language code, not by direction. For search 3 and target 1, lower
    // shows language 1, higher shows language 3, and showFor checks higher because 3 > 1.
    lower->setText(strings.localizedLanguageName(std::min(search, target)));
    higher->setText(strings.localizedLanguageName(std::max(search, target)));
    conjugation->setText(strings.loadInterfaceString(str::kConjugationLabel));
    wildcards->setText(strings.loadInterfaceString(str::kWildcardsLabel));
    options->setText(strings.loadInterfaceString(str::kOptionsLabel));
    go->setText(strings.loadInterfaceString(str::kGoLabel));

    const std::pair<QWidget*, unsigned> tips[] = {
        {clear, cmd::kClear},
        {pairButton, cmd::kPairMenu},
        {conjugation, cmd::kConjugation},
        {wildcards, cmd::kWildcardsMenu},
        {options, cmd::kOptionsMenu},
        {go, cmd::kGo},
    };
    for (const auto& [widget, id] : tips)
        widget->setToolTip(strings.commandTooltip(id));
}

void ViewControls::showFor(int tab, bool reverseShown, LanguageCode search, LanguageCode target) {
    const bool power = tab == kPowerSearchTab;
    if (tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
    mainPane->setVisible(!power);
    reversePane->setVisible(!power && reverseShown);
    reverseCaption->setVisible(!power && reverseShown);
    for (QWidget* w : std::initializer_list<QWidget*>{wildcards, options, go, powerPane})
        w->setVisible(power);

    const bool bilingual = isBilingual(search, target);
    // The caption and the two radio buttons share one place; which of them shows depends only on
    // whether the pair is bilingual.
    pairCaption->setVisible(!bilingual);
    lower->setVisible(bilingual);
    higher->setVisible(bilingual);
    if (bilingual) {
        // setChecked on the other button of the group unchecks this one.
        (search < target ? lower : higher)->setChecked(true);
    }
}

ViewMetrics ViewControls::metrics(bool reverseShown) const {
    ViewMetrics m;
    m.clear = clear->sizeHint();
    m.comboHeight = search->sizeHint().height();
    m.pairButton = pairButton->sizeHint();
    m.radio = lower->sizeHint().expandedTo(higher->sizeHint());
    m.conjugation = conjugation->sizeHint();
    m.tabBarHeight = tabs->sizeHint().height();
    m.wildcards = wildcards->sizeHint();
    m.options = options->sizeHint();
    m.go = go->sizeHint();
    m.captionHeight = reverseCaption->sizeHint().height();
    m.reverseShown = reverseShown;
    // One height for the three buttons of a row.
    const int buttonHeight = std::max({m.wildcards.height(), m.options.height(), m.go.height()});
    m.wildcards.setHeight(buttonHeight);
    m.options.setHeight(buttonHeight);
    m.go.setHeight(buttonHeight);
    // The clear button gets the combo box's height and is at least as wide as it is tall; the pair
    // button is likewise at least square.
    m.clear.setHeight(m.comboHeight);
    m.clear.setWidth(std::max(m.clear.width(), m.comboHeight));
    m.pairButton.setWidth(std::max(m.pairButton.width(), m.pairButton.height()));

    m.comboMinWidth = search->minimumSizeHint().width();
    // The caption is measured only when it has text, so an empty caption keeps the metrics'
    // default width.
    if (!pairCaption->text().isEmpty()) m.pairCaptionWidth = pairCaption->sizeHint().width();
    m.tabBarWidth = tabs->sizeHint().width();
    // The word found below the lines shown above it, and its first translation; in the
    // reverse pane a translation and its first line.
    m.mainPaneMinHeight = mainPane->heightForLines(kContextLines + 2);
    m.reversePaneMinHeight = reversePane->heightForLines(2);
    m.powerPaneMinHeight = powerPane->heightForLines(3);
    return m;
}

QSize ViewControls::minimumSize(bool reverseShown) const {
    return minimumViewSize(metrics(reverseShown));
}

void ViewControls::place(QWidget* view, bool reverseShown) {
    // Metrics are measured again on every call, so text or fonts changed by relabel or
    // setResultsFont are taken into account.
    ViewMetrics m = metrics(reverseShown);
    m.client = view->size();
    const ViewGeometry g = computeViewGeometry(m);
    clear->setGeometry(g.clear);
    search->setGeometry(g.combo);
    pairButton->setGeometry(g.pairButton);
    pairCaption->setGeometry(g.pairCaption);
    lower->setGeometry(g.radioLower);
    higher->setGeometry(g.radioHigher);
    conjugation->setGeometry(g.conjugation);
    // The tab bar keeps its hinted height, not the height of the whole tab area.
    tabs->setGeometry(g.tabs.x(), g.tabs.y(), g.tabs.width(), m.tabBarHeight);
    // The page frame starts one pixel above the bar's bottom edge. For a bar 24 high at y, the
    // page top is y + 23, so the bar covers the frame's top line.
    tabPage->setGeometry(g.tabs.adjusted(0, m.tabBarHeight - 1, 0, 0));
    mainPane->setGeometry(g.mainPane);
    reverseCaption->setGeometry(g.reverseCaption);
    reversePane->setGeometry(g.reversePane);
    wildcards->setGeometry(g.wildcards);
    options->setGeometry(g.options);
    go->setGeometry(g.go);
    powerPane->setGeometry(g.powerPane);
}

} // namespace ov
