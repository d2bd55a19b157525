// The dialogue window over the main scene: typing and taps, the letter, choices, the story hooks, the
// ways a dialogue closes, and the chat-log window's confirm and cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Config/Configs.h"
#include "game/Dialogue/DialogueItem.h"
#include "game/Dialogue/HeadDialogueItem.h"
#include "game/Dialogue/UIHeadDialogue.h"
#include "game/MainSceneRig.h"

namespace {

using game::DialogueInfo;
using game::DialogueItem;
using game::DialogueType;
using game::UIDialogue;

// Opens the dialogue windows on lines the tests write themselves, then taps and lets time pass as
// a player would. Line and Choice build the records, Play shows them without the config loader,
// and the checks read curIndex, the typed text and which objects are active. Time matters: a tap
// while a line is typing only completes it, so a test waits before a tap that should go on. The
// chat-log window gets the same treatment, but its choices use a fixed confirm and cancel button.
DialogueInfo Line(std::string con, DialogueType type = DialogueType::左边, int speaker = 0) {
  DialogueInfo d;
  d.con = std::move(con);
  d.type = type;
  d.liHuiId = speaker;
  d.liHuiSp = "shop/customer";
  return d;
}
// Each pair is a button's text and the line it leads to. The line itself has no text and no
// speaker.
DialogueInfo Choice(std::vector<std::pair<std::string, int>> options) {
  DialogueInfo d;
  d.isOption = true;
  for (auto& [con, to] : options) d.options.push_back({con, to});
  return d;
}

class UIDialogueTest : public stewtest::MainSceneRig {
 protected:
  /// Opens the dialogue window on lines of the test's own.
  UIDialogue& Play(std::vector<DialogueInfo> lines) {
    auto* w = framework::UIModule::Instance().PopUpWindow<UIDialogue>();
    auto config = std::make_shared<game::DialogueConfig>();
    config->list = std::move(lines);
    w->dialogueConfig = config;
    // Set by hand because LoadDialogueConfig is passed by, so a second Play starts at the first
    // line again.
    w->curIndex = 0;
    w->ShowDialogue(0);
    return *w;
  }
  // Also finds the window after it has closed, which the stray taps below depend on.
  UIDialogue& Dialogue() { return *Window<UIDialogue>(); }
  void Tap() { Dialogue().dataCompt->NextDiaButton->Click(); }
  std::string Typed(DialogueItem* box) { return box->texCon->String(); }
  bool Letter() { return Dialogue().dataCompt->LetterImage->Object().ActiveSelf(); }
  // Destroyed buttons can still be listed as children, so they are left out. The pointers are good
  // only until the choice goes away; fetch them again after each Play.
  std::vector<engine::SceneObject*> Options() {
    std::vector<engine::SceneObject*> out;
    auto& parent = Dialogue().dataCompt->OptionBgTransform->Object();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
      if (!parent.Child(i)->IsDestroyed()) out.push_back(parent.Child(i));
    return out;
  }
};

TEST_F(UIDialogueTest, ATapWhileTypingCompletesTheLineAndTheNextTapAdvances) {
  Start();
  UIDialogue& w = Play({Line("一二三四五六七八九十"), Line("下一句", DialogueType::右边, 1)});
  Frames(20);  // a third of a second: five of ten characters
  EXPECT_EQ(Typed(w.leftDia), "一二三四五");
  EXPECT_TRUE(w.leftDia->onPlay);
  EXPECT_FALSE(w.leftDia->jt->Object().ActiveSelf());

  Tap();
  EXPECT_EQ(Typed(w.leftDia), "一二三四五六七八九十");
  EXPECT_EQ(w.curIndex, 0);
  EXPECT_TRUE(w.leftDia->jt->Object().ActiveSelf()) << "the arrow shows once the line is whole";

  Tap();
  EXPECT_EQ(w.curIndex, 1);
  // The second line is on the right, so the other box takes over and the left one is hidden.
  EXPECT_EQ(w.curDiaItem, w.rightDia);
  EXPECT_FALSE(w.dataCompt->LeftDialogueTransform->Object().ActiveSelf());
  EXPECT_EQ(w.rightDia->texName->String(), "小蓝");
  // Five characters in a third of a second make fifteen a second, so these three need 0.2 s.
  Seconds(0.3f);
  EXPECT_EQ(Typed(w.rightDia), "下一句");
  EXPECT_FALSE(w.rightDia->onPlay);

  Tap();
  EXPECT_FALSE(Shown<UIDialogue>()) << "past the last line the window closes";
}

TEST_F(UIDialogueTest, TheLetterTakesOneTapToShowAndOneToHide) {
  Start();
  UIDialogue& w = Play({Line("信"), Line("读完了")});
  Seconds(0.2f);
  // Beat 2 normally sets this flag; setting it here keeps the story out of the test.
  w.needOpenLetter = true;
  Tap();
  EXPECT_TRUE(Letter());
  EXPECT_FALSE(w.needOpenLetter);
  EXPECT_EQ(w.curIndex, 0);
  Tap();
  EXPECT_FALSE(Letter());
  EXPECT_EQ(w.curIndex, 1);
}

TEST_F(UIDialogueTest, ChoicesMakeOneButtonEachAndFollowTheirTargets) {
  Start();
  // The targets cover the three cases for three lines: 2 is the last line, -1 ends the dialogue,
  // and 9 lies past the end.
  UIDialogue& w = Play({Choice({{"甲", 2}, {"乙", -1}, {"丙", 9}}), Line("跳过"), Line("目标")});
  auto options = Options();
  ASSERT_EQ(options.size(), 3u);
  std::vector<std::string> labels;
  for (auto* o : options) labels.push_back(o->Child(0)->Get<engine::Text>()->String());
  EXPECT_EQ(labels, (std::vector<std::string>{"甲", "乙", "丙"}));
  // Anchored positions grow upwards here, so the button on top has the largest y.
  auto y = [](engine::SceneObject* o) { return o->Get<engine::RectBox>()->AnchoredPosition().y; };
  EXPECT_GT(y(options[0]), y(options[1])) << "one column, top down";
  EXPECT_GT(y(options[1]), y(options[2]));

  Tap();
  EXPECT_EQ(w.curIndex, 0) << "a tap beside the buttons does not skip the choice";

  options[0]->Get<engine::Button>()->Click();
  EXPECT_EQ(w.curIndex, 2);
  EXPECT_FALSE(w.dataCompt->OptionDialogueTransform->Object().ActiveSelf());
  Seconds(0.2f);
  EXPECT_EQ(Typed(w.leftDia), "目标");

  struct Case {
    int option;
    const char* why;
  } cases[] = {{1, "target -1"}, {2, "a target past the last line"}};
  for (const Case& c : cases) {
    // Played anew for each case, because the click closes the window and the old buttons cannot be
    // used again.
    Play({Choice({{"甲", 2}, {"乙", -1}, {"丙", 9}}), Line("跳过"), Line("目标")});
    Frames(1);
    Options()[static_cast<std::size_t>(c.option)]->Get<engine::Button>()->Click();
    EXPECT_FALSE(Shown<UIDialogue>()) << c.why;
  }
}

TEST_F(UIDialogueTest, ChoicesStandClearOfTheTapToGoOnAndTheArrowWaitsWithThem) {
  // The same height at 4:3, 16:9 and 21:9, as the layout shifts with the width.
  for (glm::ivec2 screen : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)}) {
    // Each size gets a fresh engine. The old window goes with the old one, so w is fetched again
    // inside the loop.
    engine.reset();
    Forget();
    LoadMain(screen);
    Frames(2);
    UIDialogue& w = Play({Line("问"), Choice({{"甲", 2}, {"乙", 2}, {"丙", 2}}), Line("答")});
    Seconds(0.2f);
    ASSERT_TRUE(w.leftDia->jt->Object().ActiveInHierarchy());
    // Both rectangles are taken while the first line shows, because the arrow is inactive once the
    // choices are up.
    auto tapSpot = engine::ScreenRectOf(*w.dataCompt->NextDiaButton->Object().Get<engine::RectBox>());
    auto arrow = engine::ScreenRectOf(*w.leftDia->jt->Object().Get<engine::RectBox>());
    ASSERT_TRUE(tapSpot && arrow);
    Tap();
    Frames(1);
    ASSERT_EQ(w.curIndex, 1);
    EXPECT_FALSE(w.leftDia->jt->Object().ActiveInHierarchy()) << screen.x << ": no arrow while choices wait";
    // A screen rectangle is x, y, width and height: with x 100 and z 40, the centre is at 120.
    const glm::vec2 centre(tapSpot->x + tapSpot->z / 2, tapSpot->y + tapSpot->w / 2);
    for (engine::SceneObject* option : Options()) {
      auto r = engine::ScreenRectOf(*option->Get<engine::RectBox>());
      ASSERT_TRUE(r);
      // The edges count as inside, so a button that just touches the point fails the check as
      // well.
      auto inside = [&](glm::vec2 p) {
        return p.x >= r->x && p.x <= r->x + r->z && p.y >= r->y && p.y <= r->y + r->w;
      };
      EXPECT_FALSE(inside(centre)) << screen.x << ": " << option->Name() << " covers the tap to go on";
      EXPECT_FALSE(inside({arrow->x + arrow->z / 2, arrow->y + arrow->w / 2}))
          << screen.x << ": " << option->Name();
      EXPECT_TRUE(r->x >= 0 && r->x + r->z <= static_cast<float>(screen.x) && r->y >= 0 &&
                  r->y + r->w <= static_cast<float>(screen.y))
          << screen.x << ": " << option->Name() << " on screen";
    }
    Options()[1]->Get<engine::Button>()->Click();
    Seconds(0.2f);
    EXPECT_TRUE(w.leftDia->jt->Object().ActiveInHierarchy()) << "the next line brings the arrow back";
  }
}

TEST_F(UIDialogueTest, ALineRunsItsBeatAndThenItsEvent) {
  Start();
  // Beat 3 hides the hint and event 2 shows it: only that order leaves it showing.
  DialogueInfo both = Line("门亮了");
  both.openJq = true;
  both.jqIndex = 3;
  both.eventId = 2;
  Play({both, Line("走吧")});
  EXPECT_EQ(game::DataMgr::data->jqIndex, 3);
  auto& hint = Title().dataCompt->JqTipText;
  EXPECT_TRUE(hint->Object().ActiveInHierarchy());
  // Checked besides the active state, since an active text with an alpha of 0 could not be seen.
  EXPECT_EQ(hint->Colour().a, 1.0f);
  engine::UiRect door = Title().dataCompt->MazeDoorButton->Object().Get<engine::RectBox>()->WorldRect();
  engine::UiRect over = hint->Object().Get<engine::RectBox>()->WorldRect();
  EXPECT_FLOAT_EQ(over.Center().x, door.Center().x) << "the hint stands over the door";
  EXPECT_LT(over.Center().y, door.min.y) << "above it (screen y grows downwards)";

  DialogueInfo letter = Line("有信");
  letter.openJq = true;
  letter.jqIndex = 2;
  // The flag is set as soon as the line is shown, without a tap.
  EXPECT_TRUE(Play({letter}).needOpenLetter) << "beat 2 asks for the letter";
  EXPECT_EQ(game::DataMgr::data->jqIndex, 2);
}

TEST_F(UIDialogueTest, SpeakerNames) {
  struct Case {
    int id;
    const char* name;
  } cases[] = {{0, "你"},     {1, "小蓝"},   {2, "迷失的冒险者"}, {3, "恢复精神的冒险者"},
               {7, "无名氏"}, {-1, "无名氏"}};
  // 7 and -1 lie on either side of the known ids 0 to 3 and get the same fallback name.
  for (const Case& c : cases) EXPECT_EQ(DialogueItem::GetName(c.id), c.name) << c.id;
}

TEST_F(UIDialogueTest, NarrationHidesPortraitAndName) {
  Start();
  UIDialogue& w = Play({Line("夜深了", DialogueType::旁白)});
  // Narration has no box of its own: it uses the right one with the portrait and the name switched
  // off.
  EXPECT_EQ(w.curDiaItem, w.rightDia);
  EXPECT_FALSE(w.rightDia->liHui->Object().ActiveSelf());
  EXPECT_FALSE(w.rightDia->texName->Object().ActiveInHierarchy());
}

TEST_F(UIDialogueTest, GoToJumpsAndAMissingOrEmptyDialogueClosesTheWindow) {
  Start();
  DialogueInfo jump = Line("跳");
  jump.isGoTo = true;
  jump.goToId = 2;
  UIDialogue& w = Play({jump, Line("略过"), Line("到了")});
  Seconds(0.2f);
  Tap();
  EXPECT_EQ(w.curIndex, 2);

  engine::LogCapture log;
  // The window closes within this call, because there is no record to show.
  framework::UIModule::Instance().PopUpWindow<UIDialogue>()->LoadDialogueConfig(999);
  EXPECT_FALSE(Shown<UIDialogue>());
  Tap();  // a stray tap on a closed dialogue changes nothing
  EXPECT_FALSE(Shown<UIDialogue>());
  bool named = false;
  for (const auto& l : log.Lines()) named |= l.text.find("999") != std::string::npos;
  EXPECT_TRUE(named) << "the loader names the missing record";

  Play({});
  framework::UIModule::Instance().PopUpWindow<UIDialogue>()->ShowDialogue(0);
  Tap();
  EXPECT_FALSE(Shown<UIDialogue>());
}

// The count is in visible characters, not bytes. Tags cost nothing, and one that is open at the
// cut is closed: one character of "<b>粗体</b>后" gives "<b>粗</b>". A tag that starts after the cut
// is left out, so "a<b>b</b>" gives "a". A count beyond the end gives the whole text.
TEST(DialogueTypingTest, PrefixesKeepTagsWhole) {
  struct Case {
    const char* text;
    int count;
    const char* typed;
  } cases[] = {
      {"小蓝跳", 2, "小蓝"},
      {"<color=#e5534b>红</color>字", 1, "<color=#e5534b>红</color>"},
      {"<b>粗体</b>后", 1, "<b>粗</b>"},
      {"a<b>b</b>", 1, "a"},
      {"全部", 5, "全部"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::TypedPrefix(c.text, c.count), c.typed) << c.text;
  // 粗, 体 and 后 count; the two tags do not.
  EXPECT_EQ(game::VisibleLength("<b>粗体</b>后"), 3);
}

class UIHeadDialogueTest : public stewtest::MainSceneRig {
 protected:
  game::UIHeadDialogue& Play(std::vector<DialogueInfo> lines) {
    auto* w = framework::UIModule::Instance().PopUpWindow<game::UIHeadDialogue>();
    auto config = std::make_shared<game::DialogueConfig>();
    config->list = std::move(lines);
    w->dialogueConfig = config;
    w->curIndex = 0;
    w->ShowDialogue(0);
    return *w;
  }
};

TEST_F(UIHeadDialogueTest, ConfirmFollowsTheSecondOptionAndCancelTheFirst) {
  Start();
  // Unlike a choice in the other window, this one is also a spoken line, with a text and a side.
  DialogueInfo ask = Line("去不去？", DialogueType::右边, 1);
  ask.isOption = true;
  // The order carries the meaning: index 0 belongs to cancel and index 1 to confirm.
  ask.options = {{"不去", 1}, {"去", 2}};
  struct Case {
    bool confirm;
    int line;
  } cases[] = {{true, 2}, {false, 1}};
  for (const Case& c : cases) {
    game::UIHeadDialogue& w = Play({ask, Line("那算了"), Line("出发")});
    EXPECT_FALSE(w.dataCompt->NextDiaButton->Object().ActiveSelf()) << "a choice waits for its buttons";
    Seconds(0.5f);
    // Kept before the click, since curDiaItem may move on with the next line while the checks are
    // about this one.
    game::HeadDialogueItem* item = w.curDiaItem;
    ASSERT_TRUE(item->confirmBtn->Object().ActiveSelf());
    (c.confirm ? item->confirmBtn : item->cancelBtn)->Click();
    EXPECT_EQ(w.curIndex, c.line);
    EXPECT_FALSE(item->confirmBtn->Object().ActiveSelf());
    EXPECT_FALSE(item->cancelBtn->Object().ActiveSelf());
    EXPECT_TRUE(w.dataCompt->NextDiaButton->Object().ActiveSelf());
    framework::UIModule::Instance().HideWindow<game::UIHeadDialogue>();
  }
}

TEST_F(UIHeadDialogueTest, LinesStackAndAChoiceShortOfOptionsCloses) {
  Start();
  DialogueInfo ask = Line("只有一个选项", DialogueType::左边);
  ask.isOption = true;
  ask.options = {{"好", 1}};
  game::UIHeadDialogue& w =
      Play({Line("你好", DialogueType::右边, 1), Line("旁白", DialogueType::旁白), ask});
  auto& content = w.dataCompt->ContentTransform->Object();
  EXPECT_EQ(content.ChildCount(), 1u);
  Seconds(0.3f);
  w.OnNextDiaButtonClick();
  EXPECT_EQ(content.ChildCount(), 1u) << "narration adds no line";
  Seconds(0.3f);
  w.OnNextDiaButtonClick();
  ASSERT_EQ(content.ChildCount(), 2u);
  auto y = [](engine::SceneObject* o) { return o->Get<engine::RectBox>()->AnchoredPosition().y; };
  // Anchored y grows upwards, so lower in the list means a smaller value, here by more than 100.
  EXPECT_LT(y(content.Child(1)), y(content.Child(0)) - 100) << "the second line stacks under the first";
  Seconds(1.0f);
  // Confirm needs the option at index 1 and the list ends at index 0, so the window closes instead
  // of reading past the end.
  w.ConfirmCall();
  EXPECT_FALSE(Shown<game::UIHeadDialogue>());
}

}  // namespace
