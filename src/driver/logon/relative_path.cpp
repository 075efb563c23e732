/*
 * Joins a relative path to a base folder purely as text, by applying its steps one at a time to
 * the list of the base's folders.
 */
#include "driver/logon/relative_path.h"

#include <vector>

#include "foundation/files/file_system.h"
#include "foundation/text/path.h"
#include "foundation/text/splitting.h"

namespace tsdb {
namespace {

KStringW Normalised(std::u16string_view path) {
  KStringW normalised = path;
  normalised.Trim();
  CKToBackslashes(normalised);
  return normalised;
}

std::vector<KStringW> StepsOf(std::u16string_view path) {
  std::vector<KStringW> steps;
  CKStrTokenize(path, u"\\", steps);
  return steps;
}

}  // namespace

KStringW ResolveRelativePath(std::u16string_view path, std::u16string_view base) {
  if (path.empty() || !CKIsRelativePath(path)) return path;
  KStringW relative = Normalised(path);
  const KStringW start = Normalised(base);
  const std::u16string_view drive = CKSplitPath(start).drive;

  std::vector<KStringW> steps;
  // A path that starts with a backslash counts from the root of the drive, so the folders of the
  // base are left out.
  if (!relative.view().starts_with(u'\\')) steps = StepsOf(start.view().substr(drive.size()));
  for (const KStringW& step : StepsOf(relative)) {
    if (step == u"..") {
      // A ".." at the root has no effect: "..\..\x" from "C:\a" empties the list, ignores the
      // second ".." and gives "C:\x".
      if (!steps.empty()) steps.pop_back();
    } else if (step != u".") {
      steps.push_back(step);
    }
  }
  if (drive.empty() || steps.empty()) return relative;

  KStringW resolved = drive;
  for (const KStringW& step : steps) resolved += u'\\' + step;
  // Splitting into steps loses a closing backslash, so it is put back here.
  if (relative.view().ends_with(u'\\')) resolved += u'\\';
  return resolved;
}

}  // namespace tsdb
