/*
 * Tests the Internet examples dialog and the address builder it uses. The dialog fills the search
 * template's query fields from the typed expression, the context and the chosen language. It then
 * passes the address to an opener callback and closes. init resets the interface language to
 * English and clears the recorded addresses before each test, and open() shows a dialog whose
 * opener records every address and reports success.
 */
#include "DialogTestSupport.h"

#include "app/InterfaceStrings.h"
#include "app/InternetExamplesDialog.h"
#include "app/StringIds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace ov;
using test::L;
using test::S;

namespace {

// The query fields of an address, in order, as written (still encoded).
QStringList fieldsOf(const QString& address) {
    // StrictMode makes a malformed address fail rather than be repaired, and FullyEncoded keeps
    // percent escapes and plus signs as written. An address with no query gives one empty field.
    const QString query = QUrl(address, QUrl::StrictMode).query(QUrl::FullyEncoded);
    return query.split(u'&');
}

} // namespace

class InternetExamplesDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    QStringList opened_;

    std::unique_ptr<InternetExamplesDialog> open() {
        // Returning true reports the address as opened. The lambda captures this, so the dialog
        // must not outlive the test object.
        auto d = std::make_unique<InternetExamplesDialog>(strings_, [this](const QString& a) {
            opened_ << a;
            return true;
        });
        d->show();
        return d;
    }

private Q_SLOTS:
    void init() {
        strings_.setInterfaceLanguage(kEnglish);
        opened_.clear();
    }

    // The nine fields keep template order. as_q stays empty and hl follows the interface language.
    // The expression goes to as_epq, with à sent as the Windows-1252 byte %E0 and spaces as plus
    // signs. The context goes to as_oq, and lr names the chosen language. The prefix check keeps
    // everything before the template's '?' untouched.
    void theSearchAddressIsTheTemplateWithItsFieldsFilled() {
        auto d = open();
        d->expressionEdit()->setText(S("tomber à pic"));
        d->contextEdit()->setText(QStringLiteral("timing"));
        d->languageList()->setCurrentIndex(d->languageList()->findText(QStringLiteral("French")));
        QTest::mouseClick(d->searchButton(), Qt::LeftButton);
        QCOMPARE(opened_.size(), 1);
        QVERIFY(
            opened_[0].startsWith(strings_.raw(str::kExamplesSearchAddress).section(u'?', 0, 0)));
        QCOMPARE(fieldsOf(opened_[0]),
                 (L({"as_q=", "num=10", "hl=en", "ie=ISO-8859-1", "btnG=Google+Search",
                     "as_epq=tomber+%E0+pic", "as_oq=timing", "as_eq=", "lr=lang_fr"})));
        QVERIFY(!d->isVisible()); // the search closes the dialog
    }

    // Field 2 (hl) comes from the interface language and field 8 (lr) from the searched language.
    // Latin and the unknown code 12 fall back to English pages, and Norwegian maps to 'no'.
    void languageCodesOfTheFields_data() {
        QTest::addColumn<int>("interfaceLanguage");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("hl");
        QTest::addColumn<QString>("lr");
        QTest::newRow("Latin searches English pages") << 1 << int(kLatin) << "hl=en"
                                                      << "lr=lang_en";
        QTest::newRow("Norwegian") << 1 << int(kNorwegian) << "hl=en"
                                   << "lr=lang_no";
        QTest::newRow("German interface, Italian pages") << 4 << int(kItalian) << "hl=de"
                                                         << "lr=lang_it";
        QTest::newRow("Portuguese interface") << 6 << int(kSpanish) << "hl=pt"
                                              << "lr=lang_es";
        QTest::newRow("an unknown code") << 1 << 12 << "hl=en"
                                         << "lr=lang_en";
    }
    void languageCodesOfTheFields() {
        QFETCH(int, interfaceLanguage);
        QFETCH(int, language);
        QFETCH(QString, hl);
        QFETCH(QString, lr);
        const QStringList fields = fieldsOf(examplesSearchAddress(
            strings_.raw(str::kExamplesSearchAddress), static_cast<LanguageCode>(interfaceLanguage),
            QStringLiteral("x"), QString(), static_cast<LanguageCode>(language)));
        QCOMPARE(fields.value(2), hl);
        QCOMPARE(fields.value(8), lr);
    }

    // A typed text must stay inside its own field: it can neither add a field, nor end the
    // query, nor fill a placeholder.
    void typedTextCannotChangeTheQuery_data() {
        // encodeQueryField percent-encodes reserved and control characters and turns spaces into
        // plus signs. It keeps letters, digits and - _ . ~ as they are. It encodes through
        // Windows-1252, so œ becomes %9C and € %80, while a character with no Windows-1252 form
        // becomes '?' and so %3F.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("field separators") << "a&num=1000"
                                          << "a%26num%3D1000";
        QTest::newRow("fragment") << "x#y"
                                  << "x%23y";
        QTest::newRow("plus and percent") << "1+1 100%"
                                          << "1%2B1+100%25";
        QTest::newRow("a placeholder") << "<CONTEXT>"
                                       << "%3CCONTEXT%3E";
        QTest::newRow("path and query marks") << "../?a=b"
                                              << "..%2F%3Fa%3Db";
        QTest::newRow("quotes and controls") << S("\"x\"\t'y'") << "%22x%22%09%27y%27";
        QTest::newRow("unreserved stay") << "A-z_0.9~"
                                         << "A-z_0.9~";
        QTest::newRow("Windows-1252 bytes") << S("œuvre €") << "%9Cuvre+%80";
        QTest::newRow("no Windows-1252 form") << S("日本") << "%3F%3F";
    }
    void typedTextCannotChangeTheQuery() {
        QFETCH(QString, typed);
        QFETCH(QString, encoded);
        QCOMPARE(encodeQueryField(typed), encoded);
        // The same text fills both the expression and context fields. Whatever was typed, the
        // address must still parse strictly, have no fragment, keep exactly nine items and leave
        // num at 10.
        const QString address = examplesSearchAddress(strings_.raw(str::kExamplesSearchAddress),
                                                      kEnglish, typed, typed, kFrench);
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 9);
        QCOMPARE(fieldsOf(address).value(5), QStringLiteral("as_epq=") + encoded);
        QCOMPARE(fieldsOf(address).value(6), QStringLiteral("as_oq=") + encoded);
        QCOMPARE(query.queryItemValue(QStringLiteral("num")), QStringLiteral("10"));
    }

    // An empty expression is not refused: search() still opens an address, with as_epq left empty.
    void anEmptyExpressionStillSearches() {
        auto d = open();
        d->search();
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(fieldsOf(opened_[0]).value(5), QStringLiteral("as_epq="));
    }

    // With French as the interface language, the title, label and button take the French texts.
    // The list holds eight language names in French, English first and Latin last, with English
    // selected. Controls are found by object names made of their numbers.
    void textsAndListFollowTheInterfaceLanguage() {
        strings_.setInterfaceLanguage(kFrench);
        auto d = open();
        QCOMPARE(d->windowTitle(), QStringLiteral("Recherche sur Internet"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1619"))->text(),
                 QStringLiteral("Tapez une expression :"));
        QCOMPARE(d->searchButton()->text(), QStringLiteral("Rechercher des exemples"));
        QCOMPARE(d->languageList()->count(), 8);
        QCOMPARE(d->languageList()->itemText(0), QStringLiteral("anglais"));
        QCOMPARE(d->languageList()->itemText(7), QStringLiteral("latin"));
        QCOMPARE(d->languageList()->currentIndex(), 0); // English
        for (int id : {1615, 1616, 1617, 1618, 1620, 1621, 1622, 1623, 1624, 1625})
            QVERIFY2(d->findChild<QWidget*>(QString::number(id)), qPrintable(QString::number(id)));
    }
};

QTEST_MAIN(InternetExamplesDialogTest)
#include "InternetExamplesDialogTest.moc"
