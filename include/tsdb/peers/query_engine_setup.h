// How a host installs the query engine that comes with this project. The driver sees none of this.
//
// The host loads kEngineLibrary, asks its DllGetClassObject for kEngineClass and registers that
// class factory. The factory also answers to IEngineSetup, whose settings hold for all its engines.
#pragma once

#include "tsdb/peers/query_engine.h"

namespace tsdb::qe {

inline constexpr char16_t kEngineLibrary[] = u"tsdb_query_engine.dll";
inline constexpr char kGetClassObjectExport[] = "DllGetClassObject";
using GetClassObjectFunction = HRESULT(WINAPI*)(const CLSID& clsid, const IID& iid, void** object);

struct IEngineSetup : IUnknown {
  static constexpr IID kIid = EngineIid(14);

  // Makes `file` the database that a logon reaches under these two names, whatever their case. A
  // user id or password that is not empty is demanded of the logon.
  virtual HRESULT WINAPI AddDatabase(const char16_t* server, const char16_t* database,
                                     const char16_t* file, const char16_t* userId,
                                     const char16_t* password) = 0;
  // Sets a boolean capability, such as kSortLinksByLevel, of the logons created from now on.
  virtual HRESULT WINAPI SetCapability(const char16_t* name, VARIANT_BOOL value) = 0;
};

}  // namespace tsdb::qe
