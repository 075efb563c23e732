/*
 * Walks a schema's columns in order and, for each, lets the type of the row member choose how its
 * bytes are read or written. A record has no column headers or offsets, so both directions rely on
 * the same order and sizes. FindCutColumn applies the encoder's text limits without writing
 * anything.
 */
#include "dictionary/storage/record_codec.h"

#include <algorithm>
#include <string>
#include <variant>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/text/ansi.h"

namespace tsdb {
namespace {

// Reads one column's field into the row's member.
struct Decoder {
  ByteReader field;

  void operator()(std::uint16_t* number) { *number = field.U16(); }
  void operator()(std::int32_t* number) { *number = field.I32(); }
  void operator()(char* letter) { *letter = static_cast<char>(field.U8()); }
  void operator()(KStringW* text) { *text = field.NarrowText(); }
  void operator()(std::string* bytes) {
    const ByteSpan all = field.Rest();
    bytes->assign(all.begin(), std::find(all.begin(), all.end(), 0));
  }
};

// Writes the row's member, in at most the column's size.
struct Encoder {
  ByteWriter& out;
  std::size_t textCapacity;

  void operator()(const std::uint16_t* number) { out.U16(*number); }
  void operator()(const std::int32_t* number) { out.I32(*number); }
  void operator()(const char* letter) { out.U8(static_cast<std::uint8_t>(*letter)); }
  // The extra byte is for the terminator: a 64-byte name column has a capacity of 63 and passes
  // 64.
  void operator()(const KStringW* text) { out.NarrowText(*text, textCapacity + 1); }
  void operator()(const std::string* bytes) {
    // Goes through the letter overload byte by byte, so the bytes are stored without text
    // conversion.
    for (const char byte : std::string_view(*bytes).substr(0, textCapacity)) (*this)(&byte);
  }
};

// 0 for what is no text.
std::size_t StoredTextLength(const RowMember& member) {
  // Measured after conversion to ANSI, because the capacity counts stored bytes and not wide
  // characters.
  if (const auto* text = std::get_if<KStringW*>(&member)) return CKWideToAnsi(**text).size();
  if (const auto* bytes = std::get_if<std::string*>(&member)) return (*bytes)->size();
  return 0;
}

}  // namespace

void DecodeRecord(const TableSchema& schema, std::span<const std::uint8_t> record, void* row) {
  ByteReader in(record);
  for (const ColumnSchema& column : schema.columns) {
    std::visit(Decoder{ByteReader(in.Bytes(column.size))}, column.member(row));
  }
}

void EncodeRecord(const TableSchema& schema, void* row, std::span<std::uint8_t> record) {
  ByteWriter out;
  for (const ColumnSchema& column : schema.columns) {
    // The padding below is an unsigned difference, so an Encoder must never write more than
    // column.size bytes.
    const std::size_t end = out.size() + column.size;
    std::visit(Encoder{out, column.TextCapacity()}, column.member(row));
    out.Zeros(end - out.size());
  }
  // The copy is unchecked: record needs room for the sum of all column sizes.
  std::copy(out.bytes().begin(), out.bytes().end(), record.begin());
}

const ColumnSchema* FindCutColumn(const TableSchema& schema, void* row) {
  for (const ColumnSchema& column : schema.columns) {
    if (StoredTextLength(column.member(row)) > column.TextCapacity()) return &column;
  }
  return nullptr;
}

}  // namespace tsdb
