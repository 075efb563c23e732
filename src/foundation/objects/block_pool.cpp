#include "foundation/objects/block_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

namespace tsdb {
namespace {

using Link = std::uint32_t;

}  // namespace

bool CKBlockPool::Chunk::Holds(const void* element) const {
  const std::less<const void*> before;
  return !before(element, bytes.data()) && before(element, bytes.data() + bytes.size());
}

CKBlockPool::CKBlockPool(std::uint32_t elementSize, std::uint32_t elementsPerChunk)
    : elementSize_(std::max<std::uint32_t>(elementSize, sizeof(Link))),
      elementsPerChunk_(std::max<std::uint32_t>(elementsPerChunk, 1)) {}

void* CKBlockPool::Allocate() noexcept {
  auto chunk = std::find_if(chunks_.begin(), chunks_.end(),
                            [&](const Chunk& other) { return other.used < elementsPerChunk_; });
  if (chunk == chunks_.end()) {
    if (!AddChunk()) return nullptr;
    chunk = chunks_.begin();
  }
  std::byte* element = &chunk->bytes[std::size_t{chunk->firstFree} * elementSize_];
  std::memcpy(&chunk->firstFree, element, sizeof(Link));
  ++chunk->used;
  return std::memset(element, 0, elementSize_);
}

void CKBlockPool::Free(void* element) noexcept {
  const ChunkPosition chunk = FindChunk(element);
  if (chunk == chunks_.end()) return;
  const auto offset =
      static_cast<std::size_t>(static_cast<std::byte*>(element) - chunk->bytes.data());
  if (offset % elementSize_ != 0) return;

  if (--chunk->used == 0) {
    chunks_.erase(chunk);
    hint_ = chunks_.end();
    return;
  }
  std::memcpy(element, &chunk->firstFree, sizeof(Link));
  chunk->firstFree = static_cast<Link>(offset / elementSize_);
  hint_ = chunk;
}

void CKBlockPool::FreeAll() noexcept {
  chunks_.clear();
  hint_ = chunks_.end();
}

void CKBlockPool::Release() noexcept {
  if (--references_ == 0) delete this;
}

bool CKBlockPool::AddChunk() noexcept {
  Chunk chunk;
  if (elementsPerChunk_ > chunk.bytes.max_size() / elementSize_) return false;
  try {
    chunk.bytes.resize(std::size_t{elementSize_} * elementsPerChunk_);
    for (Link next = 1; next < elementsPerChunk_; ++next) {
      std::memcpy(&chunk.bytes[std::size_t{next - 1} * elementSize_], &next, sizeof next);
    }
    chunks_.push_front(std::move(chunk));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

CKBlockPool::ChunkPosition CKBlockPool::FindChunk(const void* element) {
  if (hint_ != chunks_.end() && hint_->Holds(element)) return hint_;
  return std::find_if(chunks_.begin(), chunks_.end(),
                      [&](const Chunk& chunk) { return chunk.Holds(element); });
}

}  // namespace tsdb
