/*
 * Builds the help window around a QTextBrowser, with a fixed toolbar of Back, Forward and
 * Contents. The browser's history signals turn Back and Forward on and off. Every page change sets
 * the title to the page's title followed by the product name. The action texts are empty until
 * setTexts() fills them. showPage() either scrolls within the page already shown or loads the new
 * one, and then brings the window to the front.
 */
#include "platform/HelpWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>

namespace ov {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    // The main window's closing ends the program, whether help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help-browser"));
    // Web addresses in a page go to the web browser; the help's own pages stay here.
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    auto* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("help-toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Created without text; setTexts() labels the actions later.
    back_ = bar->addAction(QString(), browser_, &QTextBrowser::backward);
    back_->setObjectName(QStringLiteral("help-back"));
    back_->setShortcut(QKeySequence::Back);
    forward_ = bar->addAction(QString(), browser_, &QTextBrowser::forward);
    forward_->setObjectName(QStringLiteral("help-forward"));
    forward_->setShortcut(QKeySequence::Forward);
    contents_ = bar->addAction(QString(), this, [this] {
        if (home_.isValid()) showPage(home_);
    });
    contents_->setObjectName(QStringLiteral("help-contents"));
    // Off at first; the browser turns them on as its history grows.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // A 1024×768 size is assumed when there is no screen.
    const QSize desktop = screen ? screen->availableSize() : QSize(1024, 768);
    // On a 1920×1080 screen the window is min(760, 1280) = 760 wide and 810 high.
    resize(std::min(760, desktop.width() * 2 / 3), desktop.height() * 3 / 4);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::setTexts(const HelpWindowTexts& texts) {
    product_ = texts.title;
    back_->setText(texts.back);
    forward_->setText(texts.forward);
    contents_->setText(texts.contents);
    updateTitle();
}

void HelpWindow::showPage(const QUrl& page) {
    // Same page with an anchor: scroll to it instead of loading the page again.
    if (browser_->source() == page.adjusted(QUrl::RemoveFragment) && page.hasFragment())
        browser_->scrollToAnchor(page.fragment());
    else
        browser_->setSource(page);
    // A minimised window is restored first, so the raise below takes effect.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::currentPage() const {
    return browser_->source();
}

void HelpWindow::updateTitle() {
    const QString page = browser_->documentTitle();
    // Without a page title, only the product name is shown.
    setWindowTitle(page.isEmpty() ? product_ : page + QStringLiteral(" - ") + product_);
}

} // namespace ov
