#pragma once

#include "game/Package/Pool/VexIntKeyCacheItem.h"
#include "game/Package/Pool/VexKeyObjectListCache.h"

// A pool keyed by an integer id (bullets by bullet id, models by model id).
template <class T>
class VexIntObjectListCache : public VexKeyObjectListCache<VexIntKeyCacheItem<T>, int32_t> {};
