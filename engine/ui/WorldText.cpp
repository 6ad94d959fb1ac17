/*
 * Draws the enabled world texts as screen items. OnEnable and OnDisable keep a shared list of
 * handles, DrawAll walks it, and Draw projects each position through the main camera and issues
 * the outline copies before the fill. Glyphs are laid out at the font's own size and scaled
 * afterwards, so a length meant in screen pixels has to be divided by the scale first.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace Engine {

namespace {

std::vector<Handle<WorldText>>& Texts() {
  static std::vector<Handle<WorldText>> texts;
  return texts;
}

Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

} // namespace

void WorldText::OnEnable() {
  Texts().emplace_back(this);
}

void WorldText::OnDisable() {
  std::erase_if(Texts(), [this](const Handle<WorldText>& t) { return !t || t.Get() == this; });
}

void WorldText::DrawAll(int layer) {
  // Handles whose text is gone are dropped first, since the loop dereferences without checking.
  std::erase_if(Texts(), [](const Handle<WorldText>& t) { return !t; });
  for (const auto& handle : Texts()) {
    handle->Draw(layer);
  }
}

void WorldText::Draw(int layer) const {
  const Camera* camera = Camera::Main();
  // The fill's alpha decides for the whole text: with color.a at zero the outline is not drawn
  // either.
  if (camera == nullptr || mText.empty() || mAlpha * color.a <= 0.0F) {
    return;
  }
  const Vector3 screen = camera->WorldToScreenPoint(transform().Position());
  const float scale = std::abs(transform().LossyScale().x);
  // Also keeps the outline width below from being divided by zero.
  if (scale <= 0.0F) {
    return;
  }
  Font& font = Graphics::GetFont(fontSize);
  const Vector2 size = font.Measure(mText);
  // Laid out at the font's size with its centre on the anchor, then scaled about the anchor.
  const Vector2 topLeft{-size.x * 0.5F, -size.y * 0.5F};
  static DrawList glyphs;
  auto issue = [&](Vector2 offset, Color tint) {
    glyphs.Clear();
    font.AddText(glyphs, Graphics::Backend(), mText, topLeft + offset, WithAlpha(tint, mAlpha), layer, 0);
    for (DrawItem item : glyphs.Items()) {
      item.dstX = screen.x + item.dstX * scale;
      item.dstY = screen.y + item.dstY * scale;
      item.dstW *= scale;
      item.dstH *= scale;
      Graphics::AddScreenItem(std::move(item));
    }
  };
  if (outline.a > 0.0F && outlineWidth > 0.0F) {
    // Cancels the scaling in issue: width 2 at scale 0.5 becomes 4 here and shrinks back to 2
    // pixels on screen.
    const float w = outlineWidth / scale;
    const Vector2 offsets[] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w, -w}, {w, -w}, {-w, w}, {w, w}};
    for (const Vector2 offset : offsets) {
      issue(offset, outline);
    }
  }
  issue({0.0F, 0.0F}, color);
}

void ReadWorldTextFields(WorldText& text, const nlohmann::json& fields) {
  // The text's present colour goes in as the default, and likewise for the fields below.
  const auto c =
      PrefabFields::Colour(fields, "color", {text.color.r, text.color.g, text.color.b, text.color.a});
  text.color = {c[0], c[1], c[2], c[3]};
  const auto o = PrefabFields::Colour(fields, "outline",
                                      {text.outline.r, text.outline.g, text.outline.b, text.outline.a});
  text.outline = {o[0], o[1], o[2], o[3]};
  text.fontSize = PrefabFields::Int(fields, "fontSize", text.fontSize, 1, PrefabFields::MaxFontSize);
  text.outlineWidth = PrefabFields::Float(fields, "outlineWidth", text.outlineWidth);
  // An empty string is accepted and clears the text; a value of another type leaves it as it was.
  if (fields.is_object() && fields.contains("text") && fields["text"].is_string()) {
    text.SetText(fields["text"].get<std::string>());
  }
}

} // namespace Engine
