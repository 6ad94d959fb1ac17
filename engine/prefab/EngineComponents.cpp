/*
 * Teaches PrefabRegistry how to fill a SpriteRenderer and a BoxCollider2D from a prefab's JSON
 * fields, each through a function that reads values with PrefabFields and applies them with the
 * component's setters. It has to run before a prefab naming these types is instantiated, because
 * Instantiate logs and skips types the registry does not know.
 */
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterEngineComponents() {
  // SpriteRenderer: "atlas" (atlas asset path), "sprite" (frame name), "color" ([r, g, b, a]),
  // "sortingLayer" (name), "sortingOrder" (int), "flipX", "flipY" (bool).
  PrefabRegistry::RegisterType<SpriteRenderer>(
      "SpriteRenderer", [](SpriteRenderer& renderer, const nlohmann::json& fields, PrefabContext& context) {
        const auto color = PrefabFields::Colour(fields, "color", {1, 1, 1, 1});
        renderer.SetColor({color[0], color[1], color[2], color[3]});
        const std::string layer = PrefabFields::Text(fields, "sortingLayer");
        // Empty text means no layer was given, and the renderer keeps the one it was created with.
        if (!layer.empty())
          renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(PrefabFields::Int(fields, "sortingOrder", 0, -PrefabFields::MaxSortingOrder,
                                                   PrefabFields::MaxSortingOrder));
        renderer.SetFlipX(PrefabFields::Bool(fields, "flipX", false));
        renderer.SetFlipY(PrefabFields::Bool(fields, "flipY", false));
        const std::string atlas = PrefabFields::Text(fields, "atlas");
        const std::string sprite = PrefabFields::Text(fields, "sprite");
        // A frame needs both names; with either one empty nothing is set or logged. An unknown
        // frame costs a warning, and the object is still built.
        if (!atlas.empty() && !sprite.empty() && !renderer.SetFrame(atlas, sprite))
          Log::WarningF("prefab {}: object \"{}\": atlas \"{}\" has no frame \"{}\"", context.PrefabName(),
                        context.Object().Name(), atlas, sprite);
      });
  // BoxCollider2D: "size" ([w, h] units), "offset" ([x, y] from the object's position).
  PrefabRegistry::RegisterType<BoxCollider2D>(
      "BoxCollider2D", [](BoxCollider2D& collider, const nlohmann::json& fields, PrefabContext&) {
        // The collider's current values serve as fallbacks, so its defaults stay defined in
        // BoxCollider2D and are not repeated here.
        collider.SetSize(PrefabFields::Vec2(fields, "size", collider.Size()));
        collider.SetOffset(PrefabFields::Vec2(fields, "offset", collider.Offset()));
      });
}

} // namespace Engine
