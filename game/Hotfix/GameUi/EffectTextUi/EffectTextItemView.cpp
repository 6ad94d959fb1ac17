/*
 * Plays one floating text over a fighter and returns itself to its layer when the animation ends,
 * ready for reuse. Awake finds or makes the parts and listens for the animator's End event. Each
 * use then needs SetData followed by Initialize, which places the object, writes the text and
 * starts the clip; the End event leads to Recycle, which hides the object and clears its data.
 */
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextItemView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/WorldText.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextView.h"

void EffectTextItemView::Awake() {
  if (animator.Get() == nullptr) {
    animator = gameObject().GetComponent<Engine::Animator>();
  }
  Engine::WorldText* drawn = gameObject().GetComponent<Engine::WorldText>();
  // A WorldText already on the object keeps its own style; the view's colour, outline and size
  // apply only to one made here.
  if (drawn == nullptr) {
    drawn = gameObject().AddComponent<Engine::WorldText>();
    drawn->color = color;
    drawn->outline = outline;
    drawn->fontSize = fontSize;
  }
  worldText = drawn;
  if (Engine::Animator* rise = animator.Get()) {
    mListener =
        rise->AddEventListener([this](Engine::AnimationEventChannel channel, const std::string& parameter) {
          if (channel == Engine::AnimationEventChannel::End) {
            OnAnimationEnd(parameter);
          }
        });
  }
}

void EffectTextItemView::OnDestroy() {
  if (Engine::Animator* rise = animator.Get()) {
    rise->RemoveListener(mListener);
    rise->RemoveListener(mAlphaListener);
  }
}

void EffectTextItemView::SetData(const EffectTextItemData& data, Engine::GameObject* anchor) {
  mEffectTextItemData.id = data.id;
  mEffectTextItemData.text = data.text;
  mEffectTextItemData.effectTextAnimation = data.effectTextAnimation;
  mTargetTransform = anchor;
  mHasData = true;
}

void EffectTextItemView::Initialize() {
  // Recycle clears this flag, so a reused view does nothing here until SetData has run again.
  if (!mHasData) {
    return;
  }
  gameObject().SetActive(true);
  // It appears where the fighter stands now and stays there: only the rise moves it.
  if (Engine::GameObject* anchor = mTargetTransform.Get()) {
    transform().SetPosition(anchor->transform().Position());
  }
  // Among siblings the newest text goes last, also when an older object is reused.
  gameObject().SetAsLastSibling();
  SetText(mEffectTextItemData.text);
  if (Engine::Animator* rise = animator.Get()) {
    switch (mEffectTextItemData.effectTextAnimation) {
    case EffectTextAnimation::ToTop: rise->Play("ToTop"); break;
    case EffectTextAnimation::ToTopRight: rise->Play("ToTopRight"); break;
    }
  }
}

void EffectTextItemView::SetText(const std::string& text) {
  if (isPro) {
    richText = text;
  } else {
    effectText = text;
  }
  if (Engine::WorldText* drawn = worldText.Get()) {
    drawn->SetText(text);
    // Makes a reused view start opaque, whatever alpha its last run left.
    drawn->SetAlpha(1.0F);
  }
}

void EffectTextItemView::OnAnimationEnd(const std::string& /*name*/) {
  Recycle();
}

void EffectTextItemView::Recycle() {
  gameObject().SetActive(false);
  if (EffectTextView* layer = effectTextView.Get()) {
    // The object is already inactive when the layer gets it back.
    layer->RecycleEffectTextItemView(this);
  }
  mHasData = false;
  mTargetTransform = nullptr;
}
