/*
 * Checks that QtTranslations installs Qt's own catalogue for the chosen interface language, so
 * that texts Qt draws itself follow that language. These texts include dialog titles, edit box
 * menus and key names. The tests read texts back through QCoreApplication::translate and
 * QKeySequence, so whatever a QtTranslations installs applies to the whole application. Switching
 * to English, or destroying the object, must therefore bring Qt's English source texts back. A
 * catalogue folder can be passed in, and with an empty folder only English can be set.
 */
#include "platform/QtTranslations.h"

#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>

using namespace ov;

namespace {

// Returns its English source text exactly when no Qt catalogue is installed, so the tests use it
// as the sign of whether a translation is in force.
QString selectFont() {
    return QCoreApplication::translate("QFontDialog", "Select Font");
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per interface language other than English, giving the expected undo label (the
    // ampersand marks its mnemonic) and the native spelling of Shift+Delete.
    void everyInterfaceLanguageHasQtsTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("undo");        // the edit box's context menu
        QTest::addColumn<QString>("shiftDelete"); // key names in menus
        QTest::newRow("French") << int(kFrench) << QStringLiteral("&Annuler")
                                << QStringLiteral("Maj+Suppr");
        QTest::newRow("Spanish") << int(kSpanish) << QStringLiteral("&Deshacer")
                                 << QStringLiteral("May\u00fasculas+Suprimir");
        QTest::newRow("German") << int(kGerman) << QStringLiteral("&R\u00fcckg\u00e4ngig")
                                << QStringLiteral("Umschalt+Entf");
        QTest::newRow("Italian") << int(kItalian) << QStringLiteral("Ann&ulla")
                                 << QStringLiteral("Shift+Canc");
        // Brazilian keyboards say "Shift" and "Del".
        QTest::newRow("Portuguese")
            << int(kPortuguese) << QStringLiteral("&Desfazer") << QStringLiteral("Shift+Del");
    }
    void everyInterfaceLanguageHasQtsTexts() {
        QFETCH(int, code);
        QFETCH(QString, undo);
        QFETCH(QString, shiftDelete);
        QtTranslations translations;
        QVERIFY(translations.setInterfaceLanguage(LanguageCode(code)));
        QVERIFY(!translations.loadedFile().isEmpty());
        // The translated text is printed on failure, so a wrong catalogue shows which language
        // came out.
        QVERIFY2(selectFont() != QStringLiteral("Select Font"), qPrintable(selectFont()));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
        // NativeText makes QKeySequence name the keys through the installed catalogue, so this
        // checks key names as menus show them and not only menu entries.
        QCOMPARE(QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText),
                 shiftDelete);
    }

    void switchingReplacesTheTexts() {
        QtTranslations translations;
        QVERIFY(translations.setInterfaceLanguage(kFrench));
        const QString french = selectFont();
        QVERIFY(translations.setInterfaceLanguage(kGerman));
        const QString german = selectFont();
        QVERIFY(german != french && german != QStringLiteral("Select Font"));
        // English is reached by unloading, not by loading a file, which is why loadedFile is empty
        // afterwards.
        QVERIFY(translations.setInterfaceLanguage(kEnglish));
        QCOMPARE(selectFont(), QStringLiteral("Select Font"));
        QVERIFY(translations.loadedFile().isEmpty());

        // Going away takes its texts with it.
        {
            // A second object installs its own catalogue, and its destructor at the end of the
            // block must take it out again.
            QtTranslations spanish;
            QVERIFY(spanish.setInterfaceLanguage(kSpanish));
            QVERIFY(selectFont() != QStringLiteral("Select Font"));
        }
        QCOMPARE(selectFont(), QStringLiteral("Select Font"));
    }

    void withoutCataloguesQtStaysEnglish() {
        QTemporaryDir empty;
        // The empty folder means no catalogue can be found for any language.
        QtTranslations translations(empty.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No translation")));
        // Failure is reported by the return value and by a warning, which the line above expects
        // so that it does not fail the test.
        QVERIFY(!translations.setInterfaceLanguage(kFrench));
        QCOMPARE(selectFont(), QStringLiteral("Select Font"));
        // English needs no catalogue, so it still succeeds from the empty folder.
        QVERIFY(translations.setInterfaceLanguage(kEnglish));
        // Norwegian and Latin are not interface languages.
        QVERIFY(translations.setInterfaceLanguage(8));
        QCOMPARE(selectFont(), QStringLiteral("Select Font"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
