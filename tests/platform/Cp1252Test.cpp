/*
 * Checks the conversion between QString and Windows-1252 bytes both ways. Every one of the 256
 * byte values must survive a trip to text and back, and conversion to bytes writes one '?' for
 * each character that has no byte and counts those characters.
 */
#include "platform/Cp1252.h"

#include <QTest>

using namespace ov;

class Cp1252Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips() {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        const QString text = fromCp1252(all);
        // Each byte becomes exactly one UTF-16 unit, 256 in all.
        QCOMPARE(text.size(), qsizetype(256));
        // Starts at 1 so the check for 0 proves toCp1252 sets the count rather than leaving it
        // untouched.
        std::size_t unmapped = 1;
        QCOMPARE(toCp1252(text, &unmapped), all);
        QCOMPARE(unmapped, std::size_t(0));
    }

    void convert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unmapped");
        QTest::newRow("accents") << QStringLiteral("\u00e9t\u00e9 \u00c0")
                                 << QByteArray("\xE9t\xE9 \xC0") << 0;
        QTest::newRow("euro, bullet, dash")
            << QStringLiteral("\u20ac\u2022\u2014") << QByteArray("\x80\x95\x97") << 0;
        QTest::newRow("no such byte") << QStringLiteral("a\u0142b") << QByteArray("a?b") << 1;
        // One character outside the basic plane is one '?', not two.
        QTest::newRow("surrogate pair") << QStringLiteral("x\U0001F600y") << QByteArray("x?y") << 1;
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + QStringLiteral("z") << QByteArray("?z") << 1;
    }
    void convert() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, unmapped);
        std::size_t missing = 0;
        QCOMPARE(toCp1252(text, &missing), bytes.toStdString());
        QCOMPARE(int(missing), unmapped);
        // The reverse is checked only when nothing was replaced, since a '?' cannot give back the
        // lost character.
        if (unmapped == 0) QCOMPARE(fromCp1252(bytes.toStdString()), text);
    }
};

QTEST_MAIN(Cp1252Test)
#include "Cp1252Test.moc"
