/*
 * Settings files are read into a string in one go and replaced by way of a draft that is renamed
 * over the old file. Folders are made from the top down. Failures come back as codes made from
 * errno, which has to be read before another call can change it.
 */
#include "platform/posix/system/settings_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/posix/system/descriptor.h"
#include "platform/posix/system_call.h"

namespace tsdb::posix {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

LONG ReadSettingsFile(const std::string& name, std::string& contents) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const Descriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status;
  if (!file || fstat(file.get(), &status) != 0) return ErrorFromErrno(errno);

  contents.resize(status.st_size);
  const ssize_t count = read(file.get(), contents.data(), contents.size());
  if (count < 0) return ErrorFromErrno(errno);
  contents.resize(count);
  return ERROR_SUCCESS;
}

LONG ReplaceSettingsFile(const std::string& name, std::string_view contents) {
  // The draft sits in the same folder because rename cannot cross file systems.
  std::string draft = name + "~XXXXXX";
  const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file) return ErrorFromErrno(errno);

  // mkostemp creates the draft with mode 0600, so an existing file's mode has to be carried over.
  if (struct stat old; stat(name.c_str(), &old) == 0) fchmod(file.get(), old.st_mode);
  if (WriteAll(file.get(), contents) && rename(draft.c_str(), name.c_str()) == 0) {
    return ERROR_SUCCESS;
  }
  const LONG error = ErrorFromErrno(errno);
  unlink(draft.c_str());
  return error;
}

LONG MakeFolders(const std::string& name) {
  // The search starts past a leading slash: /a/b makes /a, then, once find answers npos, /a/b
  // itself.
  for (size_t end = 0; end != name.npos;) {
    end = name.find('/', end + 1);
    if (mkdir(name.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) {
      return ErrorFromErrno(errno);
    }
  }
  return ERROR_SUCCESS;
}

}  // namespace tsdb::posix
