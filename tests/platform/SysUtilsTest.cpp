/*
 * Checks the reading of signed decimal text into an int: TryStrToInt reports success by its return
 * value and fills a reference, while StrToInt throws an Exception that quotes the text.
 */
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

TEST(StrToInt, ReadsSignedDecimalTextAndRefusesTheRest)
{
    // The limits are tested from both sides: 2147483647 is read, 2147483648 refused. Where `ok` is
    // false, `value` is not compared.
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},          {"+7", true, 7},       {"-3", true, -3},
        {"0", true, 0},            {"", false, 0},        {"-", false, 0},
        {"+", false, 0},           {"1.", false, 0},      {"1 ", false, 0},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},  {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(StrToInt, ErrorNamesTheText)
{
    try {
        StrToInt(QStringLiteral("12a"));
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "'12a' is not a valid integer value");
    }
}
