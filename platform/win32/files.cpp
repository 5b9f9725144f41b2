// Files and profile items: the program directory, the account file's existence, its default
// content and its items. The profile rules themselves live in profile.cpp and work on the file's
// bytes; this file only moves those bytes between the disk and memory.
//
// An item is written by building the whole new content in memory and putting it in place of the
// old file in one rename, so that a write that fails half way (a full disk, a crash, a file that
// cannot be replaced) never leaves a cut-off account file behind.
#include "services.h"

#include <windows.h>


#include "profile.h"
#include "wide.h"

namespace win32 {
namespace {

// The buffer of one item read, its terminating NUL included.
constexpr size_t kItemBufferSize = 10240;

// WriteFile and ReadFile take a DWORD count: large contents go in pieces.
constexpr DWORD kChunk = 16u << 20;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  bool Close() {
    if (!valid()) return true;
    bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD piece = bytes.size() < kChunk ? DWORD(bytes.size()) : kChunk;
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

enum class ReadResult { Read, Missing, Unreadable };

// The whole content of a file. A folder, a file that another program holds without sharing it for
// reading, or a file that vanishes while we read it is unreadable; a path that names nothing is
// missing.
ReadResult ReadWholeFile(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing
                                                                          : ReadResult::Unreadable;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 || uint64_t(size.QuadPart) > bytes.max_size()) {
    return ReadResult::Unreadable;
  }
  bytes.resize(size_t(size.QuadPart));
  size_t got = 0;
  while (got < bytes.size()) {
    size_t left = bytes.size() - got;
    DWORD piece = left < kChunk ? DWORD(left) : kChunk;
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data() + got, piece, &read, nullptr)) return ReadResult::Unreadable;
    if (read == 0) break;  // the file shrank since we asked its size
    got += read;
  }
  bytes.resize(got);
  return ReadResult::Read;
}

// Blank in the profile rules' sense: a name made only of these is no name.
bool IsBlankName(std::string_view name) {
  for (char c : name) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// The temporary file beside `path` that a write prepares. It carries the process id, so two
// copies of the program writing at once do not share one.
std::wstring TemporaryPathFor(const std::wstring& path) {
  return path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
}

// Puts `content` in place of the file at `path`: written whole into a temporary file in the same
// folder, flushed, then renamed over the old file. On any failure the temporary file goes and the
// old file stays as it was.
bool ReplaceFileContent(const std::wstring& path, DWORD keptAttributes, std::string_view content) {
  std::wstring temporary = TemporaryPathFor(path);
  FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              keptAttributes ? keptAttributes : FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  bool written = WriteAll(file.get(), content) && FlushFileBuffers(file.get());
  written = file.Close() && written;
  if (written && MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace

std::string GetRunDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    // A cut-off name fills the whole buffer: ask again with more room (long paths reach 32767).
    if (path.size() >= 65536) return {};
    path.resize(path.size() * 2);
  }
  size_t slash = path.rfind(L'\\');
  if (slash == std::wstring::npos) return {};
  path.resize(slash);
  return Gbk(path);
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WriteToFile(std::string_view path, std::initializer_list<std::string_view> data) {
  if (path.empty()) return false;
  std::wstring wide = Wide(path);
  // Windows refuses to empty a read-only file; say so ourselves, since not every file system
  // under us does (Wine run by root would empty it).
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
  FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  for (std::string_view part : data) {
    if (!part.empty() && !WriteAll(file.get(), part)) return false;
  }
  return file.Close();
}

std::string ReadConfigItem(std::string_view file, std::string_view section, std::string_view key) {
  file = SkipLeadingBlanks(file);
  section = SkipLeadingBlanks(section);
  key = SkipLeadingBlanks(key);
  if (file.empty() || section.empty() || key.empty()) return {};
  std::string content;
  if (ReadWholeFile(Wide(file), content) != ReadResult::Read) return {};  // unreadable reads as missing
  return ReadProfileItem(content, section, key, kItemBufferSize);
}

bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
  if (file.empty() || IsBlankName(section) || IsBlankName(key)) return false;
  std::wstring path = Wide(file);

  // Only a plain file, or nothing, is written: a folder of that name stays as it is, and a file the
  // user made read-only is not replaced behind his back.
  DWORD attributes = GetFileAttributesW(path.c_str());
  DWORD kept = 0;
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  }

  // A file we cannot read (another program holds it without sharing) must not be taken for an
  // empty one: writing then would throw its other items away.
  std::string content;
  ReadResult read = ReadWholeFile(path, content);
  if (read == ReadResult::Unreadable) return false;

  std::string updated = WriteProfileItem(content, section, key, value);
  if (read == ReadResult::Read && updated == content) return true;  // the item already holds the value
  return ReplaceFileContent(path, kept, updated);
}

}  // namespace win32
