#include "profile.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Length of the character starting at text[i]: 2 for a lead byte with a valid trail byte, else 1.
size_t CharLength(std::string_view text, size_t i) {
  return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
                 IsTrailByte(static_cast<unsigned char>(text[i + 1]))
             ? 2
             : 1;
}

std::string_view TrimBlanks(std::string_view text) {
  size_t begin = 0, end = text.size();
  // Blanks are below 0x40, so they are never a trail byte: trimming by byte is safe.
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-insensitive for ASCII letters only, walking by GBK character so that a trail byte such as
// 0x41 'A' never matches 0x61 'a'.
bool NamesMatch(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    if (CharLength(a, i) == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
      ++i;
    }
  }
  return true;
}

// Position of the first character c (a single-byte one) in text, or npos.
size_t FindChar(std::string_view text, char c) {
  // Below 0x40 a byte is never a trail byte, so a plain search finds the same place, faster.
  if (static_cast<unsigned char>(c) < 0x40) return text.find(c);
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

// Position of the last character c (a single-byte one that can be a trail byte) in text, or npos.
size_t FindLastChar(std::string_view text, char c) {
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == c) last = i;
  }
  return last;
}

// One line of the content: [begin, end) is its text without the line end; next is where the
// following line starts (content.size() after the last one).
struct Line {
  size_t begin = 0, end = 0, next = 0;
  bool hasLineEnd = false;
};

// A line ends in CR LF, LF or a lone CR, as Windows' own profile functions read it. The lines are
// found with memchr (neither byte is ever a trail byte); the next LF is remembered, so that many
// lone CRs before one LF do not send every line searching to that LF again.
class LineScanner {
 public:
  explicit LineScanner(std::string_view content) : content_(content) {}

  Line At(size_t begin) {
    Line line;
    line.begin = begin;
    if (!searched_ || (newline_ != std::string_view::npos && newline_ < begin)) {
      newline_ = content_.find('\n', begin);
      searched_ = true;
    }
    size_t stop = newline_ == std::string_view::npos ? content_.size() : newline_;
    size_t cr = content_.substr(begin, stop - begin).find('\r');
    size_t end = cr == std::string_view::npos ? stop : begin + cr;
    if (end == content_.size()) {
      line.end = line.next = content_.size();
    } else {
      line.end = end;
      line.next = end + (content_[end] == '\r' && end + 1 == newline_ ? 2 : 1);
      line.hasLineEnd = true;
    }
    return line;
  }

 private:
  std::string_view content_;
  bool searched_ = false;
  size_t newline_ = std::string_view::npos;  // the next LF at or after the line asked for; npos: none left
};

// Ignored: blank, or a '[' line without ']', which is neither a header nor an item.
enum class LineKind { Ignored, Header, Item };

// What a line is and its name (the section's or the key's, trimmed). Values are only looked at
// for the one item that matches, which keeps a scan through a large file cheap.
struct ParsedLine {
  LineKind kind = LineKind::Ignored;
  std::string_view name;
  size_t nameEnd = 0;     // offset in the content where an item's key ends (its trailing blanks dropped)
  size_t valueBegin = 0;  // offset in the content just after an item's '=', or npos without one
};

ParsedLine Parse(std::string_view content, const Line& line) {
  ParsedLine parsed;
  size_t first = line.begin;
  while (first < line.end && IsBlank(content[first])) ++first;
  if (first == line.end) return parsed;
  std::string_view text = content.substr(first, line.end - first);

  if (text[0] == '[') {
    std::string_view rest = text.substr(1);
    size_t close = FindLastChar(rest, ']');
    if (close == std::string_view::npos) return parsed;
    parsed.kind = LineKind::Header;
    parsed.name = TrimBlanks(rest.substr(0, close));
    return parsed;
  }

  parsed.kind = LineKind::Item;
  size_t equals = FindChar(text, '=');
  parsed.name = TrimBlanks(text.substr(0, equals));
  parsed.nameEnd = first + (parsed.name.data() - text.data()) + parsed.name.size();
  parsed.valueBegin = equals == std::string_view::npos ? std::string_view::npos : first + equals + 1;
  return parsed;
}

// Where a section and a key stand in the content, as far as they are there.
struct Location {
  bool sectionFound = false;
  // Offset just after the section's last item line (or its header line when it has no items),
  // and whether that line ends with a line end.
  size_t insertAt = 0;
  bool insertAfterLineEnd = true;
  bool keyFound = false;
  Line itemLine;
  ParsedLine item;
};

Location Locate(std::string_view content, std::string_view section, std::string_view key) {
  Location where;
  LineScanner lines(content);
  for (size_t pos = 0; pos < content.size();) {
    Line line = lines.At(pos);
    pos = line.next;
    ParsedLine parsed = Parse(content, line);
    if (!where.sectionFound) {
      if (parsed.kind == LineKind::Header && NamesMatch(parsed.name, section)) {
        where.sectionFound = true;
        where.insertAt = line.next;
        where.insertAfterLineEnd = line.hasLineEnd;
      }
      continue;
    }
    if (parsed.kind == LineKind::Header) break;  // the section ends at the next header
    if (parsed.kind == LineKind::Item) {
      if (NamesMatch(parsed.name, key)) {
        where.keyFound = true;
        where.itemLine = line;
        where.item = parsed;
        return where;
      }
      where.insertAt = line.next;
      where.insertAfterLineEnd = line.hasLineEnd;
    }
  }
  return where;
}

std::string_view ItemValue(std::string_view content, const Location& where) {
  if (where.item.valueBegin == std::string_view::npos) return {};
  return TrimBlanks(content.substr(where.item.valueBegin, where.itemLine.end - where.item.valueBegin));
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The longest prefix of at most limit bytes that ends on a character boundary.
std::string_view CutToFit(std::string_view value, size_t limit) {
  if (value.size() <= limit) return value;
  size_t end = 0;
  while (end < value.size()) {
    size_t next = end + CharLength(value, end);
    if (next > limit) break;
    end = next;
  }
  return value.substr(0, end);
}

}  // namespace

std::string ReadProfileItem(std::string_view content, std::string_view section, std::string_view key,
                              size_t bufferSize) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (section.empty() || key.empty() || bufferSize == 0) return {};
  Location where = Locate(content, section, key);
  if (!where.keyFound) return {};
  std::string_view value = Unquote(ItemValue(content, where));
  value = value.substr(0, value.find('\0'));
  return std::string(CutToFit(value, bufferSize - 1));
}

std::string WriteProfileItem(std::string_view content, std::string_view section, std::string_view key,
                               std::string_view value) {
  if (TrimBlanks(section).empty() || TrimBlanks(key).empty()) return std::string(content);
  Location where = Locate(content, TrimBlanks(section), TrimBlanks(key));
  std::string out;
  out.reserve(content.size() + section.size() + key.size() + value.size() + 8);

  if (where.keyFound) {
    // Keep the line's key as the file spells it; only the value and the '=' before it change.
    size_t cut = where.item.valueBegin != std::string_view::npos ? where.item.valueBegin : where.item.nameEnd;
    out.append(content.substr(0, cut));
    if (where.item.valueBegin == std::string_view::npos) out += '=';
    out.append(value);
    out.append(content.substr(where.itemLine.end));
    return out;
  }

  if (where.sectionFound) {
    out.append(content.substr(0, where.insertAt));
    if (!where.insertAfterLineEnd) out += "\r\n";
    out.append(key).append("=").append(value).append("\r\n");
    out.append(content.substr(where.insertAt));
    return out;
  }

  out.append(content);
  if (!content.empty() && content.back() != '\n' && content.back() != '\r') out += "\r\n";
  out.append("[").append(section).append("]\r\n");
  out.append(key).append("=").append(value).append("\r\n");
  return out;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x01 && static_cast<unsigned char>(text[i]) <= 0x20) ++i;
  return text.substr(i);
}
