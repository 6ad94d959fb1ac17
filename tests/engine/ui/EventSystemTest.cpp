/*
 * Drives the interface with simulated pointer steps and checks what the controls report. Many
 * steps use the Mouse helper, which takes a position, whether the button goes down and whether it
 * comes up; others inject input events and run the input pass or a whole loop frame. Pointer
 * positions are screen pixels with y growing downwards, while anchored positions grow upwards, so
 * dragging to a smaller y raises the content's y. The order of steps matters, since hover and drag
 * state carries over from one to the next.
 */
#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes down every pointer event it hears, in order.
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

class Events : public UiTest::UiFixture {};

// Where a box added to the canvas without an offset is centred; one offset by {-400, 0} is centred
// on x = 560.
const Vector2 Centre{960, 540};

} // namespace

TEST_F(Events, PressAndReleaseOverAnObjectClicksItAndDragsDoNot) {
  GameObject* box = AddBox(canvasObject, "Box", {200, 200});
  auto* log = box->AddComponent<EventLog>();
  // A child image without handlers: its events go up to the box.
  AddBox(box, "Icon", {50, 50});

  // Starts outside the box, so that the next step counts as entering it.
  Mouse({100, 100});
  Mouse(Centre);
  Mouse(Centre, true);
  Mouse(Centre, false, true);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click"}));

  // Pressed, dragged well away, released outside: a drag and no click; leaving exits.
  log->events.clear();
  // The pointer is still over the box, so no new enter is logged. Moving 30 stays inside and
  // starts the drag; moving 300 reaches x = 1260, past the box's edge at 1060, and the exit comes
  // before that step's drag event.
  Mouse(Centre, true);
  Mouse(Centre + Vector2{30, 0});
  Mouse(Centre + Vector2{300, 0});
  Mouse(Centre + Vector2{300, 0}, false, true);
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "begin", "drag", "exit", "drag", "up", "end"}));

  // A press and release in one frame is still a click; a small wobble is not a drag.
  log->events.clear();
  // The drag ended outside, so this step enters the box again before it presses.
  Mouse(Centre + Vector2{4, 0}, true, true);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(Events, ButtonsClickOnlyWhenInteractableAndReleasedOverThem) {
  GameObject* object = AddBox(canvasObject, "Button", {200, 80});
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Mouse(Centre, true);
  Mouse(Centre, false, true);
  EXPECT_EQ(clicks, 1);

  Mouse(Centre, true);
  Mouse({100, 100}, false, true); // released elsewhere
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  Mouse(Centre, true);
  Mouse(Centre, false, true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(object->GetComponent<Image>()->color, button->disabledColor);

  // A finger works like the mouse (and the mouse is left alone while it is down).
  button->SetInteractable(true);
  // Finger positions are fractions of the screen, so 0.5, 0.5 is the button's middle. Each
  // injected event goes through Input::Update before ProcessInput acts on it, and down and up get
  // a pass of their own.
  Input::InjectEvent(Input::FingerEvent(SDL_FINGERDOWN, 7, {0.5F, 0.5F}));
  Input::Update(1.0F / 60.0F);
  EventSystem::ProcessInput();
  Input::InjectEvent(Input::FingerEvent(SDL_FINGERUP, 7, {0.5F, 0.5F}));
  Input::Update(1.0F / 60.0F);
  EventSystem::ProcessInput();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Events, DraggingAScrollAreaMovesItsContentAndCancelsTheButtonBelow) {
  // A 400 × 400 viewport with 1000-unit-tall content holding a button.
  GameObject* view = AddBox(canvasObject, "View", {400, 400});
  // Anchored and pivoted at the viewport's top, so y = 0 shows the start of the content and y =
  // 1000 - 400 = 600 its end.
  GameObject* content = AddElement(view, "Content", {0, 1}, {1, 1}, {0.5F, 1}, {0, 1000});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  GameObject* buttonObject = AddElement(content, "Button", {0, 1}, {1, 1}, {0.5F, 1}, {0, 100});
  buttonObject->AddComponent<Image>();
  int clicks = 0;
  buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  const Vector2 onButton{960, 390}; // the button's middle, 50 below the viewport's top
  Mouse(onButton, true);
  Mouse(onButton + Vector2{0, -20});
  // Moves and releases in one step, and the last 100 still count: 20 + 100 = 120. The button
  // travels with the content and stays level with the pointer, so it is the drag that cancels the
  // click, not a release elsewhere.
  Mouse(onButton + Vector2{0, -120}, false, true);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 120.0F, 0.01F);

  // Clamped: dragging far past either end stops at the content's edges.
  Mouse(onButton, true);
  Mouse(onButton + Vector2{0, -2000}, false, true);
  EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 600.0F, 0.01F);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0F, 1e-4F);
  scroll->SetVerticalNormalizedPosition(1.0F);
  EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 0.0F, 0.01F);

  // The wheel turned towards the user shows what lies below, by the sensitivity per step.
  EventSystem::ProcessPointer(-1, onButton, false, false, -2.0F);
  // Two wheel steps from the top give 60, so the default sensitivity is 30 units per step.
  EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 60.0F, 0.01F);
  EventSystem::ProcessPointer(-1, {100, 100}, false, false, -2.0F); // not over the area: nothing
  EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 60.0F, 0.01F);
}

TEST_F(Events, AFlungScrollAreaGlidesOnSlowsDownAndStopsAtTheEnd) {
  // With fixed frames of 1/60 second, the glide does not depend on how fast the test runs.
  Time::UseVirtualClock(true);
  GameObject* view = AddBox(canvasObject, "View", {400, 400});
  GameObject* content = AddElement(view, "Content", {0, 1}, {1, 1}, {0.5F, 1}, {0, 3000});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  RectTransform* rect = content->GetRectTransform();
  auto frame = [&](Vector2 mouse, bool press = false, bool release = false) {
    // Time advances first, then the pointer, then the scene's updates, so a released area already
    // glides within the release frame.
    Time::BeginFrame(1.0 / 60.0);
    Mouse(mouse, press, release);
    scene->BeginFrame();
    scene->RunStart();
    scene->RunUpdate();
    scene->RunLateUpdate();
  };
  // A quick upward flick of 30 pixels a frame.
  frame({960, 700}, true);
  for (int i = 1; i <= 6; ++i) {
    frame({960, 700 - 30.0F * static_cast<float>(i)});
  }
  // Released where the last drag step ended, 700 - 6 × 30 = 520, so the drag itself accounts for
  // 180.
  frame({960, 520}, false, true);
  const float released = rect->AnchoredPosition().y;
  EXPECT_GE(released, 180.0F); // the dragged distance, and the first glide of the release frame
  frame({960, 520});
  const float firstGlide = rect->AnchoredPosition().y - released;
  EXPECT_GT(firstGlide, 5.0F); // it goes on after the release
  float previousStep = firstGlide;
  float at = rect->AnchoredPosition().y;
  for (int i = 0; i < 30; ++i) {
    frame({960, 520});
    const float step = rect->AnchoredPosition().y - at;
    EXPECT_LE(step, previousStep + 1e-3F); // and slows down
    previousStep = step;
    at = rect->AnchoredPosition().y;
  }
  // Given enough time it comes to rest, never past the end of the content.
  for (int i = 0; i < 600; ++i) {
    frame({960, 520});
  }
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0F);
  // The furthest offset is the content's height less the viewport's, 3000 - 400.
  EXPECT_LE(rect->AnchoredPosition().y, 2600.0F);
}

TEST_F(Events, TogglesFlipAndSlidersFollowThePointer) {
  GameObject* toggleObject = AddBox(canvasObject, "Toggle", {80, 80}, {-400, 0});
  GameObject* check = toggleObject->CreateChild("Check");
  auto* toggle = toggleObject->AddComponent<Toggle>();
  toggle->graphic = check;
  // Starts from a known off state, so the first click reports true and the second false.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  for (int i = 0; i < 2; ++i) {
    Mouse({560, 540}, true, true);
  }
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check->ActiveSelf());

  // A slider 0 … 10 in whole numbers, 500 wide, centred at 1260.
  GameObject* sliderObject = AddBox(canvasObject, "Slider", {500, 40}, {300, 0});
  GameObject* fill = AddElement(sliderObject, "Fill", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0});
  auto* slider = sliderObject->AddComponent<Slider>();
  slider->maxValue = 10.0F;
  slider->wholeNumbers = true;
  slider->fillRect = fill;
  // The slider runs from x = 1010 to 1510, so 1160 is 150 / 500 = 0.3 of the way. The press alone
  // sets the value, before any drag.
  Mouse({1160, 540}, true); // 30 % along
  EXPECT_FLOAT_EQ(slider->Value(), 3.0F);
  Mouse({1200, 540});
  Mouse({1460, 540}); // 90 % along, dragged
  EXPECT_FLOAT_EQ(slider->Value(), 9.0F);
  Mouse({2000, 540}, false, true); // beyond the end: clamped
  EXPECT_FLOAT_EQ(slider->Value(), 10.0F);
  EXPECT_FLOAT_EQ(fill->GetRectTransform()->AnchorMax().x, 1.0F);
  slider->SetValue(4.0F);
  // Setting the value from code moves the fill too: its right anchor is the value's share of the
  // range, 4 / 10.
  EXPECT_FLOAT_EQ(fill->GetRectTransform()->AnchorMax().x, 0.4F);
}

TEST(UiLoop, TapsThatBeginOverTheInterfaceSaySo) {
  // There is no fixture here, so the test resets the shared static state itself, and again at the
  // end once the loop is gone.
  Graphics::Reset();
  Input::Reset();
  EventSystem::Reset();
  Canvas::SetScreenSizeOverride(Vector2{1920, 1080});
  {
    MainLoop loop(MainLoop::Clock::Virtual);
    Input::AttachToLoop(loop);
    UiSystem::AttachToLoop(loop);
    GameObject* root = loop.GetScene().CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* box = root->CreateChild("Box");
    box->AddComponent<Image>()->rectTransform().SetSizeDelta({200, 200});
    int clicks = 0;
    box->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    std::vector<bool> overGui;
    Input::AddTapListener([&](const Tap& tap) { overGui.push_back(tap.startedOverGui); });
    // The first point is inside the box and the second outside. Both count as taps, so overGui
    // gets an entry for each, but the button hears just the first.
    for (const Vector2 at : {Vector2{960, 540}, Vector2{100, 100}}) {
      Input::InjectEvent(Input::MouseButtonEvent(0, true, at));
      loop.StepOneFrame();
      Input::InjectEvent(Input::MouseButtonEvent(0, false, at));
      loop.StepOneFrame();
    }
    EXPECT_EQ(overGui, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1); // the loop's own pass delivered the click
  }
  Canvas::SetScreenSizeOverride(std::nullopt);
  Input::Reset();
  EventSystem::Reset();
}

TEST_F(Events, OneControlCanPassAnEventToTheEnabledHandlersOfAnother) {
  GameObject* target = AddBox(canvasObject, "Target", {100, 100});
  auto* first = target->AddComponent<EventLog>();
  auto* second = target->AddComponent<EventLog>();
  second->SetEnabled(false);
  PointerEventData data;
  EventSystem::Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // A null target is accepted and reaches no handler, so first still holds a single "down".
  EventSystem::Send<IPointerDownHandler>(nullptr, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  EXPECT_EQ(first->events, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(second->events.empty());
  // The child has no handler of its own, so the search climbs to its parent.
  EXPECT_EQ(EventSystem::FindHandler<IPointerDownHandler>(target->CreateChild("Child")), target);
}
