#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
class WebRequest;
} // namespace Engine

// The share view: the game's QR code, downloaded from the share picture address; the
// picture shipped with the game when the download fails; a try-again button.
class QRCodeView : public UiView {
public:
  static constexpr const char* ShareTexturePath = "GameUi/dependency/RawImage/png/Share";
  static constexpr size_t MaxPictureBytes = 4 * 1024 * 1024;

  Engine::Handle<Engine::GameObject> downloadingObject; // shown while the picture comes
  Engine::Handle<Engine::GameObject> readyObject;       // shown with the picture
  Engine::Handle<Engine::Text> stateText;
  Engine::Handle<Engine::RawImage> picture;
  Engine::Handle<Engine::Button> retryButton;
  Engine::Handle<Engine::Button> closeButton;
  std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>> captions; // (text, Localization id)

  void OnCreate() override;
  std::string MissingFields() const override;

  // Shows the downloading state and fetches the picture from the address.
  void StartDownload(const std::string& url);
  bool IsReady() const;

  std::string TypeName() const override { return "QRCodeView"; }

protected:
  void OnRemove() override { StopDownload(); }
  void OnDestroy() override { StopDownload(); }

private:
  void OnPictureArrived(Engine::WebRequest& request);
  void ShowFallback();
  void ShowPicture();
  void StopDownload();

  std::string mUrl;                           // the address asked for last
  std::shared_ptr<Engine::WebRequest> mFetch; // the download under way
};
