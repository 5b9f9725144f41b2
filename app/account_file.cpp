/*
 * Builds the account file's path and its default text, and routes each item read or write through
 * the runtime's config calls.
 */
#include "account_file.h"

#include "settings.h"
#include "texts.h"

Text AccountFilePath(Runtime& rt) { return JoinTexts({rt.GetRunDirectory(), "\\data.ini"}); }

std::string DefaultAccountFileContent() {
  // Section and key names here must match the constants in account_handlers.h, or later reads miss
  // them.
  return JoinTexts({"[USERNAME]\r\n", "账号=123\r\n", "[PASSWORD]\r\n", "密码=", DefaultPassword, "\r\n",
                    "[SET]\r\n", "记住密码=1\r\n"});
}

Text ReadAccountItem(Runtime& rt, const char* section, const char* key) {
  return rt.ReadConfigItem(AccountFilePath(rt), section, key);
}

void WriteAccountItem(Runtime& rt, const char* section, const char* key, std::string_view value) {
  rt.WriteConfigItem(AccountFilePath(rt), section, key, value);
}
