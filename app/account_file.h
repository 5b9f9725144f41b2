// The account file "data.ini" beside the program: one account, its password, the remember flag.
#pragma once

#include <string>

#include "runtime.h"

// The path of the account file, built anew for every item read or written.
Text AccountFilePath(Runtime& rt);

// The content written when the file is missing.
std::string DefaultAccountFileContent();

Text ReadAccountItem(Runtime& rt, const char* section, const char* key);
void WriteAccountItem(Runtime& rt, const char* section, const char* key, std::string_view value);
