#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary_builder/builder.h"
#include "platform/com/com_object.h"
#include "support/engine/engine_faults.h"
#include "support/host/rowset.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"
#include "tsdb/peers/query_engine_setup.h"

namespace tsdb::host {

using Lines = std::vector<std::string>;

inline const std::string kCannotConnect =
    "Can not connect to the datasources or open the database files";
inline const std::string kDictionaryNotOpened = "30 [30 " + kCannotConnect + "]";
inline const std::string kCommandNotBuilt = "11 [11 Error building query]";

// A host with a system of its own and a query engine whose calls can be made to fail. No test may
// leave a temporary file behind.
class HostedTest : public testing::Test {
 protected:
  explicit HostedTest(const ComPtr<IClassFactory>& engineFactory)
      : setup_(QueryAs<qe::IEngineSetup>(engineFactory.get())),
        registration_(std::in_place, qe::kEngineClass, WithFaults(engineFactory, faults_)) {}

  void TearDown() override {
    connection_.Logoff();
    EXPECT_EQ(root_.TemporaryFiles(), Lines{});
  }

  // Customers(ID, Name) in customers.db, and Orders(ID, CustomerID, Placed, Price) in orders.db.
  builder::Description Shop(DictJoinType joinType = DictJoinType::kEqual) const {
    const builder::Table customers = {.name = u"Customers",
                                      .source = builder::InFile{root_.Path(u"customers.db")},
                                      .fields = {{u"ID"}, {u"Name", kDbString, 20}},
                                      .indexes = {{u"ByID", {u"ID"}}}};
    const builder::Table orders = {
        .name = u"Orders",
        .source = builder::InFile{root_.Path(u"orders.db")},
        .fields = {{u"ID"}, {u"CustomerID"}, {u"Placed", kDbDate}, {u"Price", kDbNumber}}};
    return {.tables = {customers, orders},
            .links = {{u"Orders", {u"CustomerID"}, u"Customers", {u"ByID"}, joinType}}};
  }

  // Answers the file's path.
  std::u16string Write(const builder::Description& description,
                       std::u16string_view name = u"shop.dc5") const {
    const std::u16string path = root_.Write(name, "");
    builder::BuildDictionary(path, description);
    return path;
  }

  // Replaces the connection by one to a new dictionary.
  LogonReply LogonTo(const builder::Description& description) {
    connection_.Logoff();
    return connection_.Logon(LogonInput::At(Write(description)));
  }

  ScopedSystemRoot root_;
  BoxRecorder boxes_;
  std::shared_ptr<EngineFaults> faults_ = std::make_shared<EngineFaults>();
  ComPtr<qe::IEngineSetup> setup_;
  std::optional<ScopedClassRegistration> registration_;
  Host host_;
  Connection connection_{host_};
};

}  // namespace tsdb::host
