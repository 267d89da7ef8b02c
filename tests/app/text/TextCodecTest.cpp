// SPDX-License-Identifier: MIT
// Text between the widgets and the tables in every code page a run may use.
#include "app/text/TextCodec.h"
#include "app/text/LocaleCodePage.h"
#include "tests/support/TestClasses.h"

#include <QTest>

namespace {

// Checks a code page's codec in both directions: Decode from bytes to text, Encode back, and the
// two helpers that build on the page's limits, CharactersWithoutBytes and EncodeWithin.
// Single-byte pages are tried with all 256 bytes, then chosen bytes are pinned to exact
// characters, since a round trip alone would also pass with a wrong but consistent mapping. The
// remaining tables cover double-byte pages, UTF-8, damaged input and text that has to be
// shortened. Results are compared as QByteArray, so that Qt Test can show the differing bytes.
QByteArray Bytes(const std::string& bytes) {
    return QByteArray::fromStdString(bytes);
}

const TTextCodec& Codec(int codePage) {
    return TTextCodec::OfCodePage(codePage);
}

// U+FFFD, which Decode is expected to put where bytes form no character.
const QString Replacement = QString(QChar::ReplacementCharacter);

} // namespace

class TTextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteOfASingleBytePageIsOneCharacterBothWays_data() {
        QTest::addColumn<int>("page");
        for (const int page : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258})
            QTest::addRow("%d", page) << page;
    }
    void everyByteOfASingleBytePageIsOneCharacterBothWays() {
        QFETCH(int, page);
        std::string allBytes;
        // Byte 0 is included, so Decode has to go by the string's length and not stop at a zero.
        for (int byte = 0; byte < 256; ++byte)
            allBytes.push_back(static_cast<char>(byte));
        const QString text = Codec(page).Decode(allBytes);
        // One UTF-16 unit for each byte: nothing is dropped, and a combining mark is not merged
        // with the letter before it.
        QCOMPARE(text.size(), 256);
        QVERIFY(!text.contains(Replacement));
        // Fails if two bytes decode to the same character, since only one of them could come back.
        QCOMPARE(Bytes(Codec(page).Encode(text)), Bytes(allBytes));
        // Has to agree with Encode: a character that has a byte must not be reported as lacking
        // one.
        QVERIFY(Codec(page).CharactersWithoutBytes(text).isEmpty());
    }

    void bytesAreWindowsCharacters_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::addRow("1252 ASCII") << 1252 << 0x41 << 0x41;
        QTest::addRow("1252 euro sign") << 1252 << 0x80 << 0x20AC;
        // Bytes the page leaves undefined become the control character of the same number, such as
        // 0x81 to U+0081, so they survive a round trip.
        for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QTest::addRow("1252 undefined %02X", undefined) << 1252 << undefined << undefined;
        QTest::addRow("1252 left double quote") << 1252 << 0x93 << 0x201C;
        QTest::addRow("1252 capital Y diaeresis") << 1252 << 0x9F << 0x0178;
        QTest::addRow("1252 no-break space") << 1252 << 0xA0 << 0xA0;
        QTest::addRow("1252 e acute") << 1252 << 0xE9 << 0xE9;
        QTest::addRow("1252 y diaeresis") << 1252 << 0xFF << 0xFF;
        QTest::addRow("1250 l with stroke") << 1250 << 0xB3 << 0x0142;
        QTest::addRow("1251 small a") << 1251 << 0xE0 << 0x0430;
        QTest::addRow("1251 undefined 98") << 1251 << 0x98 << 0x0098;
        QTest::addRow("1253 alpha") << 1253 << 0xE1 << 0x03B1;
        // This page's unassigned bytes go to the private use area instead, each to a code of its
        // own, so they too can be turned back.
        QTest::addRow("1253 AA") << 1253 << 0xAA << 0xF8F9;
        QTest::addRow("1253 D2") << 1253 << 0xD2 << 0xF8FA;
        QTest::addRow("1253 FF") << 1253 << 0xFF << 0xF8FB;
        QTest::addRow("1254 g breve") << 1254 << 0xF0 << 0x011F;
        QTest::addRow("1255 alef") << 1255 << 0xE0 << 0x05D0;
        QTest::addRow("1255 CA") << 1255 << 0xCA << 0x05BA;
        QTest::addRow("1255 D9") << 1255 << 0xD9 << 0xF88D;
        QTest::addRow("1255 DF") << 1255 << 0xDF << 0xF893;
        QTest::addRow("1255 FB") << 1255 << 0xFB << 0xF894;
        QTest::addRow("1255 FC") << 1255 << 0xFC << 0xF895;
        QTest::addRow("1255 FF") << 1255 << 0xFF << 0xF896;
        QTest::addRow("1256 alef") << 1256 << 0xC7 << 0x0627;
        QTest::addRow("1257 A1") << 1257 << 0xA1 << 0xF8FC;
        QTest::addRow("1257 A5") << 1257 << 0xA5 << 0xF8FD;
        QTest::addRow("1257 a ogonek") << 1257 << 0xE0 << 0x0105;
        QTest::addRow("1258 hook above") << 1258 << 0xD2 << 0x0309;
        QTest::addRow("874 ko kai") << 874 << 0xA1 << 0x0E01;
        QTest::addRow("874 euro sign") << 874 << 0x80 << 0x20AC;
        // Bytes of 932 that are neither a lead byte nor a character still have to be kept when
        // they stand alone.
        QTest::addRow("932 80") << 932 << 0x80 << 0x0080;
        QTest::addRow("932 A0") << 932 << 0xA0 << 0xF8F0;
        QTest::addRow("932 FD") << 932 << 0xFD << 0xF8F1;
        QTest::addRow("932 FE") << 932 << 0xFE << 0xF8F2;
        QTest::addRow("932 FF") << 932 << 0xFF << 0xF8F3;
        // These three control characters keep their own numbers; a conversion table that exchanges
        // them among themselves would fail here.
        QTest::addRow("932 1A") << 932 << 0x1A << 0x001A;
        QTest::addRow("932 1C") << 932 << 0x1C << 0x001C;
        QTest::addRow("932 7F") << 932 << 0x7F << 0x007F;
        // Above 0x7F, yet a whole character in one byte: 0xB1 must not be taken for the lead byte
        // of a pair.
        QTest::addRow("932 half-width katakana") << 932 << 0xB1 << 0xFF71;
    }
    void bytesAreWindowsCharacters() {
        QFETCH(int, page);
        QFETCH(int, byte);
        QFETCH(int, character);
        const std::string asBytes(1, static_cast<char>(byte));
        QCOMPARE(Codec(page).Decode(asBytes), QString(QChar(character)));
        QCOMPARE(Bytes(Codec(page).Encode(QString(QChar(character)))), Bytes(asBytes));
    }

    void textToBytes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("1252 accented words")
            << 1252 << QString("caf\u00e9 na\u00efve") << QByteArray("caf\xe9 na\xefve");
        QTest::addRow("1252 dashes and quotes")
            << 1252 << QString("\u2013\u201cx\u201d") << QByteArray("\x96\x93x\x94");
        QTest::addRow("1252 Latin Extended-A") << 1252 << QString("\u0100b") << QByteArray("?b");
        QTest::addRow("1252 CJK") << 1252 << QString("\u4e2d\u6587") << QByteArray("??");
        // The emoji is two UTF-16 units but gives one "?"; encoding unit by unit would give two.
        QTest::addRow("1252 outside the BMP is one character")
            << 1252 << QString("a\U0001F600b") << QByteArray("a?b");
        QTest::addRow("1251") << 1251 << QString("слово") << QByteArray("\xf1\xeb\xee\xe2\xee");
        QTest::addRow("1250") << 1250 << QString("łódź") << QByteArray("\xb3\xf3\x64\x9f");
        // The page has no byte for either letter, so each is split into a letter and a tone mark
        // that do: U+1EBF into \xea and \xec, U+1EB7 into \xe3 and \xf2. The second needs care,
        // because Unicode's own decomposition takes off the breve first, and the page has no byte
        // for that mark.
        QTest::addRow("1258 precomposed letters")
            << 1258 << QString("\u1ebf\u1eb7") << QByteArray("\xea\xec\xe3\xf2");
        QTest::addRow("932") << 932 << QString("猫a") << QByteArray("\x94\x4c\x61");
        QTest::addRow("932 a character it lacks") << 932 << QString("é") << QByteArray("?");
        QTest::addRow("936") << 936 << QString("猫") << QByteArray("\xc3\xa8");
        QTest::addRow("949") << 949 << QString("고양이") << QByteArray("\xb0\xed\xbe\xe7\xc0\xcc");
        QTest::addRow("950") << 950 << QString("貓") << QByteArray("\xbf\xdf");
        QTest::addRow("UTF-8") << Utf8CodePage << QString("caf\u00e9 \U0001F600")
                               << QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80");
    }
    void textToBytes() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(Codec(page).Encode(text)), bytes);
    }

    void bytesToText_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Split so that the letter a is not read as a third hex digit of \xb1.
        QTest::addRow("932 pairs and single bytes") << 932
                                                    << QByteArray("\x94\x4c\xb1"
                                                                  "a")
                                                    << QString("猫ｱa");
        QTest::addRow("932 lone lead byte at the end")
            << 932 << QByteArray("a\x94") << QString("a") + Replacement;
        QTest::addRow("932 a pair, then a lone lead byte")
            << 932 << QByteArray("\x94\x4c\x94") << QString("猫") + Replacement;
        // 0x20 cannot be a second byte, so only the lead byte is replaced and the space is kept.
        // Swallowing both would lose a good character.
        QTest::addRow("932 lead byte before no second byte")
            << 932 << QByteArray("\x82\x20") << Replacement + " ";
        // The same byte is read by its place: the first 0x80 completes the pair \x81\x80, the
        // second stands alone as U+0080.
        QTest::addRow("932 80 as the second byte of a pair")
            << 932 << QByteArray("\x81\x80\x80") << QString("\u00f7\u0080");
        QTest::addRow("936 lone lead byte") << 936 << QByteArray("\xc3") << Replacement;
        QTest::addRow("949") << 949 << QByteArray("\xb0\xed") << QString("고");
        QTest::addRow("950 lone lead byte")
            << 950 << QByteArray("\xbf\xdf\xbf") << QString("貓") + Replacement;
        // Decoding does not join the letter and its mark, so a precomposed letter that was encoded
        // comes back as two characters.
        QTest::addRow("1258 letter and tone mark")
            << 1258 << QByteArray("\xea\xec") << QString("\u00ea\u0301");
        QTest::addRow("UTF-8") << Utf8CodePage << QByteArray("caf\xc3\xa9") << QString("café");
        QTest::addRow("UTF-8 cut short")
            << Utf8CodePage << QByteArray("ab\xc3") << QString("ab") + Replacement;
        // The mark is dropped and does not show up as U+FEFF before the text.
        QTest::addRow("UTF-8 byte-order mark") << Utf8CodePage
                                               << QByteArray("\xef\xbb\xbf"
                                                             "cat")
                                               << QString("cat");
    }
    void bytesToText() {
        QFETCH(int, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Codec(page).Decode(bytes.toStdString()), text);
    }

    void charactersWithoutBytes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("without");
        // The word has "о" twice but the list has it once: each character is reported a single
        // time, in the order of its first appearance.
        QTest::addRow("Cyrillic in 1252")
            << 1252 << QString("слово") << QStringList{"с", "л", "о", "в"};
        QTest::addRow("French in 1251") << 1251 << QString("café") << QStringList{"é"};
        QTest::addRow("Polish in 1250") << 1250 << QString("łódź") << QStringList{};
        // Letters that Encode can write as a base letter and a tone mark count as having bytes.
        QTest::addRow("Vietnamese in 1258")
            << 1258 << QString("Tiếng Việt đặc biệt") << QStringList{};
        QTest::addRow("Greek in 1253") << 1253 << QString("γάτα") << QStringList{};
        QTest::addRow("Hebrew in 1255") << 1255 << QString("חתול") << QStringList{};
        QTest::addRow("Arabic in 1256") << 1256 << QString("قطة") << QStringList{};
        QTest::addRow("Thai in 874") << 874 << QString("แมว") << QStringList{};
        QTest::addRow("Japanese in 932") << 932 << QString("ねこ猫ネコ€") << QStringList{"€"};
        QTest::addRow("Korean in 932") << 932 << QString("고") << QStringList{"고"};
        QTest::addRow("anything in UTF-8")
            << Utf8CodePage << QString("ok é 猫 \U0001F600") << QStringList{};
    }
    void charactersWithoutBytes() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QStringList, without);
        QCOMPARE(Codec(page).CharactersWithoutBytes(text), without);
    }

    void wholeCharactersFitTheCapacity_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("kept");
        const QString kana = QString("あいうえおかきくけこさしすせそたちつてと");
        // Each kana takes two bytes, so 30 / 2 = 15 of the 20 are kept.
        QTest::addRow("20 kana in 30 bytes") << 932 << kana << 30 << kana.left(15);
        // 2 + 15 * 2 = 32 bytes is too much; 2 + 14 * 2 = 30 fills the capacity exactly, which is
        // allowed.
        QTest::addRow("ab and 15 kanji in 30 bytes")
            << 932 << "ab" + QString("猫").repeated(15) << 30 << "ab" + QString("猫").repeated(14);
        QTest::addRow("whatever fits") << 936 << QString("猫") << 30 << QString("猫");
        QTest::addRow("UTF-8 cut before a two-byte letter")
            << Utf8CodePage << QString("a").repeated(29) + "é" << 30 << QString("a").repeated(29);
        // A letter with its mark takes 1 + 2 = 3 bytes, so ten of them fill 30 of the 31. The byte
        // left over could hold the next "e", but it is left out because its mark would be lost.
        QTest::addRow("UTF-8 letter with its combining mark")
            << Utf8CodePage << QString("e\u0301").repeated(11) << 31
            << QString("e\u0301").repeated(10);
        // The CR alone would fit as byte 200, but a line end is not split, so both its characters
        // go.
        QTest::addRow("UTF-8 CR LF stays whole")
            << Utf8CodePage << QString("a").repeated(199) + "\r\nb" << 200
            << QString("a").repeated(199);
        // All 40 bytes come back despite the capacity of 30, so a caller cannot rely on the result
        // being short enough on these pages.
        QTest::addRow("single-byte pages leave the cut to the table")
            << 1251 << QString("я").repeated(40) << 30 << QString("я").repeated(40);
    }
    void wholeCharactersFitTheCapacity() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QString, kept);
        const std::string bytes =
            Codec(page).EncodeWithin(text, static_cast<std::size_t>(capacity));
        // The expected text is encoded too, so what is compared is the bytes, with no doubt from
        // decoding a cut string.
        QCOMPARE(Bytes(bytes), Bytes(Codec(page).Encode(kept)));
    }
};

LEXICRAM_TEST_CLASS(TTextCodecTest);
#include "TextCodecTest.moc"
