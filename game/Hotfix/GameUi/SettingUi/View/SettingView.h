#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class Slider;
class Text;
class WebRequest;
} // namespace Engine

class SettingModule;
class GameConfigData;

// The settings screen: music and sound volumes, the user id, copies of the contact and the
// download page, the share view, the notice, the policy pages, the cloud save and the
// return to the login screen.
class SettingView : public UiView {
public:
  Engine::Handle<Engine::Text> userIdText;
  Engine::Handle<Engine::Slider> musicSlider;
  Engine::Handle<Engine::Slider> soundSlider;
  Engine::Handle<Engine::Button> copyUserIdButton;
  Engine::Handle<Engine::Button> copyContactButton;
  Engine::Handle<Engine::Button> copyPackageUrlButton;
  Engine::Handle<Engine::Button> shareButton;
  Engine::Handle<Engine::Button> noticeButton;
  Engine::Handle<Engine::Button> agreementButton;
  Engine::Handle<Engine::Button> privacyButton;
  Engine::Handle<Engine::Button> thirdListButton;
  Engine::Handle<Engine::Button> childrenProtectButton;
  Engine::Handle<Engine::Button> uploadButton;
  Engine::Handle<Engine::Button> downloadButton;
  Engine::Handle<Engine::Button> returnButton;
  Engine::Handle<Engine::Button> closeButton;
  // Texts of the template filled with a Localization text: (text, id).
  std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>> captions;

  void OnCreate() override;
  std::string MissingFields() const override;

  // The module that owns the screen (it outlives its views).
  void SetModule(SettingModule* module) { mModule = module; }
  // Sliders from the stored volumes, the user id, the captions; starts the cloud configuration fetch.
  void Init();

  std::string TypeName() const override { return "SettingView"; }

protected:
  void OnRemove() override;
  void OnDestroy() override;

private:
  void OnMusicChanged(float value);
  void OnSoundChanged(float value);
  void OnClickCopyUserId();
  void OnClickCopyContact();
  void OnClickCopyPackageUrl();
  void OnClickShare();
  void OnClickNotice();
  void OnClickUpload();
  void OnClickDownload();
  void OnClickReturn();
  void OnClickClose();
  void OpenConfiguredPage(std::string (GameConfigData::*page)() const);
  // Keeps the exchange so closing the screen abandons its answer.
  void Track(std::shared_ptr<Engine::WebRequest> request);
  void AbandonExchanges();

  SettingModule* mModule = nullptr;
  std::vector<std::shared_ptr<Engine::WebRequest>> mExchanges; // cloud requests under way
};
