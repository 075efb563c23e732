// The root of the class library, with its run-time class records.
#pragma once

namespace tsdb {

class CArchive;

struct CRuntimeClass {
  const char* name;
  const CRuntimeClass* base;

  constexpr bool IsDerivedFrom(const CRuntimeClass& ancestor) const {
    return this == &ancestor || (base && base->IsDerivedFrom(ancestor));
  }
};

class CObject {
 public:
  static constexpr CRuntimeClass kRuntimeClass{"CObject", nullptr};

  virtual const CRuntimeClass& GetRuntimeClass() const { return kRuntimeClass; }
  virtual ~CObject() = default;

  // Stores the object in the archive or loads it from there. The root has nothing to store.
  virtual void Serialize(CArchive& /*archive*/) {}

  bool IsKindOf(const CRuntimeClass& kind) const { return GetRuntimeClass().IsDerivedFrom(kind); }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

}  // namespace tsdb

// Gives a class a record of its own. It belongs in the public section.
#define TSDB_RUNTIME_CLASS(Class, Base)                                                   \
  const ::tsdb::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; } \
  static constexpr ::tsdb::CRuntimeClass kRuntimeClass { #Class, &Base::kRuntimeClass }
