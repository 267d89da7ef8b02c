// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include "store/TemporaryNames.h"

#include <QStringDecoder>
#include <QTest>

namespace {

constexpr qsizetype MaxFileNameBytes = 255;

QByteArray Kanji(int count) {
    return QByteArray("\xE6\xBC\xA2").repeated(count);
}

} // namespace

// The hidden names a save gives its new file: names any medium that takes the
// list's name takes too, and that the clean-up of leftovers knows.
class TTemporaryNameTest : public QObject {
    Q_OBJECT

private slots:
    void longNamesGiveValidNames_data();
    void longNamesGiveValidNames();
};

void TTemporaryNameTest::longNamesGiveValidNames_data() {
    QTest::addColumn<QByteArray>("baseName");

    // Both are cut inside a letter of three bytes.
    QTest::addRow("205 bytes, 67 kanji") << Kanji(67) + ".lst";
    QTest::addRow("254 bytes, 84 kanji") << "a" + Kanji(84) + "b";
}

void TTemporaryNameTest::longNamesGiveValidNames() {
    QFETCH(QByteArray, baseName);
    const std::string list = baseName.toStdString();

    const std::string path = TemporaryName("lists", list);
    QVERIFY(path.starts_with("lists/"));
    const QByteArray name = QByteArray::fromStdString(path.substr(6));

    QVERIFY2(name.size() <= MaxFileNameBytes, qPrintable(QString::number(name.size())));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(name);
    QVERIFY2(!utf8.hasError(), name.toHex().constData());
    QVERIFY(decoded.startsWith('.') && decoded.contains(QString::fromUtf8(Kanji(60))));
    QVERIFY(IsTemporaryNameOf(path.substr(6), list));
}

LEXICRAM_TEST_CLASS(TTemporaryNameTest);

#include "TemporaryNameTest.moc"
