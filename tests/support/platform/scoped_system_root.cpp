#include "support/platform/scoped_system_root.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/native_path.h"
#include "platform/system/process.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

namespace fs = std::filesystem;

fs::path LibraryPath(std::u16string_view path) {
  const std::string native = NativePath(path);
  return std::u8string(native.begin(), native.end());
}

std::u16string MakeNewFolder() {
  char16_t temporary[MAX_PATH];
  const std::u16string parent(temporary, GetTempPathW(MAX_PATH, temporary));
  const std::string prefix = "tsdb-test-" + std::to_string(GetCurrentProcessId()) + '-';
  for (int attempt = 0;; ++attempt) {
    const std::u16string folder = parent + FromUtf8(prefix + std::to_string(attempt));
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder + u'\\';
    if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
  }
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

ScopedSystemRoot::ScopedSystemRoot() : root_(MakeNewFolder()) {
  fs::create_directory(LibraryPath(root_ + u"files"));
  fs::create_directory(LibraryPath(root_ + u"temp"));
  Redirect();
}

ScopedSystemRoot::~ScopedSystemRoot() {
  Restore();
  for (const auto& [name, value] : savedVariables_) {
    SetEnvironmentVariableW(name, value.empty() ? nullptr : value.c_str());
  }
  std::error_code ignored;
  fs::remove_all(LibraryPath(root_), ignored);
}

std::u16string ScopedSystemRoot::Path(std::u16string_view name) const {
  std::u16string path = (root_ + u"files\\").append(name);
  std::replace(path.begin(), path.end(), u'/', u'\\');
  return path;
}

std::string ScopedSystemRoot::NativePath(std::u16string_view name) const {
  std::string path = tsdb::NativePath(Path(name));
  if (name.empty() && !path.ends_with('\\')) path += '/';
  return path;
}

std::u16string ScopedSystemRoot::Write(std::u16string_view name, std::string_view bytes) const {
  const fs::path path = LibraryPath(Path(name));
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + ToUtf8(name));
  }
  return Path(name);
}

std::string ScopedSystemRoot::Read(std::u16string_view name) const {
  std::ifstream file(LibraryPath(Path(name)), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> ScopedSystemRoot::Files() const {
  return FilesUnder(LibraryPath(root_ + u"files"));
}

std::vector<std::string> ScopedSystemRoot::TemporaryFiles() const {
  return FilesUnder(LibraryPath(root_ + u"temp"));
}

void ScopedSystemRoot::SetVariable(const char16_t* name, const std::u16string& value) {
  char16_t old[MAX_PATH] = {};
  GetEnvironmentVariableW(name, old, MAX_PATH);
  savedVariables_.push_back({name, old});
  SetEnvironmentVariableW(name, value.c_str());
}

}  // namespace tsdb
