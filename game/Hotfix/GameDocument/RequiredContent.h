#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game cannot be played without, checked once the tables are loaded: the documents
// that must have rows (without Skill the hero has no skills, without Player no levels, without
// Monster or Scene nothing to fight) and the special parameters the fights and the hero read
// (without ViewDistance and AttackDistance no monster is ever seen). The game refuses to start
// with these messages, and the content checker reports the same ones before a build ships.
class RequiredContent {
public:
  struct Problem {
    std::string document; // its path under the resources, "Document/txt/Skill.txt"
    std::string what;     // what is missing, and that the game cannot be played without it
    std::string Text() const { return document + ": " + what; }
  };

  // Every problem of the tables as they are now.
  static std::vector<Problem> Problems();
  // Whether the game cannot be played without this document (a name of GameDocumentLoader::Documents()).
  static bool IsRequired(std::string_view document);
};
