/*
 * Moves a query's options between the process's option groups, the record's own members and a
 * stored form of fixed length. SetDefaults reads the groups, while Encode and Decode write and
 * read the stored form. Acquire and Release are called in pairs around a use: the first Acquire
 * saves the group's values and puts the query's in their place, and the last Release writes the
 * saved ones back. Encode also writes the saved values and the use count, which parsing skips, so
 * the two must agree on the order and width of what is stored.
 */
#include "query/database/database_options_record.h"

#include <algorithm>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/options/option_groups.h"

namespace tsdb {
namespace {

constexpr std::size_t kTextWidth = 32;
constexpr std::uint32_t kCartesianProductBit = 1;
// Subtracting the magnification index from this gives the zoom: index 0 becomes 2, index 1 becomes
// 1 and index 2 becomes 0.
constexpr std::int16_t kZoomOfFirstMagnification = 2;

// The three runs of a stored record that hold the state of the overrides.
constexpr std::size_t kSavedOptionsSize = 10;
// Four bytes for the saved Cartesian product flag and two for the use count. A change to what
// Encode writes there must change this too, or the options that follow are read from the wrong
// place.
constexpr std::size_t kSavedBitsAndUseCountSize = 6;
constexpr std::size_t kSavedAsyncAndPaddingSize = 4;

// The options that a query overrides have the same names wherever they are kept.
template <typename From, typename To>
void CopyOverridable(const From& from, To& to) {
  // The casts are needed because the two sides differ in type: a flag is a StoredFlag in the
  // options but a bool in the saved state, and keylessSetting is 16 bits wide in one and 32 in the
  // other.
  to.dosString = static_cast<bool>(from.dosString);
  to.dosMemo = static_cast<bool>(from.dosMemo);
  to.convertDateTimeOption = from.convertDateTimeOption;
  to.keylessSetting = static_cast<decltype(to.keylessSetting)>(from.keylessSetting);
  to.caseSensitiveSQLData = static_cast<bool>(from.caseSensitiveSQLData);
  to.cartesianProduct = from.cartesianProduct;
  to.doAsyncQuery = static_cast<bool>(from.doAsyncQuery);
}

void TakeReportViewOptions(const ReportViewOptionsGroup* group, QueryOptions& options) {
  if (!group) {
    // Without the group only the zoom is set. The other two options keep what they had, which is
    // the QueryOptions defaults when SetDefaults calls.
    options.zoom = 0;
    return;
  }
  options.zoom = static_cast<std::int16_t>(kZoomOfFirstMagnification - group->magnificationIndex);
  options.autoArrangeLines = group->autoArrangeLines;
  options.createGroupTree = group->createGroupTree;
}

// Reads strictly in the order in which Encode writes, and expects a record of full length, which
// Decode sees to.
QueryOptions ParseOptions(ByteSpan record) {
  ByteReader in(record);
  const auto flag = [&in] { return StoredFlag::FromStored(in.U16()); };
  QueryOptions options;
  options.indexSpeed = flag();
  options.dosString = flag();
  options.dosMemo = flag();
  options.convertDateTimeOption = in.I16();
  options.convertNullToDefault = flag();
  options.keylessSetting = in.I16();
  options.zoom = in.I16();
  in.Skip(kSavedOptionsSize);
  options.caseSensitiveSQLData = flag();
  options.reservedWord = in.U16();
  // Keeps at most 31 of the 32 stored characters.
  options.text = in.WideText(kTextWidth).Left(kTextWidth - 1);
  options.autoArrangeLines = flag();
  options.createGroupTree = flag();
  const std::uint32_t bits = in.U32();
  // One bit is the option and the others are carried along unchanged. Stored bits of 5 give
  // cartesianProduct true and reservedBits 4, which Encode joins to 5 again.
  options.cartesianProduct = (bits & kCartesianProductBit) != 0;
  options.reservedBits = bits & ~kCartesianProductBit;
  in.Skip(kSavedBitsAndUseCountSize);
  options.doAsyncQuery = flag();
  in.Skip(kSavedAsyncAndPaddingSize);
  options.reservedLastWord = in.U16();
  options.browseDistinct = flag();
  return options;
}

}  // namespace

void DatabaseOptionsRecord::SetDefaults() {
  // Resetting first clears the text and the reserved words too, and leaves usable defaults if the
  // group is missing.
  Assign(QueryOptions());
  const DatabaseOptionsGroup* group = OptionGroups::Instance().GetDatabaseOptions();
  if (!group) return;

  CopyOverridable(*group, *this);
  indexSpeed = group->indexSpeed;
  convertNullToDefault = group->convertNullToDefault;
  browseDistinct = group->browseDistinct;
  // While the overrides are in force, the saved value is what the last Release has to restore, so
  // it must not be replaced here.
  if (useCount_ == 0) saved_.cartesianProduct = group->cartesianProduct;
  TakeReportViewOptions(OptionGroups::Instance().GetReportViewOptions(), *this);
}

void DatabaseOptionsRecord::Acquire() {
  DatabaseOptionsGroup* group = OptionGroups::Instance().GetDatabaseOptions();
  // The count rises whether or not there is a group, so each Acquire needs its own Release.
  if (useCount_++ > 0 || !group) return;
  // Saving must come before overwriting. In the other order the query's own values would be saved,
  // and the user's would be lost.
  CopyOverridable(*group, saved_);
  CopyOverridable(*this, *group);
}

void DatabaseOptionsRecord::Release() {
  // The test for zero comes first so that a surplus Release cannot wrap the unsigned count. After
  // two calls of Acquire, the first Release lowers the count to 1 and returns, and the second
  // restores the group.
  if (useCount_ == 0 || --useCount_ > 0) return;
  if (DatabaseOptionsGroup* group = OptionGroups::Instance().GetDatabaseOptions()) {
    CopyOverridable(saved_, *group);
  }
}

std::vector<std::uint8_t> DatabaseOptionsRecord::Encode() const {
  ByteWriter out;
  out.U16(indexSpeed.stored()).U16(dosString.stored()).U16(dosMemo.stored());
  out.I16(convertDateTimeOption).U16(convertNullToDefault.stored()).I16(keylessSetting).I16(zoom);
  out.Bool16(saved_.dosString).Bool16(saved_.dosMemo).I16(saved_.convertDateTimeOption);
  out.I16(static_cast<std::int16_t>(saved_.keylessSetting)).Bool16(saved_.caseSensitiveSQLData);
  out.U16(caseSensitiveSQLData.stored()).U16(reservedWord).WideText(text, kTextWidth);
  out.U16(autoArrangeLines.stored()).U16(createGroupTree.stored());
  out.U32(reservedBits | (cartesianProduct ? kCartesianProductBit : 0));
  out.U32(saved_.cartesianProduct ? kCartesianProductBit : 0);
  out.U16(static_cast<std::uint16_t>(useCount_));
  out.U16(doAsyncQuery.stored()).Bool16(saved_.doAsyncQuery).U16(0);
  out.U16(reservedLastWord).U16(browseDistinct.stored());
  return out.Take();
}

void DatabaseOptionsRecord::Decode(ByteSpan stored) {
  DatabaseOptionsRecord defaults;
  defaults.SetDefaults();
  std::vector<std::uint8_t> record = defaults.Encode();
  // Lays the stored bytes over a complete record of defaults. A record of 100 bytes ends just
  // after the option bits, so doAsyncQuery, the last reserved word and browseDistinct come from
  // the user's options. Bytes beyond kStoredSize are ignored.
  std::copy_n(stored.begin(), std::min(stored.size(), kStoredSize), record.begin());
  // Assign copies the QueryOptions part alone, so an override in force keeps its saved values and
  // its count.
  Assign(ParseOptions(record));
}

}  // namespace tsdb
