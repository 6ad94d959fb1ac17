/*
 * Hands each new backend the next number from one atomic counter.
 */
#include "engine/render/RenderBackend.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> gNextBackendId{1};
}

RenderBackend::RenderBackend() : mId(gNextBackendId++) {}

} // namespace Engine
