/*
 * Makes engines, and through them the other objects a client works with. The factory owns the back
 * end and the settings and passes both to a new Session for each engine. The engine then hands
 * that session to the logons and commands it creates, while properties, ranges, conditions and
 * links need none. Databases and capabilities are set up on the factory through IEngineSetup.
 */
#include "query_engine/objects/engine_factory.h"

#include "query_engine/objects/command.h"
#include "query_engine/objects/command_parts.h"
#include "query_engine/objects/logon.h"
#include "query_engine/objects/property.h"
#include "query_engine/objects/session.h"
#include "tsdb/peers/query_engine_setup.h"

namespace tsdb::qe {
namespace {

// Shared by the creating methods: the out pointer is checked and cleared before make runs, so a
// failure leaves the caller with null and not a stale pointer.
template <class Interface, class Make>
HRESULT Create(Interface** out, Make make) {
  return Method([&] {
    Out(out) = nullptr;
    make().CopyTo(out);
  });
}

// The engine shares ownership of its session, whereas commands and logons hold it weakly. They do
// not keep the session alive once the engine is gone.
class Engine final : public DispatchObject<IEngine> {
 public:
  explicit Engine(std::shared_ptr<Session> session) : session_(std::move(session)) {
    properties_->Append(MakeProperty(kThreadSafeMode, kDbBoolean, Variant::Bool(false)));
    properties_->Append(MakeProperty(kRuntimeLocation, kDbInt32, Variant::Int32(0)));
  }

  // This engine speaks English to every client.
  HRESULT WINAPI SetLanguage(const char16_t*) override { return S_OK; }
  HRESULT WINAPI SetClientId(const char16_t*) override { return S_OK; }

  HRESULT WINAPI GetProperties(LONG, ICollection** out) override { return Get(properties_, out); }

  HRESULT WINAPI GetLogons(ICollection** logons) override {
    return Create(logons, [&] {
      // The client gets a new collection each time, so adding to it or clearing it does not change
      // the session's logons.
      ComPtr<Collection> all = MakeComObject<Collection>();
      for (const ComPtr<ILogon>& logon : session_->Logons()) all->Append(logon);
      return all;
    });
  }

  HRESULT WINAPI MatchLogon(ILogon* logon, LONG, ILogon** match) override {
    return Create(match, [&] { return session_->Match(*ComPtr(logon)); });
  }

  HRESULT WINAPI CreateLogon(ILogon** logon) override {
    return Create(logon, [&] { return MakeLogon(session_); });
  }
  HRESULT WINAPI CreateCommand(ICommand** command) override {
    return Create(command, [&] { return MakeCommand(session_); });
  }
  HRESULT WINAPI CreateProperty(IProperty** property) override {
    return Create(property, [] { return MakeProperty(); });
  }
  HRESULT WINAPI CreateRange(IRange** range) override { return Create(range, MakeRange); }
  HRESULT WINAPI CreateCondition(ICondition** out) override { return Create(out, MakeCondition); }
  HRESULT WINAPI CreateLink(ILink** link) override { return Create(link, MakeLink); }

 private:
  std::shared_ptr<Session> session_;
  ComPtr<Collection> properties_ = MakeProperties();
};

class EngineFactory final : public ComObject<IClassFactory, IEngineSetup> {
 public:
  explicit EngineFactory(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  HRESULT WINAPI CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    return Method([&] {
      Out(object) = nullptr;
      // Aggregation is not supported, so an outer object is refused.
      if (outer) throw ComError(CLASS_E_NOAGGREGATION);
      const auto engine = MakeComObject<Engine>(std::make_shared<Session>(backend_, settings_));
      // The local pointer lets go of the engine on return. The caller's reference is the one from
      // QueryInterface, and if that fails the engine is destroyed here.
      ThrowIfFailed(engine->QueryInterface(iid, object));
    });
  }

  HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

  HRESULT WINAPI AddDatabase(const char16_t* server, const char16_t* database, const char16_t* file,
                             const char16_t* userId, const char16_t* password) override {
    return Method([&] {
      Database added = {TextOf(server), TextOf(database), TextOf(file)};
      // An empty server name stands for a database file elsewhere, as in the logon dialog, so an
      // account may not have one.
      if (added.server.empty()) throw EngineError(E_INVALIDARG, u"A server needs a name.");
      settings_->accounts.push_back({std::move(added), TextOf(userId), TextOf(password)});
    });
  }

  HRESULT WINAPI SetCapability(const char16_t* name, VARIANT_BOOL value) override {
    return Method([&] {
      // Only capabilities that the settings already list can be changed; an unknown name is an
      // error and adds nothing. Logons copy the values when they are made, so a change does not
      // reach the properties of existing ones.
      const auto capability = settings_->capabilities.find(TextOf(name));
      if (capability == settings_->capabilities.end()) {
        throw EngineError(E_INVALIDARG, u"There is no capability \"" + TextOf(name) + u"\".");
      }
      capability->second = value != VARIANT_FALSE;
    });
  }

 private:
  std::shared_ptr<Backend> backend_;
  std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
};

}  // namespace

ComPtr<IClassFactory> MakeEngineFactory(std::shared_ptr<Backend> backend) {
  return MakeComObject<EngineFactory>(std::move(backend));
}

}  // namespace tsdb::qe
