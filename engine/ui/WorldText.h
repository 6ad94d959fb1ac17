#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

// A text that stands in the world (floating numbers over fighters): drawn centred on its
// object's position as the main camera sees it, scaled by the object's scale, with an outline,
// above the world and below every canvas.
class WorldText : public Component {
public:
  Color color = Color::White();
  Color outline = Color::Clear(); // alpha 0: no outline
  float outlineWidth = 2.0F;      // screen pixels
  int fontSize = 40;              // screen pixels at scale one

  const std::string& text() const { return mText; }
  void SetText(std::string text) { mText = std::move(text); }
  // A fade on top of the colour's own alpha (an animator's alpha keys).
  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = alpha; }

  // Issues the screen items of every enabled world text.
  static void DrawAll(int layer);
  void Draw(int layer) const;

  std::string TypeName() const override { return "WorldText"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  std::string mText;
  float mAlpha = 1.0F;
};

// Reads a world text's fields as floating-text templates give them: "color" and "outline"
// ([r, g, b, a], 0 to 1), "fontSize" (pixels), "outlineWidth" (pixels), "text".
void ReadWorldTextFields(WorldText& text, const nlohmann::json& fields);

} // namespace Engine
