// A structured storage of streams in memory.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/com_object.h"
#include "platform/com/storage.h"

namespace tsdb {

// Keeps each stream as a byte vector under its name, where a test can look at it or fill it
// directly. An open stream refers to the storage and to its vector, so the storage must outlive
// its streams, and an entry must stay as long as a stream on it is open.
class MemoryStorage final : public ComObject<IStorage> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Entries of a map stay in place when others are added, which the references held by open
  // streams need.
  std::map<std::u16string, Bytes> streams;
  // Bounds each stream by itself, not their sum. A test can lower it to make writes fall short.
  std::size_t maxStreamSize = SIZE_MAX;

  HRESULT WINAPI CreateStream(const char16_t* name, DWORD mode, DWORD, DWORD,
                              IStream** stream) override {
    // Makes the entry if it is new and empties it if it exists; OpenStream then finds it in either
    // case.
    streams[name].clear();
    return OpenStream(name, nullptr, mode, 0, stream);
  }
  HRESULT WINAPI OpenStream(const char16_t* name, void*, DWORD, DWORD, IStream** stream) override {
    if (!streams.contains(name)) return STG_E_FILENOTFOUND;
    // Each open makes a new object at position 0, but all objects of one name share the same
    // bytes.
    return MakeComObject<Stream>(*this, name, 0).CopyTo(stream);
  }
  HRESULT WINAPI DestroyElement(const char16_t* name) override {
    return streams.erase(name) ? S_OK : STG_E_FILENOTFOUND;
  }

  HRESULT WINAPI CreateStorage(const char16_t*, DWORD, DWORD, DWORD, IStorage**) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI OpenStorage(const char16_t*, IStorage*, DWORD, char16_t**, DWORD,
                             IStorage**) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI CopyTo(DWORD, const IID*, char16_t**, IStorage*) override { return E_NOTIMPL; }
  HRESULT WINAPI MoveElementTo(const char16_t*, IStorage*, const char16_t*, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI Commit(DWORD) override { return S_OK; }
  HRESULT WINAPI Revert() override { return E_NOTIMPL; }
  HRESULT WINAPI EnumElements(DWORD, void*, DWORD, IEnumSTATSTG**) override { return E_NOTIMPL; }

 private:
  class Stream final : public ComObject<IStream> {
   public:
    // The name is copied, while the bytes are referred to, so a write through one stream shows in
    // the others.
    Stream(MemoryStorage& storage, const std::u16string& name, std::size_t position)
        : storage_(storage), name_(name), bytes_(storage.streams[name]), position_(position) {}

    HRESULT WINAPI Read(void* out, ULONG count, ULONG* read) override {
      auto* next = static_cast<std::uint8_t*>(out);
      // Stops at the end of the bytes. A short read, even of nothing, is a success, so the caller
      // has to look at the count.
      for (*read = 0; *read < count && position_ < bytes_.size(); ++*read) {
        *next++ = bytes_[position_++];
      }
      return S_OK;
    }
    HRESULT WINAPI Write(const void* in, ULONG count, ULONG* written) override {
      *written =
          static_cast<ULONG>(std::min<std::size_t>(count, storage_.maxStreamSize - position_));
      // Never shrinks the stream, and fills with zeros any gap left by a seek beyond the end. With
      // a limit of 10, a write of 5 bytes at position 8 stores 2 and reports 2, still with S_OK.
      bytes_.resize(std::max<std::size_t>(bytes_.size(), position_ + *written));
      std::copy_n(static_cast<const std::uint8_t*>(in), *written, bytes_.data() + position_);
      position_ += *written;
      return S_OK;
    }
    HRESULT WINAPI Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
      // The origin is the index: 0 for the beginning, 1 for the current position, 2 for the end.
      const std::size_t bases[] = {0, position_, bytes_.size()};
      // A negative move wraps round in the cast, and the sum wraps back: 10 and a move of -4 give
      // 6.
      position_ = bases[origin] + static_cast<std::size_t>(move.QuadPart);
      if (position) position->QuadPart = position_;
      return S_OK;
    }
    HRESULT WINAPI CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER*,
                          ULARGE_INTEGER*) override {
      Bytes part(static_cast<std::size_t>(count.QuadPart));
      ULONG length = 0;
      // Reads from the current position and moves it; length then holds what was really there, so
      // a count beyond the end copies only the rest.
      Read(part.data(), static_cast<ULONG>(part.size()), &length);
      return target->Write(part.data(), length, &length);
    }
    HRESULT WINAPI Stat(STATSTG* status, DWORD flags) override {
      *status = {.cbSize = {bytes_.size()}};
      if (flags == STATFLAG_NONAME) return S_OK;
      // Includes the terminator, so a name of one character takes 4 bytes.
      const std::size_t size = (name_.size() + 1) * sizeof(char16_t);
      // The name goes to the caller, who has to free it with CoTaskMemFree; STATFLAG_NONAME spares
      // both sides that.
      status->pwcsName =
          static_cast<char16_t*>(std::memcpy(CoTaskMemAlloc(size), name_.c_str(), size));
      return S_OK;
    }
    HRESULT WINAPI Clone(IStream** clone) override {
      // The clone starts at the same position but moves on its own, over the same bytes.
      return MakeComObject<Stream>(storage_, name_, position_).CopyTo(clone);
    }

    HRESULT WINAPI SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT WINAPI Commit(DWORD) override { return S_OK; }
    HRESULT WINAPI Revert() override { return E_NOTIMPL; }
    HRESULT WINAPI LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT WINAPI UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
      return E_NOTIMPL;
    }

   private:
    MemoryStorage& storage_;
    std::u16string name_;
    Bytes& bytes_;
    std::size_t position_;
  };
};

}  // namespace tsdb
