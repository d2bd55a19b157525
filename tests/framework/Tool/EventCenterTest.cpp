/*
 * Tests the event bus through listeners that write their tag to a shared journal, so the order of
 * entries is the order of calls. The bus is one process-wide object, and the fixture clears it on
 * both sides of each test. Besides plain delivery the tests cover payload type checks, changes to
 * the list during a raise, components that have gone and listeners that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/EventCenter.h"

namespace {

using framework::E_EventType;
using framework::EventCenter;

std::vector<std::string> journal;

// Offers one handler without a payload and one taking a bool, to register under either kind of
// event.
struct Listener {
  std::string tag;
  void Heard() { journal.push_back(tag); }
  void Edit(bool on) { journal.push_back(tag + (on ? ":on" : ":off")); }
};

// A free function, for the overloads that take no object.
void Free() { journal.push_back("free"); }

class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bus.Clear();
    journal.clear();
  }
  // Listeners are locals of the tests and the bus keeps pointers to them, so none may stay
  // registered.
  void TearDown() override { bus.Clear(); }
  // Returns the journal and leaves it empty, so each check sees only what happened since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  EventCenter& bus = EventCenter::Get();
};

using Lines = std::vector<std::string>;

TEST_F(EventCenterTest, MadeOnceThroughItsBase) { EXPECT_EQ(EventCenter::Instance(), &bus); }

TEST_F(EventCenterTest, ListenersRunInOrderAndRemovalTakesTheLatestRegistration) {
  bus.EventTrigger(E_EventType::E_Data_CoinChange);  // nobody listens: nothing, no entry
  EXPECT_FALSE(bus.HasEntry(E_EventType::E_Data_CoinChange));

  Listener a{"a"}, b{"b"};
  bus.AddEventListener(E_EventType::E_Data_CoinChange, &a, &Listener::Heard);
  bus.AddEventListener(E_EventType::E_Data_CoinChange, &b, &Listener::Heard);
  bus.AddEventListener(E_EventType::E_Data_CoinChange, &Free);
  bus.AddEventListener(E_EventType::E_Data_CoinChange, &a, &Listener::Heard);  // twice: runs twice
  bus.EventTrigger(E_EventType::E_Data_CoinChange);
  EXPECT_EQ(Take(), (Lines{"a", "b", "free", "a"}));

  // Of the two registrations of a, the later goes. Removing the first would leave "b", "free", "a"
  // instead.
  bus.RemoveEventListener(E_EventType::E_Data_CoinChange, &a, &Listener::Heard);
  bus.EventTrigger(E_EventType::E_Data_CoinChange);
  EXPECT_EQ(Take(), (Lines{"a", "b", "free"}));

  bus.RemoveEventListener(E_EventType::E_Data_CoinChange, &a, &Listener::Heard);
  bus.RemoveEventListener(E_EventType::E_Data_CoinChange, &b, &Listener::Heard);
  bus.RemoveEventListener(E_EventType::E_Data_CoinChange, &Free);
  bus.RemoveEventListener(E_EventType::E_Data_CoinChange, &Free);  // not there: nothing
  bus.EventTrigger(E_EventType::E_Data_CoinChange);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(bus.HasEntry(E_EventType::E_Data_CoinChange));  // the entry stays, empty
  bus.AddEventListener(E_EventType::E_Data_CoinChange, &b, &Listener::Heard);
  bus.EventTrigger(E_EventType::E_Data_CoinChange);
  EXPECT_EQ(Take(), Lines{"b"});

  // Unlike removing the last listener, this drops the entry itself.
  bus.Claer(E_EventType::E_Data_CoinChange);
  EXPECT_FALSE(bus.HasEntry(E_EventType::E_Data_CoinChange));
}

TEST_F(EventCenterTest, PayloadOfTheWrongTypeIsRefusedAndLogged) {
  engine::LogCapture log;
  Listener a{"a"};
  // The first registration fixes the payload type of this event as bool.
  bus.AddEventListener<bool>(E_EventType::E_Team_Editor, &a, &Listener::Edit);
  bus.EventTrigger(E_EventType::E_Team_Editor, true);
  EXPECT_EQ(Take(), Lines{"a:on"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // The type must match exactly; an int is not converted to bool.
  bus.EventTrigger(E_EventType::E_Team_Editor, 1);                         // int, not bool
  bus.EventTrigger(E_EventType::E_Team_Editor);                            // no payload
  bus.AddEventListener(E_EventType::E_Team_Editor, &a, &Listener::Heard);  // typeless listener
  bus.RemoveEventListener(E_EventType::E_Team_Editor, &a, &Listener::Heard);
  EXPECT_EQ(Take(), Lines{});
  // One error for each of the four refused calls above: two raises, one add and one remove.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "E_Team_Editor"));
  // The refused add and remove left the original listener in place.
  EXPECT_EQ(bus.ListenerCount(E_EventType::E_Team_Editor), 1u);

  bus.EventTrigger(E_EventType::E_Team_Editor, false);  // still served
  EXPECT_EQ(Take(), Lines{"a:off"});
}

// The listeners of one raise are those registered when it began.
struct Changer {
  std::string tag;
  Listener* late = nullptr;
  // Removes itself while the bus is calling it and may add another listener, so one raise tests
  // both changes.
  void Heard() {
    journal.push_back(tag);
    auto& bus = EventCenter::Get();
    bus.RemoveEventListener(E_EventType::E_Player_GetReward, this, &Changer::Heard);
    if (late) bus.AddEventListener(E_EventType::E_Player_GetReward, late, &Listener::Heard);
  }
};

// Removes a listener that comes later in the same raise.
struct Remover {
  Listener* victim;
  void Heard() {
    journal.push_back("remover");
    EventCenter::Get().RemoveEventListener(E_EventType::E_Player_GetReward, victim, &Listener::Heard);
  }
};

TEST_F(EventCenterTest, ListenersChangingDuringARaiseTakeEffectFromTheNext) {
  Listener late{"late"}, victim{"victim"};
  Changer changer{"changer", &late};
  Remover remover{&victim};
  bus.AddEventListener(E_EventType::E_Player_GetReward, &changer, &Changer::Heard);
  bus.AddEventListener(E_EventType::E_Player_GetReward, &remover, &Remover::Heard);
  bus.AddEventListener(E_EventType::E_Player_GetReward, &victim, &Listener::Heard);
  bus.EventTrigger(E_EventType::E_Player_GetReward);
  // The victim still runs although the remover has just taken it out, and late is not called yet.
  EXPECT_EQ(Take(), (Lines{"changer", "remover", "victim"}));
  bus.EventTrigger(E_EventType::E_Player_GetReward);
  // The list is now remover, late. The remover runs again and its second removal finds nothing to
  // take out.
  EXPECT_EQ(Take(), (Lines{"remover", "late"}));
}

// Being a component lets the bus notice when this listener's object has been destroyed.
struct Cell : engine::Component {
  void Heard() { journal.push_back("cell"); }
  void Throw() { throw std::runtime_error("listener failed"); }
  STEW_REFLECT(Cell, engine::Component)
};

TEST_F(EventCenterTest, GoneComponentsAreSkippedAndAThrowingListenerIsLogged) {
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  engine::LogCapture log;
  engine::SceneObject& obj = engine.GetScene().Create("cell");
  Cell& cell = obj.Add<Cell>();
  Listener after{"after"};
  bus.AddEventListener(E_EventType::E_Bag_EditorChange, &cell, &Cell::Throw);
  bus.AddEventListener(E_EventType::E_Bag_EditorChange, &cell, &Cell::Heard);
  bus.AddEventListener(E_EventType::E_Bag_EditorChange, &after, &Listener::Heard);
  // The throwing listener comes first, so "cell" and "after" show that the exception does not end
  // the raise.
  bus.EventTrigger(E_EventType::E_Bag_EditorChange);
  EXPECT_EQ(Take(), (Lines{"cell", "after"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "listener failed"));

  obj.Destroy();
  // The cell's two registrations are left on the bus on purpose; this frame completes the
  // destruction, and the next raise must skip them.
  engine.Frame(0);
  bus.EventTrigger(E_EventType::E_Bag_EditorChange);
  EXPECT_EQ(Take(), Lines{"after"});
}

}  // namespace
