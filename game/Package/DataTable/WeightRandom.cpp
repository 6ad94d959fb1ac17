/*
 * Draws from one process-wide generator, seeded from the random device on first use; a mutex keeps
 * draws and reseeding from overlapping.
 */
#include "game/Package/DataTable/WeightRandom.h"

#include <mutex>
#include <random>

namespace {

std::mutex& GeneratorMutex() {
  static std::mutex mutex;
  return mutex;
}

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

} // namespace

int32_t WeightRandom::Draw(int32_t totalWeight) {
  if (totalWeight <= 0) {
    return 0;
  }
  std::lock_guard lock(GeneratorMutex());
  // The distribution includes its upper bound, so a total of 100 gives 0 to 99.
  return std::uniform_int_distribution<int32_t>(0, totalWeight - 1)(Generator());
}

void WeightRandom::Seed(uint32_t seed) {
  std::lock_guard lock(GeneratorMutex());
  Generator().seed(seed);
}
