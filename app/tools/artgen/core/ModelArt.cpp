/*
 * Turns one model's look into prefab JSON and hands its sprites to the shared atlas builder. For
 * each state the model's kinds call for, BuildModel adds one sprite per distinct view and frame,
 * gathers these into a clip per view, then writes animator states for the nine facings that point
 * at those clips. Sprites, clips and animator states are joined by name alone, so the strings from
 * ClipName and StateName must agree across the three.
 */
#include "app/tools/artgen/core/ModelArt.h"

#include "app/tools/artgen/core/Clips.h"
#include "app/tools/artgen/core/Figure.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ArtGen {

// The "Model" prefix is relied on elsewhere: contactsheet picks model atlases by it and cuts its
// five letters off to label them.
std::string ModelAtlasPath(int modelId) {
  return AtlasBuilder::AssetPath("Model" + std::to_string(modelId));
}

namespace {

nlohmann::json Transform(double x, double y) {
  return {{"position", {x, y, 0}}, {"rotation", {0, 0, 0}}, {"scale", {1, 1, 1}}};
}

// Components and children start as empty arrays, so a bare anchor is written with [] rather than
// null.
nlohmann::json ModelNode(const std::string& name, double x, double y) {
  return {{"name", name},
          {"active", true},
          {"transform", Transform(x, y)},
          {"components", nlohmann::json::array()},
          {"children", nlohmann::json::array()}};
}

} // namespace

nlohmann::json BuildModel(int modelId, const ModelRef& ref, const ModelLook& look, AtlasBuilder& atlas) {
  const int frameSize = ModelFrameSize(look);
  const std::string atlasPath = ModelAtlasPath(modelId);
  const std::vector<std::string> states = StatesForKinds(ref.kinds);
  // Height of the figure in world units (one cell = 1): taps and status bars use it.
  const double height = (look.body == "slime"     ? 0.62
                         : look.body == "beast"   ? 0.72
                         : look.body == "crawler" ? 0.55
                                                  : 1.05) *
                        look.size;

  nlohmann::json clips = nlohmann::json::array();
  nlohmann::json animatorStates = nlohmann::json::array();
  for (const auto& stateName : states) {
    // A new state name needs a clip entry too, since frame count, rate, loop flag and events all
    // come from it.
    const StateClip* timing = FindStateClip(stateName);
    // Facings can share a view, mirrored through flipX, so the set makes sure that each view's
    // frames are added once.
    std::set<View> views;
    for (int facing = 0; facing <= 8; ++facing)
      views.insert(ViewForFacing(facing).view);
    for (View view : views) {
      const std::string clipName = ClipName(stateName, view);
      nlohmann::json frames = nlohmann::json::array();
      for (int frame = 0; frame < timing->frames; ++frame) {
        const std::string sprite = clipName + "_" + std::to_string(frame);
        frames.push_back(sprite);
        const Pose pose = MakePose(stateName, frame, timing->frames);
        // The callback copies look, view and pose, so it does not depend on BuildModel's locals or
        // arguments.
        atlas.Add({sprite,
                   frameSize,
                   frameSize,
                   {0.5, ModelPivotY()},
                   {0, 0, 0, 0},
                   [look, view, pose](cairo_t* cr, int w, int h) {
                     // Cairo's y grows downward while the pivot counts from the bottom: with a
                     // pivot of 0.25 and h 200, the origin lies at y 150.
                     DrawModel(cr, look, view, pose, w / 2.0, h * (1 - ModelPivotY()));
                   },
                   true});
      }
      nlohmann::json events = nlohmann::json::array();
      for (const auto& e : timing->events)
        events.push_back({{"frame", e.frame}, {"channel", e.channel}, {"parameter", e.parameter}});
      clips.push_back({{"name", clipName},
                       {"atlas", atlasPath},
                       {"frameRate", timing->frameRate},
                       {"loop", timing->loop},
                       {"frames", frames},
                       {"events", events}});
    }
    for (int facing = 0; facing <= 8; ++facing) {
      const FacingView fv = ViewForFacing(facing);
      animatorStates.push_back({{"name", StateName(stateName, facing)},
                                {"clip", ClipName(stateName, fv.view)},
                                {"flipX", fv.flipX},
                                {"speed", 1}});
    }
  }

  const bool hasIdle = std::find(states.begin(), states.end(), "Idle") != states.end();
  // Facing 4 is straight down by the angle formula below, which matches the View::Down sprite
  // shown at first.
  const std::string firstState = hasIdle ? StateName("Idle", 4) : "";
  nlohmann::json root = ModelNode(std::to_string(modelId), 0, 0);
  nlohmann::json firePoints = nlohmann::json::array();
  auto& children = root["children"];
  children.push_back(ModelNode("StatusBar", 0, height + 0.2));
  // Bullets leave from the hands' height, a little ahead of the body in each facing.
  for (int facing = 0; facing < 8; ++facing) {
    // Facing 2 gives 90 degrees, sine 1 and cosine 0: at size 1 the point lies 0.3 to the right at
    // 0.55 of the height. The vertical reach is just 0.12, so the points form a flat ellipse.
    const double angle = facing * 3.14159265358979323846 / 4; // clockwise from up
    children.push_back(ModelNode("FirePoint" + std::to_string(facing), std::sin(angle) * 0.3 * look.size,
                                 height * 0.55 + std::cos(angle) * 0.12 * look.size));
    // Names are added in facing order, so the index in firePointArray is the facing.
    firePoints.push_back("FirePoint" + std::to_string(facing));
  }
  // The collider's width stops shrinking at size 0.6, so a model of size 0.5 still gets 0.42. Its
  // offset of half the height makes the box stand on the model's origin.
  root["components"] = nlohmann::json::array(
      {{{"type", "SpriteRenderer"},
        {"fields",
         {{"atlas", atlasPath},
          {"sprite", ClipName(hasIdle ? "Idle" : states.front(), View::Down) + "_0"},
          {"color", {1, 1, 1, 1}},
          {"sortingLayer", "Actor"},
          {"sortingOrder", 0}}}},
       {{"type", "Animator"},
        {"fields",
         {{"renderer", ""}, {"defaultState", firstState}, {"clips", clips}, {"states", animatorStates}}}},
       {{"type", "BoxCollider2D"},
        {"fields", {{"size", {0.7 * std::max(0.6, look.size), height}}, {"offset", {0, height / 2}}}}},
       {{"type", "AnimationEventListener"}, {"fields", {{"animator", ""}}}},
       {{"type", "DynamicDepthController"}, {"fields", nlohmann::json::object()}},
       {{"type", "ModelController"},
        {"fields",
         {{"id", modelId},
          {"spriteRenderer", ""},
          {"animator", ""},
          {"animationEventListener", ""},
          {"boxCollider2D", ""},
          {"statusBarTransform", "StatusBar"},
          {"firePointArray", firePoints}}}}});
  return root;
}

} // namespace ArtGen
