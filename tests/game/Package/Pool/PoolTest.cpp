/*
 * Checks what the pools keep, hand back and destroy, using a shared counter that both a component
 * and a plain record raise when they die. Engine objects that a pool turns away are only marked at
 * first and go at DestroyPending, while records held by smart pointers die as soon as the last
 * owner lets go. Tests on engine objects therefore look at IsDestroying first and read the counter
 * after ending the frame.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/Package/Pool/VexIntObjectListCache.h"
#include "game/Package/Pool/VexKeyValueCache.h"
#include "game/Package/Pool/VexListItemCache.h"
#include "game/Package/Pool/VexStringObjectListCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ObjectHandle = Engine::Handle<Engine::GameObject>;

// Counts how many pooled objects really went away.
int gDestroyed = 0;

class LifeCounter : public Engine::Component {
protected:
  void OnDestroy() override { ++gDestroyed; }
};

// A plain pooled record that counts its own destruction.
struct Record {
  ~Record() { ++gDestroyed; }
  int value = 0;
};

class PoolTest : public ::testing::Test {
protected:
  // The counter outlives each test, and the scene's own teardown can raise it after the test body,
  // so every test has to start from 0.
  void SetUp() override { gDestroyed = 0; }

  Engine::GameObject* Make(const std::string& name) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<LifeCounter>();
    return object;
  }
  // Runs the delayed destruction first, so the count includes objects that were only marked until
  // now.
  int DestroyedAtEndOfFrame() {
    scene.DestroyPending();
    return gDestroyed;
  }

  Engine::Scene scene{"PoolTest"};
};

} // namespace

TEST_F(PoolTest, AListPoolAtItsLimitDestroysTheNextObjectInsteadOfKeepingIt) {
  VexListItemCache<ObjectHandle> pool;
  std::vector<Engine::GameObject*> objects;
  // One more than the limit of 100: objects 0 to 99 are kept, and object 100 is the one turned
  // away.
  for (int i = 0; i < 101; ++i) {
    objects.push_back(Make("Tip" + std::to_string(i)));
    pool.RecycleItem(objects.back());
  }
  EXPECT_EQ(pool.Count(), 100U);
  EXPECT_TRUE(objects[100]->IsDestroying());
  EXPECT_FALSE(objects[0]->IsDestroying());
  EXPECT_EQ(DestroyedAtEndOfFrame(), 1);
  // Last in, first out.
  EXPECT_EQ(pool.GetItem().Get(), objects[99]);
  EXPECT_EQ(pool.GetItem().Get(), objects[98]);
}

TEST_F(PoolTest, ReturningTheSameObjectTwiceKeepsItOnceAndDisposesOfItTheSecondTime) {
  VexListItemCache<ObjectHandle> pool;
  Engine::GameObject* object = Make("Message");
  pool.RecycleItem(object);
  pool.RecycleItem(object);
  EXPECT_EQ(pool.Count(), 1U);
  EXPECT_TRUE(object->IsDestroying());
  pool.RecycleItem(nullptr); // none is ignored
  EXPECT_EQ(pool.Count(), 1U);
}

TEST_F(PoolTest, ListPoolsOfRecordsFreeWhatTheyDoNotKeep) {
  VexListItemCache<std::unique_ptr<Record>> pool;
  pool.SetItemLimitCount(2);
  auto first = std::make_unique<Record>();
  Record* firstRaw = first.get();
  pool.RecycleItem(std::move(first));
  pool.RecycleItem(std::make_unique<Record>());
  pool.RecycleItem(std::make_unique<Record>());
  // The limit is 2, so the third record is freed inside RecycleItem.
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_EQ(pool.Count(), 2U);
  // Lowering the limit drops the oldest entries.
  pool.SetItemLimitCount(1);
  pool.CheckDeleteCacheHead();
  EXPECT_EQ(gDestroyed, 2);
  // firstRaw points to a freed record by now and may only be compared, not followed. The record
  // taken here dies at the end of the statement, which leaves the pool empty for the next check.
  EXPECT_NE(pool.GetItem().get(), firstRaw);
  EXPECT_EQ(pool.GetItem(), nullptr);
}

TEST_F(PoolTest, ClearingAListPoolDestroysEveryPooledObject) {
  VexListItemCache<Engine::Handle<LifeCounter>> pool;
  for (int i = 0; i < 3; ++i) {
    pool.RecycleItem(Make("Effect")->GetComponent<LifeCounter>());
  }
  pool.ClearItem();
  // The pool is empty at once, but the three objects stay in the scene until the frame ends.
  EXPECT_EQ(pool.Count(), 0U);
  // A pooled component takes its whole object with it.
  EXPECT_EQ(DestroyedAtEndOfFrame(), 3);
  EXPECT_EQ(scene.RootCount(), 0U);
}

TEST_F(PoolTest, AKeyedPoolOverItsLimitDestroysTheOldestObjectWhateverItsKey) {
  VexIntObjectListCache<ObjectHandle> pool;
  Engine::GameObject* oldest = Make("Model51001");
  pool.RecycleItem(51001, oldest);
  for (int i = 0; i < 99; ++i) {
    // With the first object this makes exactly 100, spread over three other keys, so nothing has
    // been destroyed yet.
    pool.RecycleItem(52000 + i % 3, Make("Model"));
  }
  EXPECT_EQ(gDestroyed, 0);
  Engine::GameObject* newest = Make("Model51001b");
  pool.RecycleItem(51001, newest);
  EXPECT_EQ(pool.Count(), 100U);
  EXPECT_TRUE(oldest->IsDestroying());
  EXPECT_EQ(DestroyedAtEndOfFrame(), 1);
  // The limit counts all keys together. The 101st object pushed out the oldest, which had the same
  // key, so only the newest is left under 51001.
  EXPECT_EQ(pool.GetItemCount(51001), 1);
  EXPECT_EQ(pool.GetItem(51001).Get(), newest);
  // Taking the last object of a key makes the pool forget the key too.
  EXPECT_FALSE(pool.ContainsItem(51001));
  EXPECT_EQ(pool.GetItem(51001), nullptr);
}

TEST_F(PoolTest, AKeyedPoolGivesTheMostRecentlyReturnedObjectOfTheKey) {
  VexStringObjectListCache<ObjectHandle> pool;
  Engine::GameObject* a = Make("a");
  Engine::GameObject* b = Make("b");
  Engine::GameObject* c = Make("c");
  pool.RecycleItem(std::string("Prefab/Effect/401"), a);
  pool.RecycleItem(std::string("Prefab/Effect/402"), b);
  pool.RecycleItem(std::string("Prefab/Effect/401"), c);
  pool.RecycleItem(std::string("Prefab/Effect/401"), c); // no search for duplicates
  // Key 401 now holds a, c, c in that order, and taking from the end gives c, c, a.
  EXPECT_EQ(pool.GetItemCount("Prefab/Effect/401"), 3);
  std::string key = "Prefab/Effect/401"; // keys compare by value
  EXPECT_EQ(pool.GetItem(key).Get(), c);
  EXPECT_EQ(pool.GetItem(key).Get(), c);
  EXPECT_EQ(pool.GetItem(key).Get(), a);
  EXPECT_TRUE(pool.ContainsItem("Prefab/Effect/402"));
  pool.ClearItem();
  EXPECT_TRUE(b->IsDestroying());
  // It was taken out above, so ClearItem no longer reaches it; b was still pooled.
  EXPECT_FALSE(a->IsDestroying());
}

TEST_F(PoolTest, AKeyValuePoolKeepsTheFirstValueOfAKey) {
  VexKeyValueCache<int, std::shared_ptr<Record>> pool;
  auto first = std::make_shared<Record>();
  first->value = 1;
  auto second = std::make_shared<Record>();
  second->value = 2;
  pool.RecycleItem(7, first);
  pool.RecycleItem(7, second);
  EXPECT_EQ(pool.Count(), 1U);
  EXPECT_EQ(pool.GetItem(7), first);
  // GetItem takes the value out, and the refused second value wasn't kept in reserve.
  EXPECT_EQ(pool.GetItem(7), nullptr);

  VexKeyValueCache<std::string, ObjectHandle> objects;
  Engine::GameObject* sound = Make("Sound");
  objects.RecycleItem("Sound/Button", sound);
  objects.ClearItem();
  EXPECT_EQ(objects.Count(), 0U);
  EXPECT_TRUE(sound->IsDestroying());
}
