#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsdb {

// Gives a test a system of its own: while it lives, the temporary folder, the registry and the
// profile files start empty, for every module of the process. It also holds a folder for the
// test's own files. Everything is removed afterwards.
//
// A `name` is relative to that folder and may have subfolders.
class ScopedSystemRoot {
 public:
  ScopedSystemRoot();
  ScopedSystemRoot(const ScopedSystemRoot&) = delete;
  ScopedSystemRoot& operator=(const ScopedSystemRoot&) = delete;
  ~ScopedSystemRoot();

  // A full path with drive and backslashes; without a name the folder, ending in a backslash.
  std::u16string Path(std::u16string_view name = {}) const;

  // The same for the C and C++ libraries.
  std::string NativePath(std::u16string_view name = {}) const;

  // Makes the file and any folder above it. Answers its Path.
  std::u16string Write(std::u16string_view name, std::string_view bytes) const;

  // Empty for a missing file.
  std::string Read(std::u16string_view name) const;

  // The files in the test's folder and in the temporary folder: sorted, subfolders as "a/b".
  std::vector<std::string> Files() const;
  std::vector<std::string> TemporaryFiles() const;

 private:
  // One pair for each system.
  void Redirect();
  void Restore();

  void SetVariable(const char16_t* name, const std::u16string& value);

  struct SavedVariable {
    const char16_t* name;
    std::u16string value;
  };

  std::u16string root_;
  std::vector<SavedVariable> savedVariables_;
};

}  // namespace tsdb
