/*
 * Teaches the prefab loader to fill the start-up screens from their JSON fields. The readers copy
 * plain values such as times, names and addresses at once; where a field names another object, the
 * path is noted and the lookup is handed to the context's Defer to run later. The registration
 * function ties each type name to its reader, and the two notice screens share one field reader.
 */
#include "game/Package/PackageUi/StartupUiComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/AgeNoticeUi/AgeNoticeView.h"
#include "game/Package/PackageUi/AgreementUi/AgreementView.h"
#include "game/Package/PackageUi/Common/PackageText.h"
#include "game/Package/PackageUi/LogoUi/LogoItemView.h"
#include "game/Package/PackageUi/LogoUi/LogoView.h"
#include "game/Package/PackageUi/NoticeUi/NoticeView.h"

namespace {

using Engine::PrefabContext;
using Engine::PrefabFields::Bool;
using Engine::PrefabFields::Float;
using Engine::PrefabFields::Text;
using Engine::PrefabFields::Texts;

// Fields: "logoItemViewArray" (object paths in play order), "autoPlay", "messageText" (path, optional).
void ReadLogoView(LogoView& view, const nlohmann::json& fields, PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  view.autoPlay = Bool(fields, "autoPlay", true);
  std::vector<std::string> paths = Texts(fields, "logoItemViewArray");
  // Noted apart from the path, so a template without the key does no lookup and leaves the handle
  // empty.
  const bool hasMessage = fields.is_object() && fields.contains("messageText");
  const std::string messagePath = Text(fields, "messageText");
  // The paths are copied because these locals may be gone when the call runs; view and context are
  // held by reference and must outlive it.
  context.Defer([&view, &context, paths, hasMessage, messagePath] {
    if (hasMessage) {
      view.messageText = context.FindComponent<Engine::Text>(messagePath);
    }
    for (const std::string& path : paths) {
      // A path that finds no item is skipped, so the list gets no empty handles: with A, B, C and
      // B unresolved, it holds A, C. An empty handle in the middle would make LogoView end the
      // sequence there.
      if (LogoItemView* item = context.FindComponent<LogoItemView>(path)) {
        view.logoItemViewArray.emplace_back(item);
      }
    }
  });
}

// Fields: "time" (seconds), "playStateName", "animator" and "audioSource" (object paths, optional).
void ReadLogoItemView(LogoItemView& item, const nlohmann::json& fields, PrefabContext& context) {
  // The fallbacks here and on the next line repeat the member defaults in LogoItemView; change
  // them together.
  item.time = Float(fields, "time", 2.0F);
  item.playStateName = Text(fields, "playStateName", "Open");
  const bool hasAnimator = fields.is_object() && fields.contains("animator");
  const bool hasAudio = fields.is_object() && fields.contains("audioSource");
  const std::string animatorPath = Text(fields, "animator");
  const std::string audioPath = Text(fields, "audioSource");
  context.Defer([&item, &context, hasAnimator, hasAudio, animatorPath, audioPath] {
    if (hasAnimator) {
      item.animator = context.FindComponent<Engine::Animator>(animatorPath);
    }
    if (hasAudio) {
      item.audioSource = context.FindComponent<Engine::AudioSource>(audioPath);
    }
  });
}

// Fields: the four page addresses and the six buttons (object paths).
void ReadAgreementView(AgreementView& view, const nlohmann::json& fields, PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  view.agreementUrl = Text(fields, "agreementUrl");
  view.privacyUrl = Text(fields, "privacyUrl");
  view.thirdListUrl = Text(fields, "thirdListUrl");
  view.childrenProtectUrl = Text(fields, "childrenProtectUrl");
  // Pairs each JSON key with the address of the member it fills, so one loop serves all the
  // buttons; a new button needs a row here and a larger array size.
  const std::array<std::pair<const char*, Engine::Handle<Engine::Button>*>, 6> buttons{{
      {"agreeButton", &view.agreeButton},
      {"rejectButton", &view.rejectButton},
      {"userAgreementButton", &view.userAgreementButton},
      {"privacyButton", &view.privacyButton},
      {"thirdListButton", &view.thirdListButton},
      {"childrenProtectButton", &view.childrenProtectButton},
  }};
  for (const auto& [key, handle] : buttons) {
    if (!fields.is_object() || !fields.contains(key)) {
      continue;
    }
    std::string path = Text(fields, key);
    // Captures the member's address, not the array row, which dies with this function; the view
    // must still exist when the call runs.
    context.Defer([&context, handle, path] { *handle = context.FindComponent<Engine::Button>(path); });
  }
}

} // namespace

void RegisterStartupUiComponents() {
  using Engine::PrefabRegistry;
  PrefabRegistry::RegisterType<LogoView>("LogoView", ReadLogoView);
  PrefabRegistry::RegisterType<LogoItemView>("LogoItemView", ReadLogoItemView);
  PrefabRegistry::RegisterType<AgreementView>("AgreementView", ReadAgreementView);
  PrefabRegistry::RegisterType<NoticeView>(
      "NoticeView", [](NoticeView& view, const nlohmann::json& fields, PrefabContext& context) {
        ReadTextNoticeViewFields(view, fields, context);
      });
  PrefabRegistry::RegisterType<AgeNoticeView>(
      "AgeNoticeView", [](AgeNoticeView& view, const nlohmann::json& fields, PrefabContext& context) {
        ReadTextNoticeViewFields(view, fields, context);
      });
  // This type has just an id to read, so nothing is deferred.
  PrefabRegistry::RegisterType<PackageText>(
      "PackageText",
      [](PackageText& text, const nlohmann::json& fields, PrefabContext&) { text.id = Text(fields, "id"); });
}
