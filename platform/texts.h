// Text helpers shared by the program and the runtime.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Joins the parts in order; always gives a text.
std::string JoinTexts(std::initializer_list<std::string_view> parts);

// Byte-wise comparison: -1, 0 or 1. An empty text and "no text" are the same.
int CompareTexts(std::string_view a, std::string_view b);
