/*
 * Collects columns, links and an optional filter, and makes a query of them only when the command
 * is executed. Each run reads the parts anew, so a client can change them between runs. The
 * session is held weakly, so a command does not keep it alive.
 */
#include "query_engine/objects/command.h"

#include "query_engine/objects/collection.h"
#include "query_engine/objects/query_reader.h"
#include "query_engine/objects/record_set.h"

namespace tsdb::qe {
namespace {

class Command final : public DispatchObject<ICommand> {
 public:
  explicit Command(const std::shared_ptr<Session>& session) : session_(session) {}

  HRESULT WINAPI GetColumns(ICollection** columns) override { return Get(columns_, columns); }
  HRESULT WINAPI SetFilter(ICondition* filter) override { return Set(filter_, ComPtr(filter)); }
  HRESULT WINAPI GetLinks(ICollection** links) override { return Get(links_, links); }

  // Every record set scrolls, whatever the options.
  HRESULT WINAPI Execute(LONG /*options*/, IRecordSet** records) override {
    return Method([&] {
      Out(records) = nullptr;
      Query query = ReadQuery(*columns_, *links_, filter_.get());
      Rows rows = Session::Of(session_)->Run(query);
      // The columns can be moved out only now, since Run still needed the whole query. They
      // describe the rows in the record set.
      MakeRecordSet(std::move(query.columns), std::move(rows)).CopyTo(records);
    });
  }

 private:
  std::weak_ptr<Session> session_;
  ComPtr<Collection> columns_ = MakeComObject<Collection>();
  ComPtr<Collection> links_ = MakeComObject<Collection>();
  ComPtr<ICondition> filter_;
};

}  // namespace

ComPtr<ICommand> MakeCommand(const std::shared_ptr<Session>& session) {
  return MakeComObject<Command>(session);
}

}  // namespace tsdb::qe
