#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

namespace tsdb {

// Hands out elements of one size, carved from larger chunks. It has no lock.
class CKBlockPool {
 public:
  // An element has at least 4 bytes, and a chunk at least one element.
  CKBlockPool(std::uint32_t elementSize, std::uint32_t elementsPerChunk);
  CKBlockPool(const CKBlockPool&) = delete;
  CKBlockPool& operator=(const CKBlockPool&) = delete;

  // A zero-filled element, or null when there is no memory.
  void* Allocate() noexcept;
  // Ignores null and what is not from this pool. A chunk goes with its last element.
  void Free(void* element) noexcept;
  void FreeAll() noexcept;

  std::size_t ChunkCount() const { return chunks_.size(); }

  // For a pool made with new and shared: the last Release deletes it.
  void AddRef() noexcept { ++references_; }
  void Release() noexcept;

 private:
  struct Chunk {
    bool Holds(const void* element) const;

    std::vector<std::byte> bytes;
    std::uint32_t used = 0;
    // Each free element holds the index of the next one.
    std::uint32_t firstFree = 0;
  };
  using ChunkPosition = std::list<Chunk>::iterator;

  bool AddChunk() noexcept;
  ChunkPosition FindChunk(const void* element);

  std::uint32_t elementSize_;
  std::uint32_t elementsPerChunk_;
  std::list<Chunk> chunks_;
  ChunkPosition hint_ = chunks_.end();  // where the last element was freed
  std::uint32_t references_ = 0;
};

}  // namespace tsdb
