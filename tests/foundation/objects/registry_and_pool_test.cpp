/*
 * Checks a registry that keeps one object per class under a number, and a pool that hands out
 * equal elements from chunks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "foundation/objects/block_pool.h"
#include "foundation/objects/dependents.h"
#include "foundation/objects/type_registry.h"

namespace tsdb {
namespace {

TEST(TypeRegistry, KeepsOneObjectOfEachClass) {
  CKTypeRegistry registry;
  CKObject* plain = new CKObject;
  CKObject* first = new CKObjectWithID(1);
  CKObject* second = new CKObjectWithID(2);
  EXPECT_EQ(registry.Register(plain), 0u);
  EXPECT_EQ(registry.Register(first), 1u);
  // An object of a class already present is not kept: the caller gets the existing number and its
  // pointer is set to null.
  EXPECT_EQ(registry.Register(second), 1u);
  EXPECT_EQ(second, nullptr);

  EXPECT_EQ(registry.Register(first), 1u);
  EXPECT_EQ(dynamic_cast<CKObjectWithID&>(*registry.Lookup(1)).GetID(), 1);
  EXPECT_TRUE(registry.Unregister(0));
  EXPECT_FALSE(registry.Unregister(0));
  EXPECT_EQ(registry.Lookup(0), nullptr);
}

TEST(BlockPool, AddsAChunkWhenFullAndDropsItWhenEmpty) {
  // 70'000 elements are more than a 16-bit index could count.
  for (const std::uint32_t perChunk : {1u, 3u, 70'000u}) {
    CKBlockPool pool(2, perChunk);
    std::set<void*> elements;
    for (std::uint32_t i = 0; i < perChunk; ++i) {
      // Two bytes were asked for but four are filled, so the elements must be at least that far
      // apart and free of bookkeeping while in use.
      elements.insert(std::memset(pool.Allocate(), 0xFF, 4));
    }
    EXPECT_EQ(elements.size(), perChunk);
    EXPECT_EQ(pool.ChunkCount(), 1u);
    EXPECT_FALSE(elements.contains(pool.Allocate()));
    EXPECT_EQ(pool.ChunkCount(), 2u);
    for (void* element : elements) pool.Free(element);
    EXPECT_EQ(pool.ChunkCount(), 1u);
  }
}

TEST(BlockPool, ReusesAFreedElementZeroFilledAndIgnoresStrangers) {
  CKBlockPool pool(8, 4);
  void* element = std::memset(pool.Allocate(), 0xFF, 8);
  // This second element keeps the chunk from becoming empty, and so from being dropped, when the
  // first is freed.
  pool.Allocate();
  pool.Free(element);
  pool.Free(nullptr);
  pool.Free(&pool);
  EXPECT_EQ(pool.Allocate(), element);
  EXPECT_EQ(*static_cast<std::uint64_t*>(element), 0u);
}

}  // namespace
}  // namespace tsdb
