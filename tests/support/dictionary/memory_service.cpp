/*
 * Serves a test's ServiceItem tree through the metadata service's COM interfaces. A client creates
 * a Service through the registered class, gets views from it as Objects or Collections, and goes
 * down through their members. These objects refer to the test's data without copying it, so the
 * data must stay in place while they live. Their methods answer through Served::Answer, which
 * counts the calls and fails the chosen one.
 */
#include "support/dictionary/memory_service.h"

#include "platform/automation/variant.h"

namespace tsdb {
namespace {

using namespace metadata;

template <typename Map>
typename Map::mapped_type ValueOrDefault(const Map& map, typename Map::key_type key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

template <typename Interface>
class Served : public DispatchObject<Interface> {
 public:
  // liveObjects lets a test see whether the client released everything. The MemoryService must
  // outlive these objects, as the destructor writes to it.
  explicit Served(MemoryService& service) : service_(service) { ++service_.liveObjects; }
  ~Served() override { --service_.liveObjects; }

 protected:
  template <typename Body>
  HRESULT Answer(Body body) {
    // The count is at least 1 here, so a failingCall of 0 fails nothing. The failing call returns
    // before body runs and leaves its out parameter untouched.
    if (++service_.calls == service_.failingCall) return E_FAIL;
    return CatchComErrors([&] {
      body();
      return S_OK;
    });
  }

  HRESULT AnswerText(const std::u16string& text, BSTR* out) {
    return Answer([&] { *out = Bstr(text).Detach(); });
  }

  MemoryService& service_;
};

class Collection final : public Served<ICollection> {
 public:
  Collection(MemoryService& service, const std::vector<ServiceItem>& items)
      : Served(service), items_(items) {}

  HRESULT WINAPI GetCount(LONG* count) override {
    return Answer([&] { *count = static_cast<LONG>(items_.size()); });
  }
  // Counts from 0. An index out of range, negative ones included, makes at() throw inside Answer.
  HRESULT WINAPI GetItem(LONG index, IObject** item) override {
    return Answer([&] { service_.Serve(items_.at(index)).CopyTo(item); });
  }

 private:
  const std::vector<ServiceItem>& items_;
};

class Object final : public Served<IObject> {
 public:
  Object(MemoryService& service, const ServiceItem& item) : Served(service), item_(item) {}

  HRESULT WINAPI GetText(Text which, BSTR* text) override {
    return AnswerText(ValueOrDefault(item_.texts, which), text);
  }
  HRESULT WINAPI GetNumber(Number which, LONG* number) override {
    return Answer([&] { *number = ValueOrDefault(item_.numbers, which); });
  }
  HRESULT WINAPI GetMembers(Members which, ICollection** members) override {
    return Answer([&] {
      // Succeeds without setting the out parameter, so the caller must have cleared it beforehand.
      // GetProperty does the same for names other than "table".
      if (!item_.members.contains(which)) return;
      MakeComObject<Collection>(service_, item_.members.at(which)).CopyTo(members);
    });
  }
  HRESULT WINAPI GetProperty(BSTR name, VARIANT* value) override {
    return Answer([&] {
      if (BstrView(name) != u"table") return;
      *value = Variant::Text(ValueOrDefault(item_.texts, Text::kPhysicalTable)).Detach();
    });
  }
  HRESULT WINAPI GetSecuredName(BSTR* name) override { return AnswerText(item_.securedName, name); }
  // Goes through GetText, so it counts as one call.
  HRESULT WINAPI GetViewName(BSTR* name) override { return GetText(Text::kName, name); }

 private:
  const ServiceItem& item_;
};

class Service final : public Served<IService> {
 public:
  using Served::Served;

  HRESULT WINAPI Initialize(BSTR library) override {
    // Starts the text afresh, and Open appends to it, so Initialize has to come first.
    return Answer([&] { service_.opened = BstrView(library); });
  }
  HRESULT WINAPI Open(BSTR definition, VARIANT connectionString, VARIANT path, LONG,
                      VARIANT_BOOL* opened) override {
    return Answer([&] {
      // Both variants are taken to hold text.
      for (const BSTR text : {definition, connectionString.bstrVal, path.bstrVal}) {
        service_.opened.append(u"|").append(BstrView(text));
      }
      *opened = VARIANT_TRUE;
    });
  }
  HRESULT WINAPI GetDefaultView(IObject** view) override {
    return Answer([&] { service_.Serve(service_.defaultView).CopyTo(view); });
  }
  HRESULT WINAPI GetViews(ICollection** views) override {
    return Answer([&] { MakeComObject<Collection>(service_, service_.views).CopyTo(views); });
  }
  HRESULT WINAPI GetVersion(BSTR* version) override {
    return AnswerText(service_.version, version);
  }
};

}  // namespace

// The factory keeps this object's address. registration_ is the last member and so is destroyed
// first, which ends the registration before the data goes.
MemoryService::MemoryService()
    : registration_(kServiceClass,
                    MakeClassFactory([this] { return MakeComObject<Service>(*this); })) {}

ComPtr<IObject> MemoryService::Serve(const ServiceItem& item) {
  return MakeComObject<Object>(*this, item);
}

}  // namespace tsdb
