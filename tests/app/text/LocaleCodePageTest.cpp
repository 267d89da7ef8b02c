// SPDX-License-Identifier: MIT
// The code page a run takes from the locale that sets the character type.
#include "app/text/LocaleCodePage.h"
#include "tests/support/TestClasses.h"

#include <QTest>

#include <map>

// Checks the two steps that lead from the environment to a code page, each with its own table. One
// maps a locale's name to a page, the other picks the locale's name out of LC_ALL, LC_CTYPE and
// LANG. The second is given a lookup function in place of the real environment, so the result does
// not depend on the machine the tests run on.
class TLocaleCodePageTest : public QObject {
    Q_OBJECT

private slots:
    void pageOfLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("page");
        QTest::newRow("Russian") << "ru_RU.UTF-8" << 1251;
        QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << 1251;
        QTest::newRow("Polish") << "pl_PL.UTF-8" << 1250;
        // The modifier after @ tells the script, and the script decides the page: the same sr_RS
        // gives 1250 with @latin and 1251 without it.
        QTest::newRow("Serbian in Latin letters") << "sr_RS@latin" << 1250;
        QTest::newRow("Serbian") << "sr_RS" << 1251;
        QTest::newRow("Serbian of Montenegro") << "sr_ME.UTF-8" << 1251;
        QTest::newRow("Uzbek") << "uz_UZ" << 1254;
        QTest::newRow("Uzbek in Cyrillic letters") << "uz_UZ@cyrillic" << 1251;
        QTest::newRow("Greek") << "el_GR.UTF-8" << 1253;
        QTest::newRow("Turkish") << "tr_TR.UTF-8" << 1254;
        // "iw" is the former language code of Hebrew, now "he"; systems may still use it.
        QTest::newRow("Hebrew, old code") << "iw_IL" << 1255;
        QTest::newRow("Persian") << "fa_IR" << 1256;
        QTest::newRow("Lithuanian") << "lt_LT.UTF-8" << 1257;
        QTest::newRow("Vietnamese") << "vi_VN" << 1258;
        QTest::newRow("Thai") << "th_TH.UTF-8" << 874;
        // The encoding after the dot has no say: EUC still gives 932, as GB18030 below still gives
        // 936.
        QTest::newRow("Japanese in EUC") << "ja_JP.eucJP" << 932;
        QTest::newRow("Korean") << "ko_KR.UTF-8" << 949;
        // For Chinese the language alone is not enough. Taiwan and Hong Kong take 950, mainland
        // China and Singapore 936.
        QTest::newRow("Chinese of Taiwan") << "zh_TW.UTF-8" << 950;
        QTest::newRow("Chinese of Hong Kong") << "zh_HK" << 950;
        QTest::newRow("Chinese in GB18030") << "zh_CN.GB18030" << 936;
        QTest::newRow("Chinese of Singapore") << "zh_SG.UTF-8" << 936;
        // Windows has no single-byte or double-byte page for Hindi or Armenian, so these runs use
        // UTF-8.
        QTest::newRow("Hindi") << "hi_IN" << Utf8CodePage;
        QTest::newRow("Armenian") << "hy_AM.UTF-8" << Utf8CodePage;
        QTest::newRow("English") << "en_GB.UTF-8" << 1252;
        QTest::newRow("German with a modifier") << "de_DE@euro" << 1252;
        QTest::newRow("C") << "C" << 1252;
        QTest::newRow("C in UTF-8") << "C.UTF-8" << 1252;
        QTest::newRow("POSIX") << "POSIX" << 1252;
        // An empty name is what the lookup below yields when no variable is set, so it needs a
        // page too.
        QTest::newRow("no locale") << "" << 1252;
    }
    void pageOfLocale() {
        QFETCH(QString, locale);
        QFETCH(int, page);
        QCOMPARE(CodePageOfLocale(locale.toStdString()), page);
    }

    void localeOfCharacterType_data() {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("characterType");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // A null string stands for a variable that is not set.
        QTest::newRow("LC_ALL over the others") << "ru_RU"
                                                << "ja_JP"
                                                << "el_GR"
                                                << "ru_RU";
        QTest::newRow("LC_CTYPE over LANG") << QString() << "ja_JP"
                                            << "el_GR"
                                            << "ja_JP";
        // "" makes a QString that is empty but not null, so the variable is set to nothing and the
        // search goes on to LC_CTYPE.
        QTest::newRow("an empty LC_ALL counts as unset") << ""
                                                         << "ja_JP"
                                                         << "el_GR"
                                                         << "ja_JP";
        QTest::newRow("LANG alone") << QString() << QString() << "el_GR"
                                    << "el_GR";
        QTest::newRow("none set") << QString() << QString() << QString() << "";
    }
    void localeOfCharacterType() {
        QFETCH(QString, all);
        QFETCH(QString, characterType);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        // The map owns the bytes, so the pointers handed out by the lookup stay valid during the
        // call.
        const std::map<std::string, QByteArray> variables = {{"LC_ALL", all.toUtf8()},
                                                             {"LC_CTYPE", characterType.toUtf8()},
                                                             {"LANG", language.toUtf8()}};
        // Kept apart from the values because a null QString becomes a byte array whose constData()
        // is still a valid pointer to "". Without these flags an unset variable would look like an
        // empty one.
        const std::map<std::string, bool> set = {{"LC_ALL", !all.isNull()},
                                                 {"LC_CTYPE", !characterType.isNull()},
                                                 {"LANG", !language.isNull()}};
        // Behaves as getenv does: a null pointer for a variable that is not set. Testing found
        // first keeps set.at from throwing on an unknown name.
        const auto environment = [&](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found != variables.end() && set.at(name) ? found->second.constData() : nullptr;
        };
        QCOMPARE(QString::fromStdString(CharacterTypeLocale(environment)), locale);
    }
};

LEXICRAM_TEST_CLASS(TLocaleCodePageTest);
#include "LocaleCodePageTest.moc"
