/*
 * Stores driver buffers and server blocks as runs of records and hands them back to their tables
 * by alias. The readers loop on a tentative copy of the RecordReader, so the end of a run is a
 * failure of the copy and the caller's status stays as it was. Order within a run is fixed,
 * because these records are read without searching: alias, kind and data for a buffer; key, alias
 * and sometimes the block for a server.
 */
#include "query/definition/table_attachments.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "foundation/text/ansi.h"
#include "query/catalogue/table_list.h"

namespace tsdb {
namespace {

constexpr std::size_t kMaxAliasLength = 255;

using SharedServerBlock = std::shared_ptr<const QEServerBlock>;

// The alias is the only way back to the table when reading, so tables without one are left out by
// both writers.
bool HasAlias(const QETableRecord& table) { return table.alias && !table.alias->empty(); }

void WriteOwnerAlias(RecordWriter& out, const QETableRecord& table) {
  if (QECopyString(table.alias).size() > kMaxAliasLength) out.Fail();
  out.Text(DefinitionTag::kOwnerAlias, table.alias);
}

KStringW ReadOwnerAlias(RecordReader& in) {
  const TLVElement record = in.Next(DefinitionTag::kOwnerAlias);
  KStringW alias = CKAnsiToNewWide(record.value());
  if (alias.size() > kMaxAliasLength) in.Fail();
  return alias;
}

// A record without bytes fails here and so ends the whole run, which is why the writers leave out
// empty data.
std::vector<std::uint8_t> ReadData(RecordReader& in, DefinitionTag tag) {
  const TLVElement record = in.Next(tag);
  return {record.value().begin(), record.value().end()};
}

void WriteDriverBuffer(RecordWriter& out, const QETableRecord& table) {
  WriteOwnerAlias(out, table);
  out.U32(DefinitionTag::kDriverBufferKind, table.driverBuffer.kind);
  out.Bytes(DefinitionTag::kDriverBufferData, table.driverBuffer.data);
}

QEDriverBuffer ReadDriverBuffer(RecordReader& in) {
  // Initializers in braces are evaluated from left to right, so the kind is read before the data.
  // Arguments of an ordinary function call would not promise that order.
  return {.kind = in.NextU32(DefinitionTag::kDriverBufferKind),
          .data = ReadData(in, DefinitionTag::kDriverBufferData)};
}

void WriteServerBlockKey(RecordWriter& out, const QETableRecord& table) {
  out.U32(DefinitionTag::kServerBlockKey, table.serverBlock->key);
  WriteOwnerAlias(out, table);
}

void WriteServerBlock(RecordWriter& out, const QEServerBlock& block) {
  out.U32(DefinitionTag::kServerBlockFirstValue, block.firstValue);
  out.Bytes(DefinitionTag::kServerBlockData, block.data);
  out.U32(DefinitionTag::kServerBlockSecondValue, block.secondValue);
}

std::uint16_t ReadServerBlockKey(RecordReader& in) {
  return static_cast<std::uint16_t>(in.NextU32(DefinitionTag::kServerBlockKey));
}

SharedServerBlock ReadServerBlock(RecordReader& in, std::uint16_t key) {
  return std::make_shared<QEServerBlock>(
      QEServerBlock{.key = key,
                    .firstValue = in.NextU32(DefinitionTag::kServerBlockFirstValue),
                    .data = ReadData(in, DefinitionTag::kServerBlockData),
                    .secondValue = in.NextU32(DefinitionTag::kServerBlockSecondValue)});
}

void AttachServerBlock(QETableList& tables, std::u16string_view alias, SharedServerBlock block) {
  // An unknown alias is passed over without ending the run, since later tables may still need the
  // block by its key.
  if (QETableRecord* table = QEFindTableByAlias(tables, alias)) {
    table->serverBlock = std::move(block);
  }
}

}  // namespace

void WriteDriverBuffers(RecordWriter& out, const QETableList& tables) {
  for (const auto& table : tables) {
    const QEDriverBuffer& buffer = table->driverBuffer;
    if (HasAlias(*table) && !buffer.data.empty() && !QEIsInterfaceBuffer(*table, buffer.kind)) {
      WriteDriverBuffer(out, *table);
    }
  }
}

void ReadDriverBuffers(RecordReader& in, QETableList& tables) {
  // Both readers share one stream. A record with another tag is not consumed, so the stream then
  // stands at the first record behind the run.
  for (RecordReader buffers = in.Tentative(); buffers.ok();) {
    const KStringW alias = ReadOwnerAlias(buffers);
    QEDriverBuffer buffer = ReadDriverBuffer(buffers);
    if (buffers.ok() && ApplyDriverBuffer(tables, alias, std::move(buffer)) != kOk) return;
  }
}

Status ApplyDriverBuffer(QETableList& tables, std::u16string_view alias, QEDriverBuffer buffer) {
  if (alias.empty() || buffer.data.empty()) return kOk;
  QETableRecord* table = QEFindTableByAlias(tables, alias);
  if (!table) return CKError::kFailure;
  // A buffer of this kind is dropped but answered with kOk, so that ReadDriverBuffers goes on to
  // the next one.
  if (!QEIsInterfaceBuffer(*table, buffer.kind)) table->driverBuffer = std::move(buffer);
  return kOk;
}

void WriteServerBlocks(RecordWriter& out, const QETableList& tables) {
  std::set<std::uint16_t> writtenKeys;
  for (const auto& table : tables) {
    const QEServerBlock* block = table->serverBlock.get();
    if (!HasAlias(*table) || !block || block->data.empty()) continue;
    WriteServerBlockKey(out, *table);
    // Keys are noted only for tables that are written, so the first one to appear carries the
    // block. Tables A and B with key 3 and C with key 7 give: 3, A, block, 3, B, 7, C, block.
    if (writtenKeys.insert(block->key).second) WriteServerBlock(out, *block);
  }
}

void ReadServerBlocks(RecordReader& in, QETableList& tables) {
  std::map<std::uint16_t, SharedServerBlock> blocksByKey;
  for (RecordReader blocks = in.Tentative(); blocks.ok();) {
    const std::uint16_t key = ReadServerBlockKey(blocks);
    const KStringW alias = ReadOwnerAlias(blocks);
    SharedServerBlock& block = blocksByKey[key];
    // An empty slot means that the key is new, and then its block must follow; this mirrors
    // writtenKeys in the writer. Tables with the same key end up sharing one block.
    if (!block) block = ReadServerBlock(blocks, key);
    if (blocks.ok()) AttachServerBlock(tables, alias, block);
  }
}

}  // namespace tsdb
