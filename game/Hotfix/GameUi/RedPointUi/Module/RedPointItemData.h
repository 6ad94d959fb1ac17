#pragma once

#include <cstdint>
#include <string>

// One red-point counter: a marker watching its key lights while the count is above 0.
class RedPointItemData {
public:
  RedPointItemData(std::string id, std::string parameter)
      : id(std::move(id)), parameter(std::move(parameter)) {}

  std::string id;        // the counter's key ("Mail", "Upgrade" …)
  int32_t count = 0;     // never below 0
  std::string parameter; // optional sub-key (a skill id …); empty by default
  int32_t setCount = 0;  // how many times SetOnceRedPoint has raised it
};
