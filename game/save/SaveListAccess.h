#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace wagtide::savelist {

// Index checks of the save operations. An index outside its list is a caller error: it is
// logged with the operation's name and the operation changes nothing.

template <typename T>
std::size_t CountOf(const std::optional<std::vector<T>>& list) {
    return list ? list->size() : 0;
}

inline bool InRange(std::size_t count, int index, std::string_view operation) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    engine::Log::Error(std::string(operation) + ": index " + std::to_string(index) +
                       " is outside the list of " + std::to_string(count));
    return false;
}

template <typename T>
T* EntryAt(std::optional<std::vector<T>>& list, int index, std::string_view operation) {
    if (!InRange(CountOf(list), index, operation)) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

// An absent list (an old save) becomes an empty one before anything is appended.
template <typename T>
std::vector<T>& Ensure(std::optional<std::vector<T>>& list) {
    if (!list) list.emplace();
    return *list;
}

}  // namespace wagtide::savelist
