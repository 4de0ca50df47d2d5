// An in-process server as a host sees it: class objects, creation through the
// class factory, the unload check and registration.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/com/ClassFactory.h"
#include "platform/com/ComRegistry.h"
#include "platform/com/ComServer.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "tests/platform/com_test_object.h"

namespace {

using plat::ComPtr;
using plat::ComServer;

// Only the first two IDs are registered in SetUp, and kUnknownClass is never registered.
constexpr CLSID kCounterClass = plat::MakeGuid("{3E7F1C60-2B8A-4D5E-9C0F-1A2B3C4D5E60}");
constexpr CLSID kFailingClass = plat::MakeGuid("{3E7F1C60-2B8A-4D5E-9C0F-1A2B3C4D5E61}");
constexpr CLSID kUnknownClass = plat::MakeGuid("{3E7F1C60-2B8A-4D5E-9C0F-1A2B3C4D5E6F}");

class ComServerTest : public testing::Test {
protected:
  void SetUp() override {
    // The entry gives the class ID, class name and description, followed by a creator. created_
    // counts the calls to the creator, so a test can tell whether creation ran.
    server_.RegisterFactory({kCounterClass, u"TestCounterRun", u"Počítadlo"}, [this] {
      ++created_;
      return new TestCounter;
    });
    // This creator always throws. The factory must turn the exception into a failure code and
    // error information instead of letting it escape.
    server_.RegisterFactory({kFailingClass, u"FailingRun", u""},
                            []() -> IUnknown* { throw plat::Exception(u"Chyby konfigurace"); });
  }
  void TearDown() override {
    // The registration records are reset so that each test starts with none. The error slot is
    // cleared of anything the failing creator left behind.
    plat::ResetComRegistry();
    SetErrorInfo(0, nullptr);
  }

  // The class object is fetched as IClassFactory into a ComPtr through OutParam. The ComPtr then
  // owns the reference.
  ComPtr<IClassFactory> Factory(const CLSID& classId) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(server_.GetClassObject(classId, IClassFactory::IID, reinterpret_cast<void**>(factory.OutParam())),
              S_OK);
    return factory;
  }

  ComServer server_;
  int created_ = 0;
};

TEST_F(ComServerTest, AnUnknownClassIsNotAvailable) {
  void* object = reinterpret_cast<void*>(1);
  // An unregistered ID fails with CLASS_E_CLASSNOTAVAILABLE and nulls the sentinel.
  EXPECT_EQ(server_.GetClassObject(kUnknownClass, IClassFactory::IID, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ComServerTest, TheClassObjectAnswersOnlyAsAFactory) {
  void* object = nullptr;
  ASSERT_EQ(server_.GetClassObject(kCounterClass, IID_IUnknown, &object), S_OK);
  static_cast<IUnknown*>(object)->Release();
  object = reinterpret_cast<void*>(1);
  // The class object answers only IUnknown and IClassFactory, not the interfaces of the objects it
  // creates.
  EXPECT_EQ(server_.GetClassObject(kCounterClass, ITestCounter::IID, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ComServerTest, EveryCreationMakesANewObject) {
  ComPtr<IClassFactory> factory = Factory(kCounterClass);
  ComPtr<ITestCounter> first, second;
  ASSERT_EQ(factory->CreateInstance(nullptr, ITestCounter::IID, reinterpret_cast<void**>(first.OutParam())), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, ITestCounter::IID, reinterpret_cast<void**>(second.OutParam())), S_OK);
  EXPECT_NE(first.Get(), second.Get());
  int32_t value = 0;
  ASSERT_EQ(first->Next(&value), S_OK);
  ASSERT_EQ(first->Next(&value), S_OK);
  ASSERT_EQ(second->Next(&value), S_OK);
  // first has counted 1 and then 2. second starts from zero, so its first value is 1.
  EXPECT_EQ(value, 1) << "objects share no state";
}

TEST_F(ComServerTest, AggregationIsRefused) {
  ComPtr<IClassFactory> factory = Factory(kCounterClass);
  ComPtr<IUnknown> outer(new TestCounter);
  void* object = reinterpret_cast<void*>(1);
  // A non-null outer object is refused before the creator runs, so created_ stays 0.
  EXPECT_EQ(factory->CreateInstance(outer.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(created_, 0);
}

TEST_F(ComServerTest, AnObjectAskedForAnInterfaceItLacksDoesNotSurvive) {
  ComPtr<IClassFactory> factory = Factory(kCounterClass);
  const int32_t before = plat::ComObjectCount();
  void* object = reinterpret_cast<void*>(1);
  // The creator runs once and the query on the new object fails. The unchanged object count shows
  // that the new object was destroyed again.
  EXPECT_EQ(factory->CreateInstance(nullptr, IClassFactory::IID, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(created_, 1);
  EXPECT_EQ(plat::ComObjectCount(), before);
}

TEST_F(ComServerTest, AFailingConstructionReachesTheHostAsErrorText) {
  ComPtr<IClassFactory> factory = Factory(kFailingClass);
  void* object = reinterpret_cast<void*>(1);
  // The failing creator's exception becomes error information. OleCheck then rethrows it with the
  // same text.
  const HRESULT result = factory->CreateInstance(nullptr, IID_IUnknown, &object);
  EXPECT_EQ(object, nullptr);
  try {
    plat::OleCheck(result);
    FAIL() << "no failure";
  } catch (const plat::EOleException& e) {
    EXPECT_EQ(e.Message(), u"Chyby konfigurace");
  }
}

TEST_F(ComServerTest, CannotUnloadWhileAnObjectLives) {
  ComPtr<ITestCounter> object;
  {
    ComPtr<IClassFactory> factory = Factory(kCounterClass);
    ASSERT_EQ(factory->CreateInstance(nullptr, ITestCounter::IID, reinterpret_cast<void**>(object.OutParam())),
              S_OK);
  }
  // A live object keeps the server loaded even after its factory has been released.
  EXPECT_EQ(server_.CanUnloadNow(), S_FALSE);
  object.Reset();
  EXPECT_EQ(server_.CanUnloadNow(), S_OK);
}

TEST_F(ComServerTest, CannotUnloadWhileLockedOrWhileAFactoryIsHeld) {
  ComPtr<IClassFactory> factory = Factory(kCounterClass);
  // Holding the class object counts as well, so the server cannot unload while a host keeps the
  // factory.
  EXPECT_EQ(server_.CanUnloadNow(), S_FALSE) << "a host holds the factory";

  EXPECT_EQ(factory->LockServer(1), S_OK);
  EXPECT_EQ(factory->LockServer(1), S_OK);
  factory.Reset();
  EXPECT_EQ(server_.CanUnloadNow(), S_FALSE);

  factory = Factory(kCounterClass);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  // There are three unlocks against two locks. The lock count does not go below zero, as the final
  // lock below proves.
  EXPECT_EQ(factory->LockServer(0), S_OK) << "one unlock too many";
  factory.Reset();
  EXPECT_EQ(server_.CanUnloadNow(), S_OK);

  factory = Factory(kCounterClass);
  EXPECT_EQ(factory->LockServer(1), S_OK);
  factory.Reset();
  EXPECT_EQ(server_.CanUnloadNow(), S_FALSE) << "the extra unlock did not cancel a later lock";
  // This drops the lock taken above, so the server is idle again when the test ends.
  server_.Unlock();
}

TEST_F(ComServerTest, RegistrationRecordsAndErasesTheClasses) {
  EXPECT_FALSE(plat::FindRegisteredComClass(kCounterClass));
  // Registration writes a record for each registered class, so there are two records. Unless a
  // class says otherwise, the record defaults to MultiInstance and Apartment.
  ASSERT_EQ(server_.RegisterServer(), S_OK);
  const auto registered = plat::FindRegisteredComClass(kCounterClass);
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->className, u"TestCounterRun");
  EXPECT_EQ(registered->description, u"Počítadlo");
  EXPECT_EQ(registered->instancing, plat::ComInstancing::MultiInstance);
  EXPECT_EQ(registered->threadingModel, plat::ComThreadingModel::Apartment);
  EXPECT_EQ(plat::RegisteredComClasses().size(), 2u);

  ASSERT_EQ(server_.RegisterServer(), S_OK);
  EXPECT_EQ(plat::RegisteredComClasses().size(), 2u) << "registering again replaces the records";

  // Unregistering removes every record, not only the counter class.
  ASSERT_EQ(server_.UnregisterServer(), S_OK);
  EXPECT_FALSE(plat::FindRegisteredComClass(kCounterClass));
  EXPECT_TRUE(plat::RegisteredComClasses().empty());
}

TEST_F(ComServerTest, AClassIdIsRegisteredOnce) {
  // A second factory for a class ID that is already registered throws instead of replacing the
  // first.
  EXPECT_THROW(server_.RegisterFactory({kCounterClass, u"Again", u""}, [] { return new TestCounter; }),
               plat::Exception);
}

}  // namespace
