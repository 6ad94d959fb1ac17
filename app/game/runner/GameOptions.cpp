/*
 * Turns the words of the command line into one GameOptions value, or into a single message that
 * says which word was wrong. Parse walks the list once from left to right; number and two-way
 * choices go through small helpers that accept a text only as a whole. The first bad word ends the
 * walk with nullopt and the reason in the caller's error string. Nothing here acts on the options:
 * GameRunner reads them afterwards.
 */
#include "app/game/runner/GameOptions.h"

#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// from_chars ignores the locale and stops at the first character it can't use, so the check for
// rest == end is what refuses "5s". It also reads "inf" and "nan" as numbers, which isfinite keeps
// out: a run needs a length that ends.
bool ParseSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  auto [rest, ec] = std::from_chars(text.data(), end, seconds);
  return ec == std::errc() && rest == end && std::isfinite(seconds) && seconds > 0.0;
}

// The unsigned target sets the range: "-1" fails because no minus sign is accepted, and
// "4294967296" fails as out of range. Empty text fails too, while 0 passes.
bool ParseSeed(const std::string& text, uint32_t& seed) {
  const char* end = text.data() + text.size();
  auto [rest, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && rest == end;
}

// An option whose value is one of two names: "--platform wants linux or android, not ...".
template <typename T>
bool Choose(const std::string& option, const std::string& text, const std::pair<const char*, T> (&choices)[2],
            T& chosen, std::string& error) {
  for (const auto& [name, value] : choices) {
    if (text == name) {
      // T follows the type of the target field. For --asset-source that is the std::optional, so a
      // match also marks the option as given; without it the field stays empty and the
      // configuration's choice stands.
      chosen = value;
      return true;
    }
  }
  error = fmt::format("{} wants {} or {}, not \"{}\"", option, choices[0].first, choices[1].first, text);
  return false;
}

} // namespace

const char* GameOptions::Usage() {
  return "usage: game [--headless | --screenshot FILE] [--seconds N] [--seed S] [--autoplay] [--data-root "
         "DIR] [--persistent DIR] [--report FILE] [--scene ID] [--view NAME] [--gallery FILE] "
         "[--user-agreement] [--platform linux|android] [--asset-source package|bundles]\n"
         "  --headless        no window and no sound; runs on the virtual clock and prints a summary\n"
         "  --seconds N       run N seconds of game time (a window runs until it is closed without it)\n"
         "  --seed S          seed of the run's random numbers (0 to 4294967295)\n"
         "  --autoplay        go through the start-up screens and into the game by itself, then play\n"
         "  --data-root DIR   content folder holding Resources/ and StreamingAssets/\n"
         "  --persistent DIR  folder for saved games and preferences\n"
         "  --report FILE     with --autoplay: a per-minute table of level, experience, gold, kills, deaths, "
         "scene\n"
         "  --scene ID        go straight to that scene on entering the game (screenshots of a scene)\n"
         "  --screenshot FILE draw offscreen on the virtual clock and write the last frame as a PNG\n"
         "  --view NAME       once in the game (entered by itself), open that view of the view table "
         "(MessageBoxUi, LoadingUi, "
         "...)\n"
         "  --user-agreement  ask for the user agreement before the logo until it was accepted once\n"
         "  --platform P      linux (the default) or android: touch only, a phone-shaped screen\n"
         "  --asset-source S  package or bundles: the packaged files or the asset bundles of\n"
         "                    StreamingAssets/assetbundles, instead of GameConfig.txt's assetSource\n";
}

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
  GameOptions options;
  // A repeated option overwrites the earlier value, so the last one wins.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Steps i onto the value, so that the loop's own increment then passes it. The next word is
    // taken whatever it looks like: "--report --headless" names a file "--headless". The reference
    // argument was bound before the step and still names the option in later messages.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= arguments.size()) {
        error = fmt::format("{} needs a value", argument);
        return nullptr;
      }
      return &arguments[++i];
    };
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--autoplay") {
      options.autoplay = true;
    } else if (argument == "--user-agreement") {
      options.userAgreement = true;
    } else if (argument == "--help" || argument == "-h") {
      // Only sets the flag; the walk goes on, so a bad word after --help still gives nullopt.
      options.help = true;
    } else if (argument == "--seconds") {
      const std::string* text = value();
      double seconds = 0.0;
      if (text == nullptr) {
        return std::nullopt;
      }
      if (!ParseSeconds(*text, seconds)) {
        error = fmt::format("--seconds wants a positive number of seconds, not \"{}\"", *text);
        return std::nullopt;
      }
      options.seconds = seconds;
    } else if (argument == "--seed") {
      const std::string* text = value();
      uint32_t seed = 0;
      if (text == nullptr) {
        return std::nullopt;
      }
      if (!ParseSeed(*text, seed)) {
        error = fmt::format("--seed wants a whole number from 0 to 4294967295, not \"{}\"", *text);
        return std::nullopt;
      }
      options.seed = seed;
    } else if (argument == "--scene") {
      const std::string* text = value();
      uint32_t scene = 0;
      if (text == nullptr) {
        return std::nullopt;
      }
      // Shares the seed's parser, so a scene id is plain digits without a sign.
      if (!ParseSeed(*text, scene)) {
        error = fmt::format("--scene wants a scene id, not \"{}\"", *text);
        return std::nullopt;
      }
      options.sceneId = static_cast<int32_t>(scene);
    } else if (argument == "--platform") {
      const std::string* text = value();
      // The null test must come first: it keeps Choose from reading a missing value and leaves the
      // "needs a value" message in place.
      if (text == nullptr ||
          !Choose(argument, *text, {{"linux", Platform::Linux}, {"android", Platform::Android}},
                  options.platform, error)) {
        return std::nullopt;
      }
    } else if (argument == "--asset-source") {
      const std::string* text = value();
      if (text == nullptr ||
          !Choose(argument, *text, {{"package", AssetSource::package}, {"bundles", AssetSource::assetBundle}},
                  options.assetSource, error)) {
        return std::nullopt;
      }
    } else if (argument == "--view") {
      const std::string* text = value();
      if (text == nullptr) {
        return std::nullopt;
      }
      // An unknown name is refused here, before anything starts. The name itself is stored, and
      // the runner looks it up again once the game is entered.
      if (!ViewIdFromName(*text)) {
        error = fmt::format(
            "--view wants a view name of the view table (MessageBoxUi, LoadingUi, ...), not \"{}\"", *text);
        return std::nullopt;
      }
      options.view = *text;
    } else if (argument == "--data-root" || argument == "--persistent" || argument == "--screenshot" ||
               argument == "--report" || argument == "--gallery") {
      // Paths are taken as written, without a look at the disk. An empty value leaves the path
      // empty, which the runner treats as not given.
      const std::string* text = value();
      if (text == nullptr) {
        return std::nullopt;
      }
      if (argument == "--data-root") {
        options.dataRoot = *text;
      } else if (argument == "--persistent") {
        options.persistentDir = *text;
      } else if (argument == "--report") {
        options.reportFile = *text;
      } else if (argument == "--gallery") {
        options.gallery = *text;
      } else {
        // Only --screenshot is left here. A name added to the outer condition without its own
        // branch would land in this field.
        options.screenshot = *text;
      }
    } else {
      error = fmt::format("unknown option \"{}\"", argument);
      return std::nullopt;
    }
  }
  // Combinations aren't checked: with both --gallery and --screenshot, GameRunner::Run takes the
  // gallery, and either one goes before --headless.
  return options;
}
