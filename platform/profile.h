// Reading and writing items of a profile (INI) file such as "data.ini", on the file's bytes.
//
// The file is GBK text. A section starts with a line "[name]"; the items under it are lines
// "key=value". The functions work on bytes and never on the process's code page, so the program
// reads its file the same way on every Windows locale. The rules, where a file could be read in
// more than one way:
//
// - Lines end in "\r\n", "\n" or a lone "\r"; the last line may lack its line end.
// - Names and values lose the blanks (space, tab) around them. Section and key names match
//   without regard to the case of ASCII letters; a two-byte GBK character matches only itself
//   (its trail byte may look like an ASCII letter, ']' or '\\' but is never taken for one).
// - A line whose first non-blank byte is '[' starts a section when it holds a ']': the name runs
//   to the last ']' of the line, and anything after that ']' is ignored. A '[' line without ']'
//   is neither a header nor an item: the lines after it stay in the section before it. (Both as
//   Windows' own profile functions read a file.) A section named by nobody (before the first
//   header, or "[]") is never read or written.
// - Any other line that is not blank is an item of the current section: its key runs to the
//   first '=', its value is the rest of the line. A line without '=' is an item whose whole text
//   is the key and whose value is empty, so writing that key turns the line into key=value.
// - A value enclosed in a matching pair of '"' or '\'' is read without them.
// - The first section of a name is the section: a later header with the same name starts a
//   section that is never read or written. Within the section the first item of a key wins on
//   read and is the one a write replaces.
// - NUL bytes and bytes that are no valid GBK are ordinary bytes of the line they stand in. A
//   lead byte that lacks a valid trail byte stands alone. Since a read result goes back as a
//   NUL-terminated text, it ends at the first NUL byte of the value.
// - Both functions take time linear in the size of the content.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Value of key in section, read from a profile file's content. bufferSize counts the terminating
// NUL, so at most bufferSize-1 bytes come back; a value that does not fit is cut there, one byte
// shorter when the cut would leave the lead byte of a GBK character without its trail byte.
// A missing section or key, and a section or key that is empty once its blanks are gone, read
// as "".
std::string ReadProfileItem(std::string_view content, std::string_view section, std::string_view key,
                              size_t bufferSize = 10240);

// The file's new content after key=value has been written into section. An existing item is
// replaced in place: the bytes after its '=' up to its line end become value, and every other
// byte of the file stays as it was. A new key goes on a line of its own after the last item of
// its section (right after the header when the section has none); a new section goes at the end
// of the file, after a line end is added when the file lacks a final one. New lines are written
// as key=value with no blanks and end in "\r\n". Section, key and value are written as given,
// without trimming; they are matched against the file's names as the read matches them. A section
// or key that is empty once its blanks are gone leaves the content unchanged.
std::string WriteProfileItem(std::string_view content, std::string_view section, std::string_view key,
                               std::string_view value);

// Skips leading bytes 0x01..0x20 (control characters and blanks).
std::string_view SkipLeadingBlanks(std::string_view text);
