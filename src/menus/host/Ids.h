#pragma once

// The ids that cross the host boundary. Each is a type of its own, so that one cannot be passed for another.

#include <cstdint>
#include <type_traits>

namespace menus {

// An element or a component. The host never gives the same id to a second node.
enum class NodeId : std::uint64_t { None = 0 };
enum class CoroutineId : std::uint64_t { None = 0 };

// One monster that the player owns.
enum class UserMonsterId : std::int64_t { None = 0 };
// One structure that stands on an island.
enum class UserStructureId : std::int64_t { None = 0 };
// A species.
enum class MonsterTypeId : int { None = 0 };
// A kind of island object, monster or structure, in the host's entity tables.
enum class EntityId : int { None = 0 };
enum class CostumeId : int { None = 0 };
enum class TribeId : std::int64_t { None = 0 };

// 1 to 25; a mirror island has its base island's id plus mirrorIslandOffset.
using IslandId = int;
inline constexpr IslandId mirrorIslandOffset = 100;

// Above 0 for a theme.
using ThemeId = int;
inline constexpr ThemeId noTheme = -1;

// The number behind an id or a kind.
template<class Enum>
constexpr std::underlying_type_t<Enum> raw(Enum value)
{
    return static_cast<std::underlying_type_t<Enum>>(value);
}

} // namespace menus
