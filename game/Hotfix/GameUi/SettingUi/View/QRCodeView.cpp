/*
 * Shows the share picture in one of two states, downloading or ready. StartDownload resets the
 * view to the first state and requests the picture; OnPictureArrived decodes the answer and moves
 * on to ShowPicture, or to ShowFallback, which tries the shipped picture. At most one download is
 * kept in mFetch, and starting again, removing or destroying the view aborts it.
 */
#include "game/Hotfix/GameUi/SettingUi/View/QRCodeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngHeader.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <SDL_image.h>

namespace {

constexpr float SharePictureScale = 2.0F; // the QR code's pixels drawn twice as large

// Returns null when the header is refused or the decoder fails, and the caller then falls back to
// the shipped picture.
std::shared_ptr<Engine::Texture> DecodeSharePicture(const std::string& bytes, const std::string& name) {
  // A downloaded picture is outside input: its header is checked before the decoder sees it.
  int width = 0;
  int height = 0;
  std::string error;
  if (!Engine::PngHeader::ReadSizeInMemory(bytes, width, height, error)) {
    Engine::Log::WarningF("QRCodeView: the picture from {} is refused: {}", name, error);
    return nullptr;
  }
  // The stream reads straight from `bytes` without copying, so the string must outlive the
  // decoding. The cast to int cannot overflow for a downloaded picture, whose size is limited to 4
  // * 1024 * 1024 = 4194304 bytes.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The argument 1 makes IMG_Load_RW close the stream, even when loading fails, so it is not
  // closed here.
  SDL_Surface* surface = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
  if (surface == nullptr) {
    Engine::Log::WarningF("QRCodeView: the picture from {} is no image ({})", name, IMG_GetError());
    return nullptr;
  }
  std::shared_ptr<Engine::Texture> texture = Engine::Graphics::Backend().CreateTexture(surface, name);
  // The surface belongs to this function and is freed whether or not a texture was made.
  SDL_FreeSurface(surface);
  return texture;
}

} // namespace

void QRCodeView::OnCreate() {
  UiView::OnCreate();
  if (Engine::Button* button = retryButton.Get()) {
    button->onClick.AddListener([this] {
      Game::PlaySound("Button");
      // Passes the view's own mUrl by reference; this works because StopDownload leaves mUrl alone
      // and the assignment in StartDownload is then a self-assignment.
      StartDownload(mUrl);
    });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] {
      Game::PlaySound("Button");
      RemoveSelf();
    });
  }
}

// Names the fields a template must supply. The state text and the retry button are not among them,
// so the code checks them for null before use.
std::string QRCodeView::MissingFields() const {
  return MissingFieldNames({{"picture", picture.Get() != nullptr},
                            {"downloadingObject", downloadingObject.Get() != nullptr},
                            {"readyObject", readyObject.Get() != nullptr},
                            {"closeButton", closeButton.Get() != nullptr}});
}

// True for the shipped picture as well as a downloaded one, since both end in ShowPicture; it
// stays false when neither could be shown.
bool QRCodeView::IsReady() const {
  const Engine::GameObject* ready = readyObject.Get();
  return ready != nullptr && ready->ActiveSelf();
}

void QRCodeView::StartDownload(const std::string& url) {
  // Aborts an earlier download first, so its late answer cannot replace the picture asked for now.
  StopDownload();
  mUrl = url;
  for (const auto& [text, id] : captions) {
    if (Engine::Text* target = text.Get()) {
      target->SetText(Localization::GetText(id));
    }
  }
  if (Engine::GameObject* downloading = downloadingObject.Get()) {
    downloading->SetActive(true);
  }
  if (Engine::GameObject* ready = readyObject.Get()) {
    ready->SetActive(false);
  }
  if (Engine::Text* text = stateText.Get()) {
    text->SetText(Localization::GetText("Downloading"));
  }
  // The callback holds a handle instead of `this`, so an answer that finds the view gone is
  // dropped.
  Engine::Handle<QRCodeView> self = this;
  // A copy, so raising the size limit for pictures leaves the shared limits of the cloud save
  // unchanged.
  Engine::WebRequest::Options options = CloudSave::Limits();
  options.maxBodyBytes = MaxPictureBytes;
  mFetch = Engine::WebRequest::Get(
      url,
      [self](Engine::WebRequest& request) {
        if (QRCodeView* view = self.Get()) {
          view->OnPictureArrived(request);
        }
      },
      options);
}

void QRCodeView::OnPictureArrived(Engine::WebRequest& request) {
  mFetch.reset();
  std::shared_ptr<Engine::Texture> texture;
  if (request.Succeeded()) {
    texture = DecodeSharePicture(request.Text(), request.Url());
  } else {
    Engine::Log::WarningF("QRCodeView: {}: {}", request.Url(), request.Error());
  }
  Engine::RawImage* image = picture.Get();
  if (texture == nullptr || image == nullptr) {
    ShowFallback();
    return;
  }
  image->SetTexture(std::move(texture));
  ShowPicture();
}

void QRCodeView::ShowFallback() {
  Engine::RawImage* image = picture.Get();
  if (image != nullptr && image->SetTexture(ShareTexturePath)) {
    ShowPicture();
    return;
  }
  // The downloading object stays active and the ready object hidden, so the failure text takes the
  // place of the downloading text.
  if (Engine::Text* text = stateText.Get()) {
    text->SetText(Localization::GetText("DownloadFailed"));
  }
}

// Needs a picture widget that already has a texture, as both are used unchecked; the two callers
// make sure of this first.
void QRCodeView::ShowPicture() {
  Engine::RawImage* image = picture.Get();
  if (Engine::RectTransform* rect = image->gameObject().GetRectTransform()) {
    const std::shared_ptr<Engine::Texture>& texture = image->GetTexture();
    // The rectangle takes the texture's pixel size and the scale doubles it: a 200 by 200 picture
    // is drawn 400 by 400 in local units. Both values are set, not multiplied, so repeated calls
    // do not make it grow.
    rect->SetSizeDelta({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    image->gameObject().transform().SetLocalScale({SharePictureScale, SharePictureScale, 1.0F});
  }
  if (Engine::GameObject* downloading = downloadingObject.Get()) {
    downloading->SetActive(false);
  }
  if (Engine::GameObject* ready = readyObject.Get()) {
    ready->SetActive(true);
  }
}

void QRCodeView::StopDownload() {
  if (mFetch != nullptr) {
    mFetch->Abort();
    mFetch.reset();
  }
}
