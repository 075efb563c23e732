// Streams and the structured storages that hold them. Whoever hands one in supplies the object.
#pragma once

#include "platform/com/unknown.h"

// Signed, because Seek takes it as a distance that may run backwards; positions and sizes use the
// unsigned twin.
struct LARGE_INTEGER {
  LONGLONG QuadPart;
};

struct ULARGE_INTEGER {
  ULONGLONG QuadPart;
};

// The object behind Stat fills this in, so the order and width of the fields are part of the
// binary contract.
struct STATSTG {
  char16_t* pwcsName;  // the caller frees it with CoTaskMemFree
  DWORD type;
  ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
};

inline constexpr DWORD STATFLAG_DEFAULT = 0;
// Asks Stat to leave out the name, which spares the caller from freeing pwcsName.
inline constexpr DWORD STATFLAG_NONAME = 1;

inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;

// The access modes are values, not independent bits: STGM_READ is 0 and cannot be tested with &,
// and STGM_READWRITE is 2, while STGM_READ | STGM_WRITE is only 1. Sharing and creation flags are
// or-ed on top, so creating for exclusive writing gives 0x1011.
inline constexpr DWORD STGM_READ = 0x0000;
inline constexpr DWORD STGM_WRITE = 0x0001;
inline constexpr DWORD STGM_READWRITE = 0x0002;
inline constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x0010;
inline constexpr DWORD STGM_CREATE = 0x1000;

inline constexpr DWORD STGC_DEFAULT = 0;
inline constexpr DWORD LOCK_EXCLUSIVE = 2;

// The order of the methods fixes their slots after the three of IUnknown: Read is the fourth entry
// and Clone the fourteenth. Inserting or moving one would send calls to the wrong method of the
// object that was handed in.
struct IStream : IUnknown {
  static constexpr IID kIid = SystemIid(0x0000000C);

  // A read near the end can succeed with fewer bytes than asked for, so the amount has to come
  // from `read` and not from the result code.
  virtual HRESULT WINAPI Read(void* bytes, ULONG count, ULONG* read) = 0;
  virtual HRESULT WINAPI Write(const void* bytes, ULONG count, ULONG* written) = 0;
  virtual HRESULT WINAPI Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT WINAPI SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT WINAPI CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                                ULARGE_INTEGER* written) = 0;
  virtual HRESULT WINAPI Commit(DWORD flags) = 0;
  virtual HRESULT WINAPI Revert() = 0;
  virtual HRESULT WINAPI LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT WINAPI UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT WINAPI Stat(STATSTG* status, DWORD flags) = 0;
  virtual HRESULT WINAPI Clone(IStream** clone) = 0;
};

struct IEnumSTATSTG;

// Declared as far as the last method that the driver calls.
struct IStorage : IUnknown {
  static constexpr IID kIid = SystemIid(0x0000000B);

  virtual HRESULT WINAPI CreateStream(const char16_t* name, DWORD mode, DWORD reserved1,
                                      DWORD reserved2, IStream** stream) = 0;
  virtual HRESULT WINAPI OpenStream(const char16_t* name, void* reserved1, DWORD mode,
                                    DWORD reserved2, IStream** stream) = 0;
  virtual HRESULT WINAPI CreateStorage(const char16_t* name, DWORD mode, DWORD reserved1,
                                       DWORD reserved2, IStorage** storage) = 0;
  virtual HRESULT WINAPI OpenStorage(const char16_t* name, IStorage* priority, DWORD mode,
                                     char16_t** exclude, DWORD reserved, IStorage** storage) = 0;
  virtual HRESULT WINAPI CopyTo(DWORD excludedCount, const IID* excludedIids, char16_t** exclude,
                                IStorage* target) = 0;
  virtual HRESULT WINAPI MoveElementTo(const char16_t* name, IStorage* target,
                                       const char16_t* newName, DWORD flags) = 0;
  virtual HRESULT WINAPI Commit(DWORD flags) = 0;
  virtual HRESULT WINAPI Revert() = 0;
  virtual HRESULT WINAPI EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3,
                                      IEnumSTATSTG** elements) = 0;
  // The table stops here, so this type serves for calling a storage, not for implementing one that
  // others call.
  virtual HRESULT WINAPI DestroyElement(const char16_t* name) = 0;
};
