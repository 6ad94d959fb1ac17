#pragma once

#include "game/Package/Pool/VexKeyObjectListCache.h"
#include "game/Package/Pool/VexStringKeyCacheItem.h"

#include <string_view>

// A pool keyed by a text compared by value (effects, floating texts and sound players by asset path).
template <class T>
class VexStringObjectListCache : public VexKeyObjectListCache<VexStringKeyCacheItem<T>, std::string_view> {};
