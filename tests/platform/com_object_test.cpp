// How objects answer QueryInterface and count references, and how ComPtr
// holds them.
#include <gtest/gtest.h>

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "tests/platform/com_test_object.h"

namespace {

using plat::ComPtr;

// Each interface carries its ID as the static IID member, and the tests pass that member to
// QueryInterface.
struct IShape : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{0B8E3A21-5D7C-4E90-8F12-3A4B5C6D7E81}");
  virtual HRESULT GetCorners(int32_t* corners) = 0;
};

// Answers for IShape as well, through its declared base.
struct ISquare : IShape {
  // Declaring Base as IShape is what lets a Square answer IShape::IID as well as ISquare::IID.
  static constexpr GUID IID = plat::MakeGuid("{0B8E3A21-5D7C-4E90-8F12-3A4B5C6D7E82}");
  using Base = IShape;
  virtual HRESULT GetSide(double* side) = 0;
};

struct ILabel : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{0B8E3A21-5D7C-4E90-8F12-3A4B5C6D7E83}");
  // GetCorners has the same signature as in IShape, so Square's single override fills the slot in
  // both interfaces.
  virtual HRESULT GetCorners(int32_t* corners) = 0;
};

// Extends ILabel in C++ but does not answer for ILabel's ID.
struct ICaption : ILabel {
  static constexpr GUID IID = plat::MakeGuid("{0B8E3A21-5D7C-4E90-8F12-3A4B5C6D7E84}");
};

constexpr GUID kNobodysIid = plat::MakeGuid("{0B8E3A21-5D7C-4E90-8F12-3A4B5C6D7E8F}");

// Square lists ISquare and ICaption. IShape is answered through ISquare's Base, and ILabel is not
// answered because ICaption declares no Base.
class Square final : public plat::ComObject<ISquare, ICaption> {
public:
  HRESULT GetCorners(int32_t* corners) override {
    *corners = 4;
    return S_OK;
  }
  HRESULT GetSide(double* side) override {
    *side = 2.5;
    return S_OK;
  }
};

class ComQueryInterface : public testing::Test {
protected:
  // found starts as a non-null sentinel, so a denied query must actively write null. On success,
  // the reference added by the query is released at once, and the pointer is kept only for
  // comparison.
  void* Ask(const GUID& iid, HRESULT expected) {
    void* found = reinterpret_cast<void*>(1);
    EXPECT_EQ(object_->QueryInterface(iid, &found), expected);
    if (found) static_cast<IUnknown*>(found)->Release();
    return found;
  }

  // new Square starts with no references, and object_ takes the first one. It is released when the
  // fixture is destroyed.
  ComPtr<ISquare> object_{new Square};
};

TEST_F(ComQueryInterface, AnswersForItsInterfacesAndTheirDeclaredBases) {
  const GUID answered[] = {IID_IUnknown, ISquare::IID, IShape::IID, ICaption::IID};
  for (const GUID& iid : answered) {
    SCOPED_TRACE(plat::ToUtf8(plat::GUIDToString(iid)));
    EXPECT_NE(Ask(iid, S_OK), nullptr);
  }
}

TEST_F(ComQueryInterface, DeniesOtherIdsWithANullResult) {
  // ILabel is denied even though it is a C++ base of ICaption. ITestCounter belongs to another
  // class, and GUID_NULL matches nothing.
  const GUID denied[] = {kNobodysIid, ILabel::IID, ITestCounter::IID, GUID_NULL};
  for (const GUID& iid : denied) {
    SCOPED_TRACE(plat::ToUtf8(plat::GUIDToString(iid)));
    EXPECT_EQ(Ask(iid, E_NOINTERFACE), nullptr);
  }
  // A null out pointer is refused with E_POINTER.
  EXPECT_EQ(object_->QueryInterface(ISquare::IID, nullptr), E_POINTER);
}

TEST_F(ComQueryInterface, EveryInterfaceLeadsToTheSameIUnknown) {
  ComPtr<ICaption> caption = object_.As<ICaption>();
  ASSERT_TRUE(caption);
  // Identity is compared through IUnknown. Whichever interface the query starts from, it must
  // return the same pointer.
  EXPECT_EQ(caption.As<IUnknown>().Get(), object_.As<IUnknown>().Get());
  // A query from ICaption can reach ISquare, and it returns the very pointer that object_ holds.
  EXPECT_EQ(caption.As<ISquare>().Get(), object_.Get());
}

TEST_F(ComQueryInterface, EachInterfaceCallsTheObject) {
  const ComPtr<IShape> shape = object_.As<IShape>();
  const ComPtr<ICaption> caption = object_.As<ICaption>();
  ASSERT_TRUE(shape && caption);
  int32_t corners = 0;
  ASSERT_EQ(shape->GetCorners(&corners), S_OK);
  EXPECT_EQ(corners, 4);
  corners = 0;
  // This call goes through the ILabel part of the object but runs the same Square::GetCorners.
  ASSERT_EQ(caption->GetCorners(&corners), S_OK);
  EXPECT_EQ(corners, 4);
  const ComPtr<ISquare> square = shape.As<ISquare>();
  ASSERT_TRUE(square);
  double side = 0;
  ASSERT_EQ(square->GetSide(&side), S_OK);
  EXPECT_EQ(side, 2.5);
}

TEST(ComObjectLifetime, CreatorTakesTheFirstReferenceAndTheLastReleaseDestroys) {
  bool destroyed = false;
  auto* object = new TestCounter(&destroyed);
  // The object starts at zero references, so the creator's first AddRef returns 1.
  EXPECT_EQ(object->AddRef(), 1u);
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_FALSE(destroyed);
  // The release that reaches zero deletes the object, and the destructor then sets the flag.
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

TEST(ComObjectLifetime, LiveObjectsAreCountedProcessWide) {
  // The count is compared with its value before the test, so objects that are alive elsewhere in
  // the process do not matter.
  const int32_t before = plat::ComObjectCount();
  {
    ComPtr<ITestCounter> first(new TestCounter);
    ComPtr<ITestCounter> second(new TestCounter);
    EXPECT_EQ(plat::ComObjectCount(), before + 2);
  }
  EXPECT_EQ(plat::ComObjectCount(), before);
}

TEST(ComObjectLifetime, PlatformOwnedObjectsAreNotCounted) {
  struct Helper final : plat::ComObject<IUnknown> {
    // The Uncounted tag keeps this object out of ComObjectCount. A plain ComObject constructor
    // would count it.
    Helper() : ComObject(plat::Uncounted()) {}
  };
  const int32_t before = plat::ComObjectCount();
  ComPtr<IUnknown> helper(new Helper);
  EXPECT_EQ(plat::ComObjectCount(), before);
}

class ComPtrHolding : public testing::Test {
protected:
  // Holds one reference of its own so that the tests can read the count.
  void SetUp() override { raw_->AddRef(); }
  // The fixture's own reference must be the last one, so that its release returns 0 and destroys
  // the object. Any count above that means a test leaked a reference.
  void TearDown() override {
    EXPECT_EQ(raw_->Release(), 0u) << "the test left references behind";
    EXPECT_TRUE(destroyed_);
  }
  // AddRef and then Release yield the current count, and subtracting one removes the fixture's
  // reference. With one ComPtr held, for example, AddRef gives 3, Release gives 2, and the result
  // is 1.
  uint32_t References() {
    raw_->AddRef();
    return raw_->Release() - 1;
  }

  bool destroyed_ = false;
  TestCounter* raw_ = new TestCounter(&destroyed_);
};

TEST_F(ComPtrHolding, CopiesTakeReferencesAndDestructionReturnsThem) {
  {
    ComPtr<ITestCounter> held(raw_);
    EXPECT_EQ(References(), 1u);
    ComPtr<ITestCounter> copy(held);
    ComPtr<ITestCounter> assigned;
    assigned = copy;
    EXPECT_EQ(References(), 3u);
    // Moving hands over the reference without AddRef and empties copy, so the count stays at 3.
    ComPtr<ITestCounter> moved(std::move(copy));
    EXPECT_EQ(References(), 3u);
    // Self-assignment leaves the count unchanged, so held never drops its only reference on the
    // way.
    held = held;
    EXPECT_EQ(References(), 3u);
  }
  EXPECT_EQ(References(), 0u);
}

TEST_F(ComPtrHolding, AttachAdoptsAndDetachHandsOver) {
  // Attach adopts a reference without adding one, so the test adds one first. Detach returns that
  // reference without releasing it, and handed->Release() gives it back.
  raw_->AddRef();
  ComPtr<ITestCounter> held;
  held.Attach(raw_);
  EXPECT_EQ(References(), 1u);
  ITestCounter* handed = held.Detach();
  EXPECT_FALSE(held);
  EXPECT_EQ(References(), 1u);
  handed->Release();
}

TEST_F(ComPtrHolding, OutParamReleasesTheOldReference) {
  ComPtr<ITestCounter> held(raw_);
  // OutParam releases the held reference and returns a null slot, so only the fixture's reference
  // remains.
  ITestCounter** out = held.OutParam();
  EXPECT_EQ(*out, nullptr);
  EXPECT_EQ(References(), 0u);
}

TEST_F(ComPtrHolding, AsTakesAReferenceOnlyWhenAnswered) {
  ComPtr<ITestCounter> held(raw_);
  {
    ComPtr<IUnknown> unknown = held.As<IUnknown>();
    EXPECT_TRUE(unknown);
    EXPECT_EQ(References(), 2u);
    // A query that is not answered takes no reference and yields an empty ComPtr.
    EXPECT_FALSE(held.As<IShape>());
    EXPECT_EQ(References(), 2u);
  }
  // As on an empty ComPtr yields another empty ComPtr.
  EXPECT_FALSE(ComPtr<ITestCounter>().As<IUnknown>());
}

TEST_F(ComPtrHolding, ConvertsToABaseInterfaceWithoutAQuery) {
  ComPtr<TestCounter> concrete(raw_);
  // Converting to a C++ base adds one reference without a QueryInterface. Moving on to
  // ITestCounter adds none.
  ComPtr<IUnknown> base(concrete);
  EXPECT_EQ(References(), 2u);
  ComPtr<ITestCounter> moved(std::move(concrete));
  EXPECT_EQ(References(), 2u);
}

}  // namespace
