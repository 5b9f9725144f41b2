/*
 * Checks that joining adds no separator and that comparison orders text by byte value.
 */
#include <gtest/gtest.h>

#include "texts.h"

TEST(Texts, JoinTextsKeepsOrderAndEmptyParts) {
  EXPECT_EQ(JoinTexts({}), "");
  EXPECT_EQ(JoinTexts({"", "a", "", "bc"}), "abc");
  EXPECT_EQ(JoinTexts({"账号【", "123", "】登陆成功！"}), "账号【123】登陆成功！");
}

TEST(Texts, CompareTextsIsBytewise) {
  struct Case { const char* a; const char* b; int expected; };
  // 0xB0 must compare as unsigned 176, above 'a' at 97; as a signed char it would be -80 and sort
  // below.
  const Case cases[] = {
      {"", "", 0}, {"123", "123", 0}, {"abc", "ABC", 1}, {"ABC", "abc", -1},
      {"123", "123 ", -1}, {"", "a", -1}, {"\xB0\xA1", "a", 1},  // GBK lead bytes sort above ASCII
  };
  // The match is exact, so a raw byte difference such as 32 for "abc" against "ABC" fails.
  for (const auto& c : cases) EXPECT_EQ(CompareTexts(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}
